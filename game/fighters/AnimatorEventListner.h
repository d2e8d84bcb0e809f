#pragma once

#include "engine/animation/AnimationEventListener.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CharacterBase;

// On the animated model: hands the animation events and the model's collisions to the fighter.
class AnimatorEventListner : public engine::Component, public engine::AnimationEventListener {
public:
    // The function name the model's animation events call.
    static constexpr const char* k_EventFunction = "EventListner";

    engine::Ref<CharacterBase> m_Character;

    // i_Index is an eAnimationEvent value. Without a fighter, finds it and drops this event.
    void EventListner(int i_Index);
    void SetCharacterBase(CharacterBase* i_Character);

    void OnAnimationEvent(const engine::AnimationEvent& i_Event) override;
    void OnCollisionEnter(const engine::Collision& i_Collision) override;
    void OnTriggerEnter(engine::Collider& i_Other) override;

protected:
    void OnEnable() override;
};
