/*
 * Checks when the rate prompt appears and what ends it, and that the vibration switch follows its
 * stored flag. The prompt is driven as in play: the completed event makes it due, the landed
 * reward shows it, and a started level drops it. The tests raise those events and the button
 * clicks by hand and read which objects are active. Choices live in the preferences, not in the
 * scene, so building a new scene shows what is remembered.
 */
#include "game/ui/FeedbackManager.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "framework/core/GameSettings.h"
#include "framework/flow/GameManagerBase.h"
#include "framework/storage/StorageManager.h"
#include "game/ui/HapticsToggleButton.h"
#include "tests/framework/core/ConfigAssetFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using CopperleafSDK::StorageManager;

// The rate prompt as the scene has it: a hidden panel and its three buttons, with the default
// levels (3, 6, 9, 15). The preferences outlive a "restart" (a new scene).
class FeedbackManagerTest : public brawl_tests::ConfigAssetFixture {
protected:
    void SetUp() override {
        ConfigAssetFixture::SetUp();
        auto settings = std::make_unique<CopperleafSDK::GameSettings>();
        settings->General.GooglePlayId = "com.example.brawl";
        // Registered before the first scene is built; the id ends up in the store address that the
        // rate test looks for in the log.
        engine::Resources::Add(std::move(settings));
        Restart();
    }

    void TearDown() override { m_Runner.reset(); }

    void Restart() {
        // The old scene is shut down before emplace destroys it. The raw pointers below belong to
        // that scene, so all of them are set again here.
        if (m_Runner) m_Runner->Shutdown();
        m_Runner.emplace();
        engine::Scene& scene = m_Runner->scene();
        engine::GameObject* object = scene.CreateGameObject("FeedbackManager");
        // Kept inactive while the fields are filled in, so that the component already has its
        // panel and buttons when the last line activates it.
        object->SetActive(false);
        m_Feedback = object->AddComponent<FeedbackManager>();
        m_Panel = scene.CreateGameObject("RateUs");
        m_Panel->SetActive(false);
        auto button = [&](const char* i_Name) {
            return scene.CreateGameObject(i_Name, &m_Panel->transform())->AddComponent<engine::Button>();
        };
        m_Feedback->m_RateUsCanvas = m_Panel;
        m_Feedback->m_RateItButton = m_RateIt = button("RateIt");
        m_Feedback->m_LaterButton = m_Later = button("Later");
        m_Feedback->m_NeverButton = m_Never = button("Never");
        object->SetActive(true);
    }

    // The level of this stored index is won and its reward lands.
    bool WinShowsPrompt(int i_Index) {
        // Hidden first, so a panel left open by an earlier call cannot pass for this win's prompt.
        m_Panel->SetActive(false);
        StorageManager::SetCurrentLevel(i_Index);
        CopperleafSDK::GameManagerBase::OnLevelCompleted.Raise();
        EXPECT_FALSE(m_Panel->ActiveSelf()) << "the prompt waits for the reward";
        // The stored index moves on between the win and the reward. For index 3 the event is
        // raised at 3 and the reward lands at 4, so the prompt must be decided at the event.
        StorageManager::SetCurrentLevel(i_Index + 1);
        m_Feedback->OnRewardLanded();
        return m_Panel->ActiveSelf();
    }

    std::optional<engine::HeadlessRunner> m_Runner;
    engine::LogCapture m_Log;
    FeedbackManager* m_Feedback = nullptr;
    engine::GameObject* m_Panel = nullptr;
    engine::Button* m_RateIt = nullptr;
    engine::Button* m_Later = nullptr;
    engine::Button* m_Never = nullptr;
};

TEST_F(FeedbackManagerTest, ThePromptComesAtItsLevelsAgainAfterLater) {
    EXPECT_TRUE(WinShowsPrompt(3));
    m_Later->OnClick.Raise();
    EXPECT_FALSE(m_Panel->ActiveSelf());
    // Later only closes the panel: 4 is not a prompt level, so nothing comes, and 6 is the next
    // one that asks.
    EXPECT_FALSE(WinShowsPrompt(4));
    EXPECT_TRUE(WinShowsPrompt(6));
    EXPECT_FALSE(StorageManager::HasRatedGame());
}

TEST_F(FeedbackManagerTest, NeverAndRateBothEndThePromptForGoodAcrossRestarts) {
    struct Case {
        const char* Choice;
        int StorePages;
    };
    for (const Case& c : {Case{"never", 0}, Case{"rate", 1}}) {
        SCOPED_TRACE(c.Choice);
        // Each choice needs empty preferences, or the first one's stored answer would silence the
        // prompt for the second. Restart then builds a scene on top of them.
        engine::PlayerPrefs::ResetToMemory();
        Restart();
        m_Log.Clear();
        ASSERT_TRUE(WinShowsPrompt(3));
        (std::string(c.Choice) == "rate" ? m_RateIt : m_Never)->OnClick.Raise();
        EXPECT_FALSE(m_Panel->ActiveSelf());
        // The flag is set for "never" too, so it means that the prompt is finished, not that a
        // rating was given. The count of opened store pages tells the choices apart.
        EXPECT_TRUE(StorageManager::HasRatedGame());
        EXPECT_EQ(m_Log.Count("Opening market://details?id=com.example.brawl"), c.StorePages);
        // 6 and 9 are prompt levels, so only the stored answer can keep the panel hidden here.
        EXPECT_FALSE(WinShowsPrompt(6));
        Restart();
        EXPECT_FALSE(WinShowsPrompt(9)) << "also after a restart";
    }
}

TEST_F(FeedbackManagerTest, ADuePromptIsForgottenWhenTheNextLevelStartsWithoutTheReward) {
    StorageManager::SetCurrentLevel(3);
    CopperleafSDK::GameManagerBase::OnLevelCompleted.Raise();
    EXPECT_TRUE(m_Feedback->IsRateUsDue());
    // Starting a level clears the due prompt, so a reward that lands afterwards finds nothing to
    // show.
    CopperleafSDK::GameManagerBase::OnLevelStarted.Raise();
    m_Feedback->OnRewardLanded();
    EXPECT_FALSE(m_Panel->ActiveSelf());
}

TEST(HapticsToggleButtonTest, MirrorsTheStoredFlagAndFlipsItOnEachClick) {
    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.scene();
    engine::GameObject* row = scene.CreateGameObject("Vibration");
    // Inactive until the button and both pictures are assigned, as the switch reads the flag when
    // it is shown.
    row->SetActive(false);
    auto* toggle = row->AddComponent<HapticsToggleButton>();
    toggle->m_HapticsButton = scene.CreateGameObject("Switch", &row->transform())->AddComponent<engine::Button>();
    toggle->m_HapticsON = scene.CreateGameObject("On", &row->transform());
    toggle->m_HapticsOFF = scene.CreateGameObject("Off", &row->transform());
    row->SetActive(true);
    EXPECT_TRUE(toggle->m_HapticsON->ActiveSelf()) << "nothing stored: vibration is on";
    EXPECT_FALSE(toggle->m_HapticsOFF->ActiveSelf());
    toggle->m_HapticsButton->OnClick.Raise();
    EXPECT_FALSE(StorageManager::IsVibrationOn());
    EXPECT_FALSE(toggle->m_HapticsON->ActiveSelf());
    EXPECT_TRUE(toggle->m_HapticsOFF->ActiveSelf());
    StorageManager::SetIsVibrationOn(true);  // changed elsewhere while hidden
    // Hiding and showing the row makes it read the flag again; no click tells it of the change.
    row->SetActive(false);
    row->SetActive(true);
    EXPECT_TRUE(toggle->m_HapticsON->ActiveSelf()) << "it mirrors the flag when shown";
}

}  // namespace
