#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/GameConfig.h"
#include "framework/shop/ShopItemThumbnail.h"
#include "framework/shop/ShopManager.h"
#include "framework/shop/ShopTab.h"
#include "framework/storage/StorageManager.h"
#include "game/fighters/Character.h"
#include "game/fighters/Player.h"
#include "game/fighters/Skin.h"
#include "game/fighters/SkinSetter.h"
#include "game/level/GameManager.h"
#include "game/scene/GameAssets.h"
#include "game/scene/MainScene.h"
#include "game/screens/MenuManager.h"
#include "game/screens/Screen_Shop.h"
#include "game/screens/Screen_Welcome.h"
#include "tests/framework/core/ConfigAssetFixture.h"
#include "tests/framework/core/ShippedAssets.h"
#include "tests/framework/util/DataFolderSandbox.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using CopperleafSDK::eGameState;
using CopperleafSDK::GameConfig;
using CopperleafSDK::StorageManager;
using CopperleafSDK::Shop::ShopManager;

// A finger that taps where it is told: down one frame, up the next.
class Finger final : public engine::InputSource {
public:
    std::deque<engine::Vector2> Taps;

    void Poll(engine::Input& i_Input) override {
        if (m_Holding) {
            i_Input.ReleasePointer(k_Id);
            m_Holding = false;
        } else if (!Taps.empty()) {
            i_Input.PressPointer(k_Id, Taps.front());
            Taps.pop_front();
            m_Holding = true;
        }
    }

private:
    static constexpr int k_Id = 3;
    bool m_Holding = false;
};

// The first scene as the game builds it, with the shop reached from the welcome screen by
// taps on the buttons a player sees.
class ShopScreenTest : public brawl_tests::ConfigAssetFixture {
protected:
    void SetUp() override {
        ConfigAssetFixture::SetUp();
        ASSERT_NE(GameConfig::Instance(), nullptr);
        GameAssets::Load();
    }
    void TearDown() override {
        m_Runner.Shutdown();
        if (const GameConfig* loaded = GameConfig::Instance()) {
            for (const std::string& name : loaded->Levels.Levels) engine::Templates::Remove(name);
        }
        ShopManager::OnTabChanged.Clear();
        ShopManager::OnSelectionChanged.Clear();
        ShopManager::OnShopClosed.Clear();
        ConfigAssetFixture::TearDown();
    }

    void Start() {
        MainScene::Build(scene());
        m_Finger = static_cast<Finger*>(&engine::Input::Of(scene()).AdoptSource(std::make_unique<Finger>()));
        m_Runner.RunSeconds(2.0f);
    }
    // A tap at the button's centre, then time for what it opens to come in.
    void Tap(const engine::Button* i_Button, float i_Seconds = 0.6f) {
        ASSERT_NE(i_Button, nullptr);
        ASSERT_TRUE(i_Button->IsActiveAndEnabled()) << i_Button->gameObject().Name();
        const auto corners = i_Button->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
        const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        m_Finger->Taps.emplace_back(centre.x, centre.y);
        m_Runner.RunSeconds(i_Seconds);
    }
    void OpenShop() {
        ASSERT_NO_FATAL_FAILURE(Tap(Menus().GetMenuScreen<Screen_Welcome>()->m_ShopButton.Get()));
        ASSERT_TRUE(Shop().gameObject().ActiveInHierarchy());
    }

    engine::Scene& scene() { return m_Runner.scene(); }
    static MenuManager& Menus() { return *MenuManager::Instance(); }
    ShopManager& Shop() { return *Menus().GetMenuScreen<Screen_Shop>()->gameObject().GetComponent<ShopManager>(); }
    std::vector<ShopTab*> Tabs() {
        return Menus().GetMenuScreen<Screen_Shop>()->gameObject().GetComponentsInChildren<ShopTab>();
    }
    std::vector<std::string> ShownNames() {
        std::vector<std::string> names;
        for (const auto& cell : Shop().m_Thumbnails) {
            if (cell->gameObject().ActiveInHierarchy()) names.push_back(cell->m_ItemNameText->GetText());
        }
        return names;
    }
    ShopItemThumbnail& Cell(int i_Index) { return *Shop().m_Thumbnails[static_cast<std::size_t>(i_Index)].Get(); }
    Player& ThePlayer() { return *scene().FindFirstObjectOfType<Player>(); }
    static int Shown(const SkinSetter& i_Setter) {
        for (const auto& skin : i_Setter.Skins()) {
            if (skin->gameObject().ActiveSelf()) return skin->Index;
        }
        return -1;
    }

    brawl_tests::DataFolderSandbox m_Data;
    brawl_tests::ShippedAssets m_Shipped;
    engine::HeadlessRunner m_Runner;
    engine::LogCapture m_Log;
    Finger* m_Finger = nullptr;
};

TEST_F(ShopScreenTest, TheWelcomeScreensShopButtonPausesAndShowsTheOutfitsWithTheFirstEquipped) {
    Start();
    ASSERT_NO_FATAL_FAILURE(OpenShop());

    EXPECT_EQ(GameManager::Instance()->GameState(), eGameState::Paused);
    const std::vector<ShopTab*> tabs = Tabs();
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0]->m_TabType(), eItemType::Outfit);
    EXPECT_EQ(tabs[1]->m_TabType(), eItemType::Fist);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Boxer", "Robot", "Knight", "Ninja", "Clown", "Astronaut"}));
    EXPECT_TRUE(Shop().m_IsEquiped->ActiveSelf());
    EXPECT_TRUE(Cell(0).m_Selected->ActiveSelf());
    EXPECT_TRUE(Cell(2).m_Locked->ActiveSelf()) << "Knight waits for level 5";
    EXPECT_EQ(Cell(2).m_RequiredLevelText->GetText(), "LVL 5");
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(ShopScreenTest, APlayerBuysAFistWithTheirCoinsAndWearsItInTheNextLevel) {
    StorageManager::SetPlayerMoney(250);
    Start();
    ASSERT_NO_FATAL_FAILURE(OpenShop());

    ASSERT_NO_FATAL_FAILURE(Tap(Tabs()[1]->m_TabButton.Get()));
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Glove", "Claw", "Gauntlet", "Wraps", "Jumbo", "Cosmic"}));
    ASSERT_NO_FATAL_FAILURE(Tap(Cell(1).m_Button.Get()));
    EXPECT_EQ(Shown(*ThePlayer().Character->m_FistSetter.Get()), 1) << "the fighter previews the cursor";
    EXPECT_EQ(Shop().m_RequiredCoinText->GetText(), "250");
    ASSERT_NO_FATAL_FAILURE(Tap(Shop().m_CoinBuyButton.Get()));

    EXPECT_EQ(StorageManager::PlayerMoney(), 0);
    EXPECT_EQ(StorageManager::SelectedFist(), 1);
    EXPECT_TRUE(Shop().m_IsEquiped->ActiveSelf());

    ASSERT_NO_FATAL_FAILURE(Tap(Shop().m_CloseButton.Get()));
    EXPECT_EQ(GameManager::Instance()->GameState(), eGameState::Idle);
    EXPECT_TRUE(Menus().GetMenuScreen<Screen_Welcome>()->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(Shop().gameObject().ActiveInHierarchy());
    EXPECT_EQ(Shown(*ThePlayer().Character->m_FistSetter.Get()), 1);
    EXPECT_EQ(Shown(*ThePlayer().Character->m_BodySetter.Get()), 0);
}

// What the game looked like to a listener of the shop's close.
struct CloseWitness {
    static inline std::vector<std::string> Seen;
    static void Look() {
        const bool playing = GameManager::Instance()->GameState() != eGameState::Paused;
        const bool welcome = MenuManager::Instance()->GetMenuScreen<Screen_Welcome>()->gameObject().ActiveInHierarchy();
        const bool shop = MenuManager::Instance()->GetMenuScreen<Screen_Shop>()->gameObject().ActiveInHierarchy();
        Seen.push_back(std::string(playing ? "unpaused" : "paused") + (welcome ? ", welcome" : "") + (shop ? ", shop" : ""));
    }
};

// Whoever hears of the close finds the game unpaused and the welcome screen back, the shop gone,
// and a tap on the welcome screen then plays.
TEST_F(ShopScreenTest, ClosingTheShopUnpausesAndReopensTheWelcomeScreenBeforeTellingAnyone) {
    Start();
    // Listening from before the shop opened, as the player's fighter does.
    CloseWitness::Seen.clear();
    ShopManager::OnShopClosed.Add(&CloseWitness::Look);
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    ASSERT_NO_FATAL_FAILURE(Tap(Shop().m_CloseButton.Get()));
    EXPECT_EQ(CloseWitness::Seen, std::vector<std::string>{"unpaused, welcome"});
    EXPECT_EQ(GameManager::Instance()->GameState(), eGameState::Idle);
    ASSERT_NO_FATAL_FAILURE(Tap(Menus().GetMenuScreen<Screen_Welcome>()->m_TapToStart.Get()));
    EXPECT_EQ(GameManager::Instance()->GameState(), eGameState::Playing);
}

}  // namespace
