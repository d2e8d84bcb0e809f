/*
 * Holds a scene's input state and changes it once a frame. Sources and tests call the Press, Move,
 * Release and connect methods, which only queue reports; PollInput then clears last frame's flags,
 * polls the sources and applies the queue in order. The getters read that applied state, so
 * answers stay the same between two polls. Pad rumble stands apart: it is set at once and runs out
 * by the clock. Pad and button numbers are checked before they are queued or looked up, which lets
 * Apply index its arrays directly.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputSource.h"

#include <algorithm>

namespace engine {

// Defined here because the header only forward-declares InputSource, and destroying the owned
// sources needs the full type.
Input::~Input() = default;

// A scene ends up with one Input however often this is called: a later call finds the one that the
// first call added.
Input& Input::Of(Scene& scene) {
    if (Input* input = scene.FindOwnedSystem<Input>()) return *input;
    return static_cast<Input&>(scene.AdoptSystem(std::make_unique<Input>()));
}

// Null and already listed sources are skipped; a source listed twice would be polled twice a frame
// and report everything double.
void Input::AddSource(InputSource* source) {
    if (source && std::find(m_Sources.begin(), m_Sources.end(), source) == m_Sources.end()) {
        m_Sources.push_back(source);
    }
}

// The source must not be null, as it is dereferenced at once. The reference is taken before the
// pointer is moved away and stays good while the vector grows, since only the unique_ptr moves,
// not the source.
InputSource& Input::AdoptSource(std::unique_ptr<InputSource> source) {
    InputSource& adopted = *source;
    m_OwnedSources.push_back(std::move(source));
    AddSource(&adopted);
    return adopted;
}

// The source leaves the polling list first, then an adopted one is destroyed, so no dangling
// pointer is left to poll. References from AdoptSource end here; a source that was merely added
// lives on with its owner.
void Input::RemoveSource(InputSource* source) {
    m_Sources.erase(std::remove(m_Sources.begin(), m_Sources.end(), source), m_Sources.end());
    m_OwnedSources.erase(std::remove_if(m_OwnedSources.begin(), m_OwnedSources.end(),
                                        [source](const auto& owned) { return owned.get() == source; }),
                         m_OwnedSources.end());
}

void Input::PollInput() {
    // Must come before the reports are applied, or the flags they raise would be wiped before
    // anyone could read them.
    BeginFrame();
    // By index: a source may add or remove sources while it is polled.
    for (std::size_t i = 0; i < m_Sources.size(); ++i) m_Sources[i]->Poll(*this);
    // Swapped out first: applying never reports, but a report must not land in the list being read.
    m_Applying.swap(m_Reports);
    for (const Report& report : m_Applying) Apply(report);
    // Clearing keeps the memory, and the next swap hands it back to m_Reports, so the two lists
    // take turns without allocating each frame.
    m_Applying.clear();
}

void Input::BeginFrame() {
    // A lifted pointer stays in the list for the frame of its release, so GetPointerUp can find
    // it, and is dropped at the following poll.
    std::erase_if(m_Pointers, [](const Pointer& pointer) { return !pointer.Held; });
    for (Pointer& pointer : m_Pointers) {
        pointer.PressedThisFrame = false;
        pointer.ReleasedThisFrame = false;
    }
    for (ButtonState& key : m_Keys) key.Down = key.Up = false;
    for (Pad& pad : m_Pads) {
        for (ButtonState& button : pad.Buttons) button.Down = button.Up = false;
    }
}

// A repeated press while held changes nothing, so a key that auto-repeats gives Down once. Release
// then press in one frame leaves Held, Down and Up all true.
void Input::ButtonState::Press() {
    if (Held) return;
    Held = true;
    Down = true;
}

// Down is left alone, so a tap within one frame reads as Down and Up but not Held.
void Input::ButtonState::Release() {
    if (!Held) return;
    Held = false;
    Up = true;
}

// Carries out one report on the state. Key, pad and button values are used as array indexes
// without a check, so reports must come through the public methods that filter them.
void Input::Apply(const Report& report) {
    const bool pointerReport = report.Kind == ReportKind::PointerPress || report.Kind == ReportKind::PointerMove ||
                               report.Kind == ReportKind::PointerRelease;
    // Beyond the ids a screen can have; the list of pointers stays a handful long.
    if (pointerReport && (report.Id < 0 || report.Id > Pointer::kMaxId)) return;
    switch (report.Kind) {
        case ReportKind::PointerPress: {
            // Done before looking for a held pointer, so a mouse that moves with no button down
            // still has a position to hover at.
            if (report.Id == kPrimaryPointer) {
                m_PrimaryPosition = report.Position;
                m_PrimaryPlaced = true;
            }
            // A second press without a release counts as a move: PressPosition and the pressed
            // flag keep what the first press gave them.
            if (Pointer* pointer = FindPointerMutable(report.Id); pointer && pointer->Held) {
                pointer->Position = report.Position;
                return;
            }
            // A pointer lifted earlier this frame and pressed again keeps its one entry, and its release.
            Pointer* pointer = FindPointerMutable(report.Id);
            if (!pointer) {
                pointer = &m_Pointers.emplace_back();
                pointer->Id = report.Id;
            }
            pointer->Position = pointer->PressPosition = report.Position;
            pointer->Held = true;
            pointer->PressedThisFrame = true;
            return;
        }
        case ReportKind::PointerMove: {
            if (report.Id == kPrimaryPointer) {
                m_PrimaryPosition = report.Position;
                m_PrimaryPlaced = true;
            }
            if (Pointer* pointer = FindPointerMutable(report.Id); pointer && pointer->Held) {
                pointer->Position = report.Position;
            }
            return;
        }
        case ReportKind::PointerRelease: {
            if (Pointer* pointer = FindPointerMutable(report.Id); pointer && pointer->Held) {
                pointer->Held = false;
                pointer->ReleasedThisFrame = true;
            }
            return;
        }
        case ReportKind::KeyPress:
            m_Keys[static_cast<std::size_t>(report.Key)].Press();
            return;
        case ReportKind::KeyRelease:
            m_Keys[static_cast<std::size_t>(report.Key)].Release();
            return;
        case ReportKind::PadConnect:
            PadAt(report.Pad).Connected = true;
            return;
        case ReportKind::PadDisconnect: {
            Pad& pad = PadAt(report.Pad);
            // Releasing before the pad goes offline gives each held button its Up this frame, so
            // code waiting for a release is not left hanging.
            for (ButtonState& button : pad.Buttons) button.Release();
            pad.Connected = false;
            pad.RumbleStrength = 0.0f;
            pad.RumbleEndsAt = 0.0f;
            return;
        }
        case ReportKind::PadPress: {
            Pad& pad = PadAt(report.Pad);
            pad.Connected = true;
            pad.Buttons[static_cast<std::size_t>(report.Button)].Press();
            return;
        }
        // Unlike a press, a release does not connect the pad, and it does nothing for a button
        // that is not held.
        case ReportKind::PadRelease:
            PadAt(report.Pad).Buttons[static_cast<std::size_t>(report.Button)].Release();
            return;
        // Lets go of pointers, keys and pad buttons only; connections, rumble and the primary
        // position stay as they were.
        case ReportKind::ReleaseAll:
            for (Pointer& pointer : m_Pointers) {
                if (!pointer.Held) continue;
                pointer.Held = false;
                pointer.ReleasedThisFrame = true;
            }
            for (ButtonState& key : m_Keys) key.Release();
            for (Pad& pad : m_Pads) {
                for (ButtonState& button : pad.Buttons) button.Release();
            }
            return;
    }
}

// The result points into m_Pointers, so it must not be kept past the next poll, which can erase or
// move entries.
const Pointer* Input::FindPointer(int id) const {
    for (const Pointer& pointer : m_Pointers) {
        if (pointer.Id == id) return &pointer;
    }
    return nullptr;
}

Pointer* Input::FindPointerMutable(int id) {
    for (Pointer& pointer : m_Pointers) {
        if (pointer.Id == id) return &pointer;
    }
    return nullptr;
}

bool Input::GetPointerHeld(int id) const {
    const Pointer* pointer = FindPointer(id);
    return pointer && pointer->Held;
}

bool Input::GetPointerDown(int id) const {
    const Pointer* pointer = FindPointer(id);
    return pointer && pointer->PressedThisFrame;
}

bool Input::GetPointerUp(int id) const {
    const Pointer* pointer = FindPointer(id);
    return pointer && pointer->ReleasedThisFrame;
}

bool Input::GetKey(KeyCode key) const { return m_Keys[static_cast<std::size_t>(key)].Held; }
bool Input::GetKeyDown(KeyCode key) const { return m_Keys[static_cast<std::size_t>(key)].Down; }
bool Input::GetKeyUp(KeyCode key) const { return m_Keys[static_cast<std::size_t>(key)].Up; }

float Input::GetAxisRaw(std::string_view axis) const {
    // Two keys for one direction count once: D with the right arrow gives 1, and D with A gives 1
    // - 1 = 0.
    const auto either = [this](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b) ? 1.0f : 0.0f; };
    if (axis == "Horizontal") {
        return either(KeyCode::RightArrow, KeyCode::D) - either(KeyCode::LeftArrow, KeyCode::A);
    }
    if (axis == "Vertical") return either(KeyCode::UpArrow, KeyCode::W) - either(KeyCode::DownArrow, KeyCode::S);
    Log::Error("Input axis '{}' is not set up: the axes are Horizontal and Vertical", axis);
    return 0.0f;
}

// Guards PadAt, which turns pad 1 into index 0 without a check of its own.
bool Input::ValidPad(int pad) const {
    if (pad >= 1 && pad <= kPadCount) return true;
    Log::Error("Game pad {} does not exist: the pads are 1 and 2", pad);
    return false;
}

bool Input::ValidButton(int button) const {
    if (button >= 0 && button < kPadButtonCount) return true;
    Log::Error("Game pad button {} does not exist: the buttons are 0 to {}", button, kPadButtonCount - 1);
    return false;
}

bool Input::IsPadConnected(int pad) const { return ValidPad(pad) && PadAt(pad).Connected; }

// Null for a number out of range, which the three getters read as false. A pad that exists but is
// not connected still has its button states.
const Input::ButtonState* Input::PadButton(int pad, int button) const {
    if (!ValidPad(pad) || !ValidButton(button)) return nullptr;
    return &PadAt(pad).Buttons[static_cast<std::size_t>(button)];
}

bool Input::GetPadButton(int pad, int button) const {
    const ButtonState* state = PadButton(pad, button);
    return state && state->Held;
}

bool Input::GetPadButtonDown(int pad, int button) const {
    const ButtonState* state = PadButton(pad, button);
    return state && state->Down;
}

bool Input::GetPadButtonUp(int pad, int button) const {
    const ButtonState* state = PadButton(pad, button);
    return state && state->Up;
}

bool Input::SetPadRumble(int pad, float strength, float seconds) {
    if (!ValidPad(pad) || !PadAt(pad).Connected) return false;
    Pad& target = PadAt(pad);
    target.RumbleStrength = std::clamp(strength, 0.0f, 1.0f);
    // Stored as an end time, so nothing has to count down. At unscaled time 10, strength 1.5 for
    // 0.5 seconds becomes strength 1 until 10.5; negative seconds end it at once.
    target.RumbleEndsAt = Time::UnscaledTime() + std::max(seconds, 0.0f);
    return true;
}

void Input::StopPadRumble(int pad) {
    if (!ValidPad(pad)) return;
    PadAt(pad).RumbleStrength = 0.0f;
    PadAt(pad).RumbleEndsAt = 0.0f;
}

PadRumble Input::GetPadRumble(int pad) const {
    if (!ValidPad(pad)) return {};
    const Pad& source = PadAt(pad);
    // With an end at 10.5, a call at 10.2 gives about 0.3 seconds left. Once the end has passed
    // the result is empty, though the stored strength is still there.
    const float left = source.RumbleEndsAt - Time::UnscaledTime();
    if (left <= 0.0f || source.RumbleStrength <= 0.0f) return {};
    return {source.RumbleStrength, left};
}

bool Input::IsPrimaryHovering() const { return m_PrimaryPlaced && !GetPointerHeld(kPrimaryPointer); }

void Input::PressPointer(int id, const Vector2& position) {
    m_Reports.push_back({ReportKind::PointerPress, id, position});
}

void Input::MovePointer(int id, const Vector2& position) {
    m_Reports.push_back({ReportKind::PointerMove, id, position});
}

void Input::ReleasePointer(int id) { m_Reports.push_back({ReportKind::PointerRelease, id}); }

void Input::PressKey(KeyCode key) {
    // None is no real key, so it is dropped here and its slot in m_Keys stays unpressed.
    if (key == KeyCode::None) return;
    m_Reports.push_back({ReportKind::KeyPress, 0, {}, key});
}

void Input::ReleaseKey(KeyCode key) {
    if (key == KeyCode::None) return;
    m_Reports.push_back({ReportKind::KeyRelease, 0, {}, key});
}

void Input::SetPadConnected(int pad, bool connected) {
    if (!ValidPad(pad)) return;
    m_Reports.push_back({connected ? ReportKind::PadConnect : ReportKind::PadDisconnect, 0, {}, KeyCode::None, pad});
}

void Input::PressPadButton(int pad, int button) {
    if (!ValidPad(pad) || !ValidButton(button)) return;
    m_Reports.push_back({ReportKind::PadPress, 0, {}, KeyCode::None, pad, button});
}

void Input::ReleasePadButton(int pad, int button) {
    if (!ValidPad(pad) || !ValidButton(button)) return;
    m_Reports.push_back({ReportKind::PadRelease, 0, {}, KeyCode::None, pad, button});
}

void Input::ReleaseAll() { m_Reports.push_back({ReportKind::ReleaseAll}); }

}  // namespace engine
