#pragma once

#include <vector>

namespace engine {

// Wall-clock costs of the displayed frames of a window session, for `--stats`.
class FrameTimings {
public:
    struct Percentiles {
        double P50 = 0.0;
        double P95 = 0.0;
        double P99 = 0.0;
    };

    // One displayed frame: the simulation that led to it, its drawing (the calls) and the buffer
    // swap (where a software rasteriser does most of the work), in milliseconds, and the time in
    // seconds since the session began at which it was shown.
    void Add(double simulationMs, double drawingMs, double swapMs, int drawCalls, double shownAt);
    int Count() const { return static_cast<int>(m_Total.size()); }
    // The whole frame: simulation, drawing and swap.
    Percentiles Total() const { return Of(m_Total); }
    Percentiles Simulation() const { return Of(m_Simulation); }
    Percentiles Drawing() const { return Of(m_Drawing); }
    Percentiles Swap() const { return Of(m_Swap); }
    // Frames shown per second of wall time, from the first shown frame to the last; 0 for fewer
    // than two.
    double DisplayedPerSecond() const;
    double MeanDrawCalls() const;
    int MaxDrawCalls() const;

    // The nearest-rank percentile (0..100) of the values; 0 for none.
    static double Percentile(std::vector<double> values, double percent);

private:
    static Percentiles Of(const std::vector<double>& values);

    std::vector<double> m_Total;
    std::vector<double> m_Simulation;
    std::vector<double> m_Drawing;
    std::vector<double> m_Swap;
    double m_FirstShownAt = 0.0;
    double m_LastShownAt = 0.0;
    std::vector<int> m_DrawCalls;
};

}  // namespace engine
