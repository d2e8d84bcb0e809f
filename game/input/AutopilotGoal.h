#pragma once

#include "engine/core/Math.h"

class CharacterBase;

// Where the autopilot heads: a dumbbell its fighter can still collect, or an opponent its fighter
// can put out of the fight. With neither, an opponent no smaller than the fighter, to shove toward
// an edge: waiting would never end the level, and a bigger opponent shrinks with every punch it
// throws. Nowhere when nobody is left on the arena. Chosen anew at every poll, so
// the opponent is only good until the next one.
struct AutopilotGoal {
    enum class eKind { None, Dumbell, Opponent, Shove };

    eKind Kind = eKind::None;
    engine::Vector3 Position{0.0f};
    CharacterBase* Opponent = nullptr;
    float Distance = 0.0f;  // flat, from the fighter
};
