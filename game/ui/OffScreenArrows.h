#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Camera;
class Image;
class RectTransform;
}  // namespace engine

class CharacterBase;

// Points from the screen's edge at every living bot the camera does not see, each arrow in its
// bot's colour, so a fight off screen is never a surprise. Lives on the in-game screen, which
// hands it the arrows it may use (one per bot at most, the rest stay hidden).
class OffScreenArrows : public engine::Component {
public:
    // The rectangle the arrows are placed in, over the whole screen.
    engine::Ref<engine::RectTransform> m_Area;
    // Each arrow is a dark outline (placed and turned) and, on it, the fill that takes the colour.
    std::vector<engine::Ref<engine::Image>> m_Arrows;
    std::vector<engine::Ref<engine::Image>> m_Fills;
    // Kept from the screen's edges, in the area's units; the top margin keeps clear of the title.
    float m_Margin = 70.0f;
    float m_TopMargin = 380.0f;

    // The arrow shown for a fighter this frame, or none; its fill carries the fighter's colour.
    const engine::Image* ArrowFor(const CharacterBase& i_Fighter) const;
    const engine::Image* FillFor(const CharacterBase& i_Fighter) const;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Shows the next free arrow toward the fighter; false when it is in view.
    bool Point(std::size_t i_Arrow, const CharacterBase& i_Fighter, const engine::Camera& i_Camera);
    void HideFrom(std::size_t i_First);

    std::vector<engine::Ref<CharacterBase>> m_Shown;  // per arrow, the fighter it points at
};
