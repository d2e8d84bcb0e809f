#pragma once

#include "engine/input/DeviceEvent.h"
#include "engine/input/InputSource.h"

#include <SDL.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace engine {

// The window's devices as a source of input: the mouse is finger 0, touches are fingers 1 and
// up, the keyboard gives keys (and so the "Horizontal" and "Vertical" axes), game controllers are
// pads 1 and 2 (buttons by SDL's controller numbering: A is 0, B is 1), plugged in and out while
// running. Pointer positions are drawable pixels from the bottom-left, as Input counts them.
//
// Events handed over between polls become device events, reported at the next poll: the same
// events an input script's device lines hold (see InputScript), so a session can be written down
// and replayed exactly; the drawable's size and density are among them. Rumble asked of a pad
// through Input is played on its device.
class SdlInputSource final : public InputSource {
public:
    SdlInputSource();
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    // The window's size in its own units and its drawable's size in pixels, and the density.
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight, float dpi);
    // One SDL event; those that are not input are ignored.
    void Handle(const SDL_Event& event);
    // Everything this source holds down is let go at the next poll (the window lost focus).
    void ReleaseEverything();

    // Called with every event as it is reported, for a recording.
    void SetListener(std::function<void(const DeviceEvent&)> listener) { m_Listener = std::move(listener); }

    void Poll(Input& input) override;

    // The command for an SDL key, or KeyCode::None.
    static KeyCode ToKeyCode(SDL_Keycode key);

private:
    struct Controller {
        SDL_GameController* Device = nullptr;
        SDL_JoystickID Instance = -1;
        float RumbleStrength = 0.0f;
    };

    // One handler per device; each turns its SDL events into device events.
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandlePad(const SDL_Event& event);
    // The lowest pointer id that no finger holds.
    int FreeFingerId() const;

    void Add(const DeviceEvent& event) { m_Pending.push_back(event); }
    Vector2 ToDrawable(float windowX, float windowY) const;
    Vector2 FingerToDrawable(float x, float y) const;
    int PadFor(SDL_JoystickID instance) const;
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID instance);
    void PlayRumble(Input& input);

    std::vector<DeviceEvent> m_Pending;
    std::function<void(const DeviceEvent&)> m_Listener;
    int m_WindowWidth = 1;
    int m_WindowHeight = 1;
    int m_DrawableWidth = 0;
    int m_DrawableHeight = 0;
    float m_Dpi = 0.0f;
    bool m_SizeChanged = false;
    bool m_MouseDown = false;
    std::map<SDL_FingerID, int> m_Fingers;  // SDL's finger to our pointer id
    std::set<KeyCode> m_KeysDown;
    std::array<Controller, 2> m_Controllers{};
    std::array<std::set<int>, 2> m_ButtonsDown{};
};

}  // namespace engine
