/*
 * Turns SDL events into the engine's device events. Handle sorts each event to the mouse, finger,
 * key or pad code, which queues what it makes in m_Pending; Poll later hands the queue to Input
 * and the listener in order, then empties it and plays the pads' rumble. Sets of what is held now
 * (mouse button, fingers, keys, pad buttons) let repeated presses and stray releases be dropped,
 * and let ReleaseEverything end what is still down. SetSizes must have given the window and
 * drawable sizes before positions mean anything, since they are scaled by them.
 */
#include "engine/input/SdlInputSource.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
using Kind = DeviceEvent::Kind;
// The mouse reports as pointer 0, so fingers start above it and the two never share an id.
constexpr int kFirstFingerId = 1;
}  // namespace

SdlInputSource::SdlInputSource() {
    // A failure costs only the pads: the mouse, fingers and keys need nothing from this subsystem.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("Game pads are unavailable: {}", SDL_GetError());
    }
}

SdlInputSource::~SdlInputSource() {
    // Devices are closed while the subsystem that owns them is still up.
    for (Controller& controller : m_Controllers) {
        if (controller.Device) SDL_GameControllerClose(controller.Device);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInputSource::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight, float dpi) {
    // ToDrawable divides by the window's size, so it is kept at 1 or more.
    m_WindowWidth = std::max(windowWidth, 1);
    m_WindowHeight = std::max(windowHeight, 1);
    // A change of the window's size alone raises no flag, because the Screen event carries only
    // the drawable's size and the density.
    if (drawableWidth != m_DrawableWidth || drawableHeight != m_DrawableHeight || dpi != m_Dpi) {
        m_DrawableWidth = drawableWidth;
        m_DrawableHeight = drawableHeight;
        m_Dpi = dpi;
        m_SizeChanged = true;
    }
}

// Scales window units to drawable pixels and turns y over, as SDL counts from the top. With a
// 400x300 window on an 800x600 drawable, (100, 50) becomes (200, 500): 100 * 2, and (300 - 50) *
// 2.
Vector2 SdlInputSource::ToDrawable(float windowX, float windowY) const {
    const float scaleX = static_cast<float>(m_DrawableWidth) / static_cast<float>(m_WindowWidth);
    const float scaleY = static_cast<float>(m_DrawableHeight) / static_cast<float>(m_WindowHeight);
    return {std::round(windowX * scaleX), std::round((static_cast<float>(m_WindowHeight) - windowY) * scaleY)};
}

// SDL gives a finger's place as a share of the window, 0..1 from the top-left, so the window's
// size is not needed: y = 0.25 on a drawable 600 high gives 450.
Vector2 SdlInputSource::FingerToDrawable(float x, float y) const {
    return {std::round(x * static_cast<float>(m_DrawableWidth)),
            std::round((1.0f - y) * static_cast<float>(m_DrawableHeight))};
}

void SdlInputSource::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: HandleMouse(event); return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event); return;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: HandlePad(event); return;
        default: return;
    }
}

void SdlInputSource::HandleMouse(const SDL_Event& event) {
    DeviceEvent pointer;
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        pointer.What = Kind::PointerMove;
        pointer.Point = ToDrawable(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        // Moves between polls collapse into the last one.
        if (!m_Pending.empty() && m_Pending.back().What == Kind::PointerMove && m_Pending.back().PointerId == 0) {
            // Only the newest queued event is overwritten, so a press or release between two moves
            // keeps its place in the order.
            m_Pending.back().Point = pointer.Point;
            return;
        }
        Add(pointer);
        return;
    }
    // Touches also arrive as mouse events; they are taken as fingers instead.
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
    // Skips an event that changes nothing, such as the real release of a button that
    // ReleaseEverything has already let go.
    if ((event.type == SDL_MOUSEBUTTONDOWN) == m_MouseDown) return;
    m_MouseDown = event.type == SDL_MOUSEBUTTONDOWN;
    pointer.What = m_MouseDown ? Kind::PointerDown : Kind::PointerUp;
    pointer.Point = ToDrawable(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
    Add(pointer);
}

// Finds the lowest id not in use. The map is not sorted by id, so each time id grows another pass
// follows, until one finds no clash: with 1 and 2 taken, the answer is 3.
int SdlInputSource::FreeFingerId() const {
    int id = kFirstFingerId;
    for (bool taken = true; taken;) {
        taken = false;
        for (const auto& [finger, used] : m_Fingers) {
            if (used == id) {
                ++id;
                taken = true;
            }
        }
    }
    return id;
}

void SdlInputSource::HandleFinger(const SDL_Event& event) {
    DeviceEvent pointer;
    pointer.Point = FingerToDrawable(event.tfinger.x, event.tfinger.y);
    if (event.type == SDL_FINGERDOWN) {
        pointer.What = Kind::PointerDown;
        pointer.PointerId = FreeFingerId();
        // The finger is not stored, so its later moves and its release find no entry below and are
        // dropped too.
        if (pointer.PointerId > Pointer::kMaxId) return;  // more fingers than a screen takes
        m_Fingers[event.tfinger.fingerId] = pointer.PointerId;
        Add(pointer);
        return;
    }
    const auto found = m_Fingers.find(event.tfinger.fingerId);
    if (found == m_Fingers.end()) return;
    pointer.PointerId = found->second;
    if (event.type == SDL_FINGERUP) {
        pointer.What = Kind::PointerUp;
        // The id was copied out above, before the entry goes; from here the next finger may take
        // it.
        m_Fingers.erase(found);
    } else {
        pointer.What = Kind::PointerMove;
    }
    Add(pointer);
}

void SdlInputSource::HandleKey(const SDL_Event& event) {
    // SDL repeats a key that is kept down; only the first press counts.
    if (event.key.repeat) return;
    const KeyCode key = ToKeyCode(event.key.keysym.sym);
    if (key == KeyCode::None) return;
    const bool down = event.type == SDL_KEYDOWN;
    if (down == (m_KeysDown.count(key) > 0)) return;
    if (down) {
        m_KeysDown.insert(key);
    } else {
        m_KeysDown.erase(key);
    }
    DeviceEvent press;
    press.What = down ? Kind::KeyDown : Kind::KeyUp;
    press.Key = key;
    Add(press);
}

void SdlInputSource::HandlePad(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added device SDL's `which` is a device index; in the removed and button events it
        // is an instance id. The two must not be mixed.
        OpenController(event.cdevice.which);
        return;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        CloseController(event.cdevice.which);
        return;
    }
    const int pad = PadFor(event.cbutton.which);
    const int button = event.cbutton.button;
    // Pad 0 means a device that holds no slot here, such as a third pad.
    if (pad == 0 || button < 0 || button >= Input::kPadButtonCount) return;
    auto& held = m_ButtonsDown[static_cast<std::size_t>(pad - 1)];
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    if (down == (held.count(button) > 0)) return;
    if (down) {
        held.insert(button);
    } else {
        held.erase(button);
    }
    DeviceEvent press;
    press.What = down ? Kind::PadButtonDown : Kind::PadButtonUp;
    press.Pad = pad;
    press.Button = button;
    Add(press);
}

// Queues a release for whatever is held and forgets it, so the real releases that arrive later
// count as no change. The events reach Input at the next Poll.
void SdlInputSource::ReleaseEverything() {
    DeviceEvent command;
    if (m_MouseDown) {
        m_MouseDown = false;
        command.What = Kind::PointerUp;
        Add(command);
    }
    for (const auto& [finger, id] : m_Fingers) {
        command.What = Kind::PointerUp;
        command.PointerId = id;
        Add(command);
    }
    m_Fingers.clear();
    for (KeyCode key : m_KeysDown) {
        command = {};
        command.What = Kind::KeyUp;
        command.Key = key;
        Add(command);
    }
    m_KeysDown.clear();
    for (int pad = 1; pad <= 2; ++pad) {
        auto& held = m_ButtonsDown[static_cast<std::size_t>(pad - 1)];
        for (int button : held) {
            command = {};
            command.What = Kind::PadButtonUp;
            command.Pad = pad;
            command.Button = button;
            Add(command);
        }
        held.clear();
    }
}

// Gives the pad's number, its slot plus 1, or 0 for an instance that is not open.
int SdlInputSource::PadFor(SDL_JoystickID instance) const {
    for (std::size_t i = 0; i < m_Controllers.size(); ++i) {
        if (m_Controllers[i].Device && m_Controllers[i].Instance == instance) return static_cast<int>(i) + 1;
    }
    return 0;
}

void SdlInputSource::OpenController(int deviceIndex) {
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A device that already has a slot is not opened a second time.
    if (PadFor(instance) != 0) return;
    for (std::size_t i = 0; i < m_Controllers.size(); ++i) {
        // The first empty slot is taken: if pad 1 leaves while pad 2 stays, the next device
        // becomes pad 1.
        if (m_Controllers[i].Device) continue;
        SDL_GameController* device = SDL_GameControllerOpen(deviceIndex);
        if (!device) {
            Log::Warning("A game pad was plugged in but cannot be opened: {}", SDL_GetError());
            return;
        }
        m_Controllers[i] = Controller{device, instance, 0.0f};
        DeviceEvent command;
        command.What = Kind::PadConnect;
        command.Pad = static_cast<int>(i) + 1;
        Add(command);
        Log::Info("Game pad {} connected: {}", i + 1, SDL_GameControllerName(device));
        return;
    }
    Log::Info("A third game pad was plugged in; only pads 1 and 2 are read");
}

void SdlInputSource::CloseController(SDL_JoystickID instance) {
    const int pad = PadFor(instance);
    if (pad == 0) return;
    Controller& controller = m_Controllers[static_cast<std::size_t>(pad - 1)];
    SDL_GameControllerClose(controller.Device);
    // Emptying the slot is what makes it free for OpenController. Buttons still held are forgotten
    // without release events of their own; PadDisconnect is the only event queued.
    controller = Controller{};
    m_ButtonsDown[static_cast<std::size_t>(pad - 1)].clear();
    DeviceEvent command;
    command.What = Kind::PadDisconnect;
    command.Pad = pad;
    Add(command);
    Log::Info("Game pad {} disconnected", pad);
}

void SdlInputSource::Poll(Input& input) {
    // While the drawable has no area the flag stays up, and the size is sent at the first Poll
    // that has one.
    if (m_SizeChanged && m_DrawableWidth > 0 && m_DrawableHeight > 0) {
        m_SizeChanged = false;
        DeviceEvent command;
        command.What = Kind::Screen;
        command.Width = m_DrawableWidth;
        command.Height = m_DrawableHeight;
        command.Dpi = m_Dpi;
        // Goes to the front, so Input has the new size before the frame's other events.
        m_Pending.insert(m_Pending.begin(), command);
    }
    for (const DeviceEvent& event : m_Pending) {
        Report(event, input);
        if (m_Listener) m_Listener(event);
    }
    m_Pending.clear();
    // Comes after the events, so a pad's connection or loss has reached Input before its rumble is
    // asked for.
    PlayRumble(input);
}

void SdlInputSource::PlayRumble(Input& input) {
    for (std::size_t i = 0; i < m_Controllers.size(); ++i) {
        Controller& controller = m_Controllers[i];
        if (!controller.Device) continue;
        const PadRumble rumble = input.GetPadRumble(static_cast<int>(i) + 1);
        const float strength = rumble.IsActive() ? rumble.Strength : 0.0f;
        // Zero after zero needs no call, but the change to zero does: that one call, with level 0,
        // stops the motors. A running rumble is sent again at every Poll with the time it has
        // left.
        if (strength == controller.RumbleStrength && strength == 0.0f) continue;
        // SDL takes 0..65535 for each motor and whole milliseconds: strength 0.5 gives 32767, and
        // 0.25 s gives 250.
        const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
        const auto milliseconds = static_cast<Uint32>(std::max(rumble.SecondsLeft, 0.0f) * 1000.0f);
        SDL_GameControllerRumble(controller.Device, level, level, milliseconds);
        controller.RumbleStrength = strength;
    }
}

// Letters, digits and F1..F12 are mapped by their distance from the first of the run, so KeyCode
// must keep those runs unbroken and in SDL's order: SDLK_d is 3 past SDLK_a, and D is 3 past A.
// Other keys are listed one by one; what is not listed becomes None, which HandleKey ignores.
KeyCode SdlInputSource::ToKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

}  // namespace engine
