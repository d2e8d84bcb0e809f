#include "game/camera/PlayerCameraFocus.h"

#include "engine/core/Transform.h"
#include "game/fighters/Player.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"

Player* PlayerCameraFocus::CurrentPlayer() {
    // Never creates the flow manager: a camera in a world without one has no one to follow.
    const GameManager* manager = GameManager::s_Instance.Get();
    const Level* level = manager ? manager->CurrentLevel.Get() : nullptr;
    return level ? level->Player.Get() : nullptr;
}

engine::Transform* PlayerCameraFocus::Followed() const {
    Player* player = CurrentPlayer();
    return player ? &player->transform() : nullptr;
}

engine::Transform* PlayerCameraFocus::Watched() const {
    const Player* player = CurrentPlayer();
    const CharacterBase* duel = player && player->FollowTarget ? player->PunchedTarget.Get() : nullptr;
    return duel && duel->IsKnockedOut() && !duel->IsDead ? &duel->transform() : nullptr;
}
