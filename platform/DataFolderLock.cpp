/*
 * Holds the folder through one open file descriptor: Acquire opens the lock file and takes an
 * exclusive flock on it without waiting, and Release closes the descriptor, which ends the lock.
 */
#include "platform/DataFolderLock.h"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

#include <system_error>

namespace platform {

DataFolderLock::~DataFolderLock() { Release(); }

#ifdef __EMSCRIPTEN__

DataFolderLock::Outcome DataFolderLock::Acquire(const std::filesystem::path&, std::string&) { return Outcome::Held; }

// Nothing is ever held (the field is there for the other builds).
void DataFolderLock::Release() { m_Descriptor = -1; }

#else

DataFolderLock::Outcome DataFolderLock::Acquire(const std::filesystem::path& i_Folder, std::string& o_Reason) {
    // An earlier lock is let go first, even if the new folder then cannot be locked.
    Release();
    std::error_code error;
    // The error is not checked here: if the folder is still missing, the open below fails and
    // supplies the reason.
    std::filesystem::create_directories(i_Folder, error);
    const std::filesystem::path file = i_Folder / k_FileName;
    // Never through a link planted in its place; the lock file holds nothing.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    if (descriptor < 0) {
        o_Reason = file.string() + ": " + std::strerror(errno);
        return Outcome::Unlocked;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved before the close, which may overwrite errno.
        const int code = errno;
        ::close(descriptor);
        o_Reason = file.string() + ": " + std::strerror(code);
        return code == EWOULDBLOCK ? Outcome::InUse : Outcome::Unlocked;
    }
    m_Descriptor = descriptor;
    return Outcome::Held;
}

void DataFolderLock::Release() {
    if (m_Descriptor < 0) return;
    ::close(m_Descriptor);
    m_Descriptor = -1;
}

#endif

}  // namespace platform
