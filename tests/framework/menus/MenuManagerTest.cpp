/*
 * Checks how the menu manager opens, closes and remembers screens that a registry holds. A test
 * adds its screens first and then calls Build, which makes the registry take them in and connects
 * the manager. Three things are kept apart: the class name used as a key, the object's name stored
 * in OpenedScreens, and whether the object is active. Several tests show that these can differ,
 * for instance a visible screen that does not count as opened.
 */
#include "game/screens/MenuManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/flow/GameManagerBase.h"
#include "tests/framework/menus/MenuWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using brawl_tests::CountingScreen;
using Names = std::vector<std::string>;

// The class names are the registry's keys, and tests pass them as strings, so renaming a class
// means changing those strings as well. Three types are needed because a second screen of the same
// type is refused.
class WelcomeTestScreen : public CountingScreen {};
class PlayTestScreen : public CountingScreen {};
class ShopTestScreen : public CountingScreen {};

using MenuManagerTest = brawl_tests::MenuWorld;

TEST_F(MenuManagerTest, OpeningAnUnknownScreenLogsItsErrorsAndChangesNothing) {
    auto* welcome = AddScreen<WelcomeTestScreen>("Welcome");
    Build();
    struct Case {
        bool RegistrySet;
        Names Errors;
    };
    // Without a registry two errors come, first for the registry and then for the screen that
    // could not be found through it. With one, just the second is logged.
    const Case cases[] = {
        {true, {"Can't open Nowhere Menu. Null Ref."}},
        {false, {"MenuScreensRefs Null Ref.", "Can't open Nowhere Menu. Null Ref."}},
    };
    for (const Case& c : cases) {
        m_Menus->MenuScreensRefs = c.RegistrySet ? m_Refs : nullptr;
        // A new capture per case, so the errors of the first do not count in the second.
        engine::LogCapture log;
        m_Menus->OpenMenuScreen("Nowhere");
        EXPECT_EQ(log.Texts(engine::LogLevel::Error), c.Errors) << "registry set: " << c.RegistrySet;
        EXPECT_FALSE(welcome->gameObject().ActiveSelf());
        EXPECT_TRUE(m_Menus->OpenedScreens.empty());
    }
    // The last case left the manager without a registry; closing should fail here because of the
    // unknown name alone.
    m_Menus->MenuScreensRefs = m_Refs;
    engine::LogCapture log;
    m_Menus->CloseMenuScreen("Nowhere");
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), Names{"Can't close Nowhere Menu. Null Ref."});
}

TEST_F(MenuManagerTest, ScreensAreKeyedByClassNameAndFoundWhateverTheirObjectIsCalled) {
    auto* welcome = AddScreen<WelcomeTestScreen>("Panel A");
    Build();
    EXPECT_FALSE(m_Menus->IsScreenOpened("WelcomeTestScreen"));
    m_Menus->OpenMenuScreen("WelcomeTestScreen");
    EXPECT_TRUE(welcome->gameObject().ActiveSelf());
    EXPECT_TRUE(m_Menus->IsScreenOpened("WelcomeTestScreen"));
    EXPECT_EQ(m_Menus->OpenedScreens, Names{"Panel A"}) << "the object's name is remembered, not the key";
    EXPECT_EQ(m_Menus->GetMenuScreen<WelcomeTestScreen>(), welcome);
    // Asking for a type that was never registered gives null, which callers have to check.
    EXPECT_EQ(m_Menus->GetMenuScreen<ShopTestScreen>(), nullptr);
}

TEST_F(MenuManagerTest, RegistrationRefusesDuplicatesAndWarnsOfAScreenLeftVisible) {
    AddScreen<WelcomeTestScreen>("First");
    AddScreen<WelcomeTestScreen>("Second");
    AddScreen<PlayTestScreen>("Left Open", true);
    // Capturing starts before Build because registration happens there, when the registry is
    // activated.
    engine::LogCapture log;
    Build();
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              Names{"Menu Screen already in the game. Please remove duplicates. Menu Name - 'Second' (WelcomeTestScreen)"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Left Open Screen is Opened. Is this correct?"));
    // Three screens were added and one refused. The earlier of the two duplicates keeps the key,
    // as the next check shows.
    ASSERT_EQ(m_Refs->MenuScreenList.size(), 2u);
    EXPECT_EQ(m_Refs->Find("WelcomeTestScreen")->gameObject().Name(), "First");
    EXPECT_TRUE(m_Refs->Find("PlayTestScreen")->gameObject().ActiveSelf()) << "a visible screen stays visible";
}

TEST_F(MenuManagerTest, CloseAllHidesTheShownScreenAndQuietlyClosesTheHiddenOnes) {
    auto* welcome = AddScreen<WelcomeTestScreen>("Welcome");
    auto* play = AddScreen<PlayTestScreen>("Play");
    auto* shop = AddScreen<ShopTestScreen>("Shop");
    Build();
    m_Menus->OpenMenuScreen("PlayTestScreen");
    engine::LogCapture log;
    m_Menus->CloseAll();
    EXPECT_FALSE(play->gameObject().ActiveSelf());
    EXPECT_FALSE(welcome->gameObject().ActiveSelf());
    EXPECT_FALSE(shop->gameObject().ActiveSelf());
    EXPECT_TRUE(m_Menus->OpenedScreens.empty());
    // Closing a known but hidden screen is no error, unlike closing a name the registry does not
    // have, so CloseAll needs no check of its own from the caller.
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(MenuManagerTest, OpeningAShownScreenAgainRemembersItTwiceWithoutASecondActivation) {
    auto* play = AddScreen<PlayTestScreen>("Play");
    Build();
    m_Menus->OpenMenuScreen("PlayTestScreen");
    m_Menus->OpenMenuScreen("PlayTestScreen");
    // The object was already active at the second call, so OnEnable did not run again, although
    // the list did grow.
    EXPECT_EQ(play->Enables, 1);
    EXPECT_EQ(m_Menus->OpenedScreens, (Names{"Play", "Play"}));
    m_Menus->CloseMenuScreen("PlayTestScreen");
    // Two openings need two closings before the name is gone from the list.
    EXPECT_EQ(m_Menus->OpenedScreens, Names{"Play"}) << "one closing removes one occurrence";
}

TEST_F(MenuManagerTest, AResetForgetsTheOpenedScreensAndShowsOnlyThoseNotHiddenOnReset) {
    auto* welcome = AddScreen<WelcomeTestScreen>("Welcome");
    auto* play = AddScreen<PlayTestScreen>("Play");
    auto* shop = AddScreen<ShopTestScreen>("Shop");
    // This screen is never opened in the test, so it can be active at the end only because the
    // reset showed it.
    shop->HideOnReset = false;
    Build();
    m_Menus->OpenMenuScreen("PlayTestScreen");
    m_Menus->OpenMenuScreen("WelcomeTestScreen");
    // Raised directly, as this world has no flow manager. The menu manager has been listening
    // since Build created it.
    CopperleafSDK::GameManagerBase::OnLevelReset.Raise();
    EXPECT_TRUE(m_Menus->OpenedScreens.empty());
    EXPECT_FALSE(welcome->gameObject().ActiveSelf());
    EXPECT_FALSE(play->gameObject().ActiveSelf());
    EXPECT_TRUE(shop->gameObject().ActiveSelf());
    // Being visible is not enough to count as opened, and OpenedScreens is empty after the reset.
    EXPECT_FALSE(m_Menus->IsScreenOpened("ShopTestScreen")) << "a reset shows without opening";
}

}  // namespace
