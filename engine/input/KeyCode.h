#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <span>

namespace engine {

// The keys the game and its tools read. Names are the texts scripts use.
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    Space, Return, Escape, Tab, Backspace,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::F12) + 1;

std::span<const EnumName<KeyCode>> EnumNames(KeyCode);

inline const char* ToString(KeyCode key) { return EnumToString(key); }

}  // namespace engine
