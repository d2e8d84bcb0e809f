/*
 * Fills the arena with fighters whenever the component is enabled, then reports how the fight
 * ends. OnEnable resets the floor grid before LoadCharacters takes the fighters from the pools in
 * spot order; SetupDumbleColors then shares the dumbbells among those that came. During the fight
 * EnemyDied shortens AliveCharacters, while Characters keeps the full list.
 */
#include "game/level/Level.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "framework/core/GameConfig.h"
#include "framework/services/PoolManager.h"
#include "game/fighters/CharacterBase.h"
#include "game/fighters/Enemy.h"
#include "game/fighters/Player.h"
#include "game/level/CharacterSpot.h"
#include "game/level/Dumbell.h"
#include "game/level/FloorGrid.h"
#include "game/level/GameManager.h"

#include <algorithm>

using CopperleafSDK::ePoolType;

// Both are defined here because the header only declares FloorGrid, and a unique_ptr needs the
// whole type to delete it.
Level::Level() = default;
Level::~Level() = default;

Level* Level::Current() {
    const GameManager* flow = GameManager::Existing();
    return flow ? flow->CurrentLevel.Get() : nullptr;
}

FloorGrid& Level::FloorGrid() const {
    // Made on first use and then kept. Inside Level the plain name FloorGrid means this method, so
    // the class needs the leading "::".
    if (!m_FloorGrid) m_FloorGrid = std::make_unique<::FloorGrid>(scene());
    return *m_FloorGrid;
}

void Level::OnEnable() {
    CopperleafSDK::GameManagerBase::OnLevelStarted.Add(this, &Level::LevelStarted);
    // The arena may have been built or moved since: learn it anew.
    FloorGrid().Reset(transform().Position());
    LoadCharacters();
}

void Level::OnDisable() { CopperleafSDK::GameManagerBase::OnLevelStarted.Remove(this, &Level::LevelStarted); }

void Level::LoadCharacters() {
    Characters.clear();
    AliveCharacters.clear();
    const CopperleafSDK::GameConfig* config = CopperleafSDK::GameConfig::Instance();
    const int loopCount = config ? config->Levels.LoopCount() : 0;
    // Passes beyond the list keep its last entry: with {2, 4}, loop 0 wants 2 fighters, loop 1
    // wants 4 and loop 5 still 4. An empty list gives lastLoop -1, which is raised to 0 and not
    // used as an index.
    const int lastLoop = static_cast<int>(EnmiesPerLoop.size()) - 1;
    const int loop = std::max(0, std::min(loopCount, lastLoop));
    const int wanted = EnmiesPerLoop.empty() ? 2 : EnmiesPerLoop[static_cast<std::size_t>(loop)];
    // The spots win over the wanted count: a template with one spot places only the player.
    const int count = std::min(std::max(wanted, 2), static_cast<int>(m_Spots.size()));

    CopperleafSDK::PoolManager* pools = CopperleafSDK::PoolManager::Instance();
    for (int i = 0; i < count && pools; ++i) {
        const CharacterSpot* spot = m_Spots[static_cast<std::size_t>(i)].Get();
        const engine::Vector3 position = spot ? spot->transform().Position() : engine::Vector3(0.0f);
        engine::GameObject* copy = pools->Dequeue(i == 0 ? ePoolType::Player : ePoolType::Enemy, position);
        CharacterBase* fighter = copy ? copy->GetComponent<CharacterBase>() : nullptr;
        // A spot whose pool gives no fighter is skipped, so Characters can be shorter than count
        // and its indices need not match the spots.
        if (!fighter) continue;
        if (i == 0) Player = dynamic_cast<::Player*>(fighter);
        fighter->ResetCharacter();
        Characters.emplace_back(fighter);
    }
    AliveCharacters = Characters;
    SetupDumbleColors();
}

void Level::SetupDumbleColors() {
    // Fisher-Yates on the one random source, so a seed fixes the colours.
    for (int i = static_cast<int>(m_Dumbells.size()) - 1; i > 0; --i) {
        // The bound is i + 1 so that i itself can be drawn and a dumbbell may stay in place.
        std::swap(m_Dumbells[static_cast<std::size_t>(i)],
                  m_Dumbells[static_cast<std::size_t>(engine::Random::Range(0, i + 1))]);
    }
    if (m_Dumbells.empty() || Characters.empty()) return;
    // Dividing by one more than the fighters leaves a last share for the first of them. With 10
    // dumbbells and 4 fighters the share is 2: eight go out in pairs and the last two return to
    // the first fighter, who has 4. A share of 0 still hands out one each, as long as they last.
    const int share = static_cast<int>(m_Dumbells.size()) / (static_cast<int>(Characters.size()) + 1);
    std::size_t fighter = 0;
    int given = 0;
    for (const engine::Ref<Dumbell>& dumbell : m_Dumbells) {
        const CharacterBase* owner = (fighter < Characters.size() ? Characters[fighter] : Characters.front()).Get();
        if (dumbell && owner) dumbell->SetDumbellColor(owner->CharacterMaterial);
        if (given + 1 < share) {
            ++given;
        } else {
            ++fighter;
            given = 0;
        }
    }
}

void Level::EnemyDied(::Enemy* i_Enemy) {
    auto it = std::find_if(AliveCharacters.begin(), AliveCharacters.end(),
                           [&](const engine::Ref<CharacterBase>& c) { return c.Get() == i_Enemy; });
    if (it != AliveCharacters.end()) AliveCharacters.erase(it);
    // The player's death goes through PlayerDied and does not shorten this list, so the one left
    // is the player. Tested here alone, so a level that begins with just the player is not won at
    // once.
    if (AliveCharacters.size() == 1) LevelFinished();
}

void Level::LevelFinished() {
    if (GameManager* flow = GameManager::Instance()) flow->LevelCompleted();
}

// A level already won stays won: a fall after the last kill must not take the reward away.
void Level::PlayerDied() {
    GameManager* flow = GameManager::Instance();
    if (flow && flow->GameState() != CopperleafSDK::eGameState::Completed) flow->GameOver(false);
}

engine::Vector3 Level::GetPlayerStartPos() const {
    // Without a first spot the answer is the world origin, where LoadCharacters also puts a
    // fighter whose spot is unset.
    if (m_Spots.empty() || !m_Spots.front()) return engine::Vector3(0.0f);
    return m_Spots.front()->transform().Position();
}
