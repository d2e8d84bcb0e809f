/*
 * Builds a canvas of touch controls and two texts in code, then keeps them in step with the game's
 * state. Awake creates the canvas and runs the two Build methods, which assemble their parts from
 * the small Add helpers and leave the joystick and the button in the Ref members. Update polls
 * GameManager each frame, switches the action button on or off, and rewrites the texts only when
 * the state differs from m_ShownState. BuildJoystick has to run before Awake hands m_Joystick to
 * the input manager.
 */
#include "game/ui/StopGapControls.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAtlas.h"
#include "framework/core/GameConfig.h"
#include "framework/flow/eGameState.h"
#include "framework/input/InputManager.h"
#include "framework/storage/StorageManager.h"
#include "game/input/Joystick_Highlights.h"
#include "game/level/GameManager.h"
#include "game/ui/StopGapActionButton.h"
#include "platform/joystick/Joystick.h"
#include "platform/joystick/OnScreenJoystick.h"

#include <cmath>

using engine::Color;
using engine::Vector2;

namespace {
// Canvas units on the 1080x1920 reference: the joystick rests where the joystick's own defaults
// put it on such a screen (centre 540, 360; radius 160), so scripted presses land the same.
constexpr float k_JoystickRestHeight = 360.0f;
// Twice the radius of 160 given above.
constexpr float k_JoystickDiameter = 320.0f;
constexpr float k_ActionButtonSize = 230.0f;
const Color k_ActionButtonColor{0.9215686f, 0.3411765f, 0.3411765f, 1.0f};  // #EB5757
const Color k_HandleColor{0.1843137f, 0.5019608f, 0.9294118f, 1.0f};       // the player's blue, #2F80ED
}  // namespace

// AddImage and AddText both start here, so whatever they create already has a rect to lay out.
engine::RectTransform* StopGapControls::AddRect(const std::string& i_Name, engine::GameObject& i_Parent) {
    engine::GameObject* object = scene().CreateGameObject(i_Name, &i_Parent.transform());
    return object->AddComponent<engine::RectTransform>();
}

// A null i_Sprite leaves the image without a sprite, as the joystick's touch area uses it.
engine::Image* StopGapControls::AddImage(const std::string& i_Name, engine::GameObject& i_Parent, const char* i_Sprite) {
    auto* image = AddRect(i_Name, i_Parent)->gameObject().AddComponent<engine::Image>();
    // Headless nothing is drawn: the atlas need not be painted for it.
    if (i_Sprite && !engine::Application::IsHeadless()) image->SetSprite(engine::UIAtlas::Main().FindSprite(i_Sprite));
    // Off unless the caller turns it on again, so that decoration such as the handle or the ring
    // does not take the finger from the area or button it lies on.
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* StopGapControls::AddText(const std::string& i_Name, engine::GameObject& i_Parent, float i_Size) {
    auto* text = AddRect(i_Name, i_Parent)->gameObject().AddComponent<engine::Text>();
    text->FontSize = i_Size;
    text->OutlineWidth = 0.08f;
    return text;
}

void StopGapControls::Awake() {
    engine::GameObject& canvasObject = *scene().CreateGameObject("StopGapCanvas", &transform());
    auto* canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas->SortingOrder = k_SortingOrder;
    BuildJoystick(canvasObject);
    // The button's place lies inside the joystick's touch area, which spans the lower half of the
    // canvas; the button is created after it.
    BuildActionButton(canvasObject);

    m_Title = AddText("LevelTitle", canvasObject, 120.0f);
    auto* title = m_Title->rectTransform();
    // Anchors are fractions of the canvas and the size delta adds nothing, so on 1080x1920 the
    // title gets about 994 by 192 units (0.92 * 1080 by 0.10 * 1920).
    title->SetAnchors({0.04f, 0.82f}, {0.96f, 0.92f});
    title->SetSizeDelta({0, 0});
    // Handed over at once, so that input arriving in the first frame already finds it.
    if (auto* input = CopperleafSDK::InputManager::Instance()) input->SetJoystick(m_Joystick.Get());

    m_Hint = AddText("Hint", canvasObject, 72.0f);
    auto* hint = m_Hint->rectTransform();
    hint->SetAnchors({0.04f, 0.62f}, {0.96f, 0.70f});
    hint->SetSizeDelta({0, 0});
}

void StopGapControls::BuildJoystick(engine::GameObject& i_Canvas) {
    engine::Image* area = AddImage("JoystickArea", i_Canvas, nullptr);
    area->SetColor(Color(0.0f));  // invisible, but it takes the finger
    area->SetRaycastTarget(true);
    engine::RectTransform* areaRect = area->rectTransform();
    areaRect->SetAnchors({0, 0}, {1, 0.5f});
    areaRect->SetSizeDelta({0, 0});
    areaRect->SetAnchoredPosition({0, 0});
    engine::GameObject& areaObject = area->gameObject();

    auto* joystick = areaObject.AddComponent<platform::Joystick>();
    const CopperleafSDK::GameConfig* config = CopperleafSDK::GameConfig::Instance();
    // The "or" binds tighter than the "?", so a missing config gives the fixed joystick, as does a
    // config that asks for it.
    joystick->Type = !config || config->Input.FixedJoystick ? platform::JoystickType::Fixed : platform::JoystickType::Dynamic;
    m_Joystick = joystick;

    // A rect with nothing drawn on it that only marks the resting place. Anchored at the middle of
    // the area's bottom edge, it lands at x = 0.5 * 1080 = 540 and y = 360 on the reference
    // screen.
    engine::RectTransform* rest = AddRect("JoystickRest", areaObject);
    rest->SetAnchors({0.5f, 0}, {0.5f, 0});
    rest->SetSizeDelta(Vector2(k_JoystickDiameter));
    rest->SetAnchoredPosition({0, k_JoystickRestHeight});

    auto* view = areaObject.AddComponent<platform::OnScreenJoystick>();
    view->m_Joystick = joystick;
    view->m_Rest = rest;
    engine::Image* base = AddImage("JoystickBase", areaObject, "JoystickBase");
    view->m_Base = base;
    engine::Image* deadZone = AddImage("JoystickDeadZone", areaObject, "Ring");
    deadZone->SetColor(Color(1, 1, 1, 0.6f));
    view->m_DeadZone = deadZone;

    engine::Image* handle = AddImage("JoystickHandle", areaObject, "JoystickHandle");
    handle->SetColor(k_HandleColor);
    view->m_Handle = handle;

    // Four marks on the handle, toward up-right, down-right, down-left and up-left.
    auto* highlights = areaObject.AddComponent<Joystick_Highlights>();
    highlights->m_Joystick = joystick;
    // Degrees counter-clockwise from straight up, so -45 is up-right and 135 is down-left.
    const float turns[4] = {-45.0f, -135.0f, 135.0f, 45.0f};
    for (int i = 0; i < 4; ++i) {
        // Children of the handle, so the marks travel with it.
        engine::Image* mark = AddImage("JoystickHighlight" + std::to_string(i), handle->gameObject(), "JoystickArrow");
        // Adding 90 turns an angle measured from "up" into one measured from the x axis, as cos
        // and sin need. For -45 that gives 45 degrees, and the mark sits at 0.5 + 0.3 * 0.707,
        // about (0.71, 0.71) of the handle.
        const float radians = (90.0f + turns[i]) * engine::kDeg2Rad;
        const Vector2 at = Vector2(0.5f) + Vector2(std::cos(radians), std::sin(radians)) * 0.3f;
        engine::RectTransform* rect = mark->rectTransform();
        rect->SetAnchors(at, at);
        rect->SetSizeDelta(Vector2(40.0f));
        rect->SetAnchoredPosition({0, 0});
        rect->transform().SetLocalEulerAngles({0, 0, turns[i]});
        mark->SetColor(Joystick_Highlights::AlphaLerp(0.0f));
        // The list keeps the order of turns: index 0 is up-right, 1 down-right, 2 down-left and 3
        // up-left.
        highlights->m_DirectionHighlights.emplace_back(mark);
    }
    // Comes last, when the joystick, rest, base, dead zone and handle have all been assigned to
    // the view.
    view->Refresh();
}

void StopGapControls::BuildActionButton(engine::GameObject& i_Canvas) {
    engine::Image* face = AddImage("ActionButton", i_Canvas, "Circle");
    face->SetColor(k_ActionButtonColor);
    face->SetRaycastTarget(true);
    engine::RectTransform* rect = face->rectTransform();
    rect->SetAnchors({1, 0}, {1, 0});
    rect->SetSizeDelta(Vector2(k_ActionButtonSize));
    // Counted from the bottom right corner: on a 1080 wide canvas x is 1080 - 190 = 890.
    rect->SetAnchoredPosition({-190, 330});
    m_ActionButton = face->gameObject().AddComponent<StopGapActionButton>();

    engine::Image* ring = AddImage("Ring", face->gameObject(), "Ring");
    ring->SetColor(Color(1, 1, 1, 0.85f));
    ring->rectTransform()->StretchToParent();
    // On stretched anchors a negative delta shrinks the rect: the ring measures 230 - 24 = 206
    // units across.
    ring->rectTransform()->SetSizeDelta({-24, -24});
    engine::Text* label = AddText("Label", face->gameObject(), 52.0f);
    label->SetText("PUNCH");
    label->rectTransform()->StretchToParent();
}

void StopGapControls::Update() {
    using CopperleafSDK::eGameState;
    // Without a manager the state falls back to Idle, so the level title and "Tap to play" appear
    // and the action button stays hidden.
    const GameManager* flow = GameManager::IsInstanceNull() ? nullptr : GameManager::Instance();
    const eGameState state = flow ? flow->GameState() : eGameState::Idle;
    const CopperleafSDK::GameConfig* config = CopperleafSDK::GameConfig::Instance();
    // A missing config counts as the action-button mode.
    const bool actionMode = !config || config->Input.InputType == CopperleafSDK::eInputMode::ActionButton;
    if (StopGapActionButton* button = m_ActionButton.Get()) {
        const bool shown = actionMode && state == eGameState::Playing;
        // Compared first, so SetActive is called on a change and not every frame.
        if (button->gameObject().ActiveSelf() != shown) button->gameObject().SetActive(shown);
    }

    engine::Text* title = m_Title.Get();
    engine::Text* hint = m_Hint.Get();
    // Returning here leaves m_ShownState untouched, so the texts are not taken as up to date.
    if (!title || !hint) return;
    // Stands before the unchanged-state return below, since the pulse has to move on every idle
    // frame.
    if (state == eGameState::Idle) {
        // A slow pulse, so the screen shows that it waits.
        const float pulse = 0.75f + 0.25f * std::sin(engine::Time::UnscaledTime() * 4.0f);
        // The alpha swings between 0.5 and 1.0, once in about 1.57 seconds (2 pi / 4).
        hint->SetColor(Color(1, 1, 1, pulse));
    }
    // The stored level changes only with the state, and reading it is a trip to the store.
    if (state == m_ShownState) return;
    // It starts as IsReloading, so the first frame in any other state fills in the texts.
    m_ShownState = state;
    const int level = CopperleafSDK::StorageManager::CurrentLevel();
    // The stored index counts from zero: 0 is shown as "Level 1".
    const std::string levelTitle = "Level " + std::to_string(level + 1);
    switch (state) {
        case eGameState::Idle:
            title->SetText(levelTitle);
            hint->SetText("Tap to play");
            break;
        case eGameState::Completed:
            title->SetText("Level completed");
            hint->SetText("");
            break;
        case eGameState::GamePreOver:
        case eGameState::GameOver:
            title->SetText(levelTitle);
            hint->SetText("Try again");
            // Undoes the idle pulse, which may have left the hint at half alpha.
            hint->SetColor(Color(1, 1, 1, 1));
            break;
        // Playing ends up here too: both texts are blank during a level.
        default:
            title->SetText("");
            hint->SetText("");
            break;
    }
}
