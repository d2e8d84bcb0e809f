/*
 * Measures a label and draws it as glyph quads. Draw takes the broken lines from Lines, places the
 * block by Alignment, then walks each line's code points and adds one quad per drawn glyph to the
 * list. With an outline the text is first drawn eight more times, shifted, so that the face covers
 * it. Measuring the height and drawing share Lines and the same font metrics, so the block is
 * placed by the height it really takes.
 */
#include "engine/ui/Text.h"

#include "engine/render/UIDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

namespace {
// The eight directions the outline is drawn in, round the face.
constexpr Vector2 kOutlineDirections[8] = {{1, 0}, {0.7071f, 0.7071f}, {0, 1}, {-0.7071f, 0.7071f},
                                          {-1, 0}, {-0.7071f, -0.7071f}, {0, -1}, {0.7071f, -0.7071f}};
}  // namespace

Text::Text() { SetRaycastTarget(false); }

Color Text::DrawOutlineColor() const {
    // The outline takes the state tint but only the alpha of the face colour, so it keeps its own
    // hue and still fades together with the face.
    Color outline = OutlineColor * StateTint();
    outline.w *= GetColor().w * CanvasGroup::AlphaAt(gameObject());
    return outline;
}

std::vector<Font::Line> Text::Lines() const {
    const RectTransform* rect = rectTransform();
    // Width 0 asks BreakLines for no wrapping, which also covers a label without a rectangle.
    const float width = WordWrap && rect ? rect->Rect().Size.x : 0.0f;
    return Font::Default().BreakLines(m_Text, FontSize, width);
}

float Text::PreferredWidth() const {
    float widest = 0.0f;
    for (const Font::Line& line : Font::Default().BreakLines(m_Text, FontSize, 0.0f)) widest = std::max(widest, line.Width);
    return widest;
}

float Text::PreferredHeight() const {
    const Font& font = Font::Default();
    const std::size_t count = Lines().size();
    if (count == 0) return 0.0f;
    // Three lines have only two steps between them, so the height is one ascent and one descent
    // plus two line steps.
    return font.Ascent(FontSize) + font.Descent(FontSize) +
           static_cast<float>(count - 1) * font.LineHeight(FontSize) * LineSpacing;
}

void Text::Draw(UIDrawList& list, float screenHeight) const {
    const RectTransform* rectTransform = this->rectTransform();
    const Color face = DrawColor();
    if (!rectTransform || m_Text.empty() || face.w <= 0.0f) return;
    const Font& font = Font::Default();
    if (!font.Loaded()) return;
    const RectTransform::LocalRect rect = rectTransform->Rect();
    const std::vector<Font::Line> lines = Lines();
    const float scale = FontSize / Font::kBakedSize;
    const float lineStep = font.LineHeight(FontSize) * LineSpacing;
    const float blockHeight = PreferredHeight();
    // Alignment counts row by row from the top left: 4 gives column 1 and row 1, centred both
    // ways, and 8 gives the bottom right.
    const int column = static_cast<int>(Alignment) % 3;
    const int row = static_cast<int>(Alignment) / 3;
    // The first baseline, in the rectangle's space (y up).
    float top = rect.Max().y;
    if (row == 1) top = rect.Center().y + blockHeight * 0.5f;
    if (row == 2) top = rect.Min.y + blockHeight;
    float baseline = top - font.Ascent(FontSize);

    const Color outline = DrawOutlineColor();
    const float outlineReach = OutlineWidth * FontSize;
    // Nine passes are the eight shifted outlines and then the face; without a visible outline only
    // the face pass runs.
    const int passes = outlineReach > 0.0f && outline.w > 0.0f ? 9 : 1;
    const std::string_view text(m_Text);
    for (int pass = 0; pass < passes; ++pass) {
        const bool facePass = pass == passes - 1;
        const Vector2 shift = facePass ? Vector2(0.0f) : kOutlineDirections[pass] * outlineReach;
        const Color tint = facePass ? face : outline;
        float lineBaseline = baseline;
        for (const Font::Line& line : lines) {
            float x = rect.Min.x;
            if (column == 1) x = rect.Center().x - line.Width * 0.5f;
            if (column == 2) x = rect.Max().x - line.Width;
            char32_t previous = 0;
            // NextCodePoint moves i past the bytes it reads, so the loop has no step of its own.
            for (std::size_t i = line.Begin; i < line.End;) {
                const char32_t c = Font::NextCodePoint(text, i);
                if (previous) x += font.Kerning(previous, c, FontSize);
                const Font::Glyph& glyph = font.GlyphFor(c);
                if (glyph.Drawn) {
                    // Glyph offsets count downward while the rectangle's y runs up, hence the
                    // subtraction.
                    const Vector2 topLeft(x + glyph.Offset.x * scale, lineBaseline - glyph.Offset.y * scale);
                    const Vector2 size = glyph.Size * scale;
                    const Vector2 corners[4] = {
                        LocalToDrawable(topLeft + shift, screenHeight),
                        LocalToDrawable(topLeft + Vector2(size.x, 0.0f) + shift, screenHeight),
                        LocalToDrawable(topLeft + Vector2(size.x, -size.y) + shift, screenHeight),
                        LocalToDrawable(topLeft + Vector2(0.0f, -size.y) + shift, screenHeight)};
                    list.AddQuad(corners, glyph.UVMin, glyph.UVMax, tint);
                }
                x += glyph.Advance * scale;
                previous = c;
            }
            lineBaseline -= lineStep;
        }
    }
}

}  // namespace engine
