#pragma once

namespace platform_test {

// Counts the heap allocations this test program makes from its construction until it goes out
// of scope; one count at a time.
class AllocationCount {
public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    int Made() const;
};

}  // namespace platform_test
