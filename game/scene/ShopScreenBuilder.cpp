/*
 * Assembles the shop screen as a tree of objects and stores pointers to its parts on three kinds
 * of component: one ShopManager on the screen, a ShopTab on each tab and a ShopItemThumbnail on
 * each cell. Build is the entry point and works from the top bar down to the actions, then takes
 * over the screen's close button. Prices, names and pictures are left blank or as placeholders
 * here. Creation order matters throughout, because later siblings are drawn over earlier ones.
 * Decorative graphics give up raycasts so that presses land on the one graphic behind them that
 * belongs to a button.
 */
#include "game/scene/ShopScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/GameConfig.h"
#include "framework/shop/ShopItemThumbnail.h"
#include "framework/shop/ShopManager.h"
#include "framework/shop/ShopTab.h"
#include "framework/ui/ExtendedButton.h"
#include "game/scene/UIKit.h"
#include "game/screens/Screen_Shop.h"

#include <string>

namespace {

using CopperleafSDK::Shop::ShopManager;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
namespace Palette = UIKit::Palette;
using namespace UIKit::Anchor;

// Sizes in canvas units of the 1000 x 1200 content panel.
constexpr float kNavHeight = 170.0f;
// The three heights share the 1200 units of the panel: the bar takes 170, a gap 20, the grid 760
// and the actions 240, which leaves 10 between grid and actions. Raising one means lowering
// another.
constexpr float kGridHeight = 760.0f;
constexpr float kActionsHeight = 240.0f;
// Three columns with gaps of 25 span 950 of the 1000 units, and two rows span 725 of the grid's
// 760. A larger cell or another column would run over the grid's panel.
constexpr Vector2 kCellSize{300.0f, 350.0f};
constexpr Vector2 kActionButton{440.0f, 170.0f};
// Laid over the cell of a locked item; the alpha below one lets the picture show through.
const engine::Color kDim{0.05f, 0.06f, 0.12f, 0.62f};

// Makes a child object for the text, since the label is a component that needs a rectangle of its
// own. It takes no raycasts, so text lying over a button does not swallow the press.
engine::Text* SmallLabel(GameObject& i_Parent, const std::string& i_Name, Vector2 i_Anchor, Vector2 i_Offset,
                         Vector2 i_Size, float i_FontSize, const std::string& i_Text = {}) {
    RectTransform* rect = UIKit::Rect(i_Parent, i_Name, i_Anchor, i_Offset, i_Size);
    engine::Text* label = UIKit::Label(*rect, i_Text, i_FontSize);
    label->SetRaycastTarget(false);
    return label;
}

// A square picture centred on the parent plus the offset. A null sprite name is allowed and gives
// an image with no sprite yet, as the tab icons and item pictures start out.
engine::Image* Icon(GameObject& i_Parent, const std::string& i_Name, Vector2 i_Offset, float i_Side, const char* i_Sprite) {
    RectTransform* rect = UIKit::Rect(i_Parent, i_Name, kCentre, i_Offset, Vector2(i_Side));
    engine::Image* image = UIKit::Image(*rect, Palette::kWhite, i_Sprite);
    image->SetRaycastTarget(false);
    return image;
}

const char* TabName(eItemType i_Type) {
    switch (i_Type) {
        case eItemType::Outfit: return "OUTFITS";
        case eItemType::Fist: return "FISTS";
        case eItemType::Weapon: return "WEAPONS";
        case eItemType::Upgrade: return "UPGRADES";
    }
    // Reached only by a value outside the four cases; the tab would then have an empty name.
    return "";
}

// A tab: its icon, its name, and the bar that slides in under it when it is selected. The bar's
// two placements are invisible rectangles it tweens between.
void BuildTab(GameObject& i_Bar, eItemType i_Type, int i_Count) {
    // The tabs divide the 1000 units evenly and the type's number picks the slot. With four tabs
    // the width is 250, so type 0 is centred at -375 and type 3 at 375. This relies on the types
    // being numbered from 0 without gaps.
    const float width = 1000.0f / static_cast<float>(i_Count);
    const float x = -500.0f + width * (static_cast<float>(i_Type) + 0.5f);
    RectTransform* root = UIKit::Rect(i_Bar, std::string(ToString(i_Type)) + "Tab", kCentre, Vector2(x, 0.0f),
                                      Vector2(width - 20.0f, kNavHeight - 20.0f));
    auto* tab = root->gameObject().AddComponent<ShopTab>();
    // Fully transparent: it is there to give the button an area that can be pressed, as the icon
    // and the name let presses through.
    engine::Image* hit = UIKit::Image(*root, Palette::kClear);
    tab->m_TabButton = root->gameObject().AddComponent<engine::Button>();
    tab->m_TabButton->SetTargetGraphic(hit);
    tab->m_TabIcon = Icon(root->gameObject(), "Icon", Vector2(-width * 0.22f, 6.0f), 120.0f, nullptr);
    SmallLabel(root->gameObject(), "Name", kCentre, Vector2(width * 0.12f, 6.0f), Vector2(width * 0.55f, 90.0f), 52.0f,
               TabName(i_Type));

    // The size delta has no width, so the width comes from the anchors alone. On a tab 230 wide,
    // 0.12 to 0.88 gives a bar of about 175, while 0.5 to 0.5 gives a width of zero at the middle.
    // The offset of 6 is half the height of 12, which rests the bar on the tab's bottom edge.
    auto reference = [&](const char* i_Name, float i_From, float i_To) {
        RectTransform* rect = UIKit::Rect(root->gameObject(), i_Name, kBottom, Vector2(0.0f, 6.0f), Vector2(0.0f, 12.0f));
        rect->SetAnchors(Vector2(i_From, 0.0f), Vector2(i_To, 0.0f));
        return rect;
    };
    tab->m_IsSelectedRectON = reference("BarOn", 0.12f, 0.88f);
    tab->m_IsSelectedRectOFF = reference("BarOff", 0.5f, 0.5f);
    // The visible bar starts with the same placement as BarOff and inactive, so a new tab looks
    // unselected.
    RectTransform* bar = reference("Bar", 0.5f, 0.5f);
    UIKit::Image(*bar, Palette::kWhite)->SetRaycastTarget(false);
    bar->gameObject().SetActive(false);
    tab->m_IsSelectedRect = bar;
}

// A small dark pill with an icon and a number, for what an item costs.
GameObject* CostPill(GameObject& i_Cell, const std::string& i_Name, const char* i_Icon, engine::Text*& o_Text) {
    // The price and the video count are both built at this same spot, so a cell has room to show
    // one of them at a time. The radius of 28 is half the height, which makes the ends fully
    // round.
    RectTransform* pill = UIKit::Rect(i_Cell, i_Name, kCentre, Vector2(0.0f, -72.0f), Vector2(140.0f, 56.0f));
    UIKit::Panel(*pill, ShopScreenBuilder::kPillColour, 28.0f)->SetRaycastTarget(false);
    Icon(pill->gameObject(), "Icon", Vector2(-44.0f, 0.0f), 40.0f, i_Icon);
    o_Text = SmallLabel(pill->gameObject(), "Amount", kCentre, Vector2(20.0f, 0.0f), Vector2(96.0f, 50.0f), 34.0f);
    // The amount has 96 units beside the icon; without wrapping, a long number stays on one line.
    o_Text->WordWrap = false;
    return &pill->gameObject();
}

// Drawn in order: what comes later sits on top, so the names and rarities stay above the dimming
// of a locked item.
::ShopItemThumbnail* BuildCell(GameObject& i_Grid, int i_Index) {
    // The index runs along a row first. Index 4 is column 1, row 1, and lands at (0, -187.5);
    // index 0 lands at (-325, 187.5), the top left, because y points up.
    const int column = i_Index % ShopScreenBuilder::k_Columns;
    const int row = i_Index / ShopScreenBuilder::k_Columns;
    const Vector2 offset((static_cast<float>(column) - 1.0f) * (kCellSize.x + 25.0f),
                         (0.5f - static_cast<float>(row)) * (kCellSize.y + 25.0f));
    RectTransform* root = UIKit::Rect(i_Grid, "Cell " + std::to_string(i_Index), kCentre, offset, kCellSize);
    auto* cell = root->gameObject().AddComponent<::ShopItemThumbnail>();
    GameObject& object = root->gameObject();

    // The cursor's highlight: a bright frame round the cell.
    RectTransform* cursor = UIKit::Rect(object, "Cursor", kCentre, Vector2(0.0f), kCellSize + Vector2(24.0f));
    // It is 24 larger than the cell and created before the background, which covers all but a rim
    // of 12 units on each side. Created later, it would hide the cell.
    UIKit::Panel(*cursor, Palette::kWhite, 46.0f)->SetRaycastTarget(false);
    cursor->gameObject().SetActive(false);
    cell->m_Cursor = &cursor->gameObject();

    engine::Image* background = UIKit::Panel(*UIKit::Stretch(object, "Background"), Palette::kWhite, 36.0f);
    cell->m_ItemBackground = background;
    // The button sits on the background and not on the root, so the background is both what is
    // pressed and what is tinted. Everything laid over it must keep its raycasts off.
    cell->m_Button = background->gameObject().AddComponent<engine::Button>();
    cell->m_Button->SetTargetGraphic(background);
    cell->m_ItemSprite = Icon(object, "Picture", Vector2(0.0f, 10.0f), 230.0f, nullptr);

    RectTransform* locked = UIKit::Stretch(object, "Locked");
    UIKit::Panel(*locked, kDim, 36.0f)->SetRaycastTarget(false);
    Icon(locked->gameObject(), "Lock", Vector2(0.0f, 30.0f), 110.0f, "Lock");
    cell->m_Locked = &locked->gameObject();
    // A sibling of the dimming panel and not its child, so the cell can show or hide the text
    // separately through m_RequiredLevel.
    engine::Text* level = SmallLabel(object, "RequiredLevel", kCentre, Vector2(0.0f, -60.0f), Vector2(280.0f, 70.0f), 52.0f);
    cell->m_RequiredLevelText = level;
    cell->m_RequiredLevel = &level->gameObject();

    // The rarity on a dark pill, in its own light colour.
    RectTransform* rarity = UIKit::Rect(object, "RarityPill", kTop, Vector2(0.0f, -34.0f), Vector2(176.0f, 50.0f));
    UIKit::Panel(*rarity, ShopScreenBuilder::kPillColour, 25.0f)->SetRaycastTarget(false);
    cell->m_ItemRarityText = SmallLabel(rarity->gameObject(), "Rarity", kCentre, Vector2(0.0f), Vector2(176.0f, 50.0f), 34.0f);
    cell->m_ItemRarityText->OutlineWidth = 0.0f;
    cell->m_ItemNameText = SmallLabel(object, "Name", kBottom, Vector2(0.0f, 38.0f), Vector2(290.0f, 60.0f), 44.0f);

    // CostPill returns the pill's object, used for showing and hiding, and hands back its text
    // through the reference, used for the amount.
    engine::Text* price = nullptr;
    cell->m_Price = CostPill(object, "Price", "Coin", price);
    cell->m_PriceText = price;
    engine::Text* videos = nullptr;
    cell->m_Videos = CostPill(object, "Videos", "Play", videos);
    cell->m_VideosText = videos;

    // On the corner, clear of the rarity.
    RectTransform* mark = UIKit::Rect(object, "Selected", Vector2(1.0f, 1.0f), Vector2(-8.0f, -8.0f), Vector2(76.0f));
    UIKit::Image(*mark, Palette::kGreen, "Circle")->SetRaycastTarget(false);
    Icon(mark->gameObject(), "Check", Vector2(0.0f), 54.0f, "Check");
    cell->m_Selected = &mark->gameObject();
    return cell;
}

// The text on a chunky button, which the shop rewrites.
engine::Text* ButtonLabel(CopperleafSDK::ExtendedButton& i_Button) {
    // Null when the button was made with an empty label, because ChunkyButton then creates no
    // text.
    return i_Button.m_TextsTMP.empty() ? nullptr : i_Button.m_TextsTMP.front().Get();
}

// Coin and video buttons stand side by side: 440 wide at -240 and 240, they leave 40 between them.
// The equip button, the equipped marker and the unlock panel all share the centre and overlap
// those two. Nothing is hidden here, so which of them shows is for the shop manager's fields to
// settle.
void BuildActions(GameObject& i_Area, ShopManager& i_Shop) {
    CopperleafSDK::ExtendedButton* coin = UIKit::ChunkyButton(i_Area, "CoinBuy", kCentre, Vector2(-240.0f, 0.0f),
                                                              kActionButton, Palette::kGreen, Palette::kGreenBand, "0", "Coin");
    i_Shop.m_CoinBuyButton = coin;
    // The placeholder "0" given above must not be empty, or there would be no text to store here.
    // The same goes for "0/0" on the video button.
    i_Shop.m_RequiredCoinText = ButtonLabel(*coin);
    CopperleafSDK::ExtendedButton* video = UIKit::ChunkyButton(i_Area, "RVBuy", kCentre, Vector2(240.0f, 0.0f), kActionButton,
                                                               Palette::kPurple, Palette::kPurpleBand, "0/0", "Play");
    UIKit::NoVideoCaption(*video, 40.0f);
    i_Shop.m_RVBuyButton = video;
    i_Shop.m_RequiredRVText = ButtonLabel(*video);
    i_Shop.m_EquipButton = UIKit::ChunkyButton(i_Area, "Equip", kCentre, Vector2(0.0f), Vector2(520.0f, 170.0f),
                                               Palette::kBlue, Palette::kBlueBand, "EQUIP");

    RectTransform* equipped = UIKit::Rect(i_Area, "Equipped", kCentre, Vector2(0.0f), Vector2(600.0f, 150.0f));
    Icon(equipped->gameObject(), "Check", Vector2(-210.0f, 0.0f), 90.0f, "Check");
    SmallLabel(equipped->gameObject(), "Label", kCentre, Vector2(50.0f, 0.0f), Vector2(440.0f, 120.0f), 66.0f, "EQUIPPED");
    i_Shop.m_IsEquiped = &equipped->gameObject();

    RectTransform* unlock = UIKit::Rect(i_Area, "UnlockAt", kCentre, Vector2(0.0f), Vector2(800.0f, 150.0f));
    Icon(unlock->gameObject(), "Lock", Vector2(-330.0f, 0.0f), 90.0f, "Lock");
    i_Shop.m_UnlockText =
        SmallLabel(unlock->gameObject(), "Label", kCentre, Vector2(50.0f, 0.0f), Vector2(680.0f, 120.0f), 60.0f);
    i_Shop.m_UnlockAt = &unlock->gameObject();
}

}  // namespace

// Call it once for a screen: each call adds another ShopManager and another set of objects.
void ShopScreenBuilder::Build(Screen_Shop& i_Screen) {
    GameObject& screen = i_Screen.gameObject();
    GameObject* content = i_Screen.m_Content.Get();
    // Without a content panel the parts go straight under the screen, placed against the screen's
    // own edges.
    if (!content) content = &screen;
    auto* shop = screen.AddComponent<ShopManager>();

    RectTransform* nav = UIKit::Rect(*content, "NavBar", kTop, Vector2(0.0f, -kNavHeight * 0.5f), Vector2(1000.0f, kNavHeight));
    shop->m_NavBarImage = UIKit::Panel(*nav, Palette::kBlue, 40.0f);
    // The tabs alone under their bar: a tab's place among its siblings is its item type.
    GameObject& tabs = UIKit::Stretch(nav->gameObject(), "Tabs")->gameObject();
    const CopperleafSDK::Shop::ShopVariablesEditor& catalogue = CopperleafSDK::GameConfig::OrDefaults().Shop;
    // Counts the catalogue's types from 0 and stops at the first one missing. If types 0, 1 and 3
    // were present, two tabs would be built, which keeps tab positions equal to type numbers.
    int types = 0;
    while (types < 4 && catalogue.ShopItemsLists.ItemLists.ContainsKey(static_cast<eItemType>(types))) ++types;
    for (int i = 0; i < types; ++i) BuildTab(tabs, static_cast<eItemType>(i), types);

    RectTransform* grid = UIKit::Rect(*content, "Grid", kTop, Vector2(0.0f, -kNavHeight - 20.0f - kGridHeight * 0.5f),
                                      Vector2(1000.0f, kGridHeight));
    shop->m_ContentBgImage = UIKit::Panel(*grid, Palette::kPanel, 40.0f);
    // The thumbnails are stored in index order, left to right and then down.
    for (int i = 0; i < k_Columns * k_Rows; ++i) shop->m_Thumbnails.emplace_back(BuildCell(grid->gameObject(), i));

    RectTransform* actions = UIKit::Rect(*content, "Actions", kBottom, Vector2(0.0f, kActionsHeight * 0.5f),
                                         Vector2(1000.0f, kActionsHeight));
    shop->m_ButtonsBgImage = UIKit::Panel(*actions, Palette::kBlue, 40.0f);
    BuildActions(actions->gameObject(), *shop);

    // The close button becomes the shop's, over a bar in the tab's colour.
    if (engine::Button* close = i_Screen.m_CloseButton.Get()) {
        GameObject& closeObject = close->gameObject();
        // The bar goes beside the close button, under the same parent, because sibling order only
        // decides the drawing between children of one parent.
        GameObject& parent = closeObject.transform().Parent() ? closeObject.transform().Parent()->gameObject() : screen;
        RectTransform* exit = UIKit::Rect(parent, "ExitBar", kBottom, Vector2(0.0f, 200.0f), Vector2(1000.0f, 230.0f));
        shop->m_ExitBgImage = UIKit::Panel(*exit, Palette::kBlue, 50.0f);
        // Taking the button's own index moves the button one place later, so it is drawn over the
        // bar. With the button at 2, the bar becomes 2 and the button 3.
        exit->transform().SetSiblingIndex(closeObject.transform().GetSiblingIndex());
        shop->m_CloseButton = close;
        // The screen lets go of the button once the shop holds it, so that one owner answers its
        // press.
        i_Screen.m_CloseButton = nullptr;
    }
}
