#pragma once

#include "game/input/AutopilotGoal.h"

class CharacterBase;
class Dumbell;
class Level;

// Picks the autopilot's goal from the level as it stands: the nearest dumbbell its fighter can
// collect or the nearest opponent its fighter can beat, whichever is the better deal, else the
// nearest opponent to shove.
class AutopilotTargetChooser {
public:
    // A dumbbell is only worth the walk this much nearer than the nearest opponent to beat.
    static constexpr float k_DumbellShare = 0.5f;
    // A fighter this far below the arena's floor has fallen off.
    static constexpr float k_FallDepth = 0.5f;

    static AutopilotGoal Choose(const Level& i_Level, const CharacterBase& i_Fighter);

    // The pick-up is still there, in i_Fighter's colour, and i_Fighter can still grow.
    static bool CanCollect(const Dumbell& i_Dumbell, const CharacterBase& i_Fighter);
    // A hit of i_Puncher's takes i_Victim out of the fight: a bigger puncher knocks out, and a
    // victim without health dies of any hit. A victim already down is no one to punch.
    static bool CanBeat(const CharacterBase& i_Puncher, const CharacterBase& i_Victim);
    // i_Puncher's hit only shoves i_Victim, and i_Victim's hit only shoves i_Puncher.
    static bool CanShove(const CharacterBase& i_Puncher, const CharacterBase& i_Victim);
    // i_Fighter still stands on the arena's floor, not falling off it.
    static bool IsOnArena(const Level& i_Level, const CharacterBase& i_Fighter);
    // Any hit kills i_Victim: its health starts at or below 0 and hits never add to it.
    static bool DiesOfAnyHit(const CharacterBase& i_Victim);
};
