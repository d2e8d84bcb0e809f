#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CharacterBase;

// On a ragdoll's core: a flung fighter that lands in the "Out" zone still dies.
class SpineCollision : public engine::Component {
public:
    engine::Ref<CharacterBase> m_Character;

    void OnCollisionEnter(const engine::Collision& i_Collision) override;

protected:
    void OnEnable() override;
};
