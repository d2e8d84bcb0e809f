#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The data folder held by one run that writes to it: two games (or a game and a sim) saving
// into one store would each overwrite the other's money and wins. The lock is the file
// "brawl.lock" in the folder, held with an exclusive advisory lock while this object lives, and
// let go by the system however the process ends. A browser build has one copy per page and
// takes no lock.
class DataFolderLock {
public:
    enum class Outcome {
        Held,      // this run has the folder
        InUse,     // another run has it
        Unlocked,  // no lock can be taken there (a read-only folder); nothing can be saved either
    };

    static constexpr const char* k_FileName = "brawl.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Creates the folder when it is missing; the reason is set unless the lock is held.
    Outcome Acquire(const std::filesystem::path& i_Folder, std::string& o_Reason);
    void Release();

private:
    int m_Descriptor = -1;
};

}  // namespace platform
