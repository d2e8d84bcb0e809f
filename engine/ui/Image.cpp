/*
 * Builds the triangles of a sprite stretched, nine-sliced or partly filled over a rectangle, and
 * appends them to the UI draw list. Draw asks BuildMesh for vertices in the rectangle's own space,
 * then converts them to drawable pixels and gives them all one colour. The plain and filled shapes
 * are described in a unit square that At maps to the rectangle and the sprite together, so a
 * partial fill uncovers the picture and does not squeeze it.
 */
#include "engine/ui/Image.h"

#include "engine/core/EngineContext.h"
#include "engine/render/UIDrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Kept between draws only to spare the allocations.
struct DrawScratch : EngineContext::Part {
    std::vector<Image::MeshVertex> Mesh;
};

// A point of the unit square (0..1 rightward, 0..1 upward) in the rectangle and on the sprite.
Image::MeshVertex At(const RectTransform::LocalRect& rect, const Sprite& sprite, const Vector2& unit) {
    return {rect.Min + rect.Size * unit, sprite.UVAt(unit)};
}

void AddUnitQuad(std::vector<Image::MeshVertex>& out, const RectTransform::LocalRect& rect, const Sprite& sprite,
                 const Vector2& min, const Vector2& max) {
    // Corners run left-bottom, left-top, right-top, right-bottom; the two triangles share the
    // diagonal from a to c. BuildSliced uses the same order.
    const Image::MeshVertex a = At(rect, sprite, min);
    const Image::MeshVertex b = At(rect, sprite, {min.x, max.y});
    const Image::MeshVertex c = At(rect, sprite, max);
    const Image::MeshVertex d = At(rect, sprite, {max.x, min.y});
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Where a ray from the square's centre at this angle (radians, 0 rightward, counter-clockwise)
// leaves the unit square.
Vector2 SquareEdgeAt(float angle) {
    const Vector2 direction(std::cos(angle), std::sin(angle));
    // Stretches the direction until its longer component is half a side: at 45 degrees that gives
    // the corner (1, 1), at 0 degrees (1, 0.5). The divisor is never below about 0.707, so it
    // cannot be zero.
    const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return Vector2(0.5f) + direction * reach;
}

}  // namespace

// BuildFilled relies on this range for its unit coordinates and for a sweep of at most one turn.
void Image::SetFillAmount(float amount) { m_FillAmount = std::clamp(amount, 0.0f, 1.0f); }

// Without a sprite the atlas's white one is used, so the image shows as its plain colour.
const Sprite& Image::DrawnSprite() const { return m_Sprite ? *m_Sprite : UIAtlas::Main().White(); }

void Image::BuildMesh(std::vector<MeshVertex>& out) const {
    // The builders append to the list and do not clear it; that is up to the caller.
    switch (ImageType) {
        case Type::Simple: BuildSimple(out); break;
        case Type::Sliced: BuildSliced(out); break;
        case Type::Filled: BuildFilled(out); break;
    }
}

void Image::BuildSimple(std::vector<MeshVertex>& out) const {
    const RectTransform* rect = rectTransform();
    if (!rect) return;
    AddUnitQuad(out, rect->Rect(), DrawnSprite(), Vector2(0.0f), Vector2(1.0f));
}

void Image::BuildSliced(std::vector<MeshVertex>& out) const {
    const RectTransform* rectTransform = this->rectTransform();
    if (!rectTransform) return;
    const Sprite& sprite = DrawnSprite();
    // Sizes of zero must not reach the divisions by width and height below, and without borders
    // the nine cells would just make up one quad.
    if (sprite.Width <= 0 || sprite.Height <= 0 || sprite.Border == Vector4(0.0f)) {
        BuildSimple(out);
        return;
    }
    const RectTransform::LocalRect rect = rectTransform->Rect();
    const float perUnit = PixelsPerUnitMultiplier > 0.0f ? PixelsPerUnitMultiplier : 1.0f;
    // Borders in canvas units (left, bottom, right, top), shrunk together when the rectangle is
    // smaller than the two borders of an axis.
    Vector4 border = sprite.Border / perUnit;
    // Two borders of 20 in a rectangle 30 wide get a factor of 0.75 and become 15 each, so they
    // meet and do not overlap. The test for a positive sum keeps the division from dividing by
    // zero.
    const float fitX = border.x + border.z > rect.Size.x && border.x + border.z > 0.0f
                           ? rect.Size.x / (border.x + border.z) : 1.0f;
    const float fitY = border.y + border.w > rect.Size.y && border.y + border.w > 0.0f
                           ? rect.Size.y / (border.y + border.w) : 1.0f;
    border.x *= fitX;
    border.z *= fitX;
    border.y *= fitY;
    border.w *= fitY;
    const float xs[4] = {rect.Min.x, rect.Min.x + border.x, rect.Max().x - border.z, rect.Max().x};
    const float ys[4] = {rect.Min.y, rect.Min.y + border.y, rect.Max().y - border.w, rect.Max().y};
    const float w = static_cast<float>(sprite.Width);
    const float h = static_cast<float>(sprite.Height);
    // Taken from the sprite's own border, not the shrunk one, so a squeezed corner still shows its
    // whole part of the picture. A border of 16 on a sprite 64 wide cuts at 0.25 and 0.75.
    const float us[4] = {0.0f, sprite.Border.x / w, 1.0f - sprite.Border.z / w, 1.0f};
    const float vs[4] = {0.0f, sprite.Border.y / h, 1.0f - sprite.Border.w / h, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Leaves out cells without area, such as the middle column when the borders take up
            // the full width.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            const MeshVertex a{{xs[column], ys[row]}, sprite.UVAt({us[column], vs[row]})};
            const MeshVertex b{{xs[column], ys[row + 1]}, sprite.UVAt({us[column], vs[row + 1]})};
            const MeshVertex c{{xs[column + 1], ys[row + 1]}, sprite.UVAt({us[column + 1], vs[row + 1]})};
            const MeshVertex d{{xs[column + 1], ys[row]}, sprite.UVAt({us[column + 1], vs[row]})};
            out.insert(out.end(), {a, b, c, a, c, d});
        }
    }
}

void Image::BuildFilled(std::vector<MeshVertex>& out) const {
    const RectTransform* rectTransform = this->rectTransform();
    if (!rectTransform || m_FillAmount <= 0.0f) return;
    const RectTransform::LocalRect rect = rectTransform->Rect();
    const Sprite& sprite = DrawnSprite();
    const float fill = m_FillAmount;
    switch (Method) {
        case FillMethod::Horizontal:
            // Other origins than the right one fill from the left. A fill of 0.25 from the right
            // covers 0.75 to 1 in both rectangle and sprite.
            if (FillOrigin == kOriginRight) {
                AddUnitQuad(out, rect, sprite, {1.0f - fill, 0.0f}, Vector2(1.0f));
            } else {
                AddUnitQuad(out, rect, sprite, Vector2(0.0f), {fill, 1.0f});
            }
            return;
        case FillMethod::Vertical:
            if (FillOrigin == kOriginTop) {
                AddUnitQuad(out, rect, sprite, {0.0f, 1.0f - fill}, Vector2(1.0f));
            } else {
                AddUnitQuad(out, rect, sprite, Vector2(0.0f), {1.0f, fill});
            }
            return;
        case FillMethod::Radial360: {
            constexpr float kPi = 3.14159265358979f;
            // Bottom, right, top, left: the direction the sweep starts from.
            const float starts[4] = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};
            // The clamp keeps an origin outside 0 to 3 from reading past the table.
            const float start = starts[std::clamp(FillOrigin, 0, 3)];
            // Angles grow counter-clockwise, so a clockwise sweep is negative: a fill of 0.25
            // turns by minus a quarter circle.
            const float turn = (FillClockwise ? -1.0f : 1.0f) * fill * 2.0f * kPi;
            // The sweep's outline: its two edges and every square corner between them.
            std::vector<float> angles{start};
            const float quarter = 0.5f * kPi;
            // Corners lie at 45 degrees plus quarter turns. These steps span -675 to 765 degrees,
            // which covers the furthest a sweep can reach, from -450 to 540.
            for (int k = -8; k <= 8; ++k) {
                const float corner = 0.25f * kPi + quarter * static_cast<float>(k);
                // Strict comparisons leave out a corner that falls on either edge of the sweep,
                // which would add a triangle without area.
                const bool inside = turn < 0.0f ? (corner < start && corner > start + turn)
                                                : (corner > start && corner < start + turn);
                if (inside) angles.push_back(corner);
            }
            // Puts the corners in sweep order behind the start, which stays first; they were
            // gathered rising, the wrong way round for a clockwise turn.
            std::sort(angles.begin() + 1, angles.end(), [turn](float a, float b) { return turn < 0.0f ? a > b : a < b; });
            angles.push_back(start + turn);
            const MeshVertex center = At(rect, sprite, Vector2(0.5f));
            // A fan around the centre. Starting at 90 degrees, a clockwise quarter has the angles
            // 90, 45 and 0 and gives two triangles; without the one at 45 the square's corner
            // would be cut off.
            for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
                out.push_back(center);
                out.push_back(At(rect, sprite, SquareEdgeAt(angles[i])));
                out.push_back(At(rect, sprite, SquareEdgeAt(angles[i + 1])));
            }
            return;
        }
    }
}

void Image::Draw(UIDrawList& list, float screenHeight) const {
    const Color color = DrawColor();
    if (color.w <= 0.0f) return;
    // The list is shared by the images of the context, so it is cleared before each build and its
    // contents last only until the next draw.
    std::vector<MeshVertex>& mesh = EngineContext::Current().Get<DrawScratch>().Mesh;
    mesh.clear();
    BuildMesh(mesh);
    for (const MeshVertex& vertex : mesh) {
        list.Vertices.push_back({LocalToDrawable(vertex.Local, screenHeight), vertex.UV, color});
    }
}

}  // namespace engine
