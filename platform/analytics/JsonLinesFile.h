#pragma once

#include "engine/assets/Json.h"
#include "engine/core/AppendOnlyFile.h"

#include <filesystem>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// One JSON object per line in a file of the data folder's "analytics" folder. Each line gets
// "seq" (1, 2, ... continuing after the last line already in the file, so a later run goes on
// counting) and "time" (game seconds) before its own fields. The file is opened for append on
// the first line, and again whenever the data folder has changed; every line is written at once.
// A link or anything but a regular file in its place is not written through. A file that cannot
// be written costs one error line for its folder; its lines are then dropped. Past 8 MiB the
// file rotates, keeping three old ones, and the numbering goes on.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string fileName);

    // `fields` is a JSON object; its members follow "seq" and "time" in their order.
    void Append(const engine::Json& fields);

    // Where the lines go with the current data folder.
    std::filesystem::path Path() const;
    // The number the next line will carry; 0 while nothing was opened.
    long long NextSeq() const { return m_NextSeq; }

    // Lines longer than this are not read back; ours are a few hundred bytes.
    static constexpr std::size_t kMaxLineBytes = 64u << 10;
    // Numbering stops growing here rather than wrapping.
    static constexpr long long kMaxSeq = 1LL << 53;
    // How far back from a file's end start-up looks for its last number.
    static constexpr std::size_t kMaxTailBytes = 1u << 20;
    // A line's "seq", or 0 when it has none.
    static long long SeqOf(std::string_view line);

    static constexpr engine::AppendOnlyFile::Rotation kRotation{8u << 20, 3};
    // For every file opened from now on.
    static void SetRotation(engine::AppendOnlyFile::Rotation rotation);

private:
    bool OpenFor(const std::filesystem::path& path);
    // The largest "seq" among the file's last lines (0 for none), read from its end, and whether
    // its last line is complete.
    // -1 when the file is longer than kMaxTailBytes and none of its last lines is numbered.
    static long long LastSeqIn(const std::filesystem::path& path, bool& endsWithNewline);
    static engine::AppendOnlyFile::Rotation& Rotation();

    std::string m_FileName;
    std::filesystem::path m_OpenPath;
    engine::AppendOnlyFile m_File;
    bool m_Broken = false;  // the file at m_OpenPath could not be written
    long long m_NextSeq = 0;
};

}  // namespace platform
