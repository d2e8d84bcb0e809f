#pragma once

#include <chrono>
#include <ostream>
#include <string>

namespace brawl {

// How far a balance run has come, on standard error: on a terminal a bar redrawn in place
// (levels done of all, levels a second, time left); otherwise one line per finished run.
class BalanceProgress {
public:
    BalanceProgress(std::ostream& err, bool i_Terminal, int i_TotalLevels, int i_TotalRuns);
    void LevelDone();
    void RunDone(const std::string& i_Line);
    // Ends the bar's line.
    void Finish();

private:
    void Draw(bool i_Force);

    std::ostream& m_Err;
    bool m_Terminal;
    int m_TotalLevels;
    int m_TotalRuns;
    int m_Levels = 0;
    int m_Runs = 0;
    std::chrono::steady_clock::time_point m_Start;
    std::chrono::steady_clock::time_point m_LastDrawn;
};

}  // namespace brawl
