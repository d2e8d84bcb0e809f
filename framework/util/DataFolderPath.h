#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace CopperleafSDK {

// Keeps the file tools inside the data folder. A path is taken relative to the folder (an
// absolute one as it is) and followed through every link, dangling ones included; whatever
// lands outside is refused with an error line naming it, before anything is touched.
class DataFolderPath {
public:
    // The data folder itself (links are resolved when it is set).
    static std::filesystem::path Root();

    // Where i_Path leads inside the data folder, or none (with the refusal logged for
    // i_Operation). The last step is left unresolved, so a link inside that points inside is
    // itself what the caller removes or replaces.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& i_Path,
                                                        std::string_view i_Operation);

    // Whether i_Place, an absolute path, stays inside once every link on it is followed.
    static bool Contains(const std::filesystem::path& i_Place);

    // i_Place with every link followed; none for a loop of links or an unreadable one.
    static std::optional<std::filesystem::path> Real(const std::filesystem::path& i_Place);

    // Component by component, so that "brawl-data-old" is not taken to be inside "brawl-data".
    static bool IsWithin(const std::filesystem::path& i_Folder, const std::filesystem::path& i_Path);

    static void LogRefusal(std::string_view i_Operation, const std::filesystem::path& i_Path);
};

}  // namespace CopperleafSDK
