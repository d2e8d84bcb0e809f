#include "engine/core/AppendOnlyFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

AppendOnlyFile::~AppendOnlyFile() {
    Close();
    CloseFolder();
}

std::filesystem::path AppendOnlyFile::OldFile(const std::filesystem::path& path, int generation) {
    std::filesystem::path old = path;
    // Adds to the file name itself: "a.log" with generation 1 becomes "a.log.1".
    old += "." + std::to_string(generation);
    return old;
}

bool AppendOnlyFile::Open(const std::filesystem::path& path, Rotation rotation, std::string& reason) {
    Close();
    CloseFolder();
    m_Path = path;
    m_Rotation = rotation;
    // The folder is held open, found without following a link in its place (a "logs" folder
    // that is a link would be written through), and the file and its rotations are reached
    // from it, so a folder swapped for a link later is not followed either.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    m_Folder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_Folder < 0) {
        reason = errno == ELOOP || errno == ENOTDIR ? "its folder " + folder.string() + " is a link, which is not followed"
                                                    : folder.string() + ": " + std::strerror(errno);
        return false;
    }
    return OpenDescriptor(reason);
}

void AppendOnlyFile::CloseFolder() {
    if (m_Folder >= 0) ::close(m_Folder);
    m_Folder = -1;
}

bool AppendOnlyFile::OpenDescriptor(std::string& reason) {
    // Non-blocking only for the open itself: a pipe with no reader would otherwise wait forever.
    const int descriptor = ::openat(m_Folder, m_Path.filename().c_str(),
                                    O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        // ENXIO: a pipe without a reader.
        reason = errno == ELOOP ? "it is a link, which is not followed"
                 : errno == ENXIO ? "it is not a regular file"
                                  : std::strerror(errno);
        return false;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        reason = "it is not a regular file";
        return false;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    m_Descriptor = descriptor;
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
    const std::filesystem::path name = m_Path.filename();
    for (int generation = m_Rotation.Keep - 1; generation >= 1; --generation) {
        ::renameat(m_Folder, OldFile(name, generation).c_str(), m_Folder, OldFile(name, generation + 1).c_str());
    }
    if (m_Rotation.Keep > 0) {
        ::renameat(m_Folder, name.c_str(), m_Folder, OldFile(name, 1).c_str());
    } else {
        ::unlinkat(m_Folder, name.c_str(), 0);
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
