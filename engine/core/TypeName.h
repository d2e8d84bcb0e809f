#pragma once

#include <string>
#include <string_view>

namespace engine {

namespace detail {
std::string DotQualified(std::string_view cppName);
template <typename T>
constexpr std::string_view RawTypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    const auto start = name.find("T = ") + 4;
    const auto end = name.find_first_of(";]", start);
    return name.substr(start, end - start);
}
}  // namespace detail

// A type's full name as the game writes it in log lines: namespaces joined by dots
// ("CopperleafSDK.UIManager"; "GameManager" for a global class).
template <typename T>
std::string FullTypeName() {
    return detail::DotQualified(detail::RawTypeName<T>());
}

}  // namespace engine
