/*
 * Appends text to one regular file and moves it aside to numbered old files when it would outgrow
 * its limit. Open and Rotate both close first and then go through OpenDescriptor, so a failure in
 * either leaves the file closed, and Append reports that until a later Open succeeds. m_Size
 * follows the file's length without asking the system before each write.
 */
#include "engine/core/AppendOnlyFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

AppendOnlyFile::~AppendOnlyFile() { Close(); }

std::filesystem::path AppendOnlyFile::OldFile(const std::filesystem::path& path, int generation) {
    std::filesystem::path old = path;
    // Adds to the file name itself: "a.log" with generation 1 becomes "a.log.1".
    old += "." + std::to_string(generation);
    return old;
}

bool AppendOnlyFile::Open(const std::filesystem::path& path, Rotation rotation, std::string& reason) {
    Close();
    m_Path = path;
    m_Rotation = rotation;
    return OpenDescriptor(reason);
}

bool AppendOnlyFile::OpenDescriptor(std::string& reason) {
    // Non-blocking only for the open itself: a pipe with no reader would otherwise wait forever.
    const int descriptor =
        ::open(m_Path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        // ENXIO: a pipe without a reader.
        reason = errno == ELOOP ? "it is a link, which is not followed"
                 : errno == ENXIO ? "it is not a regular file"
                                  : std::strerror(errno);
        return false;
    }
    struct stat status {};
    // Asks about the open descriptor, not the path, so the file checked is the one written to. A
    // pipe that has a reader opens without error and is turned away here.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        reason = "it is not a regular file";
        return false;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    m_Descriptor = descriptor;
    // What the file already holds counts towards the limit.
    m_Size = static_cast<std::uint64_t>(status.st_size);
    return true;
}

void AppendOnlyFile::Close() {
    if (m_Descriptor >= 0) ::close(m_Descriptor);
    m_Descriptor = -1;
    m_Size = 0;
}

bool AppendOnlyFile::Rotate(std::string& reason) {
    Close();
    // The oldest is replaced by the rename onto it; a missing generation is simply skipped.
    for (int generation = m_Rotation.Keep - 1; generation >= 1; --generation) {
        // Works from the highest number down so that no file lands on one still to be moved: with
        // Keep 3, .2 goes to .3, then .1 to .2.
        std::rename(OldFile(m_Path, generation).c_str(), OldFile(m_Path, generation + 1).c_str());
    }
    if (m_Rotation.Keep > 0) {
        std::rename(m_Path.c_str(), OldFile(m_Path, 1).c_str());
    } else {
        ::unlink(m_Path.c_str());
    }
    return OpenDescriptor(reason);
}

bool AppendOnlyFile::Append(std::string_view text, std::string& reason) {
    if (m_Descriptor < 0) {
        reason = "the file is not open";
        return false;
    }
    // With a limit of 100 and 90 bytes written, a text of 20 rotates first, while one of 10 still
    // fits. An empty file takes any text whole, even one over the limit.
    if (m_Rotation.MaxBytes > 0 && m_Size > 0 && m_Size + text.size() > m_Rotation.MaxBytes && !Rotate(reason)) {
        return false;
    }
    while (!text.empty()) {
        const ssize_t written = ::write(m_Descriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            reason = std::strerror(errno);
            return false;
        }
        // A write may take only part of the text; the loop goes on with the rest.
        text.remove_prefix(static_cast<std::size_t>(written));
        m_Size += static_cast<std::uint64_t>(written);
    }
    return true;
}

}  // namespace engine
