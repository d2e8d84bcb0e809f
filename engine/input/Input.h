#pragma once

#include "engine/core/Math.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PadRumble.h"
#include "engine/input/Pointer.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class InputSource;

// A scene's input: pointers, keys, the two keyboard axes and game pads 1 and 2, as they stand in
// the current frame. The frame loop's input poll moves the "this frame" flags on, then asks every
// source what happened. Whatever is reported (by a source during the poll, or by a test between
// frames) takes effect at the next poll, in the order reported, so a press and a release in one
// frame both show: down and up this frame, not held.
class Input final : public SceneSystem {
public:
    static constexpr int kPadCount = 2;  // pads are numbered 1 and 2
    static constexpr int kPadButtonCount = 20;
    static constexpr int kPrimaryPointer = 0;  // the mouse, or the first finger

    Input() = default;
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The scene's input, made and added to its systems on first use.
    static Input& Of(Scene& scene);

    // Sources are polled in the order added. AddSource does not take ownership.
    void AddSource(InputSource* source);
    InputSource& AdoptSource(std::unique_ptr<InputSource> source);
    void RemoveSource(InputSource* source);

    void PollInput() override;

    // Pointers down now, and those released this frame.
    int PointerCount() const { return static_cast<int>(m_Pointers.size()); }
    const Pointer& GetPointer(int index) const { return m_Pointers[static_cast<std::size_t>(index)]; }
    const Pointer* FindPointer(int id) const;
    bool GetPointerHeld(int id) const;
    bool GetPointerDown(int id) const;
    bool GetPointerUp(int id) const;
    // The primary pointer's last known position, also after it was lifted.
    Vector2 PointerPosition() const { return m_PrimaryPosition; }
    // The primary pointer has a place (it was pressed or moved) and is not held: a mouse over the
    // window hovers there.
    bool IsPrimaryHovering() const;

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;

    // "Horizontal" (right or D minus left or A) and "Vertical" (up or W minus down or S): -1, 0
    // or 1, with no smoothing, so GetAxis and GetAxisRaw read the same. Another name is an error
    // and reads 0.
    float GetAxisRaw(std::string_view axis) const;
    float GetAxis(std::string_view axis) const { return GetAxisRaw(axis); }

    bool IsPadConnected(int pad) const;
    bool GetPadButton(int pad, int button) const;
    bool GetPadButtonDown(int pad, int button) const;
    bool GetPadButtonUp(int pad, int button) const;

    // Asks the pad's motors for `strength` (clamped to 0..1) over `seconds` of real time, replacing
    // what it was doing. False, and nothing kept, when the pad is not connected.
    bool SetPadRumble(int pad, float strength, float seconds);
    void StopPadRumble(int pad);
    PadRumble GetPadRumble(int pad) const;

    // The sources' side. A press of a pointer already down moves it; a move or release of one that
    // is not down is ignored (a move of the primary pointer still updates its position).
    void PressPointer(int id, const Vector2& position);
    void MovePointer(int id, const Vector2& position);
    void ReleasePointer(int id);
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // A button of a pad that is not connected connects it. Disconnecting releases its buttons
    // and stops its motors.
    void SetPadConnected(int pad, bool connected);
    void PressPadButton(int pad, int button);
    void ReleasePadButton(int pad, int button);
    // Everything held is released (the window lost focus).
    void ReleaseAll();

private:
    struct ButtonState {
        bool Held = false;
        bool Down = false;
        bool Up = false;
        void Press();
        void Release();
    };
    struct Pad {
        bool Connected = false;
        std::array<ButtonState, kPadButtonCount> Buttons{};
        float RumbleStrength = 0.0f;
        float RumbleEndsAt = 0.0f;
    };
    enum class ReportKind { PointerPress, PointerMove, PointerRelease, KeyPress, KeyRelease, PadConnect,
                            PadDisconnect, PadPress, PadRelease, ReleaseAll };
    struct Report {
        ReportKind Kind;
        int Id = 0;
        Vector2 Position{0.0f, 0.0f};
        KeyCode Key = KeyCode::None;
        int Pad = 0;
        int Button = 0;
    };

    void BeginFrame();
    void Apply(const Report& report);
    Pointer* FindPointerMutable(int id);
    const ButtonState* PadButton(int pad, int button) const;
    bool ValidPad(int pad) const;
    bool ValidButton(int button) const;
    Pad& PadAt(int pad) { return m_Pads[static_cast<std::size_t>(pad - 1)]; }
    const Pad& PadAt(int pad) const { return m_Pads[static_cast<std::size_t>(pad - 1)]; }

    std::vector<InputSource*> m_Sources;
    std::vector<std::unique_ptr<InputSource>> m_OwnedSources;
    std::vector<Report> m_Reports;
    std::vector<Report> m_Applying;
    std::vector<Pointer> m_Pointers;
    Vector2 m_PrimaryPosition{0.0f, 0.0f};
    bool m_PrimaryPlaced = false;
    std::array<ButtonState, kKeyCodeCount> m_Keys{};
    std::array<Pad, kPadCount> m_Pads{};
};

}  // namespace engine
