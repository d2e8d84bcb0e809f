#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A file that a run appends lines to: the log, an analytics file. It is opened without following
// a link planted in its place (or in place of its folder) and only when it is a regular file (not
// a pipe or a device), so nothing is ever appended to whatever such a thing points at. Past a size limit it rotates:
// "name" becomes "name.1", "name.1" becomes "name.2"..., the oldest beyond the kept ones goes.
class AppendOnlyFile {
public:
    struct Rotation {
        std::uint64_t MaxBytes = 0;  // 0: never rotate
        int Keep = 0;                // old files kept beside the current one
    };

    AppendOnlyFile() = default;
    ~AppendOnlyFile();
    AppendOnlyFile(const AppendOnlyFile&) = delete;
    AppendOnlyFile& operator=(const AppendOnlyFile&) = delete;

    // Creates the file when missing; false with the reason when it cannot be used.
    bool Open(const std::filesystem::path& path, Rotation rotation, std::string& reason);
    void Close();
    bool IsOpen() const { return m_Descriptor >= 0; }
    const std::filesystem::path& Path() const { return m_Path; }
    std::uint64_t Size() const { return m_Size; }

    // All of text or false with the reason; rotates first when text would take the file past
    // its limit (a file never holds less than one write).
    bool Append(std::string_view text, std::string& reason);

    // "game.log.2" for the second oldest-but-one of "game.log".
    static std::filesystem::path OldFile(const std::filesystem::path& path, int generation);

private:
    bool OpenDescriptor(std::string& reason);
    void CloseFolder();
    bool Rotate(std::string& reason);

    std::filesystem::path m_Path;
    Rotation m_Rotation;
    int m_Folder = -1;
    int m_Descriptor = -1;
    std::uint64_t m_Size = 0;
};

}  // namespace engine
