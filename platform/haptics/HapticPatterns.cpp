/*
 * Keeps a constant table of pulses for each pattern and answers two questions from it: which
 * pulses a type has, and how long they last together. Length goes through Of, so a changed table
 * changes both answers.
 */
#include "platform/haptics/HapticPatterns.h"

#include <array>

namespace platform {
namespace {

// Each entry is strength, seconds, pause after. The last pulse of a pattern has a pause of 0.
constexpr std::array<HapticPulse, 1> k_Selection{{{0.2f, 0.03f, 0.0f}}};
constexpr std::array<HapticPulse, 2> k_Success{{{0.4f, 0.06f, 0.08f}, {0.8f, 0.10f, 0.0f}}};
constexpr std::array<HapticPulse, 2> k_Warning{{{0.7f, 0.08f, 0.10f}, {0.4f, 0.08f, 0.0f}}};
constexpr std::array<HapticPulse, 3> k_Failure{{{0.6f, 0.06f, 0.08f}, {0.6f, 0.06f, 0.08f}, {0.9f, 0.12f, 0.0f}}};
constexpr std::array<HapticPulse, 1> k_LightImpact{{{0.3f, 0.05f, 0.0f}}};
constexpr std::array<HapticPulse, 1> k_MediumImpact{{{0.6f, 0.08f, 0.0f}}};
constexpr std::array<HapticPulse, 1> k_HeavyImpact{{{1.0f, 0.12f, 0.0f}}};
constexpr std::array<HapticPulse, 1> k_RigidImpact{{{0.9f, 0.04f, 0.0f}}};
constexpr std::array<HapticPulse, 1> k_SoftImpact{{{0.4f, 0.12f, 0.0f}}};

}  // namespace

std::span<const HapticPulse> HapticPatterns::Of(HapticTypes i_Type) {
    switch (i_Type) {
        case HapticTypes::Selection: return k_Selection;
        case HapticTypes::Success: return k_Success;
        case HapticTypes::Warning: return k_Warning;
        case HapticTypes::Failure: return k_Failure;
        case HapticTypes::LightImpact: return k_LightImpact;
        case HapticTypes::MediumImpact: return k_MediumImpact;
        case HapticTypes::HeavyImpact: return k_HeavyImpact;
        case HapticTypes::RigidImpact: return k_RigidImpact;
        case HapticTypes::SoftImpact: return k_SoftImpact;
        case HapticTypes::None: break;
    }
    // None, or a number cast from outside the enum, gives an empty span, so callers must check
    // before taking the first pulse.
    return {};
}

float HapticPatterns::Length(HapticTypes i_Type) {
    const std::span<const HapticPulse> pulses = Of(i_Type);
    float length = 0.0f;
    for (std::size_t i = 0; i < pulses.size(); ++i) {
        length += pulses[i].Seconds;
        // A rest counts only between two pulses: Success gives 0.06 + 0.08 + 0.10 = 0.24 seconds.
        if (i + 1 < pulses.size()) length += pulses[i].PauseAfter;
    }
    return length;
}

}  // namespace platform
