/*
 * Builds a shell command line, runs it to its end and returns the exit status with both output
 * streams. Each test owns a temporary folder that holds the captured output and the data folder
 * and is removed afterwards. Run adds no data folder itself, so callers pass their arguments
 * through WithData or name one.
 */
#pragma once

// Runs the real `brawl` program as a player or a script would, in a fresh data folder.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

namespace fs = std::filesystem;

struct Result {
    int Status = -1;
    std::string Out;
    std::string Err;
};

inline std::string Slurp(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string Quote(const std::string& word) {
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
    // quote and reopens it: it's becomes 'it'\''s'.
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class BrawlCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        m_Dir = fs::temp_directory_path() / ("brawl-e2e-" + std::to_string(seed()));
        fs::create_directories(m_Dir);
    }
    void TearDown() override { fs::remove_all(m_Dir); }

    Result Run(const std::vector<std::string>& args) {
        std::string command = "cd " + Quote(BRAWL_SOURCE_DIR) + " && " + Quote(BRAWL_BINARY);
        for (const auto& arg : args) command.append(" ").append(Quote(arg));
        const fs::path out = m_Dir / "stdout";
        const fs::path err = m_Dir / "stderr";
        command += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
        const int raw = std::system(command.c_str());
        // Exit statuses are 0 to 255, so -1 cannot be mistaken for one. The texts are copied out
        // because the next Run overwrites both files.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(out), Slurp(err)};
    }

    std::vector<std::string> WithData(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", Data().string()});
        return args;
    }
    fs::path Data() const { return m_Dir / "data"; }

    fs::path m_Dir;
};

// Counts newline characters, so an unfinished last line is not counted: "a\nb" gives 1.
inline int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace e2e
