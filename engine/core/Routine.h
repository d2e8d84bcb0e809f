#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

// A routine that waits across frames, written as a C++20 coroutine:
//
//   Routine Blink() { co_await WaitForSeconds{0.1f}; ...; co_await NextFrame{}; }
//   StartCoroutine(Blink());
//
// It runs at once up to its first wait; the scene resumes it when the wait is over. Its owner
// component starts and stops it; deactivating or destroying the owner's object stops it too.
// `co_await Other()` runs another routine to its end before going on.
class Routine {
public:
    enum class Wait { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Child };

    struct promise_type {
        Wait WaitKind = Wait::None;
        double Until = 0.0;
        int Frame = 0;
        std::coroutine_handle<promise_type> Child;
        std::coroutine_handle<promise_type> Parent;

        // Frames come from memory kept for them: a routine started again and again (a shake, a slow
        // motion) allocates nothing once a frame of its size has been made. One thread.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : m_Handle(handle) {}
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    Handle Release() { return std::exchange(m_Handle, {}); }
    bool Valid() const { return static_cast<bool>(m_Handle); }

    // Awaiting a routine from another routine: the child starts now, the parent waits for its end.
    bool await_ready() const noexcept { return !m_Handle; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        Handle child = Release();
        child.promise().Parent = parent;
        parent.promise().Child = child;
        parent.promise().WaitKind = Wait::Child;
        return child;
    }
    void await_resume() const noexcept {}

private:
    void Destroy() {
        if (m_Handle) m_Handle.destroy();
        m_Handle = {};
    }
    Handle m_Handle;
};

// Waits this many seconds of game time (stretched by slow motion).
struct WaitForSeconds {
    float Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

// Waits this many real seconds, whatever the time scale.
struct WaitForSecondsRealtime {
    float Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the next frame, after that frame's updates.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after rendering.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

class Component;

// Names a started routine so its owner can stop it; empty when it could not start.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : m_Id(id) {}
    std::uint64_t Id() const { return m_Id; }
    explicit operator bool() const { return m_Id != 0; }

private:
    std::uint64_t m_Id = 0;
};

}  // namespace engine
