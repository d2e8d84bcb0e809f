#pragma once

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Text;
}  // namespace engine

namespace CopperleafSDK {
class ExtendedButton;
}

// The pieces the game's screens are made of, in the house style: chunky rounded buttons with a
// darker band for their thickness, bold white labels with a dark outline, dimmed backdrops. Sizes
// are canvas units of a 1080 x 1920 portrait reference.
namespace UIKit {

namespace Palette {
inline constexpr engine::Color kGreen{0.2118f, 0.7608f, 0.4196f, 1.0f};       // #36C26B
inline constexpr engine::Color kGreenBand{0.1412f, 0.6039f, 0.3137f, 1.0f};   // #249A50
inline constexpr engine::Color kPurple{0.5569f, 0.3608f, 0.9686f, 1.0f};      // #8E5CF7
inline constexpr engine::Color kPurpleBand{0.4157f, 0.2471f, 0.8196f, 1.0f};  // #6A3FD1
inline constexpr engine::Color kBlue{0.2392f, 0.5451f, 1.0f, 1.0f};           // #3D8BFF
inline constexpr engine::Color kBlueBand{0.1490f, 0.4118f, 0.8392f, 1.0f};
inline constexpr engine::Color kRed{0.9216f, 0.3412f, 0.3412f, 1.0f};         // #EB5757
inline constexpr engine::Color kRedBand{0.7412f, 0.2196f, 0.2196f, 1.0f};
inline constexpr engine::Color kGold{1.0f, 0.7882f, 0.2353f, 1.0f};           // #FFC93C
inline constexpr engine::Color kInk{0.1020f, 0.1020f, 0.1804f, 1.0f};         // #1A1A2E
inline constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kPanel{0.1333f, 0.1490f, 0.2588f, 0.96f};
inline constexpr engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace Palette

// Points of a parent that Rect and the buttons anchor to.
namespace Anchor {
inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vector2 kTop{0.5f, 1.0f};
inline constexpr engine::Vector2 kBottom{0.5f, 0.0f};
}  // namespace Anchor

// A screen-overlay canvas scaled by the screen's height.
engine::Canvas* MakeCanvas(engine::Scene& i_Scene, const std::string& i_Name, int i_SortingOrder);
// A rectangle under i_Parent, anchored at i_Anchor (0..1 of the parent) with its centre there
// plus i_Offset.
engine::RectTransform* Rect(engine::GameObject& i_Parent, const std::string& i_Name, engine::Vector2 i_Anchor,
                            engine::Vector2 i_Offset, engine::Vector2 i_Size);
// Over the whole parent.
engine::RectTransform* Stretch(engine::GameObject& i_Parent, const std::string& i_Name);
engine::Image* Image(engine::RectTransform& i_Rect, const engine::Color& i_Color, const char* i_Sprite = nullptr);
// A rounded panel (the sliced "Panel" sprite) with corners of the given radius.
engine::Image* Panel(engine::RectTransform& i_Rect, const engine::Color& i_Color, float i_CornerRadius);
engine::Text* Label(engine::RectTransform& i_Rect, const std::string& i_Text, float i_FontSize,
                    engine::TextAnchor i_Alignment = engine::TextAnchor::MiddleCenter,
                    const engine::Color& i_Color = Palette::kWhite);
// A pressable rounded button: face over a darker band, an optional icon left of the label. Its
// graphics are registered for dimming.
CopperleafSDK::ExtendedButton* ChunkyButton(engine::GameObject& i_Parent, const std::string& i_Name,
                                            engine::Vector2 i_Anchor, engine::Vector2 i_Offset, engine::Vector2 i_Size,
                                            const engine::Color& i_Face, const engine::Color& i_Band,
                                            const std::string& i_Label, const char* i_Icon = nullptr);
// Makes a rewarded-video button say when no video can be shown: a caption just above it.
void NoVideoCaption(CopperleafSDK::ExtendedButton& i_Button, float i_FontSize = 50.0f);
// A round icon button.
CopperleafSDK::ExtendedButton* RoundButton(engine::GameObject& i_Parent, const std::string& i_Name,
                                           engine::Vector2 i_Anchor, engine::Vector2 i_Offset, float i_Diameter,
                                           const engine::Color& i_Face, const engine::Color& i_Band, const char* i_Icon);
// Plain text that can be pressed ("no thanks").
CopperleafSDK::ExtendedButton* TextButton(engine::GameObject& i_Parent, const std::string& i_Name,
                                          engine::Vector2 i_Anchor, engine::Vector2 i_Offset, engine::Vector2 i_Size,
                                          const std::string& i_Label, float i_FontSize);

}  // namespace UIKit
