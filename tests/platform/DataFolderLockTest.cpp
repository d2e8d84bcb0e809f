/*
 * Tries the lock from two objects in one process, from a forked child that is then killed, and in
 * a folder where a symbolic link stands in for the lock file. Every test works in its own
 * temporary folder and judges the lock by what Acquire returns: Held, InUse or Unlocked. The
 * reason string is filled by Acquire, and one test reads it to see that a refusal names the lock
 * file.
 */
#include "platform/DataFolderLock.h"

#include "tests/platform/analytics/TempDataFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

using platform::DataFolderLock;
using Outcome = DataFolderLock::Outcome;

TEST(DataFolderLockTest, OneHolderAtATimeAndTheFolderIsFreeAgainOnceItLetsGo) {
    brawl_tests::TempDataFolder folder;
    const std::filesystem::path data = folder.Path() / "new" / "data";
    std::string reason;
    DataFolderLock first;
    ASSERT_EQ(first.Acquire(data, reason), Outcome::Held) << "a missing folder is made";
    {
        DataFolderLock second;
        EXPECT_EQ(second.Acquire(data, reason), Outcome::InUse);
        EXPECT_NE(reason.find("brawl.lock"), std::string::npos) << reason;
    }
    first.Release();
    DataFolderLock third;
    EXPECT_EQ(third.Acquire(data, reason), Outcome::Held);
}

// A killed holder never leaves the folder locked: the system lets go with the process.
TEST(DataFolderLockTest, AKilledHolderLeavesTheFolderFree) {
    brawl_tests::TempDataFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must not return into the test runner, so it waits here until it is killed. Its one
    // byte is sent after Acquire is done; without it the parent could take the lock first.
    if (child == 0) {
        DataFolderLock held;
        std::string reason;
        const char ok = held.Acquire(folder.Path(), reason) == Outcome::Held ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    std::string reason;
    DataFolderLock mine;
    EXPECT_EQ(mine.Acquire(folder.Path(), reason), Outcome::InUse) << "another process holds it";
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // The child has been reaped by now, so its lock is gone, and the object refused before can try
    // again.
    EXPECT_EQ(mine.Acquire(folder.Path(), reason), Outcome::Held);
}

TEST(DataFolderLockTest, ALinkInPlaceOfTheLockFileIsNotFollowed) {
    brawl_tests::TempDataFolder folder;
    const std::filesystem::path elsewhere = folder.Path() / "elsewhere";
    std::filesystem::create_directories(folder.Path() / "data");
    // The target does not exist, so opening through the link to create the file would make it,
    // which the last check would see.
    std::filesystem::create_symlink(elsewhere, folder.Path() / "data" / DataFolderLock::k_FileName);
    std::string reason;
    DataFolderLock lock;
    EXPECT_EQ(lock.Acquire(folder.Path() / "data", reason), Outcome::Unlocked);
    EXPECT_FALSE(std::filesystem::exists(elsewhere)) << "nothing is made through the link";
}

}  // namespace
