#include "tests/game/screens/ScreensWorld.h"

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/ui/HUDManager.h"
#include "game/screens/Screen_LevelCompleted.h"
#include "game/screens/Screen_Welcome.h"

#include <string>
#include <vector>

namespace {

using CopperleafSDK::HUDManager;
using CopperleafSDK::StorageManager;
using engine::PlayerPrefs;

// The frames from a won level's win to its last coin, the completed screen's "no thanks" tapped
// as soon as it shows. A reward of 100 (level 1) in 25 coins of 4.
class QuitDuringRewardTest : public brawl_tests::ScreensWorld {
protected:
    void StartAndWin() {
        Start();
        Tap(screen<Screen_Welcome>().m_TapToStart.Get());
        flow().LevelCompleted();
    }

    // One frame of the reward's way to the counter; false once it has all landed.
    bool StepReward() {
        Screen_LevelCompleted& completed = screen<Screen_LevelCompleted>();
        engine::Input& input = engine::Input::Of(scene());
        if (m_Pressed) {
            input.ReleasePointer(0);
            m_Pressed = false;
        } else if (Opened("Screen_LevelCompleted") && !completed.IsRewardPaid() &&
                   completed.m_NoThanksButton->gameObject().ActiveInHierarchy()) {
            const auto corners = completed.m_NoThanksButton->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
            const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
            input.PressPointer(0, engine::Vector2(centre.x, centre.y));
            m_Pressed = true;
        }
        m_Runner.Step(1);
        return !(completed.IsRewardPaid() && HUDManager::Instance()->CoinsInFlight() == 0);
    }

    // What the stored data of this moment becomes at the next start.
    static engine::MemoryPreferenceStore NextStart(const engine::PreferenceStore& i_Killed) {
        engine::MemoryPreferenceStore next;
        for (const std::string& key : i_Killed.Keys()) next.Set(key, *i_Killed.Find(key));
        return next;
    }

    bool m_Pressed = false;
};

// Killed at any frame between the win and the last coin, the next start pays what had not landed.
TEST_F(QuitDuringRewardTest, AKillAtAnyFrameBeforeTheLastCoinLosesNoneOfTheReward) {
    StartAndWin();
    std::vector<engine::MemoryPreferenceStore> moments;
    int frames = 0;
    do {
        moments.push_back(NextStart(PlayerPrefs::Store()));
        ASSERT_LT(++frames, 1200) << "the reward never landed";
    } while (StepReward());
    ASSERT_EQ(StorageManager::PlayerMoney(), 100);
    ASSERT_GT(frames, 120);

    engine::MemoryPreferenceStore& running = static_cast<engine::MemoryPreferenceStore&>(PlayerPrefs::Store());
    int partly = 0;
    for (std::size_t frame = 0; frame < moments.size(); ++frame) {
        PlayerPrefs::SetStore(&moments[frame]);
        const int landed = StorageManager::PlayerMoney();
        if (landed > 0) ++partly;
        StorageManager::ResumeFurthestLevel();
        StorageManager::PayPendingReward();
        EXPECT_EQ(StorageManager::PlayerMoney(), 100) << "killed " << frame << " frames after the win, " << landed
                                                      << " had landed";
        EXPECT_EQ(StorageManager::CurrentLevel(), 1);
    }
    PlayerPrefs::SetStore(&running);
    EXPECT_GT(partly, 0) << "some kills fall between two coins";
}

class QuitAtFrameTest : public QuitDuringRewardTest, public testing::WithParamInterface<int> {};

// Closing the game (its runner's shutdown) at a frame between the win and the last coin pays the
// rest at once.
TEST_P(QuitAtFrameTest, QuittingPaysTheRestAtOnce) {
    StartAndWin();
    for (int frame = 0; frame < GetParam(); ++frame) {
        if (!StepReward()) GTEST_SKIP() << "the reward had landed by then";
    }
    const int landed = StorageManager::PlayerMoney();
    m_Runner.Shutdown();
    EXPECT_EQ(StorageManager::PlayerMoney(), 100) << landed << " had landed";
    EXPECT_EQ(StorageManager::PendingReward(), 0);
    EXPECT_EQ(StorageManager::CurrentLevel(), 1);
}

// Each frame up to the last coin, which lands 224 frames (3.7 s) after the win.
INSTANTIATE_TEST_SUITE_P(Frames, QuitAtFrameTest, testing::Range(0, 224));

}  // namespace
