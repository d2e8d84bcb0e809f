/*
 * Pairs each viewer choice with its text in one table, which EnumNames hands out; a new choice
 * needs a row and a larger array size.
 */
#include "platform/ads/ViewerChoice.h"

#include <array>

namespace platform {
namespace {

constexpr std::array<engine::EnumName<ViewerChoice>, 2> k_ViewerChoiceNames{{
    {ViewerChoice::WatchToEnd, "WatchToEnd"},
    {ViewerChoice::CloseEarly, "CloseEarly"},
}};

}  // namespace

std::span<const engine::EnumName<ViewerChoice>> EnumNames(ViewerChoice) { return k_ViewerChoiceNames; }

const char* ToString(ViewerChoice value) { return engine::EnumToString(value); }

}  // namespace platform
