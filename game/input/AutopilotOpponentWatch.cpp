/*
 * Keeps one record per fighter, matched by index to the level's Characters, and works out speeds
 * and punch releases by comparing a frame with what was recorded before. Reset has to size the
 * records first, because Update and Find stop at the shorter of the two lists. The queries combine
 * these records with the fighter's present punch state, so they belong after the frame's Update.
 */
#include "game/input/AutopilotOpponentWatch.h"

#include "engine/core/Transform.h"
#include "game/fighters/CharacterBase.h"
#include "game/input/AutopilotPlane.h"
#include "game/level/Level.h"

#include <algorithm>

void AutopilotOpponentWatch::Reset(std::size_t i_Count) {
    m_Seen.assign(i_Count, Seen{});
    m_LastStepTime = 0.0f;
}

void AutopilotOpponentWatch::Update(const Level& i_Level, float i_Now, float i_StepTime) {
    // Frames without a physics step move nobody; speeds are measured from step to step.
    const float elapsed = i_StepTime - m_LastStepTime;
    const bool stepped = elapsed > 0.0f;
    m_LastStepTime = i_StepTime;
    const std::size_t count = std::min(m_Seen.size(), i_Level.Characters.size());
    for (std::size_t i = 0; i < count; ++i) {
        const CharacterBase* fighter = i_Level.Characters[i].Get();
        Seen& seen = m_Seen[i];
        if (!fighter) {
            // Forgetting the record keeps a fighter that later fills this slot from being measured
            // against an old position.
            seen = Seen{};
            continue;
        }
        const engine::Vector3 position = AutopilotPlane::Flat(fighter->transform().Position());
        // The stored position changes only on a step, so the difference spans exactly the elapsed
        // time: 0.1 units in 0.02 s is 5 units per second. A known fighter keeps its last velocity
        // on other frames, which also avoids dividing by zero.
        if (stepped || !seen.Known) {
            if (seen.Known) seen.Velocity = (position - seen.Position) / elapsed;
            seen.Position = position;
        }
        // A charge ending into a punch, or a punch begun without one, is a release.
        const bool charging = fighter->IsChargingPunch();
        const bool punching = fighter->IsPunching();
        // Has to run before the flags below are overwritten, since it compares them with the new
        // state. A first sighting has nothing to compare with and sets no release time.
        if (seen.Known && punching && !charging && (seen.Charging || !seen.Punching)) seen.ReleasedAt = i_Now;
        seen.Charging = charging;
        seen.Punching = punching;
        seen.Known = true;
    }
}

const AutopilotOpponentWatch::Seen* AutopilotOpponentWatch::Find(const Level& i_Level,
                                                                 const CharacterBase& i_Fighter) const {
    const std::size_t count = std::min(m_Seen.size(), i_Level.Characters.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (i_Level.Characters[i].Get() == &i_Fighter) return &m_Seen[i];
    }
    return nullptr;
}

engine::Vector3 AutopilotOpponentWatch::Velocity(const Level& i_Level, const CharacterBase& i_Fighter) const {
    const Seen* seen = Find(i_Level, i_Fighter);
    return seen ? seen->Velocity : engine::Vector3(0.0f);
}

bool AutopilotOpponentWatch::ImpactPending(const Level& i_Level, const CharacterBase& i_Fighter, float i_Now) const {
    if (!i_Fighter.IsPunching() || i_Fighter.IsChargingPunch()) return false;
    const Seen* seen = Find(i_Level, i_Fighter);
    // A punch under way that was never seen starting may land any moment.
    if (!seen || !seen->Known) return true;
    // With a release at 10.0 s, this holds at 10.2 s and no longer at 10.4 s.
    return i_Now - seen->ReleasedAt < k_ImpactWindow;
}
