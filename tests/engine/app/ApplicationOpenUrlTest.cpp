/*
 * Puts a stand-alone xdg-open script on PATH, has Application::OpenURL start it, and checks what
 * the script received and that the finished process was reaped. The fixture prepares the script,
 * PATH and headless mode before the call, and the test then polls /proc and reads the script's
 * output file. PATH and the headless flag are process-wide, so TearDown sets both again.
 */
#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {
namespace fs = std::filesystem;

// This process's children, running or finished and not yet waited for.
int ChildProcesses() {
    // Reading /proc leaves the children alone, whereas waitpid would itself reap a finished one
    // and hide the zombie.
    int children = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (comm) state ppid ...: the name may hold spaces, so read after its closing bracket.
        const std::size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 1));
        char state = 0;
        long parent = 0;
        rest >> state >> parent;
        if (parent == static_cast<long>(getpid())) ++children;
    }
    return children;
}

// A desktop opener that writes down its arguments and returns at once.
class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = fs::temp_directory_path() / ("open-url-test-" + std::to_string(getpid()));
        fs::create_directories(m_Dir);
        const fs::path opener = m_Dir / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << (m_Dir / "args").string() << "\"\n";
        fs::permissions(opener, fs::perms::owner_all);
        m_Path = std::getenv("PATH") ? std::getenv("PATH") : "";
        // This folder is the only one on PATH, so an installed xdg-open cannot be picked up by
        // mistake.
        setenv("PATH", m_Dir.c_str(), 1);
        engine::Application::SetHeadless(false);
    }
    void TearDown() override {
        engine::Application::SetHeadless(true);
        setenv("PATH", m_Path.c_str(), 1);
        fs::remove_all(m_Dir);
    }

    fs::path m_Dir;
    std::string m_Path;
};

TEST_F(OpenUrlTest, TheOpenerGetsTheAddressAsOneArgumentAndIsReapedWhenItEnds) {
    ASSERT_EQ(ChildProcesses(), 0);
    engine::Application::OpenURL("https://example.com/a b;$(echo no)");

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // A zombie keeps its /proc entry, so the count reaches zero only after the opener has been
    // waited for.
    while (ChildProcesses() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(ChildProcesses(), 0) << "the finished opener is left as a zombie";
    std::ifstream args(m_Dir / "args");
    std::string written((std::istreambuf_iterator<char>(args)), std::istreambuf_iterator<char>());
    // The leading 1 is the script's argument count: a shell would have split at the space and run
    // the part after the semicolon.
    EXPECT_EQ(written, "1|https://example.com/a b;$(echo no)");
}

}  // namespace
