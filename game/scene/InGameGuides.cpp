/*
 * Adds two guides under the in-game screen's object: a set of edge arrows and a card with four
 * lines of instructions. Build makes both and leaves the arrows and the card inactive. The
 * OffScreenArrows and FirstPlayHint components sit on the stretched holders and receive pointers
 * to the parts made here, so they can reach them later.
 */
#include "game/scene/InGameGuides.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/GameConfig.h"
#include "game/scene/UIKit.h"
#include "game/screens/Screen_InGame.h"
#include "game/ui/FirstPlayHint.h"
#include "game/ui/OffScreenArrows.h"

#include <cctype>
#include <string>

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
namespace Palette = UIKit::Palette;
using namespace UIKit::Anchor;

void BuildArrows(Screen_InGame& i_Screen) {
    GameObject& root = i_Screen.gameObject();
    RectTransform* area = UIKit::Stretch(root, "BotArrows");
    auto* arrows = area->gameObject().AddComponent<OffScreenArrows>();
    arrows->m_Area = area;
    for (int k = 0; k < InGameGuides::k_Arrows; ++k) {
        RectTransform* rect = UIKit::Rect(area->gameObject(), "Arrow" + std::to_string(k + 1), kCentre, Vector2(0.0f),
                                          Vector2(110.0f));
        // Each arrow is an ink image with a smaller white one as its child: 80 units inside 110,
        // shifted 2 down. Deactivating the outer object therefore hides both.
        engine::Image* outline = UIKit::Image(*rect, Palette::kInk, "EdgeArrow");
        outline->SetRaycastTarget(false);
        RectTransform* fillRect = UIKit::Rect(rect->gameObject(), "Fill", kCentre, Vector2(0.0f, -2.0f), Vector2(80.0f));
        engine::Image* fill = UIKit::Image(*fillRect, Palette::kWhite, "EdgeArrow");
        fill->SetRaycastTarget(false);
        // The two lists grow together, so index k in m_Arrows and in m_Fills is the same arrow.
        arrows->m_Arrows.emplace_back(outline);
        arrows->m_Fills.emplace_back(fill);
        rect->gameObject().SetActive(false);
    }
}

// "blue" for the material "Blue".
std::string ColourWord() {
    const auto& colour = CopperleafSDK::GameConfig::OrDefaults().Levels.PlayerColor;
    std::string word = colour ? colour->Name() : "";
    // The behaviour of tolower is undefined for a negative char, so each one goes through unsigned
    // char first.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word.empty() ? "your" : word;
}

void BuildHint(Screen_InGame& i_Screen) {
    GameObject& root = i_Screen.gameObject();
    RectTransform* holder = UIKit::Stretch(root, "PlayHint");
    auto* hint = holder->gameObject().AddComponent<FirstPlayHint>();
    RectTransform* panel = UIKit::Rect(holder->gameObject(), "Card", kTop, Vector2(0.0f, -540.0f), Vector2(1000.0f, 320.0f));
    UIKit::Panel(*panel, engine::Color(0.0f, 0.0f, 0.0f, 0.55f), 50.0f)->SetRaycastTarget(false);
    const std::string lines[] = {
        "Drag to move",
        "Grab the " + ColourWord() + " dumbbells to grow",
        "Hold PUNCH, let go near a bot",
        "Knock bots off the edge!",
    };
    for (int i = 0; i < 4; ++i) {
        // Each line sits 70 lower than the one before: offsets -55, -125, -195 and -265 on a card
        // 320 high. The loop's count of 4 must match the number of strings in lines.
        RectTransform* line = UIKit::Rect(panel->gameObject(), "Line" + std::to_string(i + 1), kTop,
                                          Vector2(0.0f, -55.0f - 70.0f * static_cast<float>(i)), Vector2(980.0f, 70.0f));
        engine::Text* text = UIKit::Label(*line, lines[i], 48.0f);
        text->SetRaycastTarget(false);
    }
    hint->m_Panel = &panel->gameObject();
    panel->gameObject().SetActive(false);
}

}  // namespace

void InGameGuides::Build(Screen_InGame& i_Screen) {
    BuildArrows(i_Screen);
    BuildHint(i_Screen);
}
