/*
 * Looks up the current level's player afresh on every call and keeps no pointer, so a change of
 * level or player needs no notice here.
 */
#include "game/camera/PlayerCameraFocus.h"

#include "engine/core/Transform.h"
#include "game/fighters/Player.h"
#include "game/level/Level.h"

Player* PlayerCameraFocus::CurrentPlayer() {
    // A camera in a world without a level has no one to follow.
    const Level* level = Level::Current();
    return level ? level->Player.Get() : nullptr;
}

engine::Transform* PlayerCameraFocus::Followed() const {
    Player* player = CurrentPlayer();
    return player ? &player->transform() : nullptr;
}

engine::Transform* PlayerCameraFocus::Watched() const {
    const Player* player = CurrentPlayer();
    // PunchedTarget counts only while the player's FollowTarget is set; otherwise nothing is
    // watched.
    const CharacterBase* duel = player && player->FollowTarget ? player->PunchedTarget.Get() : nullptr;
    return duel && duel->IsKnockedOut() && !duel->IsDead ? &duel->transform() : nullptr;
}
