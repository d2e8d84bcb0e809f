/*
 * Tells before any work is done whether a path can be written, by asking the file system about the
 * file or, for a new name, about its folder; it creates and changes nothing.
 */
#include "app/OutputFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace brawl {

std::string OutputFileProblem(const std::filesystem::path& i_Path) {
    const std::string name = i_Path.string();
    struct stat status {};
    if (::stat(i_Path.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) return name + " is not a regular file";
        if (::access(i_Path.c_str(), W_OK) != 0) return name + " cannot be written: " + std::strerror(errno);
        return {};
    }
    // Only ENOENT leads on to the folder check; another error, such as a folder that may not be
    // searched, is reported as it stands.
    if (errno != ENOENT) return name + ": " + std::strerror(errno);
    // A bare name such as "shot.png" has no parent path, so the working directory is checked.
    const std::filesystem::path folder = i_Path.has_parent_path() ? i_Path.parent_path() : std::filesystem::path(".");
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return name + " cannot be written: there is no folder " + folder.string();
    }
    // Creating a file needs search permission on the folder as well as write permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return name + " cannot be written: the folder " + folder.string() + " cannot be written";
    }
    return {};
}

}  // namespace brawl
