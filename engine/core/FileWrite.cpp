/*
 * Writes the buffer through a raw descriptor until nothing is left, keeping the first failure in
 * `problem` so that one exit path reports it and removes the partial file.
 */
#include "engine/core/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

bool WriteWholeFile(const std::filesystem::path& path, const void* data, std::size_t size, std::string& error) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = path.string() + ": " + std::strerror(errno);
        return false;
    }
    const char* next = static_cast<const char*>(data);
    std::size_t left = size;
    int problem = 0;
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write that takes zero bytes sets no errno, so it is reported as a full disk rather
            // than retried forever.
            problem = written < 0 ? errno : ENOSPC;
            break;
        }
        // A write may be partial: if 4096 of 10000 bytes are taken, the next round starts at
        // offset 4096 with 5904 left.
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::close(descriptor) != 0 && problem == 0) problem = errno;
    if (problem == 0) return true;
    error = path.string() + ": " + std::strerror(problem);
    // Only a file of our own making: never a device or a pipe the path named.
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(path.c_str());
    return false;
}

}  // namespace engine
