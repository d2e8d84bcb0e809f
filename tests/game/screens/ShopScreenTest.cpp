/*
 * Uses the shop as a player would, on the scene the game itself builds: a scripted finger taps
 * buttons at their places on the screen, and the tests then read the shop's cells, the stored
 * coins and the fighter. SetUp loads the assets, but the tests call Start themselves, so that
 * stored money can be set before the scene is built. A tap is only queued and takes effect while
 * the runner steps, so checks come after a wait. The shop's events are static and have to be
 * emptied between tests.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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

#include <algorithm>
#include <cmath>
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

    // The release is looked at first, so a press is let go before the next tap is taken: two
    // queued taps need four calls. With nothing held and nothing queued, a call does nothing.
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
        // The events are static and outlive the scene, so a listener left in one, such as
        // CloseWitness::Look, would be called in later tests of the same process as well.
        ShopManager::OnTabChanged.Clear();
        ShopManager::OnSelectionChanged.Clear();
        ShopManager::OnShopClosed.Clear();
        ShopManager::OnItemPurchased.Clear();
    }

    void Start() {
        MainScene::Build(scene());
        // The scene's Input takes ownership of the Finger, and m_Finger is a borrowed pointer,
        // good while that Input lives. The cast relies on AdoptSource handing back the source it
        // was given.
        m_Finger = static_cast<Finger*>(&engine::Input::Of(scene()).AdoptSource(std::make_unique<Finger>()));
        m_Runner.RunSeconds(2.0f);
    }
    // A tap at the button's centre, then time for what it opens to come in.
    void Tap(const engine::Button* i_Button, float i_Seconds = 0.6f) {
        ASSERT_NE(i_Button, nullptr);
        // A hidden or disabled button fails here by name, and not later as a tap that did nothing.
        ASSERT_TRUE(i_Button->IsActiveAndEnabled()) << i_Button->gameObject().Name();
        const auto corners = i_Button->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
        const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        // Only queued for Poll, so the frames run next must cover both the press and the release.
        // Even the shortest wait used by the tests, 0.1 s, is about six frames at 60 a second.
        m_Finger->Taps.emplace_back(centre.x, centre.y);
        m_Runner.RunSeconds(i_Seconds);
    }
    void OpenShop() {
        ASSERT_NO_FATAL_FAILURE(Tap(Menus().GetMenuScreen<Screen_Welcome>()->m_ShopButton.Get()));
        ASSERT_TRUE(Shop().gameObject().ActiveInHierarchy());
    }

    engine::Scene& scene() { return m_Runner.scene(); }
    static MenuManager& Menus() { return *MenuManager::Instance(); }
    // ShopManager sits on the same object as Screen_Shop. It is found while the screen is closed
    // too, which the checks that the shop has gone rely on.
    ShopManager& Shop() { return *Menus().GetMenuScreen<Screen_Shop>()->gameObject().GetComponent<ShopManager>(); }
    std::vector<ShopTab*> Tabs() {
        return Menus().GetMenuScreen<Screen_Shop>()->gameObject().GetComponentsInChildren<ShopTab>();
    }
    std::vector<std::string> ShownNames() {
        std::vector<std::string> names;
        // The same cells serve both tabs, so the names are filtered by which cells are active, and
        // come in cell order.
        for (const auto& cell : Shop().m_Thumbnails) {
            if (cell->gameObject().ActiveInHierarchy()) names.push_back(cell->m_ItemNameText->GetText());
        }
        return names;
    }
    ShopItemThumbnail& Cell(int i_Index) { return *Shop().m_Thumbnails[static_cast<std::size_t>(i_Index)].Get(); }
    Player& ThePlayer() { return *scene().FindFirstObjectOfType<Player>(); }
    // Gives the Index of the first active skin, or -1 when none is active. The tests read it as
    // the item the fighter wears or previews.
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
    // Exactly the price of Claw, so the purchase sits at the limit of what can be paid and must
    // leave 0.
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
    // After the close the fighter must still wear fist 1, now the stored choice, and outfit 0,
    // which buying a fist should leave alone.
    EXPECT_EQ(Shown(*ThePlayer().Character->m_FistSetter.Get()), 1);
    EXPECT_EQ(Shown(*ThePlayer().Character->m_BodySetter.Get()), 0);
}

// A purchase gets its moment: confetti over the fighter wearing it, though the game is paused.
TEST_F(ShopScreenTest, ABuyIsCelebratedOnTheFighterAndALookIsNot) {
    StorageManager::SetPlayerMoney(250);
    Start();
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    const engine::ParticleEffect& confetti = *ThePlayer().Character->m_CelebrateFx.Get();
    // Waits of 0.1 s keep the checks close to the taps, so that confetti set off by a tap would
    // still be in the air when it is looked for.
    ASSERT_NO_FATAL_FAILURE(Tap(Tabs()[1]->m_TabButton.Get(), 0.1f));
    ASSERT_NO_FATAL_FAILURE(Tap(Cell(1).m_Button.Get(), 0.1f));
    EXPECT_FALSE(confetti.IsAlive()) << "looking at an item is not buying it";
    ASSERT_NO_FATAL_FAILURE(Tap(Shop().m_CoinBuyButton.Get(), 0.1f));
    ASSERT_EQ(StorageManager::SelectedFist(), 1);
    EXPECT_TRUE(confetti.IsPlaying());
    EXPECT_TRUE(confetti.UseUnscaledTime()) << "it plays on while the shop pauses the game";
}

// The tick marks what is worn, the cursor has a highlight of its own, and a cell that can still be
// bought shows what it costs.
TEST_F(ShopScreenTest, TheTickMarksTheEquippedItemAndCellsShowTheirPrice) {
    StorageManager::SetPlayerMoney(250);
    Start();
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    auto shown = [](const engine::Ref<engine::GameObject>& i_Object) { return i_Object && i_Object->ActiveSelf(); };
    // Outfits: Boxer worn, Robot 400 coins, Knight locked, Ninja three videos, Clown and Astronaut locked.
    const char* prices[] = {nullptr, "400", nullptr, nullptr, nullptr, nullptr};
    // In both tables nullptr means the badge must be hidden, and any other entry is its exact
    // text; "0/3" is none of three videos watched.
    const char* videos[] = {nullptr, nullptr, nullptr, "0/3", nullptr, nullptr};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(Cell(i).m_ItemNameText->GetText());
        EXPECT_EQ(shown(Cell(i).m_Price), prices[i] != nullptr);
        if (prices[i]) {
            EXPECT_EQ(Cell(i).m_PriceText->GetText(), prices[i]);
        }
        EXPECT_EQ(shown(Cell(i).m_Videos), videos[i] != nullptr);
        if (videos[i]) {
            EXPECT_EQ(Cell(i).m_VideosText->GetText(), videos[i]);
        }
    }

    ASSERT_NO_FATAL_FAILURE(Tap(Tabs()[1]->m_TabButton.Get()));
    ASSERT_NO_FATAL_FAILURE(Tap(Cell(1).m_Button.Get()));
    ASSERT_NO_FATAL_FAILURE(Tap(Shop().m_CoinBuyButton.Get()));  // Claw, worn at once
    // After the purchase the cursor and the worn item are both Claw. Going back to Glove parts
    // them, so that the tick and the cursor's highlight can be told from each other.
    ASSERT_NO_FATAL_FAILURE(Tap(Cell(0).m_Button.Get()));        // the cursor back on Glove
    EXPECT_FALSE(shown(Cell(0).m_Selected)) << "Glove is under the cursor, not worn";
    EXPECT_TRUE(shown(Cell(0).m_Cursor));
    EXPECT_TRUE(shown(Cell(1).m_Selected)) << "Claw is worn";
    EXPECT_FALSE(shown(Cell(1).m_Cursor));
    EXPECT_FALSE(shown(Cell(1).m_Price)) << "bought";
}

// Relative luminance and contrast ratio, as the web's accessibility guidelines define them.
float Luminance(const engine::Color& i_Colour) {
    // Undoes the sRGB curve so that the channels can be added up as light: 0.5 becomes (0.555 /
    // 1.055)^2.4, about 0.214. Channels run from 0 to 1 and the weights below add up to 1, so
    // white comes to 1 and black to 0.
    auto channel = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(i_Colour.x) + 0.7152f * channel(i_Colour.y) + 0.0722f * channel(i_Colour.z);
}
float Contrast(const engine::Color& i_A, const engine::Color& i_B) {
    // The 0.05 keeps the divisor above zero, and putting the larger on top makes the order of the
    // arguments irrelevant. White on black gives 1.05 / 0.05 = 21; white on a 0.5 grey gives 1.05
    // / 0.264, about 4, which would miss the 4.5 asked for below.
    const float a = Luminance(i_A) + 0.05f;
    const float b = Luminance(i_B) + 0.05f;
    return std::max(a, b) / std::min(a, b);
}

// Every rarity's label reads against what is behind it, and a locked item's name and rarity sit
// above its dimming.
TEST_F(ShopScreenTest, RarityLabelsAndLockedNamesAreReadable) {
    Start();
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    for (int i = 0; i < 6; ++i) {
        const ShopItemThumbnail& cell = Cell(i);
        SCOPED_TRACE(cell.m_ItemNameText->GetText());
        const engine::Text& rarity = *cell.m_ItemRarityText.Get();
        const engine::Image* pill = rarity.transform().Parent()->gameObject().GetComponent<engine::Image>();
        ASSERT_NE(pill, nullptr);
        const engine::Color under = cell.m_ItemBackground->GetColor();
        // The pill may be see-through, so the text's backdrop is the pill blended over the cell by
        // its alpha: at alpha 0.25, a channel of 0.8 over 0.4 gives 0.4 * 0.75 + 0.8 * 0.25 = 0.5.
        const engine::Color behind = glm::mix(under, pill->GetColor(), pill->GetColor().w);
        EXPECT_GE(Contrast(rarity.GetColor(), behind), 4.5f) << rarity.GetText();
        EXPECT_GE(rarity.FontSize, 34.0f);
        // A sibling with a higher index is drawn later, and so on top. Indices compare only under
        // one parent, which is why the pill's index is used for the rarity: the label's own is
        // counted inside the pill.
        const engine::Transform& locked = cell.m_Locked->transform();
        EXPECT_GT(cell.m_ItemNameText->transform().GetSiblingIndex(), locked.GetSiblingIndex()) << "the name over the dimming";
        EXPECT_GT(rarity.transform().Parent()->GetSiblingIndex(), locked.GetSiblingIndex());
    }
}

// What the game looked like to a listener of the shop's close.
struct CloseWitness {
    // Static because Look is a plain function with no object to write to. It lasts from one test
    // to the next, so a test empties it before listening.
    static inline std::vector<std::string> Seen;
    static void Look() {
        // True for any state but Paused, so Idle, the state expected after a close, is written
        // down as "unpaused".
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
    // Comparing the whole list also shows that the close was announced once, and a shop still
    // active would have added ", shop" to the entry.
    EXPECT_EQ(CloseWitness::Seen, std::vector<std::string>{"unpaused, welcome"});
    EXPECT_EQ(GameManager::Instance()->GameState(), eGameState::Idle);
    ASSERT_NO_FATAL_FAILURE(Tap(Menus().GetMenuScreen<Screen_Welcome>()->m_TapToStart.Get()));
    EXPECT_EQ(GameManager::Instance()->GameState(), eGameState::Playing);
}

}  // namespace
