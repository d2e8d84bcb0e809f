/*
 * Checks a dictionary that keeps insertion order in memory and is stored in JSON as two parallel
 * lists, keyData and valueData. The Holder record stands in for an asset: JsonWriter writes it
 * out, and Load() parses JSON text and runs a JsonReader over it. Entries are paired by position,
 * so lists of unequal length are refused as a whole, while a repeated key is accepted and its
 * later value wins.
 */
#include "framework/core/SerializedDictionary.h"

#include "engine/assets/AssetReport.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/JsonWriter.h"
#include "engine/core/Log.h"
#include "framework/core/BotSettings.h"
#include "framework/flow/eGameState.h"

#include <gtest/gtest.h>

namespace {

using CopperleafSDK::BotSettings;
using CopperleafSDK::eGameState;
using CopperleafSDK::Extentions::SerializedDictionary;
using engine::Json;
using engine::LogLevel;

using StateDelays = SerializedDictionary<eGameState, float>;

// A dictionary as an asset holds it: one field of a record.
struct Holder {
    SerializedDictionary<eGameState, BotSettings> Bots;

    // Reader and writer both reach the field through this one method. The name given here is the
    // JSON key and also appears in error messages.
    template <class V>
    void Visit(V& v) {
        v("Bots", Bots);
    }
};

class SerializedDictionaryTest : public testing::Test {
protected:
    // The path only labels messages; the JSON comes from the argument and no file is opened. The
    // error count is copied to a member because the reader ends with this call.
    Holder Load(const char* i_Json) {
        Holder holder;
        engine::JsonReader reader("config/Holder.json");
        reader.Read(Json::parse(i_Json), holder);
        m_ReaderErrors = reader.Errors();
        return holder;
    }

    engine::LogCapture m_Log;
    int m_ReaderErrors = 0;
};

// Assigning GameOver a second time replaces its value, 2 by 3, but keeps its place, so the order
// stays GameOver, Idle with a count of 2.
TEST_F(SerializedDictionaryTest, IsAHashDictionaryThatEnumeratesInInsertionOrder) {
    StateDelays delays;
    delays[eGameState::GameOver] = 2;
    delays[eGameState::Idle] = 1;
    delays[eGameState::GameOver] = 3;
    EXPECT_EQ(delays.Count(), 2u);
    EXPECT_TRUE(delays.ContainsKey(eGameState::Idle));
    EXPECT_EQ(*delays.Find(eGameState::GameOver), 3.0f);
    EXPECT_EQ(delays.Find(eGameState::Paused), nullptr);
    float value = 0;
    EXPECT_TRUE(delays.TryGetValue(eGameState::Idle, value));
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(delays.TryGetValue(eGameState::Paused, value));

    std::vector<eGameState> order;
    for (const auto& [state, delay] : delays) order.push_back(state);
    EXPECT_EQ(order, (std::vector<eGameState>{eGameState::GameOver, eGameState::Idle}));

    EXPECT_TRUE(delays.Remove(eGameState::GameOver));
    EXPECT_FALSE(delays.Remove(eGameState::GameOver));
    // GameOver was the first entry, so removing it moves Idle to the front; a lookup still using
    // Idle's old position would go wrong.
    EXPECT_EQ(*delays.Find(eGameState::Idle), 1.0f);  // the index survives a removal
    EXPECT_TRUE(delays.keyData.empty());              // the lists follow only when stored
}

TEST_F(SerializedDictionaryTest, StoresItsEntriesAsTwoParallelLists) {
    Holder holder;
    holder.Bots[eGameState::Playing].HuntTime = 7;
    // Indexing a missing key inserts it with default values, so this statement alone adds the
    // second entry.
    holder.Bots[eGameState::Idle];
    const Json written = engine::JsonWriter::Write(holder);
    // Keys are written by name and in insertion order, not in the enum's order.
    EXPECT_EQ(written["Bots"]["keyData"], Json::parse(R"(["Playing", "Idle"])"));
    ASSERT_EQ(written["Bots"]["valueData"].size(), 2u);
    EXPECT_EQ(written["Bots"]["valueData"][0]["HuntTime"], 7.0);
    // Writing also fills the holder's own two lists, which is why it is not const.
    EXPECT_EQ(holder.Bots.keyData.size(), holder.Bots.valueData.size());
}

TEST_F(SerializedDictionaryTest, StoredAndLoadedAgainHoldsTheSameEntries) {
    Holder original;
    original.Bots[eGameState::Completed].ShootDistance = 9;
    original.Bots[eGameState::GamePreOver].WonderTime = 0.5f;
    const Json written = engine::JsonWriter::Write(original);

    // Passing through text tests parsing as well. The string from dump() is a temporary, but it
    // lives until Load() has returned.
    Holder loaded = Load(written.dump().c_str());

    EXPECT_TRUE(m_Log.Lines().empty());
    ASSERT_EQ(loaded.Bots.Count(), 2u);
    EXPECT_EQ(loaded.Bots.Find(eGameState::Completed)->ShootDistance, 9.0f);
    EXPECT_EQ(loaded.Bots.Find(eGameState::GamePreOver)->WonderTime, 0.5f);
    // Comparing the full JSON also covers the settings not named above.
    EXPECT_EQ(engine::JsonWriter::Write(loaded), written);
}

// Entries go in by position: Idle 1, Paused 2, then Idle again with 3. That leaves two entries,
// Idle at 3 and Paused at 2, and nothing is logged about the repeat.
TEST_F(SerializedDictionaryTest, ARepeatedKeyLoadsAsOneEntryWithTheLaterValue) {
    Holder loaded = Load(R"({"Bots": {"keyData": ["Idle", "Paused", "Idle"],
                                      "valueData": [{"HuntTime": 1}, {"HuntTime": 2}, {"HuntTime": 3}]}})");
    EXPECT_EQ(loaded.Bots.Count(), 2u);
    EXPECT_EQ(loaded.Bots.Find(eGameState::Idle)->HuntTime, 3.0f);
    EXPECT_EQ(loaded.Bots.Find(eGameState::Paused)->HuntTime, 2.0f);
    EXPECT_TRUE(m_Log.Lines().empty());
}

struct MismatchCase {
    // Becomes the last part of the test's name, so GoogleTest needs it to be unique and made of
    // letters, digits or underscores.
    const char* Name;
    const char* Json;
    const char* Error;
};

class SerializedDictionaryMismatchTest : public SerializedDictionaryTest,
                                         public testing::WithParamInterface<MismatchCase> {};

// Pairs that do match are not kept either: with two keys and one value the count is still 0. The
// mismatch counts once in the reader and once in AssetReport.
TEST_P(SerializedDictionaryMismatchTest, ListsOfDifferentLengthsAreRefusedWithAnErrorNamingTheAsset) {
    Holder loaded = Load(GetParam().Json);
    EXPECT_EQ(loaded.Bots.Count(), 0u);
    EXPECT_EQ(m_Log.Texts(LogLevel::Error), std::vector<std::string>{GetParam().Error});
    EXPECT_EQ(m_ReaderErrors, 1);
    EXPECT_EQ(engine::AssetReport::ErrorCount(), 1);
}

// An empty object in valueData is a full value with defaults and counts as 1. A missing valueData
// counts as an empty list, so it gives the same kind of error rather than one of its own.
INSTANTIATE_TEST_SUITE_P(
    Lists, SerializedDictionaryMismatchTest,
    testing::Values(MismatchCase{"FewerValues", R"({"Bots": {"keyData": ["Idle", "Paused"], "valueData": [{}]}})",
                                 "config/Holder.json: Bots: 2 keys but 1 values; the dictionary is refused and left empty"},
                    MismatchCase{"MoreValues", R"({"Bots": {"keyData": [], "valueData": [{}]}})",
                                 "config/Holder.json: Bots: 0 keys but 1 values; the dictionary is refused and left empty"},
                    MismatchCase{"NoValueList", R"({"Bots": {"keyData": ["Idle"]}})",
                                 "config/Holder.json: Bots: 1 keys but 0 values; the dictionary is refused and left empty"}),
    [](const testing::TestParamInfo<MismatchCase>& info) { return info.param.Name; });

}  // namespace
