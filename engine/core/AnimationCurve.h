#pragma once

#include <vector>

namespace engine {

// One key of a curve: the value at a time, with the slopes on either side of it.
struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;
    float OutTangent = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("Time", Time);
        v("Value", Value);
        v("InTangent", InTangent);
        v("OutTangent", OutTangent);
    }
};

// A value over time through its keys: cubic Hermite between neighbouring keys, the end values
// before the first key and after the last one. Keys stay sorted by time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 without keys. An infinite tangent holds the left key's value up to the right key (a step).
    float Evaluate(float time) const;

    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return m_Keys; }
    void SetKeys(std::vector<Keyframe> keys);
    bool Empty() const { return m_Keys.empty(); }

private:
    void SortKeys();

    std::vector<Keyframe> m_Keys;
};

}  // namespace engine
