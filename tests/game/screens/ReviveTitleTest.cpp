#include "tests/game/camera/PlayedLevelWorld.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/Screen_LevelFailedRevive.h"

#include <ostream>

namespace played_tests {
namespace {

struct DeathCase {
    const char* Name;
    bool HitFirst;        // a bot's blow lands first
    float SecondsBefore;  // from the blow to the step off the edge
    const char* Title;
};

void PrintTo(const DeathCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.Name; }

class ReviveTitleTest : public PlayedLevelWorld, public testing::WithParamInterface<DeathCase> {};

// The revive screen says "KNOCKED OUT!" only when a blow put the player out, not for a walk off
// the edge.
TEST_P(ReviveTitleTest, TheTitleSaysHowThePlayerWentOut) {
    const DeathCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Build(0));
    std::vector<Enemy*> bots = Bots();
    for (Enemy* bot : bots) bot->SetEnabled(false);
    flow().StartGame();
    m_Runner.RunSeconds(1.5f);
    Player& fighter = player();
    if (c.HitFirst) {
        // A shove between equals: no knock-out, only the hit remembered.
        Enemy& puncher = *bots.front();
        puncher.transform().SetPosition(fighter.transform().Position() + Vector3(0.0f, 0.0f, 1.2f));
        fighter.RecieveDamage(50, 0.0f, &puncher, 1.0f);
        ASSERT_FALSE(fighter.IsKnockedOut());
        m_Runner.RunSeconds(c.SecondsBefore);
    }
    // Off the arena's side, where nothing holds it up.
    fighter.transform().SetPosition(Vector3(0.0f, 0.5f, -12.0f));
    for (int frame = 0; frame < 600 && !fighter.IsDead; ++frame) m_Runner.Step(1);
    ASSERT_TRUE(fighter.IsDead) << "the fall ends in the out zone";
    m_Runner.RunSeconds(1.5f);

    const std::vector<Screen_LevelFailedRevive*> screens = scene().FindObjectsOfType<Screen_LevelFailedRevive>();
    ASSERT_EQ(screens.size(), 1u) << "the revive screen shows";
    ASSERT_TRUE(screens.front()->m_Title);
    EXPECT_EQ(screens.front()->m_Title->GetText(), c.Title);
}

INSTANTIATE_TEST_SUITE_P(
    Deaths, ReviveTitleTest,
    testing::Values(DeathCase{"WalkedOff", false, 0.0f, Screen_LevelFailedRevive::k_FellOffTitle},
                    DeathCase{"FellRightAfterABlow", true, 0.5f, Screen_LevelFailedRevive::k_KnockedOutTitle},
                    DeathCase{"WalkedOffLongAfterABlow", true, 6.0f, Screen_LevelFailedRevive::k_FellOffTitle}),
    [](const testing::TestParamInfo<DeathCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace played_tests
