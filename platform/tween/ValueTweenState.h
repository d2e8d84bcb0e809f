#pragma once

#include "platform/tween/PropertyTweenState.h"

#include <functional>
#include <type_traits>

namespace platform {

// A number or vector from its value at the start to an end value, through a getter and a setter.
template <typename T>
class ValueTweenState final : public PropertyTweenState {
public:
    using Getter = std::function<T()>;
    // A number by value, as the manager's setters take it: wrapping one function in another of a
    // different signature would cost an allocation per tween.
    using Setter = std::conditional_t<std::is_arithmetic_v<T>, std::function<void(T)>, std::function<void(const T&)>>;

    ValueTweenState(Getter getter, Setter setter, const T& end, float duration)
        : PropertyTweenState(duration), m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_EndGiven(end) {}

    bool MakeFrom(bool relative) override {
        if (ValuesCaptured()) return false;
        MarkValuesCaptured();
        m_End = m_Getter();
        m_Start = relative ? m_End + m_EndGiven : m_EndGiven;
        m_Setter(m_Start);
        return true;
    }

protected:
    void CaptureValues() override {
        m_Start = m_Getter();
        m_End = IsRelative() ? m_Start + m_EndGiven : m_EndGiven;
    }

    void Apply(long long cycle, float eased) override {
        T from = m_Start;
        T to = m_End;
        if (GetLoopType() == LoopType::Incremental && cycle > 0) {
            const T change = (m_End - m_Start) * static_cast<float>(cycle);
            from = m_Start + change;
            to = m_End + change;
        }
        // Weighted, not start + change * eased: lands on the end value exactly.
        m_Setter(from * (1.0f - eased) + to * eased);
    }

private:
    Getter m_Getter;
    Setter m_Setter;
    T m_EndGiven;
    T m_Start{};
    T m_End{};
};

}  // namespace platform
