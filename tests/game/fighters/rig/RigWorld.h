/*
 * Test fixture that builds a headless world for each test and gives helpers to put a floor and
 * fighters in it. The constructor fills the asset root, the resources and the fighter templates
 * before a test body runs, so Fighter can instantiate by template name. Ground and Fighter both
 * add to the scene of the one runner, which the destructor shuts down.
 */
#pragma once

#include "engine/app/HeadlessRunner.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleEffect.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"
#include "game/fighters/Character.h"
#include "game/fighters/CharacterBase.h"
#include "game/scene/FighterTemplates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace rig_tests {

using engine::GameObject;
using engine::Vector3;

// A headless world with default configuration, fresh preferences, the shipped assets and the
// fighter templates registered.
class RigWorld : public testing::Test {
protected:
    RigWorld() {
        engine::AssetDatabase::SetRoot(std::filesystem::path(BRAWL_SOURCE_DIR) / "assets");
        // The unique_ptr hands ownership over; only a plain pointer is kept, so config() edits the
        // registered object and nothing here deletes it.
        m_Config = engine::Resources::Add(std::make_unique<CopperleafSDK::GameConfig>());
        engine::Resources::Add(std::make_unique<CopperleafSDK::GameSettings>());
        FighterTemplates::Register();
    }

    // Runs before the members are destroyed, so the log capture still exists during the shutdown.
    ~RigWorld() override { m_Runner.Shutdown(); }

    engine::Scene& scene() { return m_Runner.scene(); }
    CopperleafSDK::GameConfig& config() { return *m_Config; }

    // A static floor of this size whose top is at y = 0.
    GameObject& Ground(float i_Size = 40.0f) {
        GameObject* ground = scene().CreateGameObject("Ground");
        // The box is 1 high and centred at -0.5, so it spans y from -1 to 0; the default size of
        // 40 reaches from -20 to 20 on x and z.
        ground->transform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        ground->AddComponent<engine::BoxCollider>()->SetSize(Vector3(i_Size, 1.0f, i_Size));
        return *ground;
    }

    // A fighter copied from a template, standing at the position.
    CharacterBase& Fighter(const char* i_Template = FighterTemplates::k_Player,
                           const Vector3& i_Position = Vector3(0.0f)) {
        GameObject* root = scene().Instantiate(i_Template);
        EXPECT_NE(root, nullptr);
        root->transform().SetPosition(i_Position);
        return *root->GetComponent<CharacterBase>();
    }

    static Character& Rig(const CharacterBase& i_Fighter) { return *i_Fighter.Character.Get(); }

    static bool Playing(const engine::Ref<engine::ParticleEffect>& i_Effect) { return i_Effect->IsPlaying(); }

    engine::HeadlessRunner m_Runner;
    engine::LogCapture m_Log;

private:
    CopperleafSDK::GameConfig* m_Config = nullptr;
};

}  // namespace rig_tests
