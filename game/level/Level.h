#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

class CharacterBase;
class CharacterSpot;
class Dumbell;
class Enemy;
class FloorGrid;
class Player;

// One arena: places the fighters on its spots from the pools, colours the dumbbells and tells
// game flow when one fighter is left (won) or the player fell (lost).
class Level : public engine::Component {
public:
    engine::Ref<::Player> Player;
    std::vector<engine::Ref<CharacterBase>> Characters;
    std::vector<engine::Ref<CharacterBase>> AliveCharacters;
    // Fighters, the player included, per pass through the level list.
    std::vector<int> EnmiesPerLoop{2, 4};
    std::vector<engine::Ref<Dumbell>> m_Dumbells;
    std::vector<engine::Ref<CharacterSpot>> m_Spots;

    int AliveCharacterCount() const { return static_cast<int>(AliveCharacters.size()); }

    Level();
    ~Level() override;

    // The level the flow manager built and plays now; null without one. Never creates the
    // manager: a fighter or screen alone in a test world has no level.
    static Level* Current();

    // What lies under this arena, learnt once per spot and kept for the level's life: the
    // autopilot steers by it and the bots test their way ahead on it.
    ::FloorGrid& FloorGrid() const;

    void EnemyDied(::Enemy* i_Enemy);
    void PlayerDied();
    engine::Vector3 GetPlayerStartPos() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable std::unique_ptr<::FloorGrid> m_FloorGrid;

    void LevelStarted() {}
    void LoadCharacters();
    void SetupDumbleColors();
    void LevelFinished();
};
