#pragma once

#include "engine/app/HeadlessRunner.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"
#include "framework/services/PoolManager.h"
#include "framework/storage/StorageManager.h"
#include "game/fighters/CharacterBase.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"
#include "game/level/LevelTemplateData.h"
#include "game/scene/FighterTemplates.h"
#include "game/scene/LevelTemplates.h"
#include "tests/framework/core/ConfigAssetFixture.h"
#include "tests/framework/core/ShippedAssets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace level_tests {

using CopperleafSDK::ePoolType;
using CopperleafSDK::GameConfig;
using CopperleafSDK::PoolManager;
using CopperleafSDK::StorageManager;
using engine::GameObject;
using engine::Vector3;

// The shipped fighter templates in pools of one player and three bots, as the main scene stores
// them, a game-flow manager and a configuration asset made in the test: fighters wear fixed skins
// in colours (the player blue, the bots each a colour of their own), and no interstitials.
// The level templates are the test's own, built with Arena().
class LevelWorld : public brawl_tests::ConfigAssetFixture {
protected:
    void SetUp() override {
        ConfigAssetFixture::SetUp();
        m_Config = engine::Resources::Add(std::make_unique<GameConfig>());
        auto settings = std::make_unique<CopperleafSDK::GameSettings>();
        settings->AdSettings.ShowInterestialsOnLevelFailed = false;
        settings->AdSettings.ShowInterestialsOnLevelCompleted = false;
        engine::Resources::Add(std::move(settings));
        auto& levels = m_Config->Levels;
        levels.LockSkins = true;
        levels.UsingColors = true;
        levels.PlayerColor = engine::MaterialLibrary::Get("Blue");
        levels.EnemyColors = {engine::MaterialLibrary::Get("Red"), engine::MaterialLibrary::Get("Green"),
                              engine::MaterialLibrary::Get("Yellow"), engine::MaterialLibrary::Get("Purple")};
        FighterTemplates::Register();
    }

    void TearDown() override { m_Runner.Shutdown(); }

    engine::Scene& scene() { return m_Runner.scene(); }
    GameConfig& config() { return *m_Config; }
    GameManager& flow() { return *m_Flow; }
    PoolManager& pools() { return *m_Pools; }

    // A flat arena with the "Out" zone below it, the spots on a circle of radius 4 (spot 0 toward
    // -z) and the dumbbells in a row.
    std::string Arena(const std::string& i_Name, int i_Spots, int i_Dumbells) {
        LevelTemplateData data;
        data.Name = i_Name;
        data.Ground.push_back({Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f), Vector3(0.0f), "Ground"});
        data.Out = {Vector3(0.0f, -8.0f, 0.0f), Vector3(200.0f, 1.0f, 200.0f), Vector3(0.0f), ""};
        for (int i = 0; i < i_Spots; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(i_Spots);
            data.Spots.emplace_back(4.0f * std::sin(angle), 0.0f, -4.0f * std::cos(angle));
        }
        for (int i = 0; i < i_Dumbells; ++i) data.Dumbells.emplace_back(-6.0f + static_cast<float>(i), 0.0f, 7.0f);
        LevelTemplates::Register(data);
        return i_Name;
    }

    // Pools, then the flow manager, then its first frame, which builds the level of the stored
    // counter (0).
    void StartWorld() {
        GameObject* poolObject = scene().CreateGameObject("PoolManager");
        poolObject->SetActive(false);
        m_Pools = poolObject->AddComponent<PoolManager>();
        m_Pools->PoolItemsDefinition[ePoolType::Player] = Kind(FighterTemplates::k_Player, 1);
        m_Pools->PoolItemsDefinition[ePoolType::Enemy] = Kind(FighterTemplates::k_Enemy, 3);
        m_Pools->CreateHolders();
        poolObject->SetActive(true);
        m_Flow = scene().CreateGameObject("GameManager")->AddComponent<GameManager>();
        m_Runner.Step(1);
    }

    // The level of this stored counter, built by a reset as after a win.
    Level* LevelAt(int i_Counter) {
        StorageManager::SetCurrentLevel(i_Counter);
        m_Flow->ResetGame();
        return m_Flow->CurrentLevel.Get();
    }

    std::size_t InUse(ePoolType i_Type) { return pools().ActiveObjects[i_Type].List.size(); }

    engine::HeadlessRunner m_Runner;
    engine::LogCapture m_Log;

private:
    static CopperleafSDK::PoolConfig Kind(const char* i_Template, int i_Quantity) {
        CopperleafSDK::PoolConfig kind;
        kind.Template = i_Template;
        kind.InitialQuantity = i_Quantity;
        return kind;
    }

    brawl_tests::ShippedAssets m_Shipped;  // the fighters' animator controller
    GameConfig* m_Config = nullptr;
    GameManager* m_Flow = nullptr;
    PoolManager* m_Pools = nullptr;
};

}  // namespace level_tests
