/*
 * Logs events through three file back ends and reads the files back as one JSON value per line.
 * The back ends are given no path; they write below the data folder that is current when an event
 * arrives, and the fixture provides a temporary one, a stepped clock and a log capture. Each file
 * has its own running number, which continues from what the file already holds. Where writing
 * fails, events are dropped and the log gets one error instead of one per event.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "platform/analytics/AppEventsFile.h"
#include "platform/analytics/AttributionFile.h"
#include "platform/analytics/GameAnalyticsFile.h"
#include "tests/platform/analytics/TempDataFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Json;
using platform::AdAction;
using platform::AdType;
using platform::AppEventParameters;
using platform::AppEventsFile;
using platform::AttributionFile;
using platform::GameAnalyticsFile;
using platform::ProgressionStatus;

class AnalyticsFilesTest : public ::testing::Test {
protected:
    engine::HeadlessRunner runner{3};
    brawl_tests::TempDataFolder folder;
    // Declared last and so built last: what the runner and the folder log while they are set up
    // stays out of the tests that count log lines.
    engine::LogCapture log;

    // Checks the two leading fields every line carries, then drops "time" so the rest can be
    // compared whole.
    std::vector<Json> LinesWithoutTime(const std::string& name, float expectedTime) {
        std::vector<Json> lines = folder.Lines(name);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(name + " line " + std::to_string(i + 1));
            EXPECT_TRUE(lines[i].is_object()) << "not a JSON object";
            // The checks below read the first two members, and std::next would run past the end of
            // a shorter object. Such a line is left as it is for the caller's comparison to
            // reject.
            if (!lines[i].is_object() || lines[i].size() < 2) continue;
            // This relies on Json keeping keys in the order they were written; with sorted keys
            // "kind" or "name" would come before "seq".
            EXPECT_EQ(lines[i].begin().key(), "seq");
            EXPECT_EQ(std::next(lines[i].begin()).key(), "time");
            // Time is a computed float and gets a tolerance, which the exact comparison in the
            // callers could not give it. A missing time reads as -1 and fails.
            EXPECT_NEAR(lines[i].value("time", -1.0), expectedTime, 1e-4);
            lines[i].erase("time");
        }
        return lines;
    }
};

TEST_F(AnalyticsFilesTest, GameAnalyticsLinesCarryTheirKindAndTheEventsFields) {
    // 30 steps are expected to give time 0.5 and 60 steps in the next test 1.0, so one step is a
    // sixtieth of a second.
    runner.Step(30);
    GameAnalyticsFile gameAnalytics;
    gameAnalytics.NewProgressionEvent(ProgressionStatus::Start, "Level_3", "Level_Progress");
    gameAnalytics.NewProgressionEvent(ProgressionStatus::Undefined, "LevelReset_23");
    gameAnalytics.NewDesignEvent("OpenStoreURL_com.example.game");
    // A design event without a value has no "value" key at all, unlike an app event, which writes
    // null.
    gameAnalytics.NewDesignEvent("Item_Purchased", 2.5f);
    gameAnalytics.NewAdEvent(AdAction::FailedShow, AdType::RewardedVideo, "MaxSDK", "");

    const std::vector<Json> lines = LinesWithoutTime(GameAnalyticsFile::k_FileName, 0.5f);
    const std::vector<Json> expected = {
        Json::parse(R"({"seq":1,"kind":"progression","status":"Start","progression":["Level_3","Level_Progress"]})"),
        Json::parse(R"({"seq":2,"kind":"progression","status":"Undefined","progression":["LevelReset_23"]})"),
        Json::parse(R"({"seq":3,"kind":"design","id":"OpenStoreURL_com.example.game"})"),
        Json::parse(R"({"seq":4,"kind":"design","id":"Item_Purchased","value":2.5})"),
        Json::parse(R"({"seq":5,"kind":"ad","action":"FailedShow","type":"RewardedVideo","provider":"MaxSDK",
                        "placement":""})"),
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(AnalyticsFilesTest, AppEventLinesCarryNameValueAndParameters) {
    runner.Step(60);
    AppEventsFile appEvents;
    appEvents.LogAppEvent("Level_Started", std::nullopt, AppEventParameters{{"fb_level", 23}});
    appEvents.LogAppEvent("Level_Complete", 0.25f, std::nullopt);
    // The float 0.1f has to be written as 0.1: widened to double it would be about 0.1000000015
    // and differ from the parsed expectation.
    appEvents.LogAppEvent("Clicked", std::nullopt,
                          AppEventParameters{{"fb_level", 4},
                                             {"Ad Type", std::string("RewardedVideo")},
                                             {"Ad Placement", std::string("Double_RV")},
                                             {"ratio", 0.1f},
                                             {"fb_level", 5}});
    // An empty parameter list is written as {}, while no list at all is written as null.
    appEvents.LogAppEvent("Empty", std::nullopt, AppEventParameters{});

    const std::vector<Json> lines = LinesWithoutTime(AppEventsFile::k_FileName, 1.0f);
    const std::vector<Json> expected = {
        Json::parse(R"({"seq":1,"name":"Level_Started","value":null,"params":{"fb_level":23}})"),
        Json::parse(R"({"seq":2,"name":"Level_Complete","value":0.25,"params":null})"),
        // A key given twice keeps its place and its last value.
        Json::parse(R"({"seq":3,"name":"Clicked","value":null,
                        "params":{"fb_level":5,"Ad Type":"RewardedVideo","Ad Placement":"Double_RV","ratio":0.1}})"),
        Json::parse(R"({"seq":4,"name":"Empty","value":null,"params":{}})"),
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(AnalyticsFilesTest, AnAttributionStartIsOneLineWithItsConfiguration) {
    platform::AttributionConfig config("app-token", platform::AttributionEnvironment::Production, true);
    config.SetLogLevel(platform::AttributionLogLevel::Info);
    config.SetSendInBackground(true);
    AttributionFile attribution;
    // Start writes its line from the configuration it is given, so the setters must have run by
    // now. The runner has not stepped, hence time 0.
    attribution.Start(config);

    EXPECT_EQ(LinesWithoutTime(AttributionFile::k_FileName, 0.0f),
              std::vector<Json>{Json::parse(R"({"seq":1,"event":"start","app_token":"app-token",
                  "environment":"Production","allow_suppress_log_level":true,"log_level":"Info",
                  "send_in_background":true})")});
}

TEST_F(AnalyticsFilesTest, EachFileCountsOnItsOwnAndASecondRunGoesOnCounting) {
    {
        GameAnalyticsFile gameAnalytics;
        AppEventsFile appEvents;
        gameAnalytics.NewDesignEvent("a");
        gameAnalytics.NewDesignEvent("b");
        appEvents.LogAppEvent("c", std::nullopt, std::nullopt);
    }
    // The next run: new stand-ins on the same folder.
    GameAnalyticsFile gameAnalytics;
    AppEventsFile appEvents;
    gameAnalytics.NewDesignEvent("d");
    appEvents.LogAppEvent("e", std::nullopt, std::nullopt);
    appEvents.LogAppEvent("f", std::nullopt, std::nullopt);

    auto seqs = [&](const std::string& name) {
        std::vector<int> result;
        for (const Json& line : folder.Lines(name)) result.push_back(line.value("seq", -1));
        return result;
    };
    // Both files reach 3 by different splits: two events and then one here, one and then two
    // below. A counter shared between the files or restarted with the object would break one of
    // the lists.
    EXPECT_EQ(seqs(GameAnalyticsFile::k_FileName), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(seqs(AppEventsFile::k_FileName), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(log.Lines().empty());
}

// A crash can leave the last line cut short: the next line starts on a line of its own and no
// number is handed out twice, not even the one of the damaged line.
TEST_F(AnalyticsFilesTest, ALineCutShortByACrashIsNeitherExtendedNorRenumbered) {
    // An output stream creates no folders, and no back end has run yet to make this one.
    std::filesystem::create_directories(folder.AnalyticsFile("").parent_path());
    {
        std::ofstream out(folder.AnalyticsFile(AppEventsFile::k_FileName), std::ios::binary);
        // The last line has no line break, as after an interrupted write. Its number 8 is still
        // readable, so the next event gets 9; counting lines would give 5, and going by the last
        // whole line would give 8 again.
        out << R"({"seq":1,"time":0,"name":"a","value":null,"params":null})" << '\n'
            << "not json at all\n"
            << R"({"seq":7,"time":0,"name":"b","value":null,"params":null})" << '\n'
            << R"({"seq":8,"time":0,"na)";
    }
    AppEventsFile appEvents;
    appEvents.LogAppEvent("after", std::nullopt, std::nullopt);

    const std::vector<Json> lines = folder.Lines(AppEventsFile::k_FileName);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[3].is_discarded()) << "the damaged line stays as it was";
    EXPECT_EQ(lines[4].value("seq", -1), 9);
    EXPECT_EQ(lines[4].value("name", ""), "after");
}

TEST_F(AnalyticsFilesTest, AChangedDataFolderGetsItsOwnFileAndNumbering) {
    AppEventsFile appEvents;
    appEvents.LogAppEvent("first", std::nullopt, std::nullopt);
    {
        // Becomes the current data folder on construction, so the back end that already has a file
        // open must notice the change and start a new file at 1.
        brawl_tests::TempDataFolder other;
        appEvents.LogAppEvent("elsewhere", std::nullopt, std::nullopt);
        ASSERT_EQ(other.Lines(AppEventsFile::k_FileName).size(), 1u);
        EXPECT_EQ(other.Lines(AppEventsFile::k_FileName)[0].value("seq", -1), 1);
    }
    platform::DataFolder::Set(folder.Path());
    appEvents.LogAppEvent("back", std::nullopt, std::nullopt);

    const std::vector<Json> lines = folder.Lines(AppEventsFile::k_FileName);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].value("name", ""), "back");
    // The number follows the file and not the object: this file held 1, so the event is 2 even
    // though the same back end wrote elsewhere in between.
    EXPECT_EQ(lines[1].value("seq", -1), 2);
}

TEST_F(AnalyticsFilesTest, AnUnwritableDataFolderIsOneErrorLineAndTheEventsAreDropped) {
    // A plain file where the data folder's parent should be: nothing can be created below it.
    { std::ofstream(folder.Path() / "blocker") << "x"; }
    const std::filesystem::path unwritable = folder.Path() / "blocker" / "data";
    platform::DataFolder::Set(unwritable);

    GameAnalyticsFile gameAnalytics;
    AppEventsFile appEvents;
    AttributionFile attribution;
    for (int i = 0; i < 3; ++i) {
        gameAnalytics.NewDesignEvent("dropped");
        appEvents.LogAppEvent("dropped", std::nullopt, std::nullopt);
    }
    attribution.Start(platform::AttributionConfig("t", platform::AttributionEnvironment::Sandbox, false));

    const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
    // Seven events are logged here, three each for two back ends and one start, yet one error is
    // expected: the three back ends share the report for a folder that cannot be written.
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 can match only at the start of the text, so this is a prefix test.
    EXPECT_EQ(errors[0].rfind("[Analytics] Cannot write " + (unwritable / "analytics").string(), 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("Its analytics events are dropped."), std::string::npos) << errors[0];
    EXPECT_FALSE(std::filesystem::exists(unwritable));
}

TEST_F(AnalyticsFilesTest, AFileThatCannotBeOpenedStopsOnlyThatFile) {
    // The analytics folder itself stays writable; only the opening of this one name fails, which
    // keeps the failure apart from that of a bad data folder.
    std::filesystem::create_directories(folder.AnalyticsFile(AppEventsFile::k_FileName));  // a folder in its place

    GameAnalyticsFile gameAnalytics;
    AppEventsFile appEvents;
    appEvents.LogAppEvent("dropped", std::nullopt, std::nullopt);
    appEvents.LogAppEvent("dropped", std::nullopt, std::nullopt);
    gameAnalytics.NewDesignEvent("kept");

    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    ASSERT_EQ(folder.Lines(GameAnalyticsFile::k_FileName).size(), 1u);
    EXPECT_EQ(folder.Lines(GameAnalyticsFile::k_FileName)[0].value("id", ""), "kept");
}

TEST_F(AnalyticsFilesTest, EveryLineIsOnDiskAsSoonAsItIsLogged) {
    AppEventsFile appEvents;
    appEvents.LogAppEvent("Level_Started", std::nullopt, AppEventParameters{{"fb_level", 0}});
    // Read while the writer is still open: nothing may wait in a buffer.
    const std::string text = folder.Text(AppEventsFile::k_FileName);
    ASSERT_FALSE(text.empty());
    // The closing line break shows that the whole line has been written, not just its beginning.
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(folder.Lines(AppEventsFile::k_FileName).size(), 1u);
}

}  // namespace
