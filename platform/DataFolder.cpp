#include "platform/DataFolder.h"

#include <system_error>

namespace platform {
namespace {

std::filesystem::path& Current() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

void DataFolder::Set(const std::filesystem::path& folder) {
    if (folder.empty()) {
        Current().clear();
        return;
    }
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    Current() = error ? folder : absolute.lexically_normal();
}

std::filesystem::path DataFolder::Get() { return Current().empty() ? Default() : Current(); }

std::filesystem::path DataFolder::Default() {
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    // Without a usable temporary folder (TMPDIR naming a missing one) the working directory serves.
    if (error) return std::filesystem::absolute("brawl-data", error);
    return temp / "brawl-data";
}

}  // namespace platform
