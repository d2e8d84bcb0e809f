/*
 * Passes its object's collisions to a fighter, which OnEnable finds among the parents unless one
 * is already set.
 */
#include "game/fighters/SpineCollision.h"

#include "engine/core/GameObject.h"
#include "game/fighters/CharacterBase.h"

void SpineCollision::OnEnable() {
    if (!m_Character) m_Character = gameObject().GetComponentInParent<CharacterBase>();
}

void SpineCollision::OnCollisionEnter(const engine::Collision& i_Collision) {
    if (CharacterBase* character = m_Character.Get()) character->OnCollisionEnter(i_Collision);
}
