/*
 * Checks that writes made inside a write group reach the SQLite file together or not at all. The
 * kill test seeds the file, forks a child that writes and dies by SIGKILL, then reopens the folder
 * in the parent and reads what was committed. The nesting test instead looks at the file through a
 * second store while the outer group is still open.
 */
#include "engine/prefs/PreferenceWriteGroup.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>

namespace engine {
namespace {

enum class KillAt { BetweenTheWrites, AfterTheGroup, NoGroupBetweenTheWrites };

struct KillCase {
    const char* Name;
    KillAt When;
    int Current;  // what the next run reads
    int Highest;
};

class PreferenceWriteGroupTest : public testing::TestWithParam<KillCase> {
protected:
    test::TempFolder m_Folder;
};

// A child process wins level 5 from level 4, two writes, and is killed at a chosen point. Within a
// group the file holds both writes or neither; without one it can hold just the first.
TEST_P(PreferenceWriteGroupTest, AKilledRunLeavesTheGroupWholeOrNotAtAll) {
    const KillCase& c = GetParam();
    {
        SqlitePreferenceStore store(m_Folder.Path());
        store.SetInt("CurrentLevel", 4);
        store.SetInt("HighScoreLevel", 4);
    }
    // The seeding store is closed by now, because an SQLite connection must not be carried across
    // a fork; the child opens its own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SqlitePreferenceStore store(m_Folder.Path());
        {
            // The optional makes the group depend on the case, yet still ends it at the closing
            // brace, before the last kill.
            std::optional<PreferenceWriteGroup> group;
            if (c.When != KillAt::NoGroupBetweenTheWrites) group.emplace(store);
            store.SetInt("CurrentLevel", 5);
            // SIGKILL runs no destructors, so an open group never commits: both keys stay at 4.
            // With no group the first write is already in the file, which gives 5 and 4.
            if (c.When != KillAt::AfterTheGroup) ::kill(::getpid(), SIGKILL);
            store.SetInt("HighScoreLevel", 5);
        }
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    SqlitePreferenceStore store(m_Folder.Path());
    EXPECT_EQ(store.GetInt("CurrentLevel"), c.Current);
    EXPECT_EQ(store.GetInt("HighScoreLevel"), c.Highest);
}

INSTANTIATE_TEST_SUITE_P(Kills, PreferenceWriteGroupTest,
                         testing::Values(KillCase{"BetweenTheWrites", KillAt::BetweenTheWrites, 4, 4},
                                         KillCase{"AfterTheGroup", KillAt::AfterTheGroup, 5, 5},
                                         // the fault the group mends, shown on the same file
                                         KillCase{"NoGroupBetweenTheWrites", KillAt::NoGroupBetweenTheWrites, 5, 4}),
                         [](const testing::TestParamInfo<KillCase>& info) { return info.param.Name; });

TEST(PreferenceWriteGroupNestingTest, OnlyTheOutermostGroupCommits) {
    test::TempFolder folder;
    SqlitePreferenceStore store(folder.Path());
    {
        PreferenceWriteGroup outer(store);
        {
            PreferenceWriteGroup inner(store);
            store.SetInt("A", 1);
        }
        // A separate connection sees only committed data, while the writing store would also see
        // its own pending write.
        SqlitePreferenceStore other(folder.Path());
        EXPECT_FALSE(other.HasKey("A")) << "committed by the inner group";
        store.SetInt("B", 2);
    }
    SqlitePreferenceStore after(folder.Path());
    EXPECT_EQ(after.GetInt("A"), 1);
    EXPECT_EQ(after.GetInt("B"), 2);
}

}  // namespace
}  // namespace engine
