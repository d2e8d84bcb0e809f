/*
 * Turns the level's present state into one goal by flat distance from the fighter. Choose filters
 * dumbbells through CanCollect and living characters through CanBeat and CanShove, keeps the
 * nearest of each group, and weighs the groups against each other at the end. CanBeat and CanShove
 * exclude each other, so a candidate enters at most one group. Nothing is remembered between
 * calls.
 */
#include "game/input/AutopilotTargetChooser.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/fighters/CharacterBase.h"
#include "game/input/AutopilotPlane.h"
#include "game/level/Dumbell.h"
#include "game/level/Level.h"

bool AutopilotTargetChooser::CanCollect(const Dumbell& i_Dumbell, const CharacterBase& i_Fighter) {
    if (!i_Fighter.CharacterMaterial || i_Fighter.TotalScale() >= 1.0f || i_Fighter.IsKnockedOut()) return false;
    const engine::Transform& dumbell = i_Dumbell.transform();
    // The child count has to be checked before GetChild(0) below, which takes the first child as
    // the pick-up.
    if (!i_Dumbell.gameObject().ActiveInHierarchy() || dumbell.ChildCount() == 0) return false;
    const engine::GameObject& pickup = dumbell.GetChild(0)->gameObject();
    // Colour is matched by name: the pick-up's tag must equal the name of the fighter's material.
    return pickup.ActiveInHierarchy() && pickup.CompareTag(i_Fighter.CharacterMaterial->Name());
}

bool AutopilotTargetChooser::DiesOfAnyHit(const CharacterBase& i_Victim) {
    return i_Victim.AttackSettings().StartHealth <= 0;
}

bool AutopilotTargetChooser::CanBeat(const CharacterBase& i_Puncher, const CharacterBase& i_Victim) {
    if (i_Victim.IsDead || i_Victim.IsKnockedOut() || !i_Victim.gameObject().ActiveInHierarchy()) return false;
    // Equal scales are not enough: 0.6 against 0.6 fails here and is left to CanShove, unless the
    // victim dies of any hit.
    return DiesOfAnyHit(i_Victim) || i_Puncher.TotalScale() > i_Victim.TotalScale();
}

bool AutopilotTargetChooser::CanShove(const CharacterBase& i_Puncher, const CharacterBase& i_Victim) {
    if (i_Victim.IsDead || i_Victim.IsKnockedOut() || !i_Victim.gameObject().ActiveInHierarchy()) return false;
    // A puncher that itself dies of any hit never shoves, so opponents it cannot beat give it no
    // goal.
    return !DiesOfAnyHit(i_Victim) && !DiesOfAnyHit(i_Puncher) && i_Puncher.TotalScale() <= i_Victim.TotalScale();
}

bool AutopilotTargetChooser::IsOnArena(const Level& i_Level, const CharacterBase& i_Fighter) {
    // With the level at height 0, a fighter at -0.4 still counts as on the arena and one at -0.6
    // does not.
    return i_Fighter.transform().Position().y > i_Level.transform().Position().y - k_FallDepth;
}

AutopilotGoal AutopilotTargetChooser::Choose(const Level& i_Level, const CharacterBase& i_Fighter) {
    const engine::Vector3 from = i_Fighter.transform().Position();
    AutopilotGoal dumbell;
    for (const engine::Ref<Dumbell>& ref : i_Level.m_Dumbells) {
        const Dumbell* candidate = ref.Get();
        if (!candidate || !CanCollect(*candidate, i_Fighter)) continue;
        const engine::Vector3 at = candidate->transform().Position();
        const float distance = AutopilotPlane::Distance(from, at);
        // An empty goal has distance 0, which nothing could undercut, so the first candidate is
        // let in by its kind. On a tie the earlier one stays.
        if (dumbell.Kind == AutopilotGoal::eKind::None || distance < dumbell.Distance) {
            dumbell = {AutopilotGoal::eKind::Dumbell, at, nullptr, distance};
        }
    }
    AutopilotGoal opponent;
    AutopilotGoal shove;
    for (const engine::Ref<CharacterBase>& ref : i_Level.AliveCharacters) {
        CharacterBase* candidate = ref.Get();
        if (!candidate || candidate == &i_Fighter || !IsOnArena(i_Level, *candidate)) continue;
        const engine::Vector3 at = candidate->transform().Position();
        const float distance = AutopilotPlane::Distance(from, at);
        // Points at the group this candidate competes in, so one comparison below serves both;
        // null drops the candidate.
        AutopilotGoal* nearest = CanBeat(i_Fighter, *candidate) ? &opponent
                                 : CanShove(i_Fighter, *candidate) ? &shove
                                                                   : nullptr;
        if (nearest && (nearest->Kind == AutopilotGoal::eKind::None || distance < nearest->Distance)) {
            const auto kind = nearest == &opponent ? AutopilotGoal::eKind::Opponent : AutopilotGoal::eKind::Shove;
            *nearest = {kind, at, candidate, distance};
        }
    }
    if (opponent.Kind == AutopilotGoal::eKind::None) {
        // Without an opponent to beat, a dumbbell at any distance goes before a shove.
        return dumbell.Kind == AutopilotGoal::eKind::None ? shove : dumbell;
    }
    if (dumbell.Kind == AutopilotGoal::eKind::None) return opponent;
    // With the opponent 8 units away, a dumbbell at 3.9 is taken, while one at 4 or more loses to
    // the opponent.
    return dumbell.Distance < opponent.Distance * k_DumbellShare ? dumbell : opponent;
}
