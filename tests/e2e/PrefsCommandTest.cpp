/*
 * Checks the prefs command by calling RunPrefsCommand in the test's own process, with a store in
 * memory and string streams in place of the terminal. A test fills the store, runs one command,
 * then compares the exit status, both streams and what the store holds afterwards. Status 0 means
 * done, 1 a request that could not be met, and 2 wrong use. Value parsing and wrong use are tables
 * of cases, and a store that refuses writes covers failed saves.
 */
#include "app/PrefsCommand.h"
#include "engine/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <sstream>

namespace brawl {
namespace {

class PrefsCommandTest : public ::testing::Test {
protected:
    // Both streams are emptied first, so Out() and Err() hold the text of the latest command only.
    // The store is kept, so commands run one after another build on each other.
    int Run(const std::vector<std::string>& args) {
        m_Out.str("");
        m_Err.str("");
        return RunPrefsCommand(args, m_Store, m_Out, m_Err);
    }

    std::string Out() const { return m_Out.str(); }
    std::string Err() const { return m_Err.str(); }

    engine::MemoryPreferenceStore m_Store;

private:
    std::ostringstream m_Out;
    std::ostringstream m_Err;
};

// The keys are stored out of order so that the sorting shows. The float 3 must print as 3.0, since
// a plain 3 would read back as a whole number, and 0.1f must print as 0.1 without the digits of
// its binary rounding.
TEST_F(PrefsCommandTest, ListPrintsEveryKeySortedWithItsValue) {
    m_Store.SetInt("PlayerMoney", 120);
    m_Store.SetInt("CurrentLevel", 4);
    m_Store.SetFloat("Volume", 0.1f);
    m_Store.SetFloat("Whole", 3.0f);
    m_Store.SetString("Name", "Big Boxer");

    EXPECT_EQ(Run({"list"}), 0);

    EXPECT_EQ(Out(), "CurrentLevel = 4\nName = Big Boxer\nPlayerMoney = 120\nVolume = 0.1\nWhole = 3.0\n");
    EXPECT_EQ(Err(), "");
}

TEST_F(PrefsCommandTest, ListOfAnEmptyStorePrintsNothing) {
    EXPECT_EQ(Run({"list"}), 0);
    EXPECT_EQ(Out(), "");
}

TEST_F(PrefsCommandTest, GetPrintsTheValue) {
    m_Store.SetInt("CurrentLevel", 7);

    EXPECT_EQ(Run({"get", "CurrentLevel"}), 0);

    EXPECT_EQ(Out(), "7\n");
    EXPECT_EQ(Err(), "");
}

// The value goes to the output stream and the remark to the error stream, so a caller reading only
// the output gets a plain value. The two keys have different defaults, 0 and 1, so a fixed zero
// would not pass.
TEST_F(PrefsCommandTest, GetOfAKnownKeyNotStoredPrintsTheDefaultTheGameReadsAndSaysSo) {
    struct Case {
        const char* Key;
        const char* Default;
    };
    for (const Case& c : {Case{"PlayerMoney", "0"}, Case{"IsMusicOn", "1"}}) {
        SCOPED_TRACE(c.Key);
        EXPECT_EQ(Run({"get", c.Key}), 0);
        EXPECT_EQ(Out(), std::string(c.Default) + "\n");
        EXPECT_EQ(Err(), "brawl prefs: \"" + std::string(c.Key) + "\" is not stored; " + c.Default + " is its default\n");
        EXPECT_FALSE(m_Store.HasKey(c.Key)) << "reading a default stores nothing";
    }
}

// The misspelt key is neither stored nor known, so there is no default to fall back on. The words
// themselves are well formed, hence status 1 and no usage line.
TEST_F(PrefsCommandTest, GetOfAnUnknownKeyFailsWithOneLine) {
    EXPECT_EQ(Run({"get", "PlayerMony"}), 1);

    EXPECT_EQ(Out(), "");
    EXPECT_EQ(Err(), "brawl prefs: no key \"PlayerMony\"\n");
}

// The type of Stored counts as much as its value: 42 is expected as an int, 2.5f as a float and
// the rest as strings.
struct SetCase {
    const char* Text;
    engine::PreferenceValue Stored;
};

class PrefsCommandSetTest : public PrefsCommandTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(PrefsCommandSetTest, StoresTheKindTheWholeValueParsesAs) {
    EXPECT_EQ(Run({"set", "Key", GetParam().Text}), 0);

    // Find gives an optional, so a key that was not stored fails the comparison instead of being
    // read as some default.
    EXPECT_EQ(m_Store.Find("Key"), std::optional<engine::PreferenceValue>(GetParam().Stored));
    EXPECT_EQ(Out(), "");
    EXPECT_EQ(Err(), "");
}

// Text becomes a number only if all of it parses: "12abc", "1.5.2" and a 3 with a space on either
// side stay strings. So do "inf", "nan" and "1e999", which is too large for a float. "1e3" has no
// point yet is stored as a float. The lowest int is written as -2147483647 - 1 because 2147483648
// does not fit an int, so its negation would have a wider type.
INSTANTIATE_TEST_SUITE_P(
    Values, PrefsCommandSetTest,
    ::testing::Values(SetCase{"42", 42}, SetCase{"-7", -7}, SetCase{"+5", 5}, SetCase{"0", 0},
                      SetCase{"2147483647", 2147483647}, SetCase{"-2147483648", -2147483647 - 1},
                      SetCase{"2.5", 2.5f}, SetCase{"-0.25", -0.25f}, SetCase{"1e3", 1000.0f}, SetCase{".5", 0.5f},
                      SetCase{"12abc", std::string("12abc")}, SetCase{"1.5.2", std::string("1.5.2")},
                      SetCase{" 3", std::string(" 3")}, SetCase{"3 ", std::string("3 ")},
                      SetCase{"+-3", std::string("+-3")}, SetCase{"inf", std::string("inf")},
                      SetCase{"nan", std::string("nan")}, SetCase{"1e999", std::string("1e999")},
                      SetCase{"", std::string()}, SetCase{"Big Boxer", std::string("Big Boxer")}));

TEST_F(PrefsCommandTest, SetReplacesAValueOfAnotherKind) {
    m_Store.SetString("CurrentLevel", "three");

    EXPECT_EQ(Run({"set", "CurrentLevel", "3"}), 0);

    // The fallback of -1 differs from the expected 3, so a value that is missing cannot pass for
    // the new one.
    EXPECT_EQ(m_Store.GetInt("CurrentLevel", -1), 3);
}

// Each float is awkward in its own way. 3.0 must keep its point, 1e-20 is tiny, and a third needs
// enough digits to give back the same float. 3e9, printed as bare digits, would be refused as a
// whole number beyond the 32-bit range.
TEST_F(PrefsCommandTest, WhatListPrintsSetsTheSameKindAgain) {
    m_Store.SetFloat("Whole", 3.0f);
    m_Store.SetFloat("Tiny", 1e-20f);
    m_Store.SetFloat("Third", 1.0f / 3.0f);
    m_Store.SetFloat("Big", 3e9f);
    m_Store.SetFloat("Huge", -3e38f);
    Run({"list"});
    std::istringstream lines(Out());
    engine::MemoryPreferenceStore copy;
    std::string line;
    while (std::getline(lines, line)) {
        // Splits at the first " = " and skips its three characters: in "Whole = 3.0" the separator
        // is at 5, so the value starts at 8. This holds as long as no key contains " = " itself.
        const std::size_t separator = line.find(" = ");
        std::ostringstream ignored;
        // Calls the command directly because Run would write to m_Store, and the values have to
        // land in a separate store to be compared.
        ASSERT_EQ(RunPrefsCommand({"set", line.substr(0, separator), line.substr(separator + 3)}, copy, ignored,
                                  ignored),
                  0)
            << line;
    }

    for (const std::string& key : m_Store.Keys()) EXPECT_EQ(copy.Find(key), m_Store.Find(key)) << key;
}

TEST_F(PrefsCommandTest, ResetDeletesEveryKey) {
    m_Store.SetInt("CurrentLevel", 4);
    m_Store.SetString("Name", "x");

    EXPECT_EQ(Run({"reset"}), 0);

    EXPECT_TRUE(m_Store.Keys().empty());
}

struct WrongUseCase {
    std::vector<std::string> Args;
    const char* Problem;
};

class PrefsCommandWrongUseTest : public PrefsCommandTest, public ::testing::WithParamInterface<WrongUseCase> {};

// The key stored beforehand must survive with its value, which matters most for cases such as
// "reset now" that start with a word that would otherwise change the store.
TEST_P(PrefsCommandWrongUseTest, PrintsOneUsageLineNamingTheProblemAndChangesNothing) {
    m_Store.SetInt("CurrentLevel", 4);

    EXPECT_EQ(Run(GetParam().Args), 2);

    EXPECT_EQ(Err(), std::string("brawl prefs: ") + GetParam().Problem +
                         " (usage: brawl prefs list | get KEY | set KEY VALUE | reset)\n");
    EXPECT_EQ(Out(), "");
    EXPECT_EQ(m_Store.Keys(), std::vector<std::string>{"CurrentLevel"});
    EXPECT_EQ(m_Store.GetInt("CurrentLevel"), 4);
}

// With too many words, the first surplus one is named. 2147483648 is one past the largest int and
// is refused, not turned into a float or a string. The number of twenty nines is too long even for
// 64 bits but must still be reported as out of range. "1e3" and "1.0", fine for a free key, are
// refused for keys that hold whole numbers, including the ones with an item's identifier in their
// name.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsCommandWrongUseTest,
    ::testing::Values(WrongUseCase{{}, "missing a command"},
                      WrongUseCase{{"delete", "CurrentLevel"}, "unknown command \"delete\""},
                      WrongUseCase{{"LIST"}, "unknown command \"LIST\""},
                      WrongUseCase{{"get"}, "get needs KEY"},
                      WrongUseCase{{"set"}, "set needs KEY and VALUE"},
                      WrongUseCase{{"set", "CurrentLevel"}, "set needs VALUE"},
                      WrongUseCase{{"list", "all"}, "too many words for list: \"all\""},
                      WrongUseCase{{"reset", "now"}, "too many words for reset: \"now\""},
                      WrongUseCase{{"get", "CurrentLevel", "PlayerMoney"}, "too many words for get: \"PlayerMoney\""},
                      WrongUseCase{{"set", "CurrentLevel", "1", "2"}, "too many words for set: \"2\""},
                      WrongUseCase{{"set", "", "1"}, "KEY must not be empty"},
                      WrongUseCase{{"get", ""}, "KEY must not be empty"},
                      WrongUseCase{{"set", "PlayerMoney", "2147483648"},
                                   "VALUE 2147483648 is a whole number outside the 32-bit range (-2147483648 to 2147483647)"},
                      // keys the game reads as whole numbers only
                      WrongUseCase{{"set", "PlayerMoney", "1e3"}, "\"PlayerMoney\" holds a whole number; VALUE 1e3 is not one"},
                      WrongUseCase{{"set", "CurrentLevel", "nan"}, "\"CurrentLevel\" holds a whole number; VALUE nan is not one"},
                      WrongUseCase{{"set", "IsOwned2_Knight_Outfit", "1.0"},
                                   "\"IsOwned2_Knight_Outfit\" holds a whole number; VALUE 1.0 is not one"},
                      WrongUseCase{{"set", "WatchedAds3_Ninja_Outfit", "two"},
                                   "\"WatchedAds3_Ninja_Outfit\" holds a whole number; VALUE two is not one"},
                      WrongUseCase{{"set", "PlayerMoney", "-99999999999999999999"},
                                   "VALUE -99999999999999999999 is a whole number outside the 32-bit range "
                                   "(-2147483648 to 2147483647)"}));

// A store whose writes never reach their file, like the file store once it fell back to memory.
class UnsavedStore : public engine::PreferenceStore {
public:
    std::optional<engine::PreferenceValue> Find(std::string_view) const override { return std::nullopt; }
    bool HasKey(std::string_view) const override { return false; }
    bool DeleteKey(std::string_view) override { return false; }
    // Makes reset fail below, as the refusal in Write does for set.
    bool DeleteAll() override { return false; }
    std::vector<std::string> Keys() const override { return {}; }

protected:
    bool Write(std::string_view, const engine::PreferenceValue&) override { return false; }
};

// Both commands are worded correctly, so they fail with status 1 and without the usage line that
// goes with status 2.
TEST_F(PrefsCommandTest, AWriteThatWasNotSavedFails) {
    UnsavedStore store;
    std::ostringstream out;
    std::ostringstream err;

    EXPECT_EQ(RunPrefsCommand({"set", "CurrentLevel", "1"}, store, out, err), 1);
    EXPECT_EQ(err.str(), "brawl prefs: could not save \"CurrentLevel\"\n");
    // This test bypasses Run, so the first message has to be cleared by hand or the next
    // comparison would see both.
    err.str("");
    EXPECT_EQ(RunPrefsCommand({"reset"}, store, out, err), 1);
    EXPECT_EQ(err.str(), "brawl prefs: could not delete the saved data\n");
}

}  // namespace
}  // namespace brawl
