#pragma once

#include "engine/input/Input.h"
#include "framework/input/ScreenControls.h"
#include "framework/input/InputManager.h"
#include "game/fighters/Player.h"
#include "game/input/Autopilot.h"
#include "game/level/Dumbell.h"
#include "tests/game/level/LevelWorld.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace autopilot_tests {

using engine::Vector2;
using engine::Vector3;

// The on-screen controls as a list of what was done to them, and the direction last held.
class RecordingControls final : public CopperleafSDK::ScreenControls {
public:
    std::vector<std::string> Calls;
    Vector2 Direction{0.0f};

    void JoystickDirection(const Vector2& i_Direction) override {
        Direction = i_Direction;
        Calls.emplace_back("hold");
    }
    void JoystickPress(const Vector2&) override { Calls.emplace_back("press"); }
    void JoystickDrag(const Vector2&) override { Calls.emplace_back("drag"); }
    void JoystickRelease() override {
        Direction = Vector2(0.0f);
        Calls.emplace_back("release");
    }
    void ActionButtonDown() override { Calls.emplace_back("action down"); }
    void ActionButtonUp() override { Calls.emplace_back("action up"); }

    // The calls other than holding the joystick, in order.
    std::vector<std::string> Presses() const {
        std::vector<std::string> presses;
        for (const std::string& call : Calls) {
            if (call != "hold") presses.push_back(call);
        }
        return presses;
    }
};

// Levels of the test's own on the level world: the player fighter and one bot from the shipped
// templates, the player in blue and the bot in a colour of its own.
//
// "Field": one square floor from -8 to 8 on both axes; the player starts at (0, 0, -4), the bot
// at (0, 0, 4); three dumbbells, two of them the player's.
// "Islands": two square floors of 8, from -4 to 4 and from 8 to 16 along x, with a gap between;
// the player starts at the middle of the first, the bot at the middle of the second.
class AutopilotWorld : public level_tests::LevelWorld {
protected:
    static LevelTemplateData Field() {
        LevelTemplateData data;
        data.Name = "AutopilotField";
        data.Ground.push_back({Vector3(0.0f, -0.5f, 0.0f), Vector3(16.0f, 1.0f, 16.0f), Vector3(0.0f), "Ground"});
        data.Out = {Vector3(0.0f, -8.0f, 0.0f), Vector3(200.0f, 1.0f, 200.0f), Vector3(0.0f), ""};
        data.Spots = {Vector3(0.0f, 0.0f, -4.0f), Vector3(0.0f, 0.0f, 4.0f)};
        data.Dumbells = {Vector3(-3.0f, 0.0f, -6.0f), Vector3(3.0f, 0.0f, -6.0f), Vector3(0.0f, 0.0f, -7.0f)};
        return data;
    }

    static LevelTemplateData Islands() {
        LevelTemplateData data;
        data.Name = "AutopilotIslands";
        data.Ground.push_back({Vector3(0.0f, -0.5f, 0.0f), Vector3(8.0f, 1.0f, 8.0f), Vector3(0.0f), "Ground"});
        data.Ground.push_back({Vector3(12.0f, -0.5f, 0.0f), Vector3(8.0f, 1.0f, 8.0f), Vector3(0.0f), "Ground"});
        data.Out = {Vector3(0.0f, -8.0f, 0.0f), Vector3(200.0f, 1.0f, 200.0f), Vector3(0.0f), ""};
        data.Spots = {Vector3(0.0f, 0.0f, 0.0f), Vector3(12.0f, 0.0f, 0.0f)};
        return data;
    }

    // Builds the level world on this arena, with an input manager, up to its first level.
    void Play(const LevelTemplateData& i_Arena) {
        LevelTemplates::Register(i_Arena);
        config().Levels.Levels = {i_Arena.Name};
        m_Input = scene().CreateGameObject("InputManager")->AddComponent<CopperleafSDK::InputManager>();
        StartWorld();
        ASSERT_NE(level(), nullptr);
        ASSERT_EQ(level()->Characters.size(), 2u);
    }

    // Bots that stand where they are and never swing.
    void HarmlessBots() {
        config().GamePlay.EnemyMouvement.MouvementSpeed = 0.0f;
        config().GamePlay.BotSettings.ShootDistance = 0.0f;
    }

    // Hits only knock out, and only from a bigger puncher; nobody dies of them.
    void HitsDoNotKill() {
        config().GamePlay.PlayerAttacks.StartHealth = 100;
        config().GamePlay.EnemyAttacks.StartHealth = 100;
    }

    Level* level() { return Level::Current(); }
    Player& player() { return *level()->Player.Get(); }
    CharacterBase& bot() { return *level()->Characters[1].Get(); }

    static void Place(CharacterBase& i_Fighter, const Vector3& i_Position, float i_Yaw = 0.0f) {
        i_Fighter.transform().SetPosition(i_Position);
        i_Fighter.transform().SetRotation(engine::math::Euler(0.0f, i_Yaw, 0.0f));
    }

    static bool Collected(const Dumbell& i_Dumbell) {
        return !i_Dumbell.transform().GetChild(0)->gameObject().ActiveInHierarchy();
    }

    // The level's dumbbells in the player's colour, or in other colours.
    std::vector<Dumbell*> Dumbells(bool i_PlayersColour) {
        std::vector<Dumbell*> found;
        for (const auto& ref : level()->m_Dumbells) {
            Dumbell* dumbell = ref.Get();
            const engine::GameObject& pickup = dumbell->transform().GetChild(0)->gameObject();
            const bool mine = pickup.CompareTag(player().CharacterMaterial->Name());
            if (mine == i_PlayersColour) found.push_back(dumbell);
        }
        return found;
    }

    // The flat world direction a joystick reading steers along.
    static Vector3 Steered(const Vector2& i_Joystick) { return Vector3(i_Joystick.x, 0.0f, i_Joystick.y); }

    static float DegreesBetween(const Vector3& i_A, const Vector3& i_B) {
        return engine::math::Angle(engine::math::Normalized(i_A), engine::math::Normalized(i_B));
    }

    CopperleafSDK::InputManager* m_Input = nullptr;
};

}  // namespace autopilot_tests
