#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// Calls waiting for their time on the network's clock. A call scheduled while the queue runs
// waits for the next run, so a callback that asks the network for more never hears the answer
// from inside its own call.
class AdCallQueue {
public:
    void Schedule(double i_DueTime, std::function<void()> i_Call);
    // Runs the calls due by `i_Now` that were waiting when this run began: earliest first, ties
    // in the order they were scheduled.
    void RunDue(double i_Now);
    bool Empty() const { return m_Entries.empty(); }

private:
    struct Entry {
        double Due;
        std::uint64_t Sequence;
        std::function<void()> Call;
    };

    std::vector<Entry> m_Entries;
    std::vector<Entry> m_Due;  // kept between runs, so that a run allocates nothing
    std::uint64_t m_NextSequence = 0;
};

}  // namespace platform
