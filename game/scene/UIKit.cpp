/*
 * Creates the interface objects that screens are composed of, each function adding a child object,
 * giving it a rectangle and putting graphics or a button on it. Rect and Stretch make the
 * rectangles, Image, Panel and Label put a graphic on one, and the button functions combine these.
 * Each button keeps its pressable image on the root and its visible parts in children. Those parts
 * are entered in the button's image and text lists before CaptureColors is called, so a graphic
 * added to a button belongs before that call.
 */
#include "game/scene/UIKit.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAtlas.h"
#include "framework/ui/ExtendedButton.h"
#include "game/ui/RewardedVideoButton.h"

namespace UIKit {

namespace {

// Panel divides by this to scale the corners, so it has to match the sprite as painted.
constexpr float kPanelSpriteRadius = 40.0f;  // the corner of the "Panel" sprite, in its pixels
constexpr float kOutline = 0.08f;            // of the glyph height

// Headless nothing is drawn: the atlas need not be painted for it.
const engine::Sprite* Sprite(const char* i_Name) {
    // The headless test comes before Main(), so the atlas is not even asked for. A null name gives
    // null as well, which leaves the image without a sprite.
    return i_Name && !engine::Application::IsHeadless() ? engine::UIAtlas::Main().FindSprite(i_Name) : nullptr;
}

// Shared by the three kinds of button. The image passed in is the one on the button's root, which
// takes the press and the state colours.
void Pressable(CopperleafSDK::ExtendedButton& i_Button, engine::Image* i_Own) {
    i_Button.m_OriginalImage = i_Own;
    i_Button.SetTargetGraphic(i_Own);
    // Pressed, the face darkens a touch; disabled, everything greys and fades.
    i_Button.Colors.PressedColor = engine::Color(0.88f, 0.88f, 0.88f, 1.0f);
    i_Button.Colors.DisabledColor = engine::Color(0.55f, 0.55f, 0.6f, 0.5f);
}

}  // namespace

engine::Canvas* MakeCanvas(engine::Scene& i_Scene, const std::string& i_Name, int i_SortingOrder) {
    engine::GameObject* object = i_Scene.CreateGameObject(i_Name);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SortingOrder = i_SortingOrder;
    canvas->ReferenceResolution = engine::Vector2(1080.0f, 1920.0f);
    canvas->MatchWidthOrHeight = 1.0f;
    canvas->Refresh();
    return canvas;
}

// Both anchors are the same point, so the size delta is the size itself and does not change with
// the parent. A caller that spreads the anchors afterwards turns it into an addition to the
// parent's share.
engine::RectTransform* Rect(engine::GameObject& i_Parent, const std::string& i_Name, engine::Vector2 i_Anchor,
                            engine::Vector2 i_Offset, engine::Vector2 i_Size) {
    engine::GameObject* object = i_Parent.scene().CreateGameObject(i_Name, &i_Parent.transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchors(i_Anchor, i_Anchor);
    rect->SetSizeDelta(i_Size);
    rect->SetAnchoredPosition(i_Offset);
    return rect;
}

engine::RectTransform* Stretch(engine::GameObject& i_Parent, const std::string& i_Name) {
    engine::GameObject* object = i_Parent.scene().CreateGameObject(i_Name, &i_Parent.transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->StretchToParent();
    return rect;
}

// Raycasts are left at the component's default; callers switch them off for decoration.
engine::Image* Image(engine::RectTransform& i_Rect, const engine::Color& i_Color, const char* i_Sprite) {
    auto* image = i_Rect.gameObject().AddComponent<engine::Image>();
    image->SetColor(i_Color);
    image->SetSprite(Sprite(i_Sprite));
    return image;
}

engine::Image* Panel(engine::RectTransform& i_Rect, const engine::Color& i_Color, float i_CornerRadius) {
    engine::Image* image = Image(i_Rect, i_Color, "Panel");
    image->ImageType = engine::Image::Type::Sliced;
    // A higher multiplier draws the sliced corners smaller: a radius of 20 gives 2, a radius of 80
    // gives 0.5. The floor of 1 keeps a radius of zero from dividing by zero.
    image->PixelsPerUnitMultiplier = kPanelSpriteRadius / std::max(i_CornerRadius, 1.0f);
    return image;
}

engine::Text* Label(engine::RectTransform& i_Rect, const std::string& i_Text, float i_FontSize,
                    engine::TextAnchor i_Alignment, const engine::Color& i_Color) {
    auto* text = i_Rect.gameObject().AddComponent<engine::Text>();
    text->SetText(i_Text);
    text->FontSize = i_FontSize;
    text->Alignment = i_Alignment;
    text->SetColor(i_Color);
    text->OutlineColor = Palette::kInk;
    text->OutlineWidth = kOutline;
    return text;
}

// Proportions follow the height. At 440 x 170 the corner radius is 42.5, the band 17, the icon 85
// and the font 64.6, so a button twice as tall doubles them all. The width only sets how far left
// the icon sits.
CopperleafSDK::ExtendedButton* ChunkyButton(engine::GameObject& i_Parent, const std::string& i_Name,
                                            engine::Vector2 i_Anchor, engine::Vector2 i_Offset, engine::Vector2 i_Size,
                                            const engine::Color& i_Face, const engine::Color& i_Band,
                                            const std::string& i_Label, const char* i_Icon) {
    engine::RectTransform* root = Rect(i_Parent, i_Name, i_Anchor, i_Offset, i_Size);
    const float radius = i_Size.y * 0.25f;
    const float band = i_Size.y * 0.1f;
    engine::Image* bandImage = Panel(*root, i_Band, radius);
    engine::RectTransform* face = Stretch(root->gameObject(), "Face");
    face->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    // The face is shorter than the root by the band and raised by half of it. At a height of 170
    // it is 153 tall and 8.5 up, so the tops meet and 17 units of the band show below.
    face->SetSizeDelta(engine::Vector2(0.0f, -band));
    face->SetAnchoredPosition(engine::Vector2(0.0f, band * 0.5f));
    engine::Image* faceImage = Panel(*face, i_Face, radius);
    // The press must fall through to the band image on the root, which is the button's target
    // graphic.
    faceImage->SetRaycastTarget(false);

    auto* button = root->gameObject().AddComponent<CopperleafSDK::ExtendedButton>();
    Pressable(*button, bandImage);
    button->m_Images.emplace_back(faceImage);
    const float fontSize = i_Size.y * 0.38f;
    float labelShift = 0.0f;
    if (i_Icon) {
        const float side = i_Size.y * 0.5f;
        engine::RectTransform* iconRect =
            Rect(face->gameObject(), "Icon", engine::Vector2(0.5f), engine::Vector2(-i_Size.x * 0.3f, 0.0f),
                 engine::Vector2(side));
        engine::Image* iconImage = Image(*iconRect, Palette::kWhite, i_Icon);
        iconImage->SetRaycastTarget(false);
        button->m_Images.emplace_back(iconImage);
        // Makes room for the icon: at a height of 170 the label moves 34 to the right. Without an
        // icon it stays centred.
        labelShift = side * 0.4f;
    }
    // An empty label creates no text and leaves m_TextsTMP empty, so code that wants to rewrite
    // the label later must pass some placeholder.
    if (!i_Label.empty()) {
        engine::RectTransform* labelRect = Stretch(face->gameObject(), "Label");
        labelRect->SetAnchoredPosition(engine::Vector2(labelShift, 0.0f));
        button->m_TextsTMP.emplace_back(Label(*labelRect, i_Label, fontSize));
    }
    button->CaptureColors();
    return button;
}

// The button needs a RectTransform on its own object, as the buttons made here have. At a font
// size of 40 the caption is centred 36 above the top edge and is 56 tall, which leaves 8 units
// clear. It is 200 wider than the button so that the sentence has room.
void NoVideoCaption(CopperleafSDK::ExtendedButton& i_Button, float i_FontSize) {
    engine::GameObject& button = i_Button.gameObject();
    const engine::Vector2 size = button.GetComponent<engine::RectTransform>()->SizeDelta();
    engine::RectTransform* rect = Rect(button, "NoVideo", engine::Vector2(0.5f, 1.0f),
                                       engine::Vector2(0.0f, i_FontSize * 0.9f), engine::Vector2(size.x + 200.0f, i_FontSize * 1.4f));
    Label(*rect, RewardedVideoButton::k_NoVideoText, i_FontSize)->SetRaycastTarget(false);
    // The caption starts hidden and is handed to the RewardedVideoButton below. It is not entered
    // in the button's m_TextsTMP, so the first text there is still the label.
    rect->gameObject().SetActive(false);
    auto* video = button.AddComponent<RewardedVideoButton>();
    video->m_Button = &i_Button;
    video->m_NoVideo = &rect->gameObject();
}

CopperleafSDK::ExtendedButton* RoundButton(engine::GameObject& i_Parent, const std::string& i_Name,
                                           engine::Vector2 i_Anchor, engine::Vector2 i_Offset, float i_Diameter,
                                           const engine::Color& i_Face, const engine::Color& i_Band, const char* i_Icon) {
    engine::RectTransform* root = Rect(i_Parent, i_Name, i_Anchor, i_Offset, engine::Vector2(i_Diameter));
    engine::Image* bandImage = Image(*root, i_Band, "Circle");
    // At a diameter of 100 the face is 92 wide and raised by 4, so it touches the top of the
    // band's circle and leaves 8 units showing at the bottom.
    engine::RectTransform* face =
        Rect(root->gameObject(), "Face", engine::Vector2(0.5f), engine::Vector2(0.0f, i_Diameter * 0.04f),
             engine::Vector2(i_Diameter * 0.92f));
    engine::Image* faceImage = Image(*face, i_Face, "Circle");
    faceImage->SetRaycastTarget(false);
    auto* button = root->gameObject().AddComponent<CopperleafSDK::ExtendedButton>();
    Pressable(*button, bandImage);
    button->m_Images.emplace_back(faceImage);
    if (i_Icon) {
        engine::RectTransform* iconRect =
            Rect(face->gameObject(), "Icon", engine::Vector2(0.5f), engine::Vector2(0.0f), engine::Vector2(i_Diameter * 0.52f));
        engine::Image* icon = Image(*iconRect, Palette::kWhite, i_Icon);
        icon->SetRaycastTarget(false);
        button->m_Images.emplace_back(icon);
    }
    button->CaptureColors();
    return button;
}

CopperleafSDK::ExtendedButton* TextButton(engine::GameObject& i_Parent, const std::string& i_Name,
                                          engine::Vector2 i_Anchor, engine::Vector2 i_Offset, engine::Vector2 i_Size,
                                          const std::string& i_Label, float i_FontSize) {
    engine::RectTransform* root = Rect(i_Parent, i_Name, i_Anchor, i_Offset, i_Size);
    // A transparent image over the whole rectangle gives the text a full area to press, not just
    // its letters.
    engine::Image* hit = Image(*root, Palette::kClear);
    auto* button = root->gameObject().AddComponent<CopperleafSDK::ExtendedButton>();
    Pressable(*button, hit);
    engine::RectTransform* labelRect = Stretch(root->gameObject(), "Label");
    // The label goes into the list since it is the only visible part; tinting the clear image
    // would show nothing.
    button->m_TextsTMP.emplace_back(Label(*labelRect, i_Label, i_FontSize, engine::TextAnchor::MiddleCenter,
                                          engine::Color(1.0f, 1.0f, 1.0f, 0.85f)));
    button->CaptureColors();
    return button;
}

}  // namespace UIKit
