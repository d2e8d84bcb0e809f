/*
 * Passes animation events and collisions from the animated model to the fighter found on it or
 * above it in the hierarchy.
 */
#include "game/fighters/AnimatorEventListner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/fighters/CharacterBase.h"

void AnimatorEventListner::OnEnable() {
    // A fighter assigned beforehand is kept; the search only fills an empty reference.
    if (!m_Character) m_Character = gameObject().GetComponentInParent<CharacterBase>();
}

void AnimatorEventListner::SetCharacterBase(CharacterBase* i_Character) { m_Character = i_Character; }

void AnimatorEventListner::EventListner(int i_Index) {
    if (CharacterBase* character = m_Character.Get()) {
        // The number is cast unchecked; AnimationEventListener ignores values it does not know.
        character->AnimationEventListener(static_cast<eAnimationEvent>(i_Index));
        return;
    }
    // The reference was empty or its fighter is gone, so the search prepares for the next event.
    m_Character = gameObject().GetComponentInParent<CharacterBase>();
}

void AnimatorEventListner::OnAnimationEvent(const engine::AnimationEvent& i_Event) {
    // Events that name another function are ignored.
    if (i_Event.FunctionName == k_EventFunction) EventListner(i_Event.IntParameter);
}

void AnimatorEventListner::OnCollisionEnter(const engine::Collision& i_Collision) {
    engine::Log::Error("AnimatorEventListner: the animated model touched a collider");
    if (CharacterBase* character = m_Character.Get()) character->OnCollisionEnter(i_Collision);
}

void AnimatorEventListner::OnTriggerEnter(engine::Collider& i_Other) {
    (void)i_Other;
    engine::Log::Error("AnimatorEventListner: the animated model entered a trigger");
}
