#include "platform/analytics/JsonLinesFile.h"

#include "engine/assets/JsonLimits.h"
#include "engine/assets/JsonWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/DamagedFile.h"
#include "platform/DataFolder.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <fstream>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

namespace platform {
namespace {

// Folders already reported as unwritable: one error line per folder, not one per file or event.
bool FirstFailureIn(const std::filesystem::path& folder) {
    static std::set<std::filesystem::path> reported;
    return reported.insert(folder).second;
}

void ReportUnwritable(const std::filesystem::path& file, const std::string& reason) {
    if (!FirstFailureIn(file.parent_path())) return;
    engine::Log::Error("[Analytics] Cannot write {}: {}. Its analytics events are dropped.", file.string(), reason);
}

}  // namespace

long long JsonLinesFile::SeqOf(std::string_view line) {
    // Blank and foreign lines by the million are passed over without parsing each.
    if (line.find("\"seq\"") == std::string_view::npos) return 0;
    // A damaged line (too deep, too long, cut short) is skipped rather than trusted or fatal.
    engine::JsonLimits::Failure failure;
    const std::optional<engine::Json> parsed = engine::JsonLimits::Parse(line, kMaxLineBytes, failure);
    if (parsed && parsed->is_object()) {
        const auto seq = parsed->find("seq");
        if (seq == parsed->end() || !seq->is_number_integer()) return 0;
        return seq->is_number_unsigned() ? static_cast<long long>(std::min<std::uint64_t>(seq->get<std::uint64_t>(), kMaxSeq))
                                         : std::clamp<long long>(seq->get<long long>(), 0, kMaxSeq);
    }
    // A line cut short by a crash no longer parses, but it still begins with the "seq" this class
    // wrote first, so its number is not handed out again.
    constexpr std::string_view k_Prefix = "{\"seq\":";
    if (line.substr(0, k_Prefix.size()) != k_Prefix) return 0;
    long long seq = 0;
    const char* begin = line.data() + k_Prefix.size();
    std::from_chars(begin, line.data() + line.size(), seq);
    return std::clamp<long long>(seq, 0, kMaxSeq);
}

JsonLinesFile::JsonLinesFile(std::string fileName) : m_FileName(std::move(fileName)) {}

std::filesystem::path JsonLinesFile::Path() const { return DataFolder::Get() / "analytics" / m_FileName; }

void JsonLinesFile::Append(const engine::Json& fields) {
    const std::filesystem::path path = Path();
    if (path != m_OpenPath && !OpenFor(path)) return;
    if (m_Broken) return;

    engine::Json line = engine::Json::object();
    line["seq"] = m_NextSeq;
    line["time"] = engine::JsonWriter::ShortestDouble(engine::Time::GameTime());
    for (const auto& [key, value] : fields.items()) line[key] = value;

    std::string reason;
    if (!m_File.Append(line.dump() + '\n', reason)) {
        m_Broken = true;
        ReportUnwritable(path, reason);
        return;
    }
    ++m_NextSeq;
}

bool JsonLinesFile::OpenFor(const std::filesystem::path& path) {
    m_File.Close();
    m_OpenPath = path;
    m_Broken = true;
    m_NextSeq = 0;

    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        ReportUnwritable(path, error.message());
        return false;
    }
    bool endsWithNewline = true;
    // After a rotation the current file may hold nothing yet: the last number is in the one before.
    bool ignored = true;
    long long current = LastSeqIn(path, endsWithNewline);
    if (current < 0) {
        // Nothing numbered near its end: a new file, the old one kept aside for whoever wants it.
        std::string moveError;
        if (const auto aside = engine::DamagedFile::MoveAside(path, moveError)) {
            engine::Log::Warning("[Analytics] {} has no sequence number in its last {} bytes; moved it to {} and "
                                 "started a new file",
                                 path.string(), kMaxTailBytes, aside->string());
        } else {
            ReportUnwritable(path, "it has no sequence number near its end and cannot be moved aside: " + moveError);
            return false;
        }
        current = 0;
        endsWithNewline = true;
    }
    const long long lastSeq = std::max(current, std::max(LastSeqIn(engine::AppendOnlyFile::OldFile(path, 1), ignored), 0LL));
    std::string reason;
    if (!m_File.Open(path, Rotation(), reason)) {
        ReportUnwritable(path, reason);
        return false;
    }
    // A run that stopped in the middle of a line left it unterminated; start on a fresh line.
    if (!endsWithNewline && !m_File.Append("\n", reason)) {
        ReportUnwritable(path, reason);
        return false;
    }
    m_NextSeq = lastSeq + 1;
    m_Broken = false;
    return true;
}

engine::AppendOnlyFile::Rotation& JsonLinesFile::Rotation() {
    static engine::AppendOnlyFile::Rotation rotation = kRotation;
    return rotation;
}

void JsonLinesFile::SetRotation(engine::AppendOnlyFile::Rotation rotation) { Rotation() = rotation; }

long long JsonLinesFile::LastSeqIn(const std::filesystem::path& path, bool& endsWithNewline) {
    endsWithNewline = true;
    // Reading a pipe planted there would wait forever; the open refuses it afterwards anyway.
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error))) return 0;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return 0;
    const std::streamoff size = in.tellg();
    if (size <= 0) return 0;
    // Numbers only grow, so the last whole lines hold the largest; read back from the end, a
    // window at a time, until one of them carries a number (the whole file only when none does).
    std::streamoff window = static_cast<std::streamoff>(2 * kMaxLineBytes);
    for (;;) {
        const std::streamoff start = std::max<std::streamoff>(0, size - window);
        std::string text(static_cast<std::size_t>(size - start), '\0');
        in.seekg(start);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        if (in.gcount() != static_cast<std::streamsize>(text.size())) return 0;
        endsWithNewline = text.back() == '\n';
        std::string_view lines(text);
        // The window's first line is cut unless the window starts the file.
        if (start > 0) {
            const std::size_t newline = lines.find('\n');
            lines.remove_prefix(newline == std::string_view::npos ? lines.size() : newline + 1);
        }
        long long last = 0;
        while (!lines.empty()) {
            const std::size_t newline = lines.find('\n');
            const std::string_view line = lines.substr(0, newline);
            last = std::max(last, SeqOf(line));
            lines.remove_prefix(newline == std::string_view::npos ? lines.size() : newline + 1);
        }
        if (last > 0 || start == 0) return last;
        if (static_cast<std::size_t>(window) >= kMaxTailBytes) return -1;
        window = std::min<std::streamoff>(window * 2, static_cast<std::streamoff>(kMaxTailBytes));
    }
}

}  // namespace platform
