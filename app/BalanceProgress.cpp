/*
 * Counts levels and runs as they finish and writes the state to the given stream. On a terminal
 * both counts feed Draw, where a level's redraw may be skipped but a run's end or Finish forces
 * one. Elsewhere levels are just counted.
 */
#include "app/BalanceProgress.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace brawl {

// The level total is raised to at least 1 because Draw divides by it.
BalanceProgress::BalanceProgress(std::ostream& err, bool i_Terminal, int i_TotalLevels, int i_TotalRuns)
    : m_Err(err),
      m_Terminal(i_Terminal),
      m_TotalLevels(std::max(1, i_TotalLevels)),
      m_TotalRuns(i_TotalRuns),
      m_Start(std::chrono::steady_clock::now()),
      m_LastDrawn(m_Start) {
    if (m_Terminal) Draw(true);
}

void BalanceProgress::LevelDone() {
    ++m_Levels;
    if (m_Terminal) Draw(false);
}

void BalanceProgress::RunDone(const std::string& i_Line) {
    ++m_Runs;
    if (m_Terminal) {
        Draw(true);
        return;
    }
    m_Err << fmt::format("balance: run {}/{}: {}\n", m_Runs, m_TotalRuns, i_Line) << std::flush;
}

void BalanceProgress::Finish() {
    if (!m_Terminal) return;
    Draw(true);
    m_Err << '\n' << std::flush;
}

void BalanceProgress::Draw(bool i_Force) {
    const auto now = std::chrono::steady_clock::now();
    if (!i_Force && now - m_LastDrawn < std::chrono::milliseconds(100)) return;
    m_LastDrawn = now;
    const double elapsed = std::chrono::duration<double>(now - m_Start).count();
    const double rate = elapsed > 0.0 ? m_Levels / elapsed : 0.0;
    const int done = std::min(m_Levels, m_TotalLevels);
    constexpr int kWidth = 30;
    // 45 of 100 levels fill 45 * 30 / 100 = 13 cells. The cap on done keeps filled at 30 or less;
    // beyond that, kWidth - filled would be negative and cast to a huge length.
    const int filled = done * kWidth / m_TotalLevels;
    const std::string bar = std::string(static_cast<std::size_t>(filled), '#') + std::string(static_cast<std::size_t>(kWidth - filled), '.');
    const std::string left = rate > 0.0 ? fmt::format("{:.0f} s left", std::ceil((m_TotalLevels - done) / rate)) : "-- s left";
    // The trailing spaces wipe the end of a longer earlier line, as \r alone erases nothing.
    m_Err << fmt::format("\rbalance [{}] {}/{} levels, {} of {} runs, {:.1f} levels/s, {}   ", bar, done, m_TotalLevels, m_Runs,
                         m_TotalRuns, rate, left)
          << std::flush;
}

}  // namespace brawl
