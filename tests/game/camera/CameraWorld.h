#pragma once

#include "engine/app/HeadlessRunner.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/camera/CameraBehaviour.h"
#include "framework/camera/CameraRig.h"
#include "framework/core/ConfigAssetLoaders.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"
#include "game/camera/PlayerCameraFocus.h"
#include "game/fighters/CharacterBase.h"
#include "game/fighters/Player.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"
#include "tests/framework/core/ShippedAssets.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace camera_tests {

using CopperleafSDK::CameraBehaviour;
using CopperleafSDK::CameraPositions;
using CopperleafSDK::eGameState;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// An opponent whose knock-out the tests set directly.
class Opponent : public CharacterBase {
public:
    void KnockOut() { m_knockdownTime = 1000.0f; }
};

// Runs an action in every physics step before the camera's, as a fighter's controller does.
class StepAction : public engine::Component {
public:
    std::function<void()> Action;
    int Steps = 0;

protected:
    void FixedUpdate() override {
        ++Steps;
        if (Action) Action();
    }
};

inline CameraPositions Pose(eGameState i_State, const Vector3& i_Rotation, const Vector3& i_Hand, float i_Delay,
                            float i_Duration, platform::Ease i_Ease = platform::Ease::Linear) {
    CameraPositions pose;
    pose.GameState = i_State;
    pose.RotatorRotation = i_Rotation;
    pose.HandPosition = i_Hand;
    pose.Delay = i_Delay;
    pose.Durration = i_Duration;
    pose.EaseType = i_Ease;
    return pose;
}

// A headless world with fresh preferences and a configuration of defaults (or the shipped one)
// that builds the camera rig, the game-flow manager and a level with a player on demand.
class CameraWorld : public testing::Test {
protected:
    static constexpr float k_Step = engine::Time::kDefaultFixedDeltaTime;

    explicit CameraWorld(bool i_ShippedConfig = false) {
        CopperleafSDK::RegisterConfigAssetLoaders();
        if (i_ShippedConfig) {
            m_Shipped.emplace();
        } else {
            m_Config = engine::Resources::Add(std::make_unique<CopperleafSDK::GameConfig>());
            engine::Resources::Add(std::make_unique<CopperleafSDK::GameSettings>());
        }
    }

    ~CameraWorld() override { m_Runner.Shutdown(); }

    engine::Scene& scene() { return m_Runner.scene(); }
    CopperleafSDK::CameraVariablesEditor& camera() { return m_Config->Camera; }
    void Seconds(float i_Seconds) { m_Runner.RunSeconds(i_Seconds); }

    // The rig as the main scene builds it: the framework's camera with the game's focus.
    CameraBehaviour* Rig() {
        CameraBehaviour* camera = CopperleafSDK::CameraRig::Build(*scene().CreateGameObject("CameraBehaviour"));
        camera->gameObject().AddComponent<PlayerCameraFocus>();
        return camera;
    }

    // The game-flow manager, past its first reset.
    GameManager* GameFlow() {
        auto* manager = scene().CreateGameObject("GameManager")->AddComponent<GameManager>();
        m_Runner.Step(1);
        return manager;
    }

    // A level holding a player at the position; the level's own start-up is not run.
    Player* PlayerInLevel(GameManager& i_Manager, const Vector3& i_Position) {
        GameObject* levelObject = scene().CreateGameObject("Level");
        levelObject->SetActive(false);
        auto* level = levelObject->AddComponent<Level>();
        GameObject* playerObject = scene().CreateGameObject("Player");
        playerObject->transform().SetPosition(i_Position);
        auto* player = playerObject->AddComponent<Player>();
        level->Player = player;
        i_Manager.CurrentLevel = level;
        return player;
    }

    Opponent* MakeOpponent(const Vector3& i_Position) {
        GameObject* object = scene().CreateGameObject("Opponent");
        object->transform().SetPosition(i_Position);
        return object->AddComponent<Opponent>();
    }

    // Steps frames until the next physics step has run.
    void NextPhysicsStep() {
        StepAction* counter = Counter();
        const int before = counter->Steps;
        while (counter->Steps == before) m_Runner.Step(1);
    }

    StepAction* Counter() {
        if (!m_Counter) m_Counter = scene().CreateGameObject("Steps")->AddComponent<StepAction>();
        return m_Counter.Get();
    }

    static Transform& Node(const engine::Ref<GameObject>& i_Node) { return i_Node.Get()->transform(); }
    static Transform& View(const CameraBehaviour& i_Camera) { return i_Camera.MainCamera()->transform(); }

    engine::HeadlessRunner m_Runner;
    engine::LogCapture m_Log;
    CopperleafSDK::GameConfig* m_Config = nullptr;

private:
    std::optional<brawl_tests::ShippedAssets> m_Shipped;
    engine::Ref<StepAction> m_Counter;
};

}  // namespace camera_tests
