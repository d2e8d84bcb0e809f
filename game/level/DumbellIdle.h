#pragma once

#include "engine/core/Component.h"

// The slow turn and bob of a dumbbell waiting to be taken, on the node that shows it. Only looks:
// a window adds it, headless runs do without.
class DumbellIdle : public engine::Component {
public:
    float m_TurnSpeed = 70.0f;   // degrees per second about up
    float m_BobHeight = 0.08f;   // units above and below the rest height
    float m_BobPeriod = 1.8f;    // seconds for one rise and fall
    float m_Phase = 0.0f;        // seconds ahead of the others, so that a field of them is not in step

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float m_RestHeight = 0.0f;
};
