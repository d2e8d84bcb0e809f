/*
 * Plays real levels to check two guides drawn over the game: arrows at the screen's edge toward
 * bots out of view, and the hint on the first level. The arrow tests hold the player and the bots
 * in place, put a bot somewhere, step the runner and read the arrow's position, turn and colour.
 * The hint tests go through starting and resetting the game, and compare what shows with the flag
 * in the store. Each test builds its level before it starts play.
 */
#include "tests/game/camera/PlayedLevelWorld.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/storage/StorageManager.h"
#include "game/ui/FirstPlayHint.h"
#include "game/ui/OffScreenArrows.h"

#include <ostream>

namespace played_tests {
namespace {

using CopperleafSDK::StorageManager;

// Gives null for none and also for several, so a duplicate in the scene fails a test just as a
// missing one does.
template <typename T>
T* Only(engine::Scene& i_Scene) {
    std::vector<T*> found = i_Scene.FindObjectsOfType<T>(true);
    return found.size() == 1 ? found.front() : nullptr;
}

struct ArrowCase {
    const char* Name;
    Vector3 Offset;   // of the bot from the player, who stands in the arena's middle facing +z
    Vector2 Pointing;  // where the arrow must point on the screen (up is away from the camera)
};

// GoogleTest finds this by argument lookup and prints the case's name in messages instead of its
// raw bytes.
void PrintTo(const ArrowCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.Name; }

// Shared by the parameterised test and by plain TEST_F tests, which have no parameter, so SetUp
// must not call GetParam.
class OffScreenArrowTest : public PlayedLevelWorld, public testing::WithParamInterface<ArrowCase> {
protected:
    // An index counted from zero, not the number of bots.
    static constexpr int k_TwoBots = 2;  // the third level: Cross, with two bots

    void SetUp() override {
        PlayedLevelWorld::SetUp();
        engine::Application::SetHeadless(false);  // the arrows show only in a window
        ASSERT_NO_FATAL_FAILURE(Build(k_TwoBots));
        m_Bots = Bots();
        ASSERT_EQ(m_Bots.size(), 2u);
        // Disabled so that they stay where the tests put them.
        for (Enemy* bot : m_Bots) bot->SetEnabled(false);
        // With the player at the origin, a case's offset is also the bot's world position.
        player().transform().SetPosition(Vector3(0.0f));
        flow().StartGame();
        m_Runner.RunSeconds(1.5f);
        m_Arrows = Only<OffScreenArrows>(scene());
        ASSERT_NE(m_Arrows, nullptr);
    }

    int ShownArrows() const {
        int shown = 0;
        // Slots may be null, and an arrow under a hidden parent does not count as shown.
        for (const auto& arrow : m_Arrows->m_Arrows) shown += arrow && arrow->gameObject().ActiveInHierarchy() ? 1 : 0;
        return shown;
    }

    std::vector<Enemy*> m_Bots;
    OffScreenArrows* m_Arrows = nullptr;
};

// One bot stands out of view and one three units ahead in view, so the test shows both that an
// arrow appears and that it appears for the right bot.
TEST_P(OffScreenArrowTest, ALivingBotOutOfViewGetsAnArrowInItsColourTowardIt) {
    const ArrowCase& c = GetParam();
    Enemy& away = *m_Bots[0];
    Enemy& near = *m_Bots[1];
    away.transform().SetPosition(c.Offset);
    near.transform().SetPosition(Vector3(0.0f, 0.0f, 3.0f));
    m_Runner.Step(2);
    ASSERT_FALSE(InView(Body(away)));
    ASSERT_TRUE(InView(Body(near)));

    EXPECT_EQ(m_Arrows->ArrowFor(near), nullptr) << "a bot in view has no arrow";
    const engine::Image* arrow = m_Arrows->ArrowFor(away);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->gameObject().ActiveInHierarchy());
    EXPECT_EQ(ShownArrows(), 1);
    const engine::Image* fill = m_Arrows->FillFor(away);
    ASSERT_NE(fill, nullptr);
    ASSERT_TRUE(away.CharacterMaterial);
    const engine::Color colour = away.CharacterMaterial->MainColor();
    // Only the material's red, green and blue are taken; the arrow's fill is opaque whatever the
    // material's alpha.
    EXPECT_EQ(fill->GetColor(), engine::Color(colour.x, colour.y, colour.z, 1.0f));

    // Placed toward the bot from the screen's middle, and turned to point there (the sprite points up).
    const Vector2 placed = arrow->rectTransform()->AnchoredPosition();
    // The dot product of unit vectors is the cosine of the angle between them: above 0.7 allows
    // about 45 degrees for the place, and above 0.9 below allows about 26 for the turn.
    EXPECT_GT(glm::dot(glm::normalize(placed), c.Pointing), 0.7f) << placed.x << ", " << placed.y;
    // The sprite's top, as drawn on the screen.
    const Vector3 tip = arrow->transform().TransformPoint(Vector3(0.0f, 1.0f, 0.0f)) - arrow->transform().Position();
    const Vector2 pointing = glm::normalize(Vector2(tip.x, tip.y));
    EXPECT_GT(glm::dot(pointing, c.Pointing), 0.9f) << pointing.x << ", " << pointing.y;
    // Inside the screen, clear of its edges.
    const Vector2 half = m_Arrows->m_Area->Size() * 0.5f;
    // The place is measured from the middle of the area, so half its size is the limit on either
    // side.
    EXPECT_LT(std::abs(placed.x), half.x);
    EXPECT_LT(std::abs(placed.y), half.y);

    // The bot is still out of view, so the arrow can only go because it died.
    away.Die();
    m_Runner.Step(1);
    EXPECT_EQ(m_Arrows->ArrowFor(away), nullptr) << "a dead bot has no arrow";
    EXPECT_EQ(ShownArrows(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, OffScreenArrowTest,
    testing::Values(ArrowCase{"FarRight", Vector3(20.0f, 0.0f, 0.0f), Vector2(1.0f, 0.0f)},
                    ArrowCase{"FarLeft", Vector3(-20.0f, 0.0f, 0.0f), Vector2(-1.0f, 0.0f)},
                    ArrowCase{"FarAhead", Vector3(0.0f, 0.0f, 60.0f), Vector2(0.0f, 1.0f)},
                    ArrowCase{"BehindTheCamera", Vector3(0.0f, 0.0f, -40.0f), Vector2(0.0f, -1.0f)}),
    [](const testing::TestParamInfo<ArrowCase>& info) { return std::string(info.param.Name); });

// Headless nobody sees them, so the sim spends nothing on them: a bot that leaves the view gets none.
TEST_F(OffScreenArrowTest, NoneIsPlacedHeadless) {
    // Undoes the fixture's windowed mode. The bot is then checked to be out of view, so that a
    // missing arrow is due to headless mode alone.
    engine::Application::SetHeadless(true);
    Enemy& bot = *m_Bots[0];
    bot.transform().SetPosition(Vector3(20.0f, 0.0f, 0.0f));
    m_Runner.Step(2);
    ASSERT_FALSE(InView(Body(bot)));
    EXPECT_EQ(m_Arrows->ArrowFor(bot), nullptr);
}

TEST_F(OffScreenArrowTest, NoArrowOnceTheLevelIsOver) {
    Enemy& bot = *m_Bots[0];
    bot.transform().SetPosition(Vector3(20.0f, 0.0f, 0.0f));
    m_Runner.Step(2);
    // An arrow must be up first, or finding none after the level would prove nothing.
    ASSERT_NE(m_Arrows->ArrowFor(bot), nullptr);
    flow().LevelCompleted();
    m_Runner.RunSeconds(0.5f);
    EXPECT_EQ(ShownArrows(), 0) << "the in-game screen is gone, and its arrows with it";
}

using FirstPlayHintTest = PlayedLevelWorld;

// A missing or duplicated hint counts as not showing, as does one that is on under a hidden
// parent.
bool HintShowing(engine::Scene& i_Scene) {
    const FirstPlayHint* hint = Only<FirstPlayHint>(i_Scene);
    return hint && hint->IsShowing() && hint->gameObject().ActiveInHierarchy();
}

TEST_F(FirstPlayHintTest, TheFirstLevelShowsItOnceAndTheStoreRemembers) {
    ASSERT_FALSE(StorageManager::HasSeenPlayHint());
    ASSERT_NO_FATAL_FAILURE(Build(0));
    EXPECT_FALSE(HintShowing(scene())) << "not on the welcome screen";
    flow().StartGame();
    m_Runner.Step(2);
    EXPECT_TRUE(HintShowing(scene()));
    // The flag is stored as soon as the hint shows, not when it goes away, so leaving the game
    // midway does not bring it back.
    EXPECT_TRUE(StorageManager::HasSeenPlayHint());
    // Reads the key directly: renaming it would make players who have seen the hint see it again.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HasSeenPlayHint", 0), 1);
    m_Runner.RunSeconds(FirstPlayHint::k_ShowSeconds + 0.5f);
    EXPECT_FALSE(HintShowing(scene())) << "it goes away by itself";

    // The same level again, after a loss: the hint does not come back.
    flow().ResetGame();
    m_Runner.Step(2);
    flow().StartGame();
    m_Runner.Step(2);
    EXPECT_FALSE(HintShowing(scene()));
}

TEST_F(FirstPlayHintTest, NotShownWhenSeenBeforeOrPastTheFirstLevel) {
    StorageManager::SetHasSeenPlayHint(true);
    ASSERT_NO_FATAL_FAILURE(Build(0));
    flow().StartGame();
    m_Runner.Step(2);
    EXPECT_FALSE(HintShowing(scene())) << "seen in an earlier run";

    // The flag is cleared so that only the level number can hold the hint back in this half.
    StorageManager::SetHasSeenPlayHint(false);
    StorageManager::SetCurrentLevel(3);
    flow().ResetGame();
    m_Runner.Step(2);
    flow().StartGame();
    m_Runner.Step(2);
    EXPECT_FALSE(HintShowing(scene())) << "a later level";
    EXPECT_FALSE(StorageManager::HasSeenPlayHint()) << "left as it was";
}

}  // namespace
}  // namespace played_tests
