#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UIAtlas;

// The font a program's text is drawn in: a file looked for in the given folders first, then in the
// usual font folders and below them (a file named by $BRAWL_FONT wins over the search), and what a
// person reads when it is missing: "Font: NAME (FILE) not found; HINT. Text is laid out but not
// drawn".
struct FontChoice {
    std::string File;
    std::vector<std::string> Folders;
    std::string Name;
    std::string InstallHint;
};

// A TrueType face with its glyphs drawn into the UI atlas at one size, scaled to any size when
// laid out. Sizes are em sizes in canvas units. A font that could not be read still measures
// text (every glyph half an em wide), so layout works without it; it just draws nothing.
class Font {
public:
    static constexpr float kBakedSize = 64.0f;

    struct Glyph {
        float Advance = 0.0f;  // at the baked size
        // The bitmap's left-top corner from the pen on the baseline (y down), and its size.
        Vector2 Offset{0.0f};
        Vector2 Size{0.0f};
        Vector2 UVMin{0.0f};
        Vector2 UVMax{0.0f};
        bool Drawn = false;
    };

    // One line of laid-out text: bytes [Begin, End) of the string and its width at the size asked.
    struct Line {
        std::size_t Begin = 0;
        std::size_t End = 0;
        float Width = 0.0f;
    };

    // The UI's font, the one chosen (see FontChoice), its glyphs drawn into the main atlas on first
    // use. Missing, or none chosen, it logs one error and measures. After a reload of assets the
    // next use reads the file again.
    static Font& Default();
    // The font Default() gives from now until EngineContext::Reset; another file than the one in
    // use takes its place at the next use.
    static void Choose(FontChoice choice);

    // Reads a face from a file and draws its glyphs into the atlas; false, with an error line, when
    // the file cannot be read or is no font (the font then only measures).
    bool Load(const std::string& path, UIAtlas& atlas);
    bool Loaded() const { return m_Loaded; }

    // At an em size: from the baseline up to the top of tall letters, down (positive) to the
    // bottom of descenders, and from one baseline to the next.
    float Ascent(float size) const { return m_Ascent * size / kBakedSize; }
    float Descent(float size) const { return m_Descent * size / kBakedSize; }
    float LineHeight(float size) const { return m_LineHeight * size / kBakedSize; }

    // The glyph of a code point, or of '?' when the face has none.
    const Glyph& GlyphFor(char32_t codePoint) const;
    float Kerning(char32_t left, char32_t right, float size) const;
    // The width of a single line (line breaks are not looked at), kerning included.
    float MeasureWidth(std::string_view utf8, float size) const;
    // Breaks text into lines at its line breaks and, when maxWidth is positive, between words so
    // that no line is wider than maxWidth; a word wider than that keeps a line of its own. The
    // spaces where a line was broken belong to no line.
    std::vector<Line> BreakLines(std::string_view utf8, float size, float maxWidth) const;

    // The next code point of UTF-8 text from `index` (moved past it); U+FFFD for a broken sequence.
    static char32_t NextCodePoint(std::string_view utf8, std::size_t& index);

private:
    void Bake(UIAtlas& atlas);

    std::vector<unsigned char> m_File;
    std::shared_ptr<void> m_Info;  // the stb_truetype face
    std::map<char32_t, Glyph> m_Glyphs;
    Glyph m_Fallback{kBakedSize * 0.5f};  // what measures when the face is missing
    float m_Scale = 0.0f;
    float m_Ascent = kBakedSize * 0.76f;
    float m_Descent = kBakedSize * 0.24f;
    float m_LineHeight = kBakedSize * 1.17f;
    bool m_Loaded = false;
};

}  // namespace engine
