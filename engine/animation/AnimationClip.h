#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/BoneCurve.h"

#include <string>
#include <vector>

namespace engine {

// Keyed bone rotations over a length of time, and the events the clip itself carries. Whether it
// loops is the playing state's choice, so one clip can serve a looping and a one-shot state.
class AnimationClip {
public:
    AnimationClip(std::string name, float length, std::vector<BoneCurve> curves, std::vector<AnimationEvent> events);

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Length; }
    const std::vector<BoneCurve>& Curves() const { return m_Curves; }
    // Sorted by time.
    const std::vector<AnimationEvent>& Events() const { return m_Events; }

private:
    std::string m_Name;
    float m_Length;
    std::vector<BoneCurve> m_Curves;
    std::vector<AnimationEvent> m_Events;
};

}  // namespace engine
