/*
 * Builds a small headless world in which fighters can be made, stepped and inspected without the
 * game's own templates. The fixture registers the configuration first; tests then add a floor or a
 * game-flow manager as they need and ask for fighters, whose parts are assembled in code and
 * linked by hand. Actions run in step with the physics through a temporary component on the
 * fighter, and helpers read back what is visible on the rig. A probe type republishes inherited
 * fields with public access and adds no state, so a probed fighter behaves as its own class.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"
#include "framework/flow/GameManagerBase.h"
#include "game/fighters/Character.h"
#include "game/fighters/CharacterBase.h"
#include "game/fighters/OnCharacterCanvas.h"
#include "game/fighters/RagdollController.h"
#include "game/fighters/SpineCollision.h"
#include "game/fighters/Skin.h"
#include "game/fighters/SkinSetter.h"
#include "game/level/GameManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fighter_tests {

using engine::GameObject;
using engine::Vector3;

// A fighter whose runtime state the tests can read and set.
template <class Fighter>
class Probe : public Fighter {
public:
    using Fighter::m_DummyAngle;
    using Fighter::m_DummyDeltaMove;
    using Fighter::m_DummyRotationSpeed;
    using Fighter::m_DummyTargetPos;
    using Fighter::m_DummyTargetRotation;
    using Fighter::m_HandScaleL;
    using Fighter::m_HandScaleR;
    using Fighter::m_HealthPoints;
    using Fighter::m_IsChargingPunch;
    using Fighter::m_IsPunching;
    using Fighter::m_knockdownTime;
    using Fighter::m_MaxHealth;
    using Fighter::m_PunchCharge;
};

// Runs an action in each of the next `Steps` physics steps, as a controller does.
class StepDriver : public engine::Component {
public:
    // Must be set before Steps goes above zero, as calling an empty std::function throws.
    std::function<void()> Action;
    int Steps = 0;

protected:
    void FixedUpdate() override {
        if (Steps <= 0) return;
        // Counted down before the call, so the action sees the steps still to come: with Steps at
        // 3 it reads 2, 1 and 0.
        --Steps;
        Action();
    }
};

// The animator parameters and the two upper layers of a fighter's controller. Victory and Run
// leave the default state, so a rebind shows.
inline constexpr const char* k_FighterController = R"({
  "Parameters": [
    {"Name": "Run", "Type": "Bool"}, {"Name": "RunSpeed", "Type": "Float"},
    {"Name": "Punch", "Type": "Trigger"}, {"Name": "LeftArm", "Type": "Bool"},
    {"Name": "PunchSpeed", "Type": "Float", "Default": 1},
    {"Name": "PunchR", "Type": "Trigger"}, {"Name": "PunchL", "Type": "Trigger"},
    {"Name": "Victory", "Type": "Bool"}
  ],
  "Layers": [
    {"Name": "Base", "DefaultState": "Idle", "States": [
      {"Name": "Idle", "Clip": {"Length": 1}, "Loop": true, "Transitions": [
        {"To": "Victory", "Conditions": [{"Parameter": "Victory"}]},
        {"To": "Run", "Conditions": [{"Parameter": "Run"}]}]},
      {"Name": "Run", "Clip": {"Length": 1}, "Loop": true},
      {"Name": "Victory", "Clip": {"Length": 1}, "Loop": true}
    ]},
    {"Name": "Arms", "States": [{"Name": "Guard"}]},
    {"Name": "Face", "States": [{"Name": "Calm"}]}
  ]
})";

// A headless world with a ground, a configuration asset of defaults and fresh preferences. It
// builds small fighters the way the templates do: the fighter on the root, a capsule tagged
// "Character", an upright body, an animated model with a one-bone ragdoll, and a rig with
// k_Skins outfits, k_Skins fists and a label.
class FighterWorld : public testing::Test {
protected:
    static constexpr int k_Skins = 4;
    static constexpr float k_Step = engine::Time::kDefaultFixedDeltaTime;

    FighterWorld() {
        // Resources takes ownership of both assets; m_Config is a plain pointer through which
        // tests change values. Fighters read the configuration as they are built, so a test sets
        // its values before making them.
        m_Config = engine::Resources::Add(std::make_unique<CopperleafSDK::GameConfig>());
        engine::Resources::Add(std::make_unique<CopperleafSDK::GameSettings>());
        // Parsed once per fixture and shared by the animators of all its fighters.
        m_Controller = engine::AnimatorController::FromJson(k_FighterController, "fighter.controller.json");
    }

    // Shuts the scene down while the log capture and the controller still exist; left to member
    // destruction, m_Runner would go after them, as it is declared first.
    ~FighterWorld() override { m_Runner.Shutdown(); }

    engine::Scene& scene() { return m_Runner.scene(); }
    CopperleafSDK::GameConfig& config() { return *m_Config; }

    // A static floor whose top is at y = 0.
    void Ground() {
        GameObject* ground = scene().CreateGameObject("Ground");
        // Half the box's height of 1 puts the top at -0.5 + 0.5 = 0; the floor reaches 20 units
        // from the origin along x and z.
        ground->transform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        ground->AddComponent<engine::BoxCollider>()->SetSize(Vector3(40.0f, 1.0f, 40.0f));
    }

    // The game-flow manager, past its first reset, so its start hook does not fire mid-test.
    GameManager* GameFlow() {
        GameObject* object = scene().CreateGameObject("GameManager");
        auto* manager = object->AddComponent<GameManager>();
        m_Runner.Step(1);
        return manager;
    }

    // Fills a fighter's object the way its template does.
    template <class Fighter>
    Fighter* Wire(GameObject& root) {
        root.SetTag("Character");
        auto* fighter = root.AddComponent<Fighter>();
        auto* capsule = root.AddComponent<engine::CapsuleCollider>();
        // Centre 1 and height 2 make the capsule span y from 0 to 2, so the root's origin is at
        // the feet and a fighter placed at y = 0 stands on the ground.
        capsule->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
        capsule->SetRadius(0.5f);
        capsule->SetHeight(2.0f);
        auto* body = root.AddComponent<engine::Rigidbody>();
        // Without this, contacts could tip the capsule over.
        body->SetFreezeRotation(true);

        GameObject* model = scene().CreateGameObject("Model", &root.transform());
        auto* animator = model->AddComponent<engine::Animator>(m_Controller);
        GameObject* hips = scene().CreateGameObject("Hips", &model->transform());
        hips->transform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
        auto* ragdoll = hips->AddComponent<RagdollController>();
        ragdoll->m_Animator = animator;
        ragdoll->m_Bones = {hips};
        ragdoll->m_Parent = model;

        GameObject* rigObject = scene().CreateGameObject("Rig", &root.transform());
        GameObject* core = scene().CreateGameObject("Core", &rigObject->transform());
        core->transform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
        auto* coreCollider = core->AddComponent<engine::SphereCollider>();
        coreCollider->SetRadius(0.3f);
        // The core starts with its collider off and its body kinematic, so it neither touches
        // anything nor answers to forces until something switches it over.
        coreCollider->SetEnabled(false);
        auto* coreBody = core->AddComponent<engine::Rigidbody>();
        coreBody->SetFreezeRotation(true);
        coreBody->SetIsKinematic(true);
        core->AddComponent<SpineCollision>()->m_Character = fighter;
        ragdoll->m_Core = coreBody;
        ragdoll->m_CoreCollider = coreCollider;
        auto* rig = rigObject->AddComponent<::Character>();
        // Only this direction is linked by hand; Rig() reads the opposite one, fighter.Character,
        // without a check and so needs it filled by then.
        rig->m_CharacterBase = fighter;
        rig->m_BodySetter = Setter(*rigObject, "Outfits");
        rig->m_FistSetter = Setter(*rigObject, "Fists");
        rig->m_CharacterCanvas = scene().CreateGameObject("Label", &rigObject->transform())->AddComponent<OnCharacterCanvas>();

        // The fighter is created first but its references are filled last, once the parts they
        // point to exist.
        fighter->m_Ragdoll = ragdoll;
        fighter->m_Collider = capsule;
        fighter->m_Body = body;
        fighter->m_CharacterAnimator = animator;
        return fighter;
    }

    template <class Fighter>
    Fighter* MakeFighter(const std::string& name, const Vector3& position = Vector3(0.0f)) {
        Fighter* fighter = nullptr;
        GameObject* root = scene().Build(name, [&](GameObject& object) { fighter = Wire<Fighter>(object); });
        root->transform().SetPosition(position);
        return fighter;
    }

    // Runs `action` in exactly `steps` physics steps, then lets the last move land.
    void RunSteps(CharacterBase& fighter, int steps, std::function<void()> action) {
        auto* driver = fighter.gameObject().AddComponent<StepDriver>();
        driver->Action = std::move(action);
        // Counted in physics steps rather than frames: a frame with no step does not use one up,
        // and an extra step in the last frame finds Steps at 0 and does nothing.
        driver->Steps = steps;
        while (driver->Steps > 0) m_Runner.Step(1);
        scene().Destroy(driver);
        m_Runner.Step(1);
    }

    static ::Character& Rig(const CharacterBase& fighter) { return *fighter.Character.Get(); }
    static int ShownOutfit(const CharacterBase& fighter) { return Shown(*Rig(fighter).m_BodySetter.Get()); }
    static int ShownFist(const CharacterBase& fighter) { return Shown(*Rig(fighter).m_FistSetter.Get()); }

    engine::Animator& AnimatorOf(const CharacterBase& fighter) { return *fighter.m_CharacterAnimator.Get(); }

    engine::HeadlessRunner m_Runner;
    engine::LogCapture m_Log;

private:
    // Makes k_Skins child objects, such as Outfits0 to Outfits3, each with a Skin, and hands them
    // to the setter in index order.
    SkinSetter* Setter(GameObject& rig, const std::string& name) {
        GameObject* object = scene().CreateGameObject(name, &rig.transform());
        auto* setter = object->AddComponent<SkinSetter>();
        std::vector<engine::Ref<Skin>> skins;
        for (int i = 0; i < k_Skins; ++i) {
            auto* skin = scene().CreateGameObject(name + std::to_string(i), &object->transform())->AddComponent<Skin>();
            // Index equals the place in the list, so the number Shown returns can be compared
            // directly with OutfitIndex or FistIndex.
            skin->Index = i;
            skins.emplace_back(skin);
        }
        setter->SetSkins(std::move(skins));
        return setter;
    }

    // The one visible skin's index; -1 when none or several show.
    static int Shown(const SkinSetter& setter) {
        int shown = -1;
        for (const auto& skin : setter.Skins()) {
            if (!skin->gameObject().ActiveSelf()) continue;
            // A second visible skin makes the answer ambiguous: with skins 1 and 3 on, shown is 1
            // when 3 is reached and the result is -1.
            if (shown != -1) return -1;
            shown = skin->Index;
        }
        return shown;
    }

    CopperleafSDK::GameConfig* m_Config = nullptr;
    std::shared_ptr<const engine::AnimatorController> m_Controller;
};

}  // namespace fighter_tests
