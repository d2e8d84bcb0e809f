#pragma once

#include "engine/core/Math.h"

#include <vector>

class CharacterBase;
class Level;

// What the autopilot remembers of the level's fighters from frame to frame: how fast each one
// moves, and when each one last let a punch go, since its impact follows a moment later.
class AutopilotOpponentWatch {
public:
    // A released punch lands within this long (the shipped clips: 0.25 s after a press, 0.15 s
    // after a held charge), so until then it is still to be feared.
    static constexpr float k_ImpactWindow = 0.3f;

    // A new level: i_Count fighters, none of them seen yet. Sized once per level.
    void Reset(std::size_t i_Count);
    // Once per frame, at game time i_Now; i_StepTime is the time of the last physics step, which
    // is when fighters move.
    void Update(const Level& i_Level, float i_Now, float i_StepTime);

    // Flat velocity in units per second; zero for a fighter not seen twice.
    engine::Vector3 Velocity(const Level& i_Level, const CharacterBase& i_Fighter) const;
    // The fighter let a punch go within the impact window, and it has not landed for sure yet.
    bool ImpactPending(const Level& i_Level, const CharacterBase& i_Fighter, float i_Now) const;

private:
    struct Seen {
        engine::Vector3 Position{0.0f};
        engine::Vector3 Velocity{0.0f};
        float ReleasedAt = -1.0e9f;
        bool Charging = false;
        bool Punching = false;
        bool Known = false;
    };

    const Seen* Find(const Level& i_Level, const CharacterBase& i_Fighter) const;

    std::vector<Seen> m_Seen;
    float m_LastStepTime = 0.0f;
};
