/*
 * Puts two switched-off bots at known distances in a played level, hands the controls to a
 * NewPlayerPilot and steps frames until a punch has been charged and released.
 */
#include "tests/game/camera/PlayedLevelWorld.h"

#include "engine/input/Input.h"
#include "framework/input/ScriptedScreenControls.h"
#include "game/input/NewPlayerPilot.h"

namespace played_tests {
namespace {

using NewPlayerPilotTest = PlayedLevelWorld;

// It heads for the nearest bot, not another, and punches once near: hold, then let go.
TEST_F(NewPlayerPilotTest, WalksAtTheNearestBotAndHoldsAndReleasesPunchNearIt) {
    ASSERT_NO_FATAL_FAILURE(Play(2));  // Cross, with two bots
    std::vector<Enemy*> bots = Bots();
    ASSERT_EQ(bots.size(), 2u);
    for (Enemy* bot : bots) bot->SetEnabled(false);
    const Vector3 start = player().transform().Position();
    // This bot is about 6.5 units away and the other 4.5, so picking the first in the list would
    // fail. The nearer one lies straight along z, hence the small x drift allowed at the end.
    bots[0]->transform().SetPosition(start + Vector3(2.5f, 0.0f, 6.0f));
    bots[1]->transform().SetPosition(start + Vector3(0.0f, 0.0f, 4.5f));
    auto& pilot = static_cast<NewPlayerPilot&>(engine::Input::Of(scene()).AdoptSource(
        std::make_unique<NewPlayerPilot>(std::make_unique<CopperleafSDK::ScriptedScreenControls>())));
    m_Runner.Step(2);
    EXPECT_EQ(pilot.Target(), bots[1]);
    EXPECT_TRUE(pilot.IsJoystickHeld());
    EXPECT_FALSE(pilot.IsActionButtonHeld()) << "too far to punch";

    bool charged = false;
    bool struck = false;
    for (int frame = 0; frame < 180 && !struck; ++frame) {
        m_Runner.Step(1);
        charged = charged || player().IsChargingPunch();
        // Needs a charge seen in this or an earlier frame, so a player who has not begun charging
        // does not count as having struck.
        struck = charged && !player().IsChargingPunch();
    }
    EXPECT_TRUE(struck) << "a charge held and let go";
    const Vector3 walked = player().transform().Position() - start;
    EXPECT_GT(walked.z, 1.0f) << "toward the nearest bot";
    EXPECT_LT(std::abs(walked.x), 0.5f);
}

}  // namespace
}  // namespace played_tests
