#pragma once

namespace platform_test {

// Counts the heap allocations this program makes from its construction until it goes out of
// scope, but for the pauses; one count at a time. Linked into the tests and the benchmarks.
class AllocationCount {
public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    int Made() const;
    void Pause();
    void Resume();
};

}  // namespace platform_test
