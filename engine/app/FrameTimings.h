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

    // One displayed frame: the simulation that led to it and its drawing, in milliseconds.
    void Add(double simulationMs, double drawingMs, int drawCalls);
    int Count() const { return static_cast<int>(m_Total.size()); }
    Percentiles Total() const { return Of(m_Total); }
    Percentiles Simulation() const { return Of(m_Simulation); }
    Percentiles Drawing() const { return Of(m_Drawing); }
    double MeanDrawCalls() const;
    int MaxDrawCalls() const;

    // The nearest-rank percentile (0..100) of the values; 0 for none.
    static double Percentile(std::vector<double> values, double percent);

private:
    static Percentiles Of(const std::vector<double>& values);

    std::vector<double> m_Total;
    std::vector<double> m_Simulation;
    std::vector<double> m_Drawing;
    std::vector<int> m_DrawCalls;
};

}  // namespace engine
