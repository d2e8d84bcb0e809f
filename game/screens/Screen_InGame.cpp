/*
 * Runs the in-game overlay: the action button, the muscle and charge indicators and the texts that
 * pop up over the world. A press goes from the button to the InputManager, which answers through
 * two callbacks that play the button's effect. OnEnable attaches these links and OnDisable takes
 * them off again, so the two must stay mirror images. Indicators and popups are animated by tweens
 * tied to the graphic they change, which is how an older tween is found and stopped.
 */
#include "game/screens/Screen_InGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/GameConfig.h"
#include "framework/input/InputManager.h"
#include "framework/services/HapticManager.h"
#include "framework/ui/ExtendedButton.h"
#include "framework/ui/HUDManager.h"
#include "platform/joystick/Joystick.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

using CopperleafSDK::ExtendedButton;
using CopperleafSDK::InputManager;

// Read afresh on each call. OnEnable and OnDisable both depend on it, so the mode has to stay the
// same while the screen is enabled, or the handlers are not removed as they were added.
bool Screen_InGame::IsActionButtonMode() {
    return CopperleafSDK::GameConfig::OrDefaults().Input.InputType == CopperleafSDK::eInputMode::ActionButton;
}

void Screen_InGame::OnEnable() {
    if (CopperleafSDK::HUDManager* hud = CopperleafSDK::HUDManager::Instance()) hud->Joystick = Joystick;
    if (ExtendedButton* button = m_ActionButton.Get()) {
        if (!IsActionButtonMode()) {
            // In other modes the whole button object is switched off and no handlers are attached.
            button->gameObject().SetActive(false);
        } else {
            button->onDown.Add(this, &Screen_InGame::ActionButtonDown);
            button->onUp.Add(this, &Screen_InGame::ActionButtonUp);
        }
    }
    if (InputManager* input = InputManager::Instance()) {
        // These lambdas hold a bare pointer to this screen, so they are valid only until OnDisable
        // empties them.
        input->ActionButtonDownFX = [this] { ActionButtonDownFX(); };
        input->ActionButtonUpFX = [this] { ActionButtonUpFX(); };
    }
    // Each showing starts from zero: the fill tweens down from where it was left, and the charge
    // steps go to the empty colour at once.
    UpdateMuscleIndicator(0.0f);
    UpdateChargeIndicator(0.0f);
}

void Screen_InGame::OnDisable() {
    if (ExtendedButton* button = m_ActionButton.Get(); button && IsActionButtonMode()) {
        button->onDown.Remove(this, &Screen_InGame::ActionButtonDown);
        button->onUp.Remove(this, &Screen_InGame::ActionButtonUp);
    }
    if (InputManager* input = InputManager::Existing()) {
        input->ActionButtonDownFX = {};
        input->ActionButtonUpFX = {};
    }
}

void Screen_InGame::ActionButtonDown() {
    // Only passes the press on; the button's look changes when the manager calls
    // ActionButtonDownFX, so the effect follows the input and not the raw press.
    if (InputManager* input = InputManager::Instance()) input->ActionButtonDown();
}

void Screen_InGame::ActionButtonUp() {
    if (InputManager* input = InputManager::Instance()) input->ActionButtonUp();
}

void Screen_InGame::ActionButtonDownFX() {
    if (ExtendedButton* button = m_ActionButton.Get()) button->OnPointerDownEffect();
}

void Screen_InGame::ActionButtonUpFX() {
    if (ExtendedButton* button = m_ActionButton.Get()) button->OnPointerUpEffect();
}

void Screen_InGame::UpdateMuscleIndicator(float i_Value) {
    platform::TweenManager& tweens = platform::TweenManager::Of(scene());
    if (engine::Image* fill = m_MuscleFill.Get()) {
        // A tween still running from the last update would write the fill as well and fight the
        // new one. The new one starts from the fill as it stands, so quick updates do not jump.
        tweens.KillTweensOf(*fill);
        tweens.To([fill] { return fill->FillAmount(); }, [fill](float v) { fill->SetFillAmount(v); }, i_Value, 0.2f)
            .SetEase(platform::Ease::OutQuad)
            .SetTarget(*fill);
    }
    if (engine::Image* icon = m_MuscleIcon.Get()) {
        // A punch cut short leaves the icon at an in-between size. Back at 1 first, repeated
        // punches do not add up.
        icon->transform().SetLocalScale(engine::Vector3(1.0f));
        platform::KillTweensOf(icon->transform());
        platform::PunchScale(icon->transform(), engine::Vector3(0.2f), 0.2f, 1, 0.0f);
    }
}

void Screen_InGame::UpdateChargeIndicator(float i_Charge) {
    if (engine::Image* fill = m_ChargeFill.Get()) fill->SetFillAmount(i_Charge);
    const int steps = static_cast<int>(m_ChargeSprites.size());
    for (int k = 1; k <= steps; ++k) {
        engine::Image* step = m_ChargeSprites[static_cast<std::size_t>(k - 1)].Get();
        if (!step) continue;
        // Step k lights once the charge reaches k / steps. With four steps and a charge of 0.6,
        // the steps at 0.25 and 0.5 are lit and those at 0.75 and 1 are cleared. An empty list
        // skips the loop, so there is no division by zero.
        if (static_cast<float>(k) / static_cast<float>(steps) <= i_Charge) {
            // The colour doubles as the record of what is lit, so the filled colour must differ
            // from the empty one. The check also keeps the haptic to the moment a step lights up.
            if (step->GetColor() != m_EmptyColor) continue;  // lit already, or on its way
            platform::TweenManager::Of(scene())
                .To([step] { return step->GetColor(); }, [step](const engine::Vector4& c) { step->SetColor(c); },
                    m_FilledColor, 0.2f)
                .SetEase(platform::Ease::InOutBounce)
                .SetTarget(*step);
            if (CopperleafSDK::HapticManager* haptics = CopperleafSDK::HapticManager::Instance()) {
                haptics->Haptic(platform::HapticTypes::Selection);
            }
        } else {
            // Stopped before the colour is set, or a tween still lighting the step would paint it
            // filled again.
            platform::TweenManager::Of(scene()).KillTweensOf(*step);
            step->SetColor(m_EmptyColor);
        }
    }
}

void Screen_InGame::PopupText(const engine::Vector3& i_Position, const std::string& i_Text) {
    PopupText(i_Position, i_Text, StartColor, EndColor);
}

void Screen_InGame::PopupLossText(const engine::Vector3& i_Position, const std::string& i_Text) {
    // The end colour keeps the same red, green and blue with an alpha of 0, so the text fades
    // without changing hue.
    PopupText(i_Position, i_Text, LossColor, engine::Color(LossColor.x, LossColor.y, LossColor.z, 0.0f));
}

// The rise is 7.5% of the screen's height on every screen. Counted in pixels but moved in canvas
// units, as the anchored position is, it would rise twice as far on a phone of twice the pixel
// density, so the pixels are turned into the canvas's units.
float Screen_InGame::PopupRise(const engine::Text& i_Label) {
    const engine::Canvas* canvas = i_Label.canvas();
    // A missing canvas or a scale of zero counts as 1, which avoids dividing by zero. A height of
    // 1920 at scale 1 and one of 3840 at scale 2 both give 144 units.
    const float scale = canvas && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    return 0.075f * static_cast<float>(engine::Screen::Height()) / scale;
}

void Screen_InGame::PopupText(const engine::Vector3& i_Position, const std::string& i_Text,
                              const engine::Color& i_Start, const engine::Color& i_End) {
    // Also guards the index and the remainder below, which need at least one label.
    if (m_PopupTexts.empty()) return;
    engine::RectTransform* area = m_Rect.Get();
    const engine::Camera* camera = engine::Camera::Main(scene());
    engine::Text* label = m_PopupTexts[static_cast<std::size_t>(m_CurrentIndex)].Get();
    // The labels are reused in turn: with three of them the order is 0, 1, 2, 0. The index moves
    // on before the checks, so a missing label costs one popup and does not block the rest.
    m_CurrentIndex = (m_CurrentIndex + 1) % static_cast<int>(m_PopupTexts.size());
    if (!label || !area || !camera) return;
    engine::RectTransform* rect = label->rectTransform();
    if (!rect) return;
    // The world point becomes screen pixels and then units of the area, which the label's position
    // is counted in. This is done once, so the popup does not follow a moving camera.
    const engine::Vector3 screen = camera->WorldToScreenPoint(i_Position);
    const engine::Vector2 local = area->WorldToLocal(engine::Vector2(screen.x, screen.y));
    label->SetText(i_Text);
    rect->SetAnchoredPosition(local);
    label->gameObject().SetActive(true);
    label->SetColor(i_Start);
    const float rise = PopupRise(*label);
    platform::TweenManager& tweens = platform::TweenManager::Of(scene());
    platform::Tween up = tweens.To([rect] { return rect->AnchoredPosition(); },
                                   [rect](const engine::Vector2& v) { rect->SetAnchoredPosition(v); },
                                   local + engine::Vector2(0.0f, rise), 0.5f);
    up.SetEase(platform::Ease::OutQuad).SetTarget(*rect);
    platform::Tween fade = tweens.To([label] { return label->GetColor(); },
                                     [label](const engine::Vector4& c) { label->SetColor(c); }, i_End, 0.5f);
    fade.SetEase(platform::Ease::OutQuad).SetTarget(*label);
    // The two run one after the other: half a second of rising in the start colour, then half a
    // second towards the end colour. Nothing deactivates the label afterwards, so it disappears
    // only if the end colour is fully transparent.
    tweens.CreateSequence().Append(up).Append(fade);
}
