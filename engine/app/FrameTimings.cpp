/*
 * Records the costs of each shown frame in parallel lists and reduces them to percentiles, a
 * display rate and draw-call figures.
 */
#include "engine/app/FrameTimings.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

void FrameTimings::Add(double simulationMs, double drawingMs, double swapMs, int drawCalls, double shownAt) {
    // Must come before the push to m_Total, whose emptiness marks the first frame.
    if (m_Total.empty()) m_FirstShownAt = shownAt;
    m_LastShownAt = shownAt;
    m_Simulation.push_back(simulationMs);
    m_Drawing.push_back(drawingMs);
    m_Swap.push_back(swapMs);
    m_Total.push_back(simulationMs + drawingMs + swapMs);
    m_DrawCalls.push_back(drawCalls);
}

double FrameTimings::DisplayedPerSecond() const {
    const double span = m_LastShownAt - m_FirstShownAt;
    if (m_Total.size() < 2 || span <= 0.0) return 0.0;
    // Counts the gaps between frames, not the frames: 61 frames over 1 s give 60.
    return static_cast<double>(m_Total.size() - 1) / span;
}

double FrameTimings::Percentile(std::vector<double> values, double percent) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // For 10 values, 95 percent gives rank ceil(9.5) = 10, so index 9, the largest; the clamp
    // below lifts 0 percent to rank 1.
    const double rank = std::ceil(percent / 100.0 * static_cast<double>(values.size()));
    const std::size_t index = static_cast<std::size_t>(std::clamp(rank, 1.0, static_cast<double>(values.size()))) - 1;
    return values[index];
}

FrameTimings::Percentiles FrameTimings::Of(const std::vector<double>& values) {
    return {Percentile(values, 50.0), Percentile(values, 95.0), Percentile(values, 99.0)};
}

double FrameTimings::MeanDrawCalls() const {
    if (m_DrawCalls.empty()) return 0.0;
    // The 0LL start makes the running sum a long long, so a long session does not overflow an int.
    return static_cast<double>(std::accumulate(m_DrawCalls.begin(), m_DrawCalls.end(), 0LL)) /
           static_cast<double>(m_DrawCalls.size());
}

int FrameTimings::MaxDrawCalls() const {
    return m_DrawCalls.empty() ? 0 : *std::max_element(m_DrawCalls.begin(), m_DrawCalls.end());
}

}  // namespace engine
