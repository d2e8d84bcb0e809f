#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumName {
    E Value;
    const char* Name;
};

// An enumeration takes part in text binding by offering, next to itself, a function found by
// argument-dependent lookup:
//     std::span<const engine::EnumName<eFoo>> EnumNames(eFoo);
// returning one entry per enumerator (a constexpr array of {value, text}). Its ToString, the JSON
// reader and writer, and ParseEnum all read that table, so no enumeration spells its texts twice.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    { EnumNames(value) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

// The enumerator's name; `fallback` for a value outside the table.
template <NamedEnum E>
const char* EnumToString(E value, const char* fallback = "") {
    for (const EnumName<E>& entry : EnumNames(E{})) {
        if (entry.Value == value) return entry.Name;
    }
    return fallback;
}

// The enumerator whose name is exactly `text` (case matters), or none.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    for (const EnumName<E>& entry : EnumNames(E{})) {
        if (text == entry.Name) return entry.Value;
    }
    return std::nullopt;
}

// "Idle, Playing, Paused": every name, for messages that say what was expected.
template <NamedEnum E>
std::string EnumNameList() {
    std::string list;
    for (const EnumName<E>& entry : EnumNames(E{})) {
        if (!list.empty()) list += ", ";
        list += entry.Name;
    }
    return list;
}

}  // namespace engine
