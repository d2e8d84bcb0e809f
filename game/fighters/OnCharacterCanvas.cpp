/*
 * Keeps a label's text, colours and visibility as plain state and brings it to the screen once per
 * frame. The setters work before any UI exists, since LateUpdate has PlaceLabel build the widgets
 * on first use and then copy the state into them. The labels share one canvas, found by name in
 * the scene, while each component hides and destroys its own label object.
 */
#include "game/fighters/OnCharacterCanvas.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAtlas.h"
#include "framework/util/Utils.h"

#include <algorithm>

namespace {
// Canvas units on the 1080x1920 reference: small enough not to hide the fight.
constexpr float k_CircleSize = 84.0f;
constexpr float k_ArrowSize = 34.0f;
constexpr float k_TextSize = 42.0f;
}  // namespace

void OnCharacterCanvas::UpdateColor(const engine::Color& i_Color) {
    m_CircleImage = i_Color;
    m_ArrowImage = i_Color;
}

void OnCharacterCanvas::UpdateText(const std::string& i_Text) { m_Text = i_Text; }

// Hiding acts at once; showing waits for the next PlaceLabel, which also puts the label in its
// current place.
void OnCharacterCanvas::SetShown(bool i_Shown) {
    m_Shown = i_Shown;
    if (engine::GameObject* label = m_Label.Get(); label && !i_Shown) label->SetActive(false);
}

void OnCharacterCanvas::LateUpdate() {
    // Only a window shows which way the label faces.
    if (engine::Application::IsHeadless()) return;
    // The main camera stands in for the game camera's rig until that rig exists.
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vector3 away = transform().Position() - camera->transform().Position();
    // A camera at the label's own point gives no direction to normalise. The limit is on the
    // squared length, so it means a distance of 0.00001.
    if (engine::math::SqrMagnitude(away) < 1e-10f) return;
    transform().SetForward(engine::math::Normalized(away));
    PlaceLabel(*camera);
}

engine::Canvas* OnCharacterCanvas::SharedCanvas(engine::Scene& i_Scene) {
    if (engine::GameObject* found = i_Scene.Find(k_CanvasName)) {
        if (auto* canvas = found->GetComponent<engine::Canvas>()) return canvas;
    }
    auto* canvas = i_Scene.CreateGameObject(k_CanvasName)->AddComponent<engine::Canvas>();
    canvas->SortingOrder = k_SortingOrder;
    return canvas;
}

void OnCharacterCanvas::BuildLabel(engine::Canvas& i_Canvas) {
    engine::Scene& scene = this->scene();
    engine::GameObject* root = scene.CreateGameObject("Label " + gameObject().Name(), &i_Canvas.transform());
    root->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(k_CircleSize));
    m_Label = root;

    const engine::UIAtlas& atlas = engine::UIAtlas::Main();
    auto addImage = [&](const char* i_Name, const char* i_Sprite, float i_Size) {
        engine::GameObject* object = scene.CreateGameObject(i_Name, &root->transform());
        object->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(i_Size));
        auto* image = object->AddComponent<engine::Image>();
        image->SetSprite(atlas.FindSprite(i_Sprite));
        image->SetRaycastTarget(false);
        return image;
    };
    m_Arrow = addImage("Arrow", "JoystickArrow", k_ArrowSize);
    engine::RectTransform* arrow = m_Arrow->rectTransform();
    arrow->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    // The root is as large as the circle, so this sits 34 * 0.3 = 10.2 units below the circle's
    // lower edge.
    arrow->SetAnchoredPosition({0.0f, -k_ArrowSize * 0.3f});
    arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});  // the sprite points up
    m_Circle = addImage("Circle", "Circle", k_CircleSize);

    engine::GameObject* textObject = scene.CreateGameObject("Text", &root->transform());
    textObject->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* text = textObject->AddComponent<engine::Text>();
    text->FontSize = k_TextSize;
    text->WordWrap = false;
    text->OutlineWidth = 0.08f;
    m_LabelText = text;
}

void OnCharacterCanvas::PlaceLabel(const engine::Camera& i_Camera) {
    if (!m_Label) BuildLabel(*SharedCanvas(scene()));
    engine::GameObject* label = m_Label.Get();
    if (!label) return;
    // A point behind the camera still projects to screen coordinates, so the depth has to be
    // tested as well.
    const bool shown = m_Shown && i_Camera.WorldToScreenPoint(transform().Position()).z > 0.0f;
    if (label->ActiveSelf() != shown) label->SetActive(shown);
    if (!shown) return;
    engine::Canvas* canvas = label->GetComponentInParent<engine::Canvas>();
    engine::Vector3 at = CopperleafSDK::Utils::WorldToUISpace(canvas, transform().Position());
    const float scale = canvas && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    // The limit is for the label's centre, hence half the circle on top of the clearance. On a
    // screen 1920 high at scale 1 it is 1920 - (350 + 42) = 1528; at 960 and scale 0.5 it is 764.
    const float highest = static_cast<float>(engine::Screen::Height()) - (k_TopClearance + k_CircleSize * 0.5f) * scale;
    at.y = std::min(at.y, highest);
    label->transform().SetPosition(at);
    // Written on every shown frame, so changes made while the label was hidden appear as soon as
    // it returns.
    if (engine::Image* circle = m_Circle.Get()) circle->SetColor(m_CircleImage);
    if (engine::Image* arrow = m_Arrow.Get()) arrow->SetColor(m_ArrowImage);
    if (engine::Text* text = m_LabelText.Get()) text->SetText(m_Text);
}

// The label hangs under the shared canvas, not under the fighter, so disabling the fighter would
// not hide it. PlaceLabel switches it on again later.
void OnCharacterCanvas::OnDisable() {
    // A fighter back in its pool shows no label.
    if (engine::GameObject* label = m_Label.Get()) label->SetActive(false);
}

// For the same reason the label would outlive its fighter if it were not destroyed here.
void OnCharacterCanvas::OnDestroy() {
    if (engine::GameObject* label = m_Label.Get()) scene().Destroy(label);
}
