#pragma once

#include "engine/core/Routine.h"

#include <cstdint>
#include <vector>

namespace engine {

class Component;

// Runs the scene's routines: resumes each one whose wait is over at the frame's routine points.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& owner);
    bool IsRunning(const RoutineHandle& handle) const;
    int Count() const;

    // After the updates: routines waiting for seconds or for the next frame.
    void ResumeAfterUpdate();
    // After rendering: routines waiting for the end of the frame.
    void ResumeAtEndOfFrame();
    void Clear();

private:
    struct Entry {
        std::uint64_t Id;
        const Component* Owner;
        Routine::Handle Top;
        bool Stopped;
    };

    void Resume(bool endOfFrame);
    bool IsDue(const Routine::promise_type& promise, bool endOfFrame) const;
    static Routine::Handle Innermost(Routine::Handle top);
    // Runs the innermost routine once, then lets every finished child hand back to its parent.
    static void Advance(Routine::Handle top);
    static void DestroyChain(Routine::Handle top);
    void Sweep();

    std::vector<Entry> m_Entries;
    std::uint64_t m_NextId = 1;
    int m_Running = 0;
};

}  // namespace engine
