/*
 * Builds the game's UI in code, canvas by canvas, and returns a GameUI holding the parts the
 * caller works with. GameUI::Build makes five canvases and switches each one off before filling
 * it, so components get their references while nothing under the canvas is active. The helpers in
 * the unnamed namespace make the screens and the ad views out of UIKit pieces and store the
 * buttons, labels and images in the fields of the component that uses them. GameUI::Activate then
 * switches the canvas roots on, so the order is Build, any further wiring, Activate. Panels that
 * were hidden on their own account, such as the screens, stay hidden until they are opened.
 */
#include "game/scene/GameUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"
#include "framework/menus/MenuScreensRefs.h"
#include "framework/services/SoundManager.h"
#include "framework/storage/StorageManager.h"
#include "framework/ui/CoinHolder.h"
#include "framework/ui/ExtendedButton.h"
#include "framework/ui/MoneyUpdater.h"
#include "framework/ui/SaveWarning.h"
#include "framework/ui/UIScaler.h"
#include "game/input/Joystick_Highlights.h"
#include "game/scene/InGameGuides.h"
#include "game/scene/ShopScreenBuilder.h"
#include "game/scene/UIKit.h"
#include "game/screens/Screen_InGame.h"
#include "game/screens/Screen_LevelCompleted.h"
#include "game/screens/Screen_LevelFailed.h"
#include "game/screens/Screen_LevelFailedRevive.h"
#include "game/screens/Screen_Settings.h"
#include "game/screens/Screen_Shop.h"
#include "game/screens/Screen_Welcome.h"
#include "game/ui/HapticsToggleButton.h"
#include "game/ui/HudTopBar.h"
#include "game/ui/PreferenceToggleButton.h"
#include "game/ui/TestAdOverlay.h"
#include "game/ui/TestAdViews.h"
#include "platform/joystick/Joystick.h"
#include "platform/joystick/OnScreenJoystick.h"

#include <cmath>
#include <string>

namespace {

using CopperleafSDK::ExtendedButton;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
namespace Palette = UIKit::Palette;
using namespace UIKit::Anchor;

// A screen's panel over the whole canvas, hidden until it is opened.
template <typename T>
T* AddScreen(GameObject& i_Registry, const std::string& i_Name) {
    // The object is switched off before its component is added, and the caller fills the
    // component's fields after this returns. The screen is therefore complete before it is first
    // active.
    RectTransform* rect = UIKit::Stretch(i_Registry, i_Name);
    rect->gameObject().SetActive(false);
    return rect->gameObject().AddComponent<T>();
}

// The image stays a raycast target, unlike the decorative ones, so a tap beside a screen's buttons
// ends here.
void Backdrop(GameObject& i_Screen) { UIKit::Image(*UIKit::Stretch(i_Screen, "Backdrop"), Palette::kBackdrop); }

// i_Y counts from the top edge and is negative going down: -420 puts the centre 420 units below
// the top. The box is 260 high, enough for two lines at size 120, and the texts carry their own
// line break.
engine::Text* Banner(GameObject& i_Parent, const std::string& i_Text, float i_Y, const engine::Color& i_Color) {
    RectTransform* rect = UIKit::Rect(i_Parent, "Banner", kTop, Vector2(0.0f, i_Y), Vector2(1000.0f, 260.0f));
    return UIKit::Label(*rect, i_Text, 120.0f, engine::TextAnchor::MiddleCenter, i_Color);
}

// A slow, endless pulse, as for "tap to play".
void Pulse(GameObject& i_Object, float i_Scale) {
    // The scaler eases to i_Scale in 0.6 s and, being a yoyo, takes as long to come back, so one
    // full pulse lasts 1.2 s. A loop count of -1 never runs out, and PlayOnEnable starts the pulse
    // whenever the object appears.
    auto* pulse = i_Object.AddComponent<CopperleafSDK::UIScaler>();
    pulse->FinalScale = engine::Vector3(i_Scale);
    pulse->Duration = 0.6f;
    pulse->Ease = platform::Ease::InOutSine;
    pulse->LoopCount = -1;
    pulse->LoopType = platform::LoopType::Yoyo;
    pulse->PlayOnEnable = true;
    pulse->UpdateFrameIndependant = true;
}

// The tap area covers the whole screen, so it has to be made first: later siblings lie over
// earlier ones, and the shop and settings buttons could not be pressed from underneath it.
void BuildWelcome(GameObject& i_Registry) {
    auto* screen = AddScreen<Screen_Welcome>(i_Registry, "Welcome");
    GameObject& root = screen->gameObject();
    RectTransform* tapArea = UIKit::Stretch(root, "TapToStart");
    // Draws nothing, but gives the button a surface that touches can hit.
    UIKit::Image(*tapArea, Palette::kClear);
    screen->m_TapToStart = tapArea->gameObject().AddComponent<engine::Button>();

    RectTransform* prompt = UIKit::Rect(root, "TapToPlay", kBottom, Vector2(0.0f, 560.0f), Vector2(900.0f, 300.0f));
    RectTransform* hand = UIKit::Rect(prompt->gameObject(), "Finger", kTop, Vector2(0.0f, -70.0f), Vector2(150.0f));
    // The finger and its ring are only drawn. As raycast targets they would catch the very taps
    // they ask for, before the tap area beneath them.
    UIKit::Image(*hand, Palette::kWhite, "Circle")->SetRaycastTarget(false);
    RectTransform* ring = UIKit::Rect(hand->gameObject(), "Ring", kCentre, Vector2(0.0f), Vector2(200.0f));
    UIKit::Image(*ring, engine::Color(1.0f, 1.0f, 1.0f, 0.6f), "Ring")->SetRaycastTarget(false);
    RectTransform* text = UIKit::Rect(prompt->gameObject(), "Text", kBottom, Vector2(0.0f, 60.0f), Vector2(900.0f, 120.0f));
    UIKit::Label(*text, "TAP TO PLAY", 96.0f);
    Pulse(prompt->gameObject(), 1.08f);

    // The shop and settings buttons mirror each other: their centres lie 170 in from the left and
    // right edges, which at a size of 200 leaves a margin of 70 on both sides.
    screen->m_ShopButton = UIKit::RoundButton(root, "ShopButton", Vector2(0.0f, 0.0f), Vector2(170.0f, 230.0f), 200.0f,
                                              Palette::kBlue, Palette::kBlueBand, "Cart");
    screen->m_SettingsButton = UIKit::RoundButton(root, "SettingsButton", Vector2(1.0f, 0.0f), Vector2(-170.0f, 230.0f),
                                                  200.0f, Palette::kBlue, Palette::kBlueBand, "Cog");
}

// The drawn joystick over the lower half of the screen: the first finger there works it. It
// rests where the joystick's own defaults put it on the reference screen (centre 540, 360;
// radius 160), so that scripted presses land the same.
void BuildJoystick(Screen_InGame& i_Screen) {
    // Size and position count from the anchors, so both are set to zero once the anchors span the
    // lower half. The rectangle then matches that half exactly on any screen shape.
    RectTransform* areaRect = UIKit::Rect(i_Screen.gameObject(), "JoystickArea", Vector2(0.5f), Vector2(0.0f), Vector2(0.0f));
    areaRect->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 0.5f));
    areaRect->SetSizeDelta(Vector2(0.0f));
    areaRect->SetAnchoredPosition(Vector2(0.0f));
    // This clear image receives the finger. The pictures made below give up their raycast target,
    // so a touch on the base or the handle still reaches the area.
    UIKit::Image(*areaRect, Palette::kClear);
    GameObject& area = areaRect->gameObject();
    auto* joystick = area.AddComponent<platform::Joystick>();
    // The configuration picks the kind of joystick; OrDefaults() supplies a value to read here
    // even when no configuration has been loaded.
    joystick->Type = CopperleafSDK::GameConfig::OrDefaults().Input.FixedJoystick ? platform::JoystickType::Fixed
                                                                                  : platform::JoystickType::Dynamic;
    i_Screen.Joystick = joystick;
    // Only a marker for the resting place, with no image of its own: 360 above the middle of the
    // bottom edge, and 320 wide for the radius of 160.
    RectTransform* rest = UIKit::Rect(area, "JoystickRest", Vector2(0.5f, 0.0f), Vector2(0.0f, 360.0f), Vector2(320.0f));
    auto* view = area.AddComponent<platform::OnScreenJoystick>();
    view->m_Joystick = joystick;
    view->m_Rest = rest;
    // Makes one centred picture that takes no touches. The size of 100 is just a starting value;
    // the highlight marks, for instance, replace it with 40.
    auto drawn = [&](const std::string& i_Name, const char* i_Sprite, const engine::Color& i_Color, GameObject& i_Parent) {
        engine::Image* image = UIKit::Image(*UIKit::Rect(i_Parent, i_Name, Vector2(0.5f), Vector2(0.0f), Vector2(100.0f)),
                                            i_Color, i_Sprite);
        image->SetRaycastTarget(false);
        return image;
    };
    view->m_Base = drawn("JoystickBase", "JoystickBase", Palette::kWhite, area);
    view->m_DeadZone = drawn("JoystickDeadZone", "Ring", engine::Color(1.0f, 1.0f, 1.0f, 0.6f), area);
    engine::Image* handle = drawn("JoystickHandle", "JoystickHandle", engine::Color(0.1843f, 0.502f, 0.9294f, 1.0f), area);
    view->m_Handle = handle;
    // Four marks on the handle, toward up-right, down-right, down-left and up-left.
    auto* highlights = area.AddComponent<Joystick_Highlights>();
    highlights->m_Joystick = joystick;
    // Turns are in degrees, counter-clockwise from straight up, so adding 90 gives the angle from
    // the x axis. For -45 that is 45 degrees, and the mark sits at 0.5 + 0.3 * 0.707 = 0.712 of
    // the handle's width and height, its upper right. The other three land at (0.712, 0.288),
    // (0.288, 0.288) and (0.288, 0.712).
    const float turns[4] = {-45.0f, -135.0f, 135.0f, 45.0f};
    for (int i = 0; i < 4; ++i) {
        engine::Image* mark = drawn("JoystickHighlight" + std::to_string(i), "JoystickArrow", Palette::kWhite, handle->gameObject());
        const float radians = (90.0f + turns[i]) * engine::kDeg2Rad;
        const Vector2 at = Vector2(0.5f) + Vector2(std::cos(radians), std::sin(radians)) * 0.3f;
        RectTransform* rect = mark->rectTransform();
        // Both anchors share one point given as a fraction of the handle, so the marks keep their
        // places on it when the handle changes size.
        rect->SetAnchors(at, at);
        rect->SetSizeDelta(Vector2(40.0f));
        rect->SetAnchoredPosition(Vector2(0.0f));
        rect->transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, turns[i]));
        // Starts with the colour the highlights use for a strength of 0, taken from their own
        // function so that the two cannot drift apart.
        mark->SetColor(Joystick_Highlights::AlphaLerp(0.0f));
        highlights->m_DirectionHighlights.emplace_back(mark);
    }
    // Has to come last, when the joystick, the resting place and all three pictures have been
    // assigned.
    view->Refresh();
}

void BuildInGame(GameObject& i_Registry) {
    auto* screen = AddScreen<Screen_InGame>(i_Registry, "InGame");
    GameObject& root = screen->gameObject();
    screen->HideOnReset = true;
    screen->m_Rect = root.GetComponent<RectTransform>();

    // The joystick's touch area takes up the lower half of the screen, where the action button
    // stands too. Building it first keeps the button on top of it and pressable.
    BuildJoystick(*screen);
    InGameGuides::Build(*screen);

    ExtendedButton* action = UIKit::RoundButton(root, "ActionButton", Vector2(1.0f, 0.0f), Vector2(-175.0f, 420.0f),
                                                270.0f, Palette::kRed, Palette::kRedBand, nullptr);
    // The button is made without an icon and gets a text instead. The label must be in m_TextsTMP
    // before CaptureColors() runs, or its colour would be missing from what the button captures.
    RectTransform* actionLabel = UIKit::Stretch(action->gameObject(), "Label");
    action->m_TextsTMP.emplace_back(UIKit::Label(*actionLabel, "PUNCH", 58.0f));
    action->CaptureColors();
    screen->m_ActionButton = action;

    // The charge: a bar and four steps over the action button.
    RectTransform* charge = UIKit::Rect(root, "Charge", Vector2(1.0f, 0.0f), Vector2(-200.0f, 620.0f), Vector2(330.0f, 70.0f));
    // The steps are 83 apart and 70 wide, which leaves gaps of 13: their centres are at 40, 123,
    // 206 and 289 within the 330 of the group. They go into m_ChargeSprites from left to right, so
    // index 0 is the leftmost.
    for (int k = 0; k < 4; ++k) {
        RectTransform* step = UIKit::Rect(charge->gameObject(), "Step" + std::to_string(k + 1), Vector2(0.0f, 0.5f),
                                          Vector2(40.0f + 83.0f * static_cast<float>(k), 10.0f), Vector2(70.0f, 40.0f));
        engine::Image* image = UIKit::Panel(*step, Palette::kWhite, 12.0f);
        image->SetRaycastTarget(false);
        screen->m_ChargeSprites.emplace_back(image);
    }
    RectTransform* chargeBar = UIKit::Rect(charge->gameObject(), "Fill", Vector2(0.5f, 0.0f), Vector2(0.0f, 0.0f),
                                           Vector2(320.0f, 14.0f));
    engine::Image* chargeFill = UIKit::Image(*chargeBar, Palette::kGold);
    // A filled image can show just a part of itself, so the bar's length changes without its
    // rectangle being touched.
    chargeFill->ImageType = engine::Image::Type::Filled;
    chargeFill->SetRaycastTarget(false);
    screen->m_ChargeFill = chargeFill;
    // An empty step is white at 35 percent opacity, so the four places remain visible before there
    // is any charge.
    screen->m_EmptyColor = engine::Color(1.0f, 1.0f, 1.0f, 0.35f);
    screen->m_FilledColor = Palette::kGold;

    // The muscle: a dumbbell and a bar under the level title.
    RectTransform* muscle = UIKit::Rect(root, "Muscle", kTop, Vector2(0.0f, -300.0f), Vector2(560.0f, 70.0f));
    // The track is moved 40 to the right to make room for the icon. In the 560 wide group it runs
    // from 90 to 550, while the dumbbell ends at 65.
    RectTransform* track = UIKit::Rect(muscle->gameObject(), "Track", kCentre, Vector2(40.0f, 0.0f), Vector2(460.0f, 44.0f));
    UIKit::Panel(*track, engine::Color(0.0f, 0.0f, 0.0f, 0.35f), 22.0f)->SetRaycastTarget(false);
    // Smaller than the track by 12 both ways, which leaves a dark rim of 6 around the green.
    RectTransform* fill = UIKit::Rect(track->gameObject(), "Fill", kCentre, Vector2(0.0f), Vector2(448.0f, 32.0f));
    engine::Image* muscleFill = UIKit::Image(*fill, Palette::kGreen);
    muscleFill->ImageType = engine::Image::Type::Filled;
    muscleFill->SetRaycastTarget(false);
    screen->m_MuscleFill = muscleFill;
    RectTransform* icon = UIKit::Rect(muscle->gameObject(), "Icon", Vector2(0.0f, 0.5f), Vector2(20.0f, 0.0f), Vector2(90.0f));
    engine::Image* muscleIcon = UIKit::Image(*icon, Palette::kBlue, "Dumbbell");
    muscleIcon->SetRaycastTarget(false);
    screen->m_MuscleIcon = muscleIcon;

    // The floating growth texts, used in turn.
    screen->StartColor = Palette::kGold;
    // The same gold with an alpha of 0, so a text fades out without changing its hue on the way.
    // Fading to a transparent black would darken it first.
    screen->EndColor = engine::Color(Palette::kGold.x, Palette::kGold.y, Palette::kGold.z, 0.0f);
    screen->LossColor = Palette::kRed;
    for (int k = 0; k < 4; ++k) {
        RectTransform* popup = UIKit::Rect(root, "Popup" + std::to_string(k + 1), kCentre, Vector2(0.0f), Vector2(300.0f, 100.0f));
        // The texts start empty and hidden. The list's length is the number of popups that can be
        // seen at once, four here, before one has to be used again.
        screen->m_PopupTexts.emplace_back(UIKit::Label(*popup, "", 72.0f, engine::TextAnchor::MiddleCenter, Palette::kGold));
        popup->gameObject().SetActive(false);
    }
}

// The coin and amount group of the level completed screen. It returns the CoinHolder on the group,
// which the screen keeps as its way to the display.
CopperleafSDK::CoinHolder* RewardDisplay(GameObject& i_Parent) {
    RectTransform* group = UIKit::Rect(i_Parent, "Reward", kCentre, Vector2(0.0f, 180.0f), Vector2(620.0f, 200.0f));
    RectTransform* plate = UIKit::Stretch(group->gameObject(), "Plate");
    UIKit::Panel(*plate, engine::Color(0.0f, 0.0f, 0.0f, 0.35f), 60.0f)->SetRaycastTarget(false);
    RectTransform* icon = UIKit::Rect(group->gameObject(), "Icon", Vector2(0.0f, 0.5f), Vector2(130.0f, 0.0f), Vector2(150.0f));
    UIKit::Image(*icon, Palette::kWhite, "Coin")->SetRaycastTarget(false);
    // The coin starts at one and a half times its size and eases from there in 0.3 s; OutBack runs
    // a little past the end value before settling.
    auto* pop = icon->gameObject().AddComponent<CopperleafSDK::UIScaler>();
    pop->SetInitialScaleStart = true;
    pop->InitialScale = engine::Vector3(1.5f);
    pop->Duration = 0.3f;
    pop->Ease = platform::Ease::OutBack;
    pop->UpdateFrameIndependant = true;
    // Runs from 200 to 580 inside the 620 wide plate, starting where the coin ends. The text is
    // left-aligned, so a longer amount grows away from the coin.
    RectTransform* amount = UIKit::Rect(group->gameObject(), "Amount", Vector2(0.0f, 0.5f), Vector2(390.0f, 0.0f), Vector2(380.0f, 160.0f));
    UIKit::Label(*amount, "0", 120.0f, engine::TextAnchor::MiddleLeft);
    auto* holder = group->gameObject().AddComponent<CopperleafSDK::CoinHolder>();
    // Takes no arguments, so whatever it looks up must already exist: it comes after the icon, its
    // scaler and the amount text.
    holder->SetRefs();
    return holder;
}

void BuildCompleted(GameObject& i_Registry) {
    auto* screen = AddScreen<Screen_LevelCompleted>(i_Registry, "LevelCompleted");
    GameObject& root = screen->gameObject();
    Backdrop(root);
    Banner(root, "LEVEL\nCOMPLETED!", -420.0f, Palette::kGold);
    screen->m_CoinGroup = RewardDisplay(root);
    // This button spans 510 to 730 above the bottom edge and "No thanks" spans 325 to 475, so 35
    // units separate the two choices. The revive screen uses the same places.
    ExtendedButton* doubleRv = UIKit::ChunkyButton(root, "DoubleRv", kBottom, Vector2(0.0f, 620.0f), Vector2(680.0f, 220.0f),
                                                   Palette::kPurple, Palette::kPurpleBand, "x2", "Play");
    UIKit::NoVideoCaption(*doubleRv);
    screen->m_DoubleRvButton = doubleRv;
    screen->m_NoThanksButton =
        UIKit::TextButton(root, "NoThanks", kBottom, Vector2(0.0f, 400.0f), Vector2(520.0f, 150.0f), "No thanks", 60.0f);
}

// The simplest of the end screens: its one button is the only way on, and the banner's text is
// never handed to the screen.
void BuildFailed(GameObject& i_Registry) {
    auto* screen = AddScreen<Screen_LevelFailed>(i_Registry, "LevelFailed");
    GameObject& root = screen->gameObject();
    Backdrop(root);
    Banner(root, "LEVEL\nFAILED", -420.0f, Palette::kRed);
    screen->m_TapToRestart = UIKit::ChunkyButton(root, "TryAgain", kBottom, Vector2(0.0f, 560.0f), Vector2(680.0f, 220.0f),
                                                 Palette::kGreen, Palette::kGreenBand, "Try again");
}

void BuildRevive(GameObject& i_Registry) {
    auto* screen = AddScreen<Screen_LevelFailedRevive>(i_Registry, "LevelFailedRevive");
    GameObject& root = screen->gameObject();
    Backdrop(root);
    // Unlike the other two banners this one is kept in the screen, which can then change the
    // title. The text set here is the knocked-out one, taken from the screen's own constant.
    screen->m_Title = Banner(root, Screen_LevelFailedRevive::k_KnockedOutTitle, -420.0f, Palette::kRed);
    RectTransform* ask = UIKit::Rect(root, "Question", kCentre, Vector2(0.0f, 160.0f), Vector2(1000.0f, 200.0f));
    UIKit::Label(*ask, "Back in the fight?", 76.0f);
    ExtendedButton* revive = UIKit::ChunkyButton(root, "Revive", kBottom, Vector2(0.0f, 620.0f), Vector2(680.0f, 220.0f),
                                                 Palette::kPurple, Palette::kPurpleBand, "Revive", "Play");
    UIKit::NoVideoCaption(*revive);
    screen->m_ReviveButton = revive;
    screen->m_TapToRestartButton =
        UIKit::TextButton(root, "NoThanks", kBottom, Vector2(0.0f, 400.0f), Vector2(520.0f, 150.0f), "No thanks", 60.0f);
}

// A labelled row with an ON/OFF pill; returns the pill's button and its two faces.
struct ToggleParts {
    // Sits on the clear pill around both faces, so the same button is pressed whichever face is
    // showing.
    engine::Button* Button = nullptr;
    GameObject* On = nullptr;
    GameObject* Off = nullptr;
    // The settings screen puts its toggle component on this object, outside the two faces that get
    // switched.
    GameObject* Row = nullptr;
};

// One look of a switch: a rounded pill with its label, drawn only.
GameObject* SwitchFace(GameObject& i_Parent, const std::string& i_Name, const engine::Color& i_Face,
                       const engine::Color& i_Band, const std::string& i_Label) {
    // The root carries the darker band and the face lies over it.
    RectTransform* root = UIKit::Stretch(i_Parent, i_Name);
    UIKit::Panel(*root, i_Band, 35.0f)->SetRaycastTarget(false);
    RectTransform* face = UIKit::Stretch(root->gameObject(), "Face");
    // The face is 14 shorter than the band and raised by half of that, so their top edges meet and
    // the band shows as a lip 14 high along the bottom. In the 140 high switch the face is 126
    // high.
    face->SetSizeDelta(Vector2(0.0f, -14.0f));
    face->SetAnchoredPosition(Vector2(0.0f, 7.0f));
    UIKit::Panel(*face, i_Face, 35.0f)->SetRaycastTarget(false);
    UIKit::Label(*UIKit::Stretch(face->gameObject(), "Label"), i_Label, 56.0f);
    return &root->gameObject();
}

// Builds the row's looks only. Both faces are left active, one on top of the other; the caller
// must pass On and Off to a component that shows the right one, or OFF would cover ON.
ToggleParts ToggleRow(GameObject& i_Panel, const std::string& i_Name, const std::string& i_Label, float i_Y) {
    RectTransform* row = UIKit::Rect(i_Panel, i_Name, kTop, Vector2(0.0f, i_Y), Vector2(760.0f, 170.0f));
    RectTransform* label = UIKit::Rect(row->gameObject(), "Label", Vector2(0.0f, 0.5f), Vector2(200.0f, 0.0f), Vector2(400.0f, 120.0f));
    UIKit::Label(*label, i_Label, 68.0f, engine::TextAnchor::MiddleLeft);
    RectTransform* pill = UIKit::Rect(row->gameObject(), "Switch", Vector2(1.0f, 0.5f), Vector2(-140.0f, 0.0f), Vector2(260.0f, 140.0f));
    // Gives the button a touch surface of 260 by 140, as the panels of the two faces take no
    // touches.
    UIKit::Image(*pill, Palette::kClear);
    ToggleParts parts;
    parts.Row = &row->gameObject();
    parts.Button = pill->gameObject().AddComponent<ExtendedButton>();
    parts.On = SwitchFace(pill->gameObject(), "On", Palette::kGreen, Palette::kGreenBand, "ON");
    parts.Off = SwitchFace(pill->gameObject(), "Off", engine::Color(0.55f, 0.57f, 0.62f, 1.0f),
                           engine::Color(0.4f, 0.42f, 0.47f, 1.0f), "OFF");
    return parts;
}

// The three rows are 170 high and 170 apart, so they touch without overlapping, and the last one
// ends 705 below the panel's top. The "Done" button begins at 775, so a fourth row would need a
// taller panel or a button moved down.
void BuildSettings(GameObject& i_Registry) {
    auto* screen = AddScreen<Screen_Settings>(i_Registry, "Settings");
    GameObject& root = screen->gameObject();
    Backdrop(root);
    RectTransform* panel = UIKit::Rect(root, "Panel", kCentre, Vector2(0.0f, 60.0f), Vector2(900.0f, 1000.0f));
    UIKit::Panel(*panel, Palette::kPanel, 60.0f);
    RectTransform* title = UIKit::Rect(panel->gameObject(), "Title", kTop, Vector2(0.0f, -110.0f), Vector2(800.0f, 140.0f));
    UIKit::Label(*title, "SETTINGS", 96.0f);

    ToggleParts vibration = ToggleRow(panel->gameObject(), "Vibration", "Vibration", -280.0f);
    auto* haptics = vibration.Row->AddComponent<HapticsToggleButton>();
    haptics->m_HapticsButton = vibration.Button;
    haptics->m_HapticsON = vibration.On;
    haptics->m_HapticsOFF = vibration.Off;

    using CopperleafSDK::StorageManager;
    ToggleParts sound = ToggleRow(panel->gameObject(), "Sound", "Sound", -450.0f);
    auto* soundToggle = sound.Row->AddComponent<PreferenceToggleButton>();
    soundToggle->m_Button = sound.Button;
    soundToggle->m_On = sound.On;
    soundToggle->m_Off = sound.Off;
    // The toggle knows its setting only through this pair of functions. Both must belong to the
    // same setting, or the switch would show one and change another.
    soundToggle->Read = &StorageManager::IsSoundEffectsOn;
    soundToggle->Write = &StorageManager::SetIsSoundEffectsOn;

    ToggleParts music = ToggleRow(panel->gameObject(), "Music", "Music", -620.0f);
    auto* musicToggle = music.Row->AddComponent<PreferenceToggleButton>();
    musicToggle->m_Button = music.Button;
    musicToggle->m_On = music.On;
    musicToggle->m_Off = music.Off;
    musicToggle->Read = &StorageManager::IsMusicOn;
    musicToggle->Write = &StorageManager::SetIsMusicOn;
    // The change also has to reach music that is already playing. Muting keeps the source in
    // place, and the flag is reversed because the setting says "on" where the source says "mute".
    // Without a sound manager or a music source there is nothing to mute and the call does
    // nothing.
    musicToggle->OnChanged = [](bool i_On) {
        const CopperleafSDK::SoundManager* sound = CopperleafSDK::SoundManager::Existing();
        if (engine::AudioSource* source = sound ? sound->MusicSource.Get() : nullptr) source->SetMute(!i_On);
    };

    screen->m_CloseButton = UIKit::ChunkyButton(panel->gameObject(), "Close", kBottom, Vector2(0.0f, 130.0f),
                                                Vector2(520.0f, 190.0f), Palette::kGreen, Palette::kGreenBand, "Done");
}

// Makes the frame of the shop: title, content area and close button. What goes inside is left to
// ShopScreenBuilder.
void BuildShop(GameObject& i_Registry) {
    auto* screen = AddScreen<Screen_Shop>(i_Registry, "Shop");
    GameObject& root = screen->gameObject();
    // The shop has a colour of its own, 92 percent opaque, instead of the shared backdrop.
    UIKit::Image(*UIKit::Stretch(root, "Backdrop"), engine::Color(0.09f, 0.11f, 0.2f, 0.92f));
    RectTransform* title = UIKit::Rect(root, "Title", kTop, Vector2(0.0f, -330.0f), Vector2(900.0f, 160.0f));
    UIKit::Label(*title, "SHOP", 110.0f);
    RectTransform* content = UIKit::Rect(root, "Content", kCentre, Vector2(0.0f, -20.0f), Vector2(1000.0f, 1200.0f));
    screen->m_Content = &content->gameObject();
    screen->m_CloseButton = UIKit::ChunkyButton(root, "Close", kBottom, Vector2(0.0f, 200.0f), Vector2(520.0f, 190.0f),
                                                Palette::kGreen, Palette::kGreenBand, "Back");
    // Comes last because the builder is given nothing but the screen, and m_Content must be set
    // for it to find the area to fill.
    ShopScreenBuilder::Build(*screen);
}

// A test ad card in the look the network's test ads have: a white card with a "Test Ad" badge and
// a line saying what it is. Nothing on it takes a touch.
void TestAdCard(RectTransform& i_Card, const std::string& i_Line, float i_FontSize) {
    UIKit::Image(i_Card, engine::Color(0.98f, 0.98f, 0.98f, 1.0f))->SetRaycastTarget(false);
    // Anchor and pivot are both the top left corner, so the badge stays tucked into it at any
    // size. That size follows the font: 34 gives 142.8 by 51, and 52 gives 218.4 by 78.
    RectTransform* badge = UIKit::Rect(i_Card.gameObject(), "Badge", Vector2(0.0f, 1.0f), Vector2(0.0f), Vector2(0.0f));
    badge->SetPivot(Vector2(0.0f, 1.0f));
    badge->SetSizeDelta(Vector2(i_FontSize * 4.2f, i_FontSize * 1.5f));
    UIKit::Image(*badge, engine::Color(0.16f, 0.55f, 0.25f, 1.0f))->SetRaycastTarget(false);
    engine::Text* badgeText = UIKit::Label(*badge, "Test Ad", i_FontSize * 0.8f);
    badgeText->SetRaycastTarget(false);
    badgeText->OutlineWidth = 0.0f;
    RectTransform* line = UIKit::Stretch(i_Card.gameObject(), "Line");
    // On a low card the line may use the full height; on a tall one it keeps to the lower three
    // quarters, clear of the badge. With 40 as the limit, the banner's 34 takes the first case and
    // the rectangle's 52 the second. The size delta below leaves 20 free at either side.
    line->SetAnchors(Vector2(0.0f), Vector2(1.0f, i_FontSize < 40.0f ? 1.0f : 0.75f));
    line->SetSizeDelta(Vector2(-40.0f, 0.0f));
    engine::Text* text =
        UIKit::Label(*line, i_Line, i_FontSize, engine::TextAnchor::MiddleCenter, engine::Color(0.2f, 0.2f, 0.25f, 1.0f));
    text->SetRaycastTarget(false);
    text->OutlineWidth = 0.0f;  // dark print on the white card
}

// Sets up both ad views on one component, each with its unit id, outer rectangle and card. The two
// outer rectangles start hidden, so neither shows merely because the canvas is activated.
void BuildAdViews(GameObject& i_Root) {
    auto* views = i_Root.AddComponent<TestAdViews>();
    // The settings may be absent; the ids then keep their default values and the views are built
    // all the same.
    if (const CopperleafSDK::GameSettings* settings = CopperleafSDK::GameSettings::Instance()) {
        views->m_Banner.m_AdUnitId = settings->AdSettings.BannerAdUnitId;
        views->m_MRec.m_AdUnitId = settings->AdSettings.MRecAdUnitId;
    }
    RectTransform* banner = UIKit::Stretch(i_Root, "Banner");
    banner->gameObject().SetActive(false);
    views->m_Banner.m_Rect = banner;
    views->m_Banner.m_Background = UIKit::Image(*banner, engine::Color(0.0f));
    views->m_Banner.m_Background->SetRaycastTarget(false);
    // The banner's card keeps a fixed size in the middle of its background, which can be wider.
    // The card of the medium rectangle fills its whole area instead.
    RectTransform* bannerCard = UIKit::Rect(banner->gameObject(), "Card", Vector2(0.5f), Vector2(0.0f), TestAdViews::k_BannerSize);
    views->m_Banner.m_Card = bannerCard;
    TestAdCard(*bannerCard, "This is a test banner ad.", 34.0f);

    RectTransform* mrec = UIKit::Stretch(i_Root, "MRec");
    mrec->gameObject().SetActive(false);
    views->m_MRec.m_Rect = mrec;
    RectTransform* mrecCard = UIKit::Stretch(mrec->gameObject(), "Card");
    views->m_MRec.m_Card = mrecCard;
    TestAdCard(*mrecCard, "This is a test\nmedium rectangle ad.", 52.0f);
}

}  // namespace

// Call this once per scene and then Activate(): until that call the five canvases stay inactive.
// The event system is the exception, as it is created active and is not among the roots.
GameUI GameUI::Build(engine::Scene& i_Scene) {
    GameUI ui;
    i_Scene.CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();

    engine::Canvas* adViews = UIKit::MakeCanvas(i_Scene, "TestAdViews", k_AdViewsOrder);
    adViews->gameObject().SetActive(false);
    BuildAdViews(adViews->gameObject());
    // The index decides the order of activation, not that of building: this canvas is made first
    // but switched on last.
    ui.m_Roots[4] = &adViews->gameObject();

    engine::Canvas* screens = UIKit::MakeCanvas(i_Scene, "Screens", k_ScreensOrder);
    GameObject& registry = screens->gameObject();
    // Comes before the first screen is added, so that nothing built below becomes active during
    // the build.
    registry.SetActive(false);
    BuildWelcome(registry);
    BuildInGame(registry);
    BuildCompleted(registry);
    BuildFailed(registry);
    BuildRevive(registry);
    BuildSettings(registry);
    BuildShop(registry);
    // Added when the seven screens are already children of the registry, so they are all there for
    // it to find.
    ui.Screens = registry.AddComponent<CopperleafSDK::MenuScreensRefs>();
    ui.m_Roots[0] = &registry;

    engine::Canvas* hud = UIKit::MakeCanvas(i_Scene, "HUD", k_HUDOrder);
    hud->gameObject().SetActive(false);
    RectTransform* title = UIKit::Rect(hud->gameObject(), "LevelTitle", kTop, Vector2(-40.0f, -150.0f), Vector2(560.0f, 150.0f));
    ui.LevelText = UIKit::Label(*title, "Level 1", 96.0f);
    ui.LevelText->WordWrap = false;
    RectTransform* money = UIKit::Rect(hud->gameObject(), "Money", Vector2(1.0f, 1.0f), Vector2(-HudTopBar::k_Margin, -150.0f),
                                       Vector2(HudTopBar::k_PillMinWidth, 110.0f));
    // With the pivot on the right edge the pill keeps its distance from the side of the screen and
    // grows to the left as the amount gets longer.
    money->SetPivot(Vector2(1.0f, 0.5f));
    UIKit::Panel(*UIKit::Stretch(money->gameObject(), "Plate"), engine::Color(0.0f, 0.0f, 0.0f, 0.3f), 60.0f)
        ->SetRaycastTarget(false);
    RectTransform* coin = UIKit::Rect(money->gameObject(), "Icon", Vector2(0.0f, 0.5f), Vector2(55.0f, 0.0f), Vector2(96.0f));
    UIKit::Image(*coin, Palette::kWhite, "Coin")->SetRaycastTarget(false);
    auto* pop = coin->gameObject().AddComponent<CopperleafSDK::UIScaler>();
    pop->SetInitialScaleStart = true;
    pop->InitialScale = engine::Vector3(1.35f);
    pop->Duration = 0.15f;
    pop->Ease = platform::Ease::OutQuad;
    pop->UpdateFrameIndependant = true;
    // Between the coin and the pill's right end, however wide the pill grows.
    RectTransform* amount = UIKit::Stretch(money->gameObject(), "Amount");
    // The rectangle is stretched over the pill, so a negative size takes away both margins and
    // half their difference moves it into place. With margins of 100 and 20 in a pill 300 wide, it
    // would be 180 wide and shifted by 40, running from 100 to 280.
    amount->SetSizeDelta(Vector2(-(HudTopBar::k_AmountLeft + HudTopBar::k_AmountRight), 0.0f));
    amount->SetAnchoredPosition(Vector2((HudTopBar::k_AmountLeft - HudTopBar::k_AmountRight) * 0.5f, 0.0f));
    engine::Text* amountText = UIKit::Label(*amount, "0", 72.0f, engine::TextAnchor::MiddleLeft);
    amountText->WordWrap = false;
    ui.MoneyCounter = money->gameObject().AddComponent<CopperleafSDK::MoneyUpdater>();
    // Needs the icon, its scaler and the amount text to be in place, as with the reward display.
    ui.MoneyCounter->SetRefs();
    auto* topBar = hud->gameObject().AddComponent<HudTopBar>();
    topBar->m_Title = title;
    topBar->m_TitleText = ui.LevelText;
    topBar->m_Pill = money;
    topBar->m_Amount = amountText;
    // Both font sizes are read back from the labels, so a change to the 96 or 72 above reaches the
    // top bar without a second edit.
    topBar->TitleFontSize = ui.LevelText->FontSize;
    topBar->AmountFontSize = amountText->FontSize;
    RectTransform* unsaved = UIKit::Rect(hud->gameObject(), "SaveWarning", kTop, Vector2(0.0f, -400.0f), Vector2(1000.0f, 80.0f));
    // The visible part is a child of its own. The SaveWarning component sits on the parent, which
    // stays active, so it can show the notice again after hiding it; on the notice itself it would
    // be switched off along with it.
    RectTransform* notice = UIKit::Stretch(unsaved->gameObject(), "Notice");
    UIKit::Panel(*notice, engine::Color(0.75f, 0.1f, 0.1f, 0.85f), 30.0f)->SetRaycastTarget(false);
    UIKit::Label(*UIKit::Stretch(notice->gameObject(), "Text"), CopperleafSDK::SaveWarning::k_Text, 48.0f);
    notice->gameObject().SetActive(false);
    unsaved->gameObject().AddComponent<CopperleafSDK::SaveWarning>()->m_Notice = &notice->gameObject();
    ui.m_Roots[1] = &hud->gameObject();

    engine::Canvas* rate = UIKit::MakeCanvas(i_Scene, "RatePrompt", k_RatePromptOrder);
    rate->gameObject().SetActive(false);
    // Hidden separately from its canvas: Activate() switches on the canvas, while the prompt waits
    // for someone to activate RateUsPanel.
    RectTransform* prompt = UIKit::Stretch(rate->gameObject(), "RateUs");
    prompt->gameObject().SetActive(false);
    Backdrop(prompt->gameObject());
    RectTransform* panel = UIKit::Rect(prompt->gameObject(), "Panel", kCentre, Vector2(0.0f, 0.0f), Vector2(900.0f, 1000.0f));
    UIKit::Panel(*panel, Palette::kPanel, 60.0f);
    RectTransform* question = UIKit::Rect(panel->gameObject(), "Question", kTop, Vector2(0.0f, -200.0f), Vector2(800.0f, 260.0f));
    UIKit::Label(*question, "Enjoying the fights?\nRate us in the store!", 68.0f);
    // From the bottom of the panel the three answers span 405 to 595, 205 to 375 and 45 to 175,
    // which leaves 30 between neighbours.
    ui.RateItButton = UIKit::ChunkyButton(panel->gameObject(), "RateIt", kBottom, Vector2(0.0f, 500.0f), Vector2(600.0f, 190.0f),
                                          Palette::kGreen, Palette::kGreenBand, "Rate it");
    ui.LaterButton = UIKit::ChunkyButton(panel->gameObject(), "Later", kBottom, Vector2(0.0f, 290.0f), Vector2(600.0f, 170.0f),
                                         Palette::kBlue, Palette::kBlueBand, "Later");
    ui.NeverButton =
        UIKit::TextButton(panel->gameObject(), "Never", kBottom, Vector2(0.0f, 110.0f), Vector2(500.0f, 130.0f), "Never", 56.0f);
    ui.RateUsPanel = &prompt->gameObject();
    ui.m_Roots[2] = &rate->gameObject();

    engine::Canvas* ad = UIKit::MakeCanvas(i_Scene, "TestAd", k_TestAdOrder);
    ad->gameObject().SetActive(false);
    // The overlay sits on the canvas and not on the "Ad" object it is given as m_Root, so hiding
    // the ad does not switch off the component that has to show it.
    auto* overlay = ad->gameObject().AddComponent<TestAdOverlay>();
    RectTransform* adRoot = UIKit::Stretch(ad->gameObject(), "Ad");
    adRoot->gameObject().SetActive(false);
    // Fully opaque and still a raycast target, so a tap beside the card lands here.
    UIKit::Image(*adRoot, engine::Color(0.05f, 0.05f, 0.08f, 1.0f));
    RectTransform* card = UIKit::Rect(adRoot->gameObject(), "ClickThrough", kCentre, Vector2(0.0f, 0.0f), Vector2(900.0f, 900.0f));
    UIKit::Panel(*card, Palette::kPurple, 80.0f);
    // The whole card acts as the link. The close button hangs on the ad's root and not on the
    // card, so closing is not also a click on the ad.
    overlay->m_ClickThrough = card->gameObject().AddComponent<engine::Button>();
    RectTransform* adTitle = UIKit::Rect(card->gameObject(), "Title", kTop, Vector2(0.0f, -200.0f), Vector2(820.0f, 160.0f));
    overlay->m_Title = UIKit::Label(*adTitle, "TEST AD", 100.0f);
    RectTransform* play = UIKit::Rect(card->gameObject(), "Play", kCentre, Vector2(0.0f, -40.0f), Vector2(260.0f));
    UIKit::Image(*play, Palette::kWhite, "Play")->SetRaycastTarget(false);
    RectTransform* learn = UIKit::Rect(card->gameObject(), "LearnMore", kBottom, Vector2(0.0f, 120.0f), Vector2(820.0f, 110.0f));
    UIKit::Label(*learn, "Tap to learn more", 56.0f);
    // Moved 80 to the left to keep clear of the close button. On the 1080 wide reference screen it
    // runs from 60 to 860, and the button begins at 885.
    RectTransform* countdown = UIKit::Rect(adRoot->gameObject(), "Countdown", kTop, Vector2(-80.0f, -140.0f), Vector2(800.0f, 110.0f));
    overlay->m_Countdown = UIKit::Label(*countdown, "", 60.0f);
    ExtendedButton* close = UIKit::RoundButton(adRoot->gameObject(), "Close", Vector2(1.0f, 1.0f), Vector2(-120.0f, -140.0f),
                                               150.0f, engine::Color(0.3f, 0.3f, 0.35f, 1.0f), engine::Color(0.2f, 0.2f, 0.24f, 1.0f),
                                               nullptr);
    RectTransform* cross = UIKit::Stretch(close->gameObject(), "Label");
    // As with the action button, the text is listed first and the colours are captured afterwards.
    close->m_TextsTMP.emplace_back(UIKit::Label(*cross, "X", 80.0f));
    close->CaptureColors();
    overlay->m_CloseButton = close;
    overlay->m_Root = &adRoot->gameObject();
    ui.m_Roots[3] = &ad->gameObject();
    return ui;
}

// Switches the roots on by index: screens, HUD, rate prompt, test ad, ad views. Empty slots are
// skipped. Only the roots are touched, so a screen, prompt or ad that was hidden on its own stays
// hidden.
void GameUI::Activate() {
    for (GameObject* root : m_Roots) {
        if (root) root->SetActive(true);
    }
}
