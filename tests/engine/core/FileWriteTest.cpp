#include "engine/core/FileWrite.h"

#include "engine/input/InputRecorder.h"
#include "engine/input/DeviceEvent.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

namespace {

std::filesystem::path Scratch(const char* i_Name) {
    return std::filesystem::temp_directory_path() / ("brawl-write-" + std::to_string(::getpid()) + "-" + i_Name);
}

// Runs the body in a child under a file-size limit of 1000 bytes (as a quota or `ulimit -f`
// sets), the signal it would raise ignored as the game ignores it; the child's exit status is
// what the body returned.
bool UnderASizeLimit(bool (*i_Body)(const std::filesystem::path&), const std::filesystem::path& i_File) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(i_Body(i_File) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FileWriteTest, AWholeFileIsWrittenAndReadsBack) {
    const std::filesystem::path file = Scratch("whole");
    std::string error;
    const std::string text(5000, 'x');
    ASSERT_TRUE(engine::WriteWholeFile(file, text.data(), text.size(), error)) << error;
    EXPECT_EQ(std::filesystem::file_size(file), 5000u);
    std::filesystem::remove(file);
}

// A write cut short is a failure, and no truncated file is left to look finished.
TEST(FileWriteTest, AFileCutShortFailsAndIsRemoved) {
    const std::filesystem::path file = Scratch("limited");
    EXPECT_TRUE(UnderASizeLimit(
        [](const std::filesystem::path& i_File) {
            std::string error;
            const std::string text(5000, 'x');
            return !engine::WriteWholeFile(i_File, text.data(), text.size(), error) &&
                   error.find("too large") != std::string::npos;
        },
        file));
    EXPECT_FALSE(std::filesystem::exists(file));

    std::string error;
    const std::string text(100, 'x');
    EXPECT_FALSE(engine::WriteWholeFile("/dev/full", text.data(), text.size(), error));
    EXPECT_NE(error.find("No space"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::exists("/dev/full")) << "a device is never removed";
}

// A recording that cannot be written to its end says so and leaves no partial script.
TEST(FileWriteTest, ARecordingCutShortFailsAndIsRemoved) {
    const std::filesystem::path file = Scratch("recording.txt");
    EXPECT_TRUE(UnderASizeLimit(
        [](const std::filesystem::path& i_File) {
            engine::InputRecorder recorder;
            if (!recorder.Open(i_File, 1, {})) return false;
            engine::DeviceEvent press;
            press.What = engine::DeviceEvent::Kind::KeyDown;
            press.Key = engine::KeyCode::Space;
            for (int frame = 0; frame < 200; ++frame) recorder.Record(frame, press);
            return !recorder.Close(200) && recorder.Failed();
        },
        file));
    EXPECT_FALSE(std::filesystem::exists(file));

    engine::InputRecorder device;
    EXPECT_FALSE(device.Open("/dev/full", 1, {}));
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

}  // namespace
