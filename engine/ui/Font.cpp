/*
 * Finds the chosen font file, reads it with stb_truetype and draws a fixed set of glyphs into the
 * UI atlas at one size, then measures and breaks UTF-8 text from the stored metrics. Default
 * builds the shared font on first use and keeps it in the engine context until assets are dropped
 * or another file is chosen. Load must set the face and its scale before Bake, which uses both.
 * Measurements are kept at kBakedSize and scaled by size / kBakedSize when asked for, so with a
 * baked size of 64 an advance of 40 is 20 at size 32.
 */
#include "engine/ui/Font.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/ui/UIAtlas.h"

#include <stb/stb_truetype.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// Stands for each malformed sequence that NextCodePoint meets.
constexpr char32_t kReplacement = 0xFFFD;

// Printable ASCII, Latin-1, and the few symbols the screens use (ellipsis, check marks, arrows).
std::vector<char32_t> BakedCodePoints() {
    std::vector<char32_t> points;
    // Both ranges leave out the control codes: 32 to 126 is printable ASCII, and 160 is the first
    // printable code of Latin-1.
    for (char32_t c = 32; c < 127; ++c) points.push_back(c);
    for (char32_t c = 160; c < 256; ++c) points.push_back(c);
    for (char32_t c : {U'\u2026', U'\u2713', U'\u2714', U'\u2190', U'\u2191', U'\u2192', U'\u2193', U'\u25B6'}) {
        points.push_back(c);
    }
    return points;
}

std::string FindFont(const FontChoice& choice) {
    // Returned without a look at the disk; a path that cannot be read shows up as an error from
    // Load.
    if (const char* set = std::getenv("BRAWL_FONT"); set && *set) return set;
    if (choice.File.empty()) return {};
    namespace fs = std::filesystem;
    std::vector<std::string> folders = choice.Folders;
    // The usual folders go after the chosen ones, so a copy in a chosen folder wins.
    for (const char* usual : {"/usr/share/fonts/TTF/", "/usr/local/share/fonts/"}) folders.emplace_back(usual);
    std::error_code error;
    for (const std::string& folder : folders) {
        const fs::path candidate = fs::path(folder) / choice.File;
        // The overload with an error code reports a missing or unreadable folder as false instead
        // of throwing.
        if (fs::is_regular_file(candidate, error)) return candidate.string();
    }
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        // A root that does not exist sets the error and skips the loop. The first file of that
        // name wins, at whatever depth it lies.
        for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error), end;
             !error && it != end; it.increment(error)) {
            if (it->path().filename() == choice.File) return it->path().string();
        }
        error.clear();
    }
    return {};
}

void SayMissing(const FontChoice& choice) {
    if (choice.File.empty()) {
        Log::Error("Font: no font was chosen. Text is laid out but not drawn");
        return;
    }
    Log::Error("Font: {} ({}) not found{}. Text is laid out but not drawn", choice.Name.empty() ? choice.File : choice.Name,
               choice.File, choice.InstallHint.empty() ? std::string() : "; " + choice.InstallHint);
}

// The choice outlives a reload of assets; the face, read from disk, does not.
struct DefaultFont : EngineContext::Part {
    FontChoice Choice;
    std::unique_ptr<Font> Face;

    // Destroys the Font itself, so a reference obtained from Default must not be kept across a
    // reload; ask again instead.
    void DropAssets() override { Face.reset(); }
};

}  // namespace

Font& Font::Default() {
    DefaultFont& part = EngineContext::Current().Get<DefaultFont>();
    std::unique_ptr<Font>& font = part.Face;
    if (!font) {
        // The font is stored even when no file is found. Later calls then get the same measuring
        // font and do not repeat the search or the error.
        font.reset(new Font());
        const std::string path = FindFont(part.Choice);
        if (path.empty()) {
            SayMissing(part.Choice);
        } else {
            font->Load(path, UIAtlas::Main());
        }
    }
    return *font;
}

void Font::Choose(FontChoice choice) {
    // Only the file name decides: a choice that differs just in folders or name keeps the face
    // already loaded. Dropping the face ends the life of references handed out by Default.
    DefaultFont& part = EngineContext::Current().Get<DefaultFont>();
    // The glyphs of a face dropped here stay in the atlas until it is built again.
    if (choice.File != part.Choice.File) part.Face.reset();
    part.Choice = std::move(choice);
}

bool Font::Load(const std::string& path, UIAtlas& atlas) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto info = std::make_shared<stbtt_fontinfo>();
    // The checks run on the local bytes, so a failed load leaves the members as they were.
    if (bytes.empty() || stbtt_GetFontOffsetForIndex(bytes.data(), 0) < 0 ||
        !stbtt_InitFont(info.get(), bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0))) {
        Log::Error("Font: cannot read a TrueType font from {}", path);
        return false;
    }
    m_File = std::move(bytes);
    // The face points into the file's bytes, which now live in m_File.
    stbtt_InitFont(info.get(), m_File.data(), stbtt_GetFontOffsetForIndex(m_File.data(), 0));
    m_Info = info;
    m_Scale = stbtt_ScaleForMappingEmToPixels(info.get(), kBakedSize);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(info.get(), &ascent, &descent, &lineGap);
    m_Ascent = static_cast<float>(ascent) * m_Scale;
    // The face gives descent as a negative number below the baseline, while m_Descent is a
    // positive distance. With ascent 800, descent -200 and gap 90, the line height is 800 + 200 +
    // 90 = 1090 font units before scaling.
    m_Descent = static_cast<float>(-descent) * m_Scale;
    m_LineHeight = static_cast<float>(ascent - descent + lineGap) * m_Scale;
    m_Loaded = true;
    Bake(atlas);
    return true;
}

void Font::Bake(UIAtlas& atlas) {
    const auto* info = static_cast<const stbtt_fontinfo*>(m_Info.get());
    const Vector2 atlasSize(static_cast<float>(atlas.Image().Width), static_cast<float>(atlas.Image().Height));
    std::vector<std::uint8_t> rgba;
    for (char32_t codePoint : BakedCodePoints()) {
        const int index = stbtt_FindGlyphIndex(info, static_cast<int>(codePoint));
        // Index 0 is the face's missing glyph; skipping it lets GlyphFor fall back to '?'. The
        // space is kept regardless, or it would be drawn as a question mark.
        if (index == 0 && codePoint != U' ') continue;
        Glyph glyph;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(info, index, &advance, &bearing);
        glyph.Advance = static_cast<float>(advance) * m_Scale;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(info, index, m_Scale, m_Scale, &x0, &y0, &x1, &y1);
        const int width = x1 - x0;
        const int height = y1 - y0;
        if (width > 0 && height > 0) {
            // A blank glyph, or one the atlas has no room for, keeps its advance and stays
            // undrawn, so the layout does not shift.
            if (const auto region = atlas.Allocate(width, height)) {
                std::vector<unsigned char> coverage(static_cast<std::size_t>(width) * height);
                stbtt_MakeGlyphBitmap(info, coverage.data(), width, height, width, m_Scale, m_Scale, index);
                // White with the coverage as alpha lets the text's colour tint the glyph like any
                // other sprite.
                rgba.assign(coverage.size() * 4, 255);
                for (std::size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
                atlas.Write(*region, rgba.data());
                // The box is relative to the pen with y down, so y0 is negative for a glyph rising
                // above the baseline.
                glyph.Offset = Vector2(static_cast<float>(x0), static_cast<float>(y0));
                glyph.Size = Vector2(static_cast<float>(width), static_cast<float>(height));
                glyph.UVMin = Vector2(static_cast<float>(region->X), static_cast<float>(region->Y)) / atlasSize;
                glyph.UVMax = Vector2(static_cast<float>(region->X + width), static_cast<float>(region->Y + height)) / atlasSize;
                glyph.Drawn = true;
            }
        }
        m_Glyphs[codePoint] = glyph;
    }
}

const Font::Glyph& Font::GlyphFor(char32_t codePoint) const {
    // Falls back in two steps: '?' for what the face lacks, then m_Fallback when nothing was
    // baked, which gives half an em.
    if (const auto found = m_Glyphs.find(codePoint); found != m_Glyphs.end()) return found->second;
    if (const auto question = m_Glyphs.find(U'?'); question != m_Glyphs.end()) return question->second;
    return m_Fallback;
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    if (!m_Loaded) return 0.0f;
    const auto* info = static_cast<const stbtt_fontinfo*>(m_Info.get());
    const int kern = stbtt_GetCodepointKernAdvance(info, static_cast<int>(left), static_cast<int>(right));
    return static_cast<float>(kern) * m_Scale * size / kBakedSize;
}

float Font::MeasureWidth(std::string_view utf8, float size) const {
    float width = 0.0f;
    char32_t previous = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, i);
        // The first code point has nothing before it to kern against; zero marks that.
        if (previous) width += Kerning(previous, c, size);
        width += GlyphFor(c).Advance * size / kBakedSize;
        previous = c;
    }
    return width;
}

std::vector<Font::Line> Font::BreakLines(std::string_view utf8, float size, float maxWidth) const {
    std::vector<Line> lines;
    std::size_t paragraphBegin = 0;
    while (true) {
        const std::size_t newline = utf8.find('\n', paragraphBegin);
        // Each paragraph yields at least one line, so empty text gives one empty line and "a\n"
        // gives two.
        const std::size_t paragraphEnd = newline == std::string_view::npos ? utf8.size() : newline;
        // Greedy: take words while the line fits; a break drops the spaces at it.
        std::size_t lineBegin = paragraphBegin;
        std::size_t lastFitEnd = paragraphBegin;  // end of the last word that fitted
        std::size_t i = paragraphBegin;
        while (i < paragraphEnd) {
            // Splitting at space bytes cannot cut a character, since the bytes of a multi-byte
            // UTF-8 sequence are all 0x80 or above.
            std::size_t wordBegin = i;
            while (wordBegin < paragraphEnd && utf8[wordBegin] == ' ') ++wordBegin;
            std::size_t wordEnd = wordBegin;
            while (wordEnd < paragraphEnd && utf8[wordEnd] != ' ') ++wordEnd;
            if (wordBegin == wordEnd) break;  // only spaces remain
            // Measured from the start of the line, so inner spaces and kerning count. For "aa bb
            // cc" with room for "aa bb", the third word overflows, [0, 5) is stored and the next
            // line begins at 6.
            const float width = MeasureWidth(utf8.substr(lineBegin, wordEnd - lineBegin), size);
            // The last condition keeps a first word that is too wide on its line; without it an
            // empty line would be stored ahead of it.
            if (maxWidth > 0.0f && width > maxWidth && lastFitEnd > lineBegin) {
                lines.push_back({lineBegin, lastFitEnd, MeasureWidth(utf8.substr(lineBegin, lastFitEnd - lineBegin), size)});
                lineBegin = wordBegin;
            }
            lastFitEnd = wordEnd;
            i = wordEnd;
        }
        // Spaces after the last word are left out, and a paragraph of spaces alone becomes an
        // empty line.
        const std::size_t end = lastFitEnd > lineBegin ? lastFitEnd : lineBegin;
        lines.push_back({lineBegin, end, MeasureWidth(utf8.substr(lineBegin, end - lineBegin), size)});
        if (newline == std::string_view::npos) break;
        paragraphBegin = newline + 1;
    }
    return lines;
}

char32_t Font::NextCodePoint(std::string_view utf8, std::size_t& index) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(utf8[at]); };
    // The index must lie inside the text; callers test it before each call.
    const unsigned char lead = byte(index);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++index;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        ++index;
        return kReplacement;
    }
    // A sequence cut off by the end of the text uses up what remains, so a caller's loop ends.
    if (index + static_cast<std::size_t>(extra) >= utf8.size()) {
        index = utf8.size();
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(index + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            // Stops at the offending byte without consuming it: C3 41 gives U+FFFD and then 'A'.
            index += static_cast<std::size_t>(k);
            return kReplacement;
        }
        // Each following byte adds six bits: C3 A9 starts with 3 and becomes 3 * 64 + 0x29 = 0xE9.
        c = (c << 6) | (next & 0x3F);
    }
    index += static_cast<std::size_t>(extra) + 1;
    return c;
}

}  // namespace engine
