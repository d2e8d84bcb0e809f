/*
 * Tests text from the font up to the drawn quads. The font tests measure widths, break lines,
 * decode UTF-8 and check what is logged when no face can be read; the label tests place a Text
 * component on the UIWorld canvas and inspect the vertices it adds to a draw list. Font::Choose
 * names the face and Font::Default then supplies it, so the choice comes first in the tests that
 * need a real face. Most expected widths are measured from the font itself rather than written
 * down.
 */
#include "engine/ui/Text.h"

#include "TestFont.h"
#include "UIWorld.h"
#include "engine/render/UIDrawList.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/UIAtlas.h"

#include <string>
#include <vector>

namespace {

using engine::Font;
using engine::Vector2;

// A line holds offsets into the text, with End one past its last character, so the pieces must be
// cut from the same text that was broken.
std::vector<std::string> LineTexts(std::string_view text, const std::vector<Font::Line>& lines) {
    std::vector<std::string> out;
    for (const Font::Line& line : lines) out.emplace_back(text.substr(line.Begin, line.End - line.Begin));
    return out;
}

TEST(FontTest, TheUIFontIsFoundAndMeasuresInProportionToItsSize) {
    Font::Choose(TestFontChoice());
    const Font& font = Font::Default();
    ASSERT_TRUE(font.Loaded()) << "DejaVu Sans Bold should be installed (fonts-dejavu-core)";
    const float small = font.MeasureWidth("Level 12", 40.0f);
    EXPECT_NEAR(font.MeasureWidth("Level 12", 80.0f), 2.0f * small, 1e-3f);
    // A bold face: wide capitals are far wider than narrow lower case letters; digits line up.
    EXPECT_GT(font.MeasureWidth("WWW", 40.0f), 2.0f * font.MeasureWidth("iii", 40.0f));
    // Digits of equal width keep a changing number from shifting its label.
    EXPECT_FLOAT_EQ(font.MeasureWidth("100", 40.0f), font.MeasureWidth("888", 40.0f));
    // An em of "M" is about as wide as the size, never half or double it.
    EXPECT_GT(font.MeasureWidth("M", 100.0f), 70.0f);
    EXPECT_LT(font.MeasureWidth("M", 100.0f), 110.0f);
    EXPECT_EQ(font.MeasureWidth("", 40.0f), 0.0f);
    // A letter outside ASCII is a glyph of its own, not three broken bytes.
    EXPECT_NEAR(font.MeasureWidth("\xC3\x97", 40.0f), font.GlyphFor(U'\u00D7').Advance * 40.0f / Font::kBakedSize, 1e-4f);
}

TEST(FontTest, LinesBreakBetweenWordsAtTheWidthAndAtLineBreaks) {
    Font::Choose(TestFontChoice());
    const Font& font = Font::Default();
    const float size = 50.0f;
    // Measured here so that one unit more or less decides whether the words fit on one line,
    // whatever the face's exact metrics are.
    const float whole = font.MeasureWidth("Level completed", size);
    struct Case {
        std::string Text;
        float Width;
        std::vector<std::string> Lines;
    };
    // The spaces at a break belong to neither line, while those inside a line are kept: "a  b  c"
    // at the width of "a  b" gives "a  b" and "c". Empty text still has one empty line, and a
    // final line break opens another.
    const std::vector<Case> cases = {
        {"Level completed", whole + 1.0f, {"Level completed"}},
        {"Level completed", whole - 1.0f, {"Level", "completed"}},
        {"Level completed", 0.0f, {"Level completed"}},  // no width: no wrapping
        {"Tap\nto play", 10000.0f, {"Tap", "to play"}},
        {"Supercalifragilistic", 10.0f, {"Supercalifragilistic"}},  // a word keeps a line of its own
        {"a  b  c", font.MeasureWidth("a  b", size) + 0.5f, {"a  b", "c"}},
        {"no thanks", font.MeasureWidth("thanks", size) + 1.0f, {"no", "thanks"}},
        {"", 100.0f, {""}},
        {"end\n", 1000.0f, {"end", ""}},
    };
    for (const Case& c : cases) {
        const auto lines = font.BreakLines(c.Text, size, c.Width);
        EXPECT_EQ(LineTexts(c.Text, lines), c.Lines) << c.Text << " in " << c.Width;
        for (const Font::Line& line : lines) {
            // Three kinds of line are exempt from the limit: those broken without a width, empty
            // ones, and the single long word, which is wider than its 10 units because a word is
            // not split.
            if (c.Width > 0.0f && line.End - line.Begin > 0 && c.Text != "Supercalifragilistic") {
                EXPECT_LE(line.Width, c.Width) << c.Text;
            }
        }
    }
}

TEST(FontTest, AFontThatCannotBeReadSaysSoAndStillLaysTextOut) {
    engine::LogCapture log;
    engine::UIAtlas atlas;
    // A font and an atlas of the test's own, so the failed load leaves the shared default font
    // alone.
    Font font;
    EXPECT_FALSE(font.Load("no-such-folder/DejaVuSans-Bold.ttf", atlas));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Font: cannot read a TrueType font from no-such-folder/DejaVuSans-Bold.ttf"));
    EXPECT_FALSE(font.Loaded());
    // Every glyph half an em: layout goes on without the face.
    EXPECT_FLOAT_EQ(font.MeasureWidth("abcd", 40.0f), 80.0f);
    // At 20 units a character "tap to" takes 120 and fits into 130, while the full text would need
    // 220.
    EXPECT_EQ(LineTexts("tap to play", font.BreakLines("tap to play", 40.0f, 130.0f)),
              (std::vector<std::string>{"tap to", "play"}));
}

TEST(FontTest, AMissingFontIsNamedAsTheCallerNamedItWithWhatToDo) {
    struct Case {
        engine::FontChoice Choice;
        std::string Line;
    };
    const std::vector<Case> cases = {
        {{"no-such-face.ttf", {"no-such-folder/"}, "Some Face Bold", "install some-fonts"},
         "Font: Some Face Bold (no-such-face.ttf) not found; install some-fonts. Text is laid out but not drawn"},
        {{"no-such-face.ttf", {}, "", ""}, "Font: no-such-face.ttf (no-such-face.ttf) not found. Text is laid out but not drawn"},
        {{}, "Font: no font was chosen. Text is laid out but not drawn"},
    };
    for (const Case& c : cases) {
        // Starts each case without the font or the choice of the one before; otherwise Default()
        // would not search and report again.
        engine::EngineContext::Reset();
        engine::LogCapture log;
        // The last case has no file name and skips the choice, which is how the "no font was
        // chosen" message is reached.
        if (!c.Choice.File.empty()) Font::Choose(c.Choice);
        EXPECT_FALSE(Font::Default().Loaded());
        EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{c.Line});
        EXPECT_FLOAT_EQ(Font::Default().MeasureWidth("abcd", 40.0f), 80.0f) << "it still measures";
        // Default() has been called twice by now, and the second call must not repeat the error.
        EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u) << "said once";
    }
}

TEST(FontTest, BrokenUtf8ReadsAsReplacementCharacters) {
    const std::string text = "a\xC3";  // a lead byte with nothing after it
    // NextCodePoint moves this index past what it read: from 0 to 1 for the letter, then from 1 to
    // 2 for the broken byte. It must advance even on bad input, or a loop over the text would
    // never end.
    std::size_t i = 0;
    EXPECT_EQ(Font::NextCodePoint(text, i), U'a');
    EXPECT_EQ(Font::NextCodePoint(text, i), U'\uFFFD');
    EXPECT_EQ(i, text.size());
    const std::string euro = "\xE2\x82\xAC";
    i = 0;
    // The three bytes carry the bits 0x2, 0x02 and 0x2C, which join to 0x2000 + 0x80 + 0x2C =
    // 0x20AC.
    EXPECT_EQ(Font::NextCodePoint(euro, i), U'\u20AC');
}

class TextTest : public UIWorld {
protected:
    void SetUp() override {
        // The base creates the canvas that AddRect uses as the default parent, so it has to run
        // before a test adds labels.
        UIWorld::SetUp();
        Font::Choose(TestFontChoice());
    }
};

// The bounds of a quad range of the list, in drawable pixels.
struct Bounds {
    // Starts inside out so that the first vertex replaces both corners; an empty range stays
    // inside out.
    Vector2 Min{1e9f}, Max{-1e9f};
};
Bounds BoundsOf(const engine::UIDrawList& list, std::size_t begin, std::size_t end) {
    Bounds b;
    for (std::size_t i = begin; i < end; ++i) {
        b.Min = glm::min(b.Min, list.Vertices[i].Position);
        b.Max = glm::max(b.Max, list.Vertices[i].Position);
    }
    return b;
}

TEST_F(TextTest, ALabelIsPlacedByItsAlignmentAndOutlinedUnderItsFace) {
    auto* label = AddRect("Label", {600, 200})->gameObject().AddComponent<engine::Text>();
    label->SetText("Level 3");
    label->FontSize = 60.0f;
    engine::UIDrawList list;
    // The 1920 is the screen's height. Positions in the list count down from the top, so the
    // rectangle's bottom edge is at 960 + 100 further down.
    label->Draw(list, 1920.0f);
    ASSERT_EQ(list.Vertices.size(), 6u * 6u);  // six glyphs with ink; the space has none
    const Bounds centred = BoundsOf(list, 0, list.Vertices.size());
    // Centred on the screen's centre (540, 960) within a pixel or two of the ink's bearings.
    EXPECT_NEAR((centred.Min.x + centred.Max.x) * 0.5f, 540.0f, 3.0f);
    EXPECT_NEAR((centred.Min.y + centred.Max.y) * 0.5f, 960.0f, 6.0f);
    // The ink lies within the advance width, less only the side bearings.
    const float half = label->PreferredWidth() * 0.5f;
    EXPECT_GE(centred.Min.x, 540.0f - half);
    EXPECT_LE(centred.Max.x, 540.0f + half);
    // The slack is 0.2 of the 60 unit font size, 12 pixels for the bearings of both sides
    // together.
    EXPECT_GT(centred.Max.x - centred.Min.x, 2.0f * half - 0.2f * 60.0f);

    label->Alignment = engine::TextAnchor::LowerLeft;
    // Emptied so that the bounds below cover this drawing alone.
    list.Clear();
    label->Draw(list, 1920.0f);
    const Bounds lowerLeft = BoundsOf(list, 0, list.Vertices.size());
    EXPECT_NEAR(lowerLeft.Min.x, 540.0f - 300.0f, 6.0f);    // the rectangle's left edge
    EXPECT_LT(lowerLeft.Max.y, 960.0f + 100.0f + 1.0f);  // the descent stays inside the bottom

    label->OutlineWidth = 0.08f;
    label->OutlineColor = engine::Color(0, 0, 0, 1);
    list.Clear();
    label->Draw(list, 1920.0f);
    // Nine quads a glyph instead of one: 9 * 6 glyphs * 6 vertices = 324.
    ASSERT_EQ(list.Vertices.size(), 9u * 6u * 6u);
    EXPECT_EQ(list.Vertices.front().Tint, engine::Color(0, 0, 0, 1));  // outline first, under
    EXPECT_EQ(list.Vertices.back().Tint, engine::Color(1, 1, 1, 1));   // the face last, on top
}

TEST_F(TextTest, WrappedTextGrowsDownwardLineByLine) {
    auto* label = AddRect("Banner", {0, 0})->gameObject().AddComponent<engine::Text>();
    label->FontSize = 50.0f;
    label->SetText("Level completed");
    const float whole = label->PreferredWidth();
    // The rectangle had no width until now, so the text was measured unwrapped. One unit less than
    // that width forces the break between the two words.
    label->gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta({whole - 1.0f, 400.0f});
    ASSERT_EQ(label->Lines().size(), 2u);
    const Font& font = Font::Default();
    // Two lines need the ascent of the first, one line height from baseline to baseline, and the
    // descent of the last.
    EXPECT_NEAR(label->PreferredHeight(), font.Ascent(50) + font.Descent(50) + font.LineHeight(50), 1e-3f);
}

}  // namespace
