/*
 * Drives coroutines through the frame. A wait's await_suspend writes its kind, and a deadline or
 * frame number where it has one, into the promise; the two resume points later check that and
 * advance the innermost child of each due chain, handing finished children back to their parents.
 * Stopping only marks an entry, and Sweep frees it once no routine is running, so routines may
 * start or stop others, or themselves, while they run.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void WaitForSeconds::await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().WaitKind = Routine::Wait::GameSeconds;
    handle.promise().Until = static_cast<double>(Time::GameTime()) + Seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().WaitKind = Routine::Wait::RealSeconds;
    handle.promise().Until = static_cast<double>(Time::UnscaledTime()) + Seconds;
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().WaitKind = Routine::Wait::NextFrame;
    // IsDue asks for a greater frame number, so a routine that awaits this during a resume cannot
    // run again in the same frame.
    handle.promise().Frame = Time::FrameCount();
}

void EndOfFrame::await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().WaitKind = Routine::Wait::EndOfFrame;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle top = routine.Release();
    if (!top) return {};
    const std::uint64_t id = m_NextId++;
    // Listed before its first run, so that a StopAll called from inside the routine finds it.
    m_Entries.push_back({id, &owner, top, false});
    ++m_Running;
    Advance(top);
    --m_Running;
    // A routine that ended without waiting is removed here; its handle keeps a non-zero id, but
    // IsRunning gives false for it.
    Sweep();
    return RoutineHandle(id);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    for (Entry& entry : m_Entries) {
        if (entry.Id == handle.Id()) entry.Stopped = true;
    }
    Sweep();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (Entry& entry : m_Entries) {
        if (entry.Owner == &owner) entry.Stopped = true;
    }
    Sweep();
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    return std::any_of(m_Entries.begin(), m_Entries.end(), [&](const Entry& entry) {
        return entry.Id == handle.Id() && !entry.Stopped && !entry.Top.done();
    });
}

int RoutineScheduler::Count() const {
    return static_cast<int>(std::count_if(m_Entries.begin(), m_Entries.end(),
                                          [](const Entry& entry) { return !entry.Stopped && !entry.Top.done(); }));
}

void RoutineScheduler::ResumeAfterUpdate() { Resume(false); }
void RoutineScheduler::ResumeAtEndOfFrame() { Resume(true); }

void RoutineScheduler::Clear() {
    for (Entry& entry : m_Entries) DestroyChain(entry.Top);
    m_Entries.clear();
}

void RoutineScheduler::Resume(bool endOfFrame) {
    ++m_Running;
    // Routines started while resuming wait for the next point.
    const std::size_t count = m_Entries.size();
    // Indexed, because a resumed routine may call Start, which can reallocate m_Entries.
    for (std::size_t i = 0; i < count; ++i) {
        if (m_Entries[i].Stopped || m_Entries[i].Top.done()) continue;
        const Routine::Handle top = m_Entries[i].Top;
        if (IsDue(Innermost(top).promise(), endOfFrame)) Advance(top);
    }
    --m_Running;
    Sweep();
}

bool RoutineScheduler::IsDue(const Routine::promise_type& promise, bool endOfFrame) const {
    using Wait = Routine::Wait;
    if (endOfFrame) return promise.WaitKind == Wait::EndOfFrame;
    switch (promise.WaitKind) {
        case Wait::NextFrame: return Time::FrameCount() > promise.Frame;
        case Wait::GameSeconds: return static_cast<double>(Time::GameTime()) >= promise.Until;
        case Wait::RealSeconds: return static_cast<double>(Time::UnscaledTime()) >= promise.Until;
        default: return false;
    }
}

Routine::Handle RoutineScheduler::Innermost(Routine::Handle top) {
    Routine::Handle h = top;
    while (h.promise().Child) h = h.promise().Child;
    return h;
}

void RoutineScheduler::Advance(Routine::Handle top) {
    Routine::Handle h = Innermost(top);
    h.promise().WaitKind = Routine::Wait::None;
    h.resume();
    for (;;) {
        h = Innermost(top);
        // A finished top is left for Sweep; a child that still waits ends the run.
        if (h == top || !h.done()) return;
        Routine::Handle parent = h.promise().Parent;
        // Unlinked before the frame is freed, or Innermost would follow a dead handle.
        parent.promise().Child = {};
        h.destroy();
        parent.promise().WaitKind = Routine::Wait::None;
        parent.resume();
    }
}

void RoutineScheduler::DestroyChain(Routine::Handle top) {
    Routine::Handle h = top;
    while (h) {
        // Read first, since the promise lives in the frame being destroyed; a parent's frame does
        // not free its child, whose handle Routine::await_suspend released.
        Routine::Handle child = h.promise().Child;
        h.destroy();
        h = child;
    }
}

void RoutineScheduler::Sweep() {
    if (m_Running > 0) return;  // never free a frame that may be on the stack
    for (Entry& entry : m_Entries) {
        if (entry.Stopped || entry.Top.done()) {
            DestroyChain(entry.Top);
            // The empty handle is the mark the erase below looks for.
            entry.Top = {};
        }
    }
    m_Entries.erase(std::remove_if(m_Entries.begin(), m_Entries.end(), [](const Entry& entry) { return !entry.Top; }),
                    m_Entries.end());
}

}  // namespace engine
