#include "platform/analytics/JsonLinesFile.h"

#include "engine/assets/JsonLimits.h"
#include "engine/assets/JsonWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/DataFolder.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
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

// What the last failed system call said; streams do not always leave a reason behind.
std::string SystemReason() { return errno != 0 ? std::strerror(errno) : "the file cannot be opened for writing"; }

}  // namespace

long long JsonLinesFile::SeqOf(std::string_view line) {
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

    errno = 0;
    m_Stream << line.dump() << '\n';
    m_Stream.flush();
    if (!m_Stream) {
        m_Broken = true;
        ReportUnwritable(path, SystemReason());
        return;
    }
    ++m_NextSeq;
}

bool JsonLinesFile::OpenFor(const std::filesystem::path& path) {
    m_Stream = std::ofstream();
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
    const long long lastSeq = LastSeqIn(path, endsWithNewline);
    errno = 0;
    m_Stream.open(path, std::ios::out | std::ios::app | std::ios::binary);
    if (!m_Stream) {
        ReportUnwritable(path, SystemReason());
        return false;
    }
    // A run that stopped in the middle of a line left it unterminated; start on a fresh line.
    if (!endsWithNewline) m_Stream << '\n';
    m_NextSeq = lastSeq + 1;
    m_Broken = false;
    return true;
}

long long JsonLinesFile::LastSeqIn(const std::filesystem::path& path, bool& endsWithNewline) {
    endsWithNewline = true;
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    long long last = 0;
    std::string text;
    while (std::getline(in, text)) {
        // getline reaches the end of the file inside a line only when that line has no newline.
        if (in.eof()) endsWithNewline = false;
        last = std::max(last, SeqOf(text));
    }
    return last;
}

}  // namespace platform
