#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>
#include <vector>

namespace engine {

// A label: UTF-8 text in the UI font at FontSize (an em size in canvas units), placed in its
// rectangle by Alignment, wrapped between words to the rectangle's width when WordWrap, with an
// optional outline of OutlineWidth (a share of FontSize) in OutlineColor drawn under the face.
// Text taller than the rectangle overflows it, centred as aligned.
class Text : public Graphic {
public:
    float FontSize = 40.0f;
    TextAnchor Alignment = TextAnchor::MiddleCenter;
    bool WordWrap = true;
    float LineSpacing = 1.0f;
    Color OutlineColor{0.10196f, 0.10196f, 0.18039f, 1.0f};
    float OutlineWidth = 0.0f;

    Text();

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    // The face colour is the graphic's colour; the outline's is OutlineColor, with the same alpha
    // from canvas groups and button tints.
    Color DrawOutlineColor() const;

    // The lines as laid out in the current rectangle.
    std::vector<Font::Line> Lines() const;
    // The width of the widest line with no wrapping, and the height of all lines so laid out.
    float PreferredWidth() const;
    float PreferredHeight() const;

    void Draw(UIDrawList& list, float screenHeight) const override;

protected:
    const char* TypeLabel() const override { return "Text"; }

private:
    std::string m_Text;
};

}  // namespace engine
