/*
 * Each frame LateUpdate walks the level's living characters, and Point either turns one down
 * because it is in view or places, turns, colours and shows an arrow for it. Arrows are used from
 * index 0 without gaps, and m_Shown records at the same index which fighter each one stands for.
 * HideFrom then switches off the rest and clears their records, so ArrowFor and FillFor, which
 * search m_Shown, find only fighters pointed at in the latest pass.
 */
#include "game/ui/OffScreenArrows.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/fighters/CharacterBase.h"
#include "game/fighters/Player.h"
#include "game/level/Level.h"

#include <algorithm>
#include <cmath>

namespace {

// Where the camera looks at a fighter: the middle of its body.
constexpr float k_BodyHeight = 1.0f;

}  // namespace

const engine::Image* OffScreenArrows::ArrowFor(const CharacterBase& i_Fighter) const {
    for (std::size_t i = 0; i < m_Shown.size() && i < m_Arrows.size(); ++i) {
        if (m_Shown[i].Get() == &i_Fighter) return m_Arrows[i].Get();
    }
    return nullptr;
}

// Can be null although ArrowFor finds an arrow, as m_Fills may be shorter than m_Arrows; Point
// then colours the arrow itself.
const engine::Image* OffScreenArrows::FillFor(const CharacterBase& i_Fighter) const {
    for (std::size_t i = 0; i < m_Shown.size() && i < m_Fills.size(); ++i) {
        if (m_Shown[i].Get() == &i_Fighter) return m_Fills[i].Get();
    }
    return nullptr;
}

void OffScreenArrows::LateUpdate() {
    // Only a window shows where the bots off screen are; headless the arrows stay hidden.
    if (engine::Application::IsHeadless()) return;
    // A screen in a world without a level has nobody to point at.
    const Level* level = Level::Current();
    const engine::Camera* camera = engine::Camera::Main(scene());
    m_Shown.resize(m_Arrows.size());
    std::size_t used = 0;
    if (level && camera && m_Area) {
        for (const engine::Ref<CharacterBase>& ref : level->AliveCharacters) {
            CharacterBase* fighter = ref.Get();
            if (!fighter || fighter->IsDead || fighter == level->Player.Get()) continue;
            if (used >= m_Arrows.size()) break;
            // A fighter in view leaves the slot free for the next one: with the second of three
            // bots in view, slots 0 and 1 go to the first and the third.
            if (!Point(used, *fighter, *camera)) continue;
            m_Shown[used] = fighter;
            ++used;
        }
    }
    HideFrom(used);
}

void OffScreenArrows::OnDisable() { HideFrom(0); }

void OffScreenArrows::HideFrom(std::size_t i_First) {
    for (std::size_t i = i_First; i < m_Arrows.size(); ++i) {
        if (engine::Image* arrow = m_Arrows[i].Get(); arrow && arrow->gameObject().ActiveSelf()) {
            arrow->gameObject().SetActive(false);
        }
        // m_Shown is empty until LateUpdate first sizes it, and OnDisable can come before that.
        if (i < m_Shown.size()) m_Shown[i] = nullptr;
    }
}

bool OffScreenArrows::Point(std::size_t i_Arrow, const CharacterBase& i_Fighter, const engine::Camera& i_Camera) {
    engine::Image* arrow = m_Arrows[i_Arrow].Get();
    if (!arrow) return false;
    const engine::Vector3 body = i_Fighter.transform().Position() + engine::Vector3(0.0f, k_BodyHeight, 0.0f);
    const engine::Vector3 screen = i_Camera.WorldToScreenPoint(body);
    const engine::RectTransform& area = *m_Area.Get();
    const engine::RectTransform::LocalRect rect = area.Rect();
    engine::Vector2 local = area.WorldToLocal(engine::Vector2(screen.x, screen.y));
    const bool inFront = screen.z > 0.0f;
    // Tested against the whole area, not the inset rectangle, so a body between the margin and the
    // edge still counts as in view.
    if (inFront && local.x > rect.Min.x && local.x < rect.Max().x && local.y > rect.Min.y && local.y < rect.Max().y) {
        return false;
    }
    // Behind the camera the projection mirrors through the centre.
    const engine::Vector2 centre = rect.Center();
    engine::Vector2 toward = local - centre;
    if (!inFront) toward = -toward;
    // A body projected onto the centre gives no direction, so its arrow points straight down.
    if (engine::math::Magnitude(engine::Vector3(toward, 0.0f)) < 1e-4f) toward = engine::Vector2(0.0f, -1.0f);
    // Along that line from the centre to the inset rectangle's border.
    const engine::Vector2 low = rect.Min + engine::Vector2(m_Margin);
    const engine::Vector2 high = rect.Max() - engine::Vector2(m_Margin, m_TopMargin);
    const engine::Vector2 half = (high - low) * 0.5f;
    const engine::Vector2 middle = (high + low) * 0.5f;
    // An axis with almost no extent gets a huge factor instead of a division by zero, which leaves
    // the other axis to decide the minimum below.
    const float sx = std::abs(toward.x) > 1e-6f ? half.x / std::abs(toward.x) : 1e9f;
    const float sy = std::abs(toward.y) > 1e-6f ? half.y / std::abs(toward.y) : 1e9f;
    // With half (400, 600) and toward (800, 300), sx is 0.5 and sy is 2; the smaller one meets a
    // border first and gives the offset (400, 150), on the right edge.
    const engine::Vector2 at = middle + toward * std::min(sx, sy);

    engine::RectTransform* arrowRect = arrow->rectTransform();
    if (!arrowRect) return false;
    arrowRect->SetAnchoredPosition(at - centre);
    // The sprite points up; turned to point along the line.
    const float degrees = -std::atan2(toward.x, toward.y) * engine::kRad2Deg;
    // A toward of (1, 0) gives -90 degrees, a clockwise quarter turn from up to right.
    arrowRect->transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, degrees));
    const engine::Color colour = i_Fighter.CharacterMaterial ? i_Fighter.CharacterMaterial->MainColor() : engine::Color(1.0f);
    engine::Image* fill = i_Arrow < m_Fills.size() ? m_Fills[i_Arrow].Get() : nullptr;
    (fill ? fill : arrow)->SetColor(engine::Color(colour.x, colour.y, colour.z, 1.0f));
    // Switched on last, so it never shows with the place or colour of an earlier fighter.
    if (!arrow->gameObject().ActiveSelf()) arrow->gameObject().SetActive(true);
    return true;
}
