#pragma once

#include "engine/app/FrameTimings.h"
#include "engine/app/RunCore.h"
#include "engine/core/Scene.h"
#include "engine/render/UIDrawList.h"

#include <chrono>
#include <cstdint>
#include <functional>

union SDL_Event;

namespace engine {

class Renderer;
class SdlInputSource;
class SdlWindow;

// Runs a scene in a window. The game steps in frames of exactly 1/60 s of game time, as many as
// the real clock has made due (a few at most: a long stall is dropped, not caught up), and the
// window draws once per displayed frame; its input arrives as whole frames' commands, so a
// session is the same pure function of its seed and input as a headless run. Nothing is simulated
// while the window is minimised.
//
// One displayed frame is Tick: poll the events, simulate the frames the clock owes, draw, present.
// Run calls it until the run ends, pacing itself when the display does not; a host with its own
// frame callback (a browser) calls Tick instead and stops when it returns false. Either way, the
// run ends in Tick: shutdown, then the finish callback.
//
// Keys the window keeps for itself: F11 toggles full screen, Escape leaves full screen or else
// ends the run, F3 shows or hides the debug lines. Closing the window ends the run.
class WindowRunner {
public:
    WindowRunner(SdlWindow& window, Renderer& renderer, std::uint64_t seed = 1);
    ~WindowRunner();
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;

    Scene& scene() { return m_Core.scene(); }
    // The window's devices; already a source of the scene's Input.
    SdlInputSource& Devices() { return *m_Devices; }

    // Fills the UI draw list once per displayed frame (none: no UI is drawn).
    void SetUIBuilder(std::function<void(Scene&, UIDrawList&)> builder) { m_UIBuilder = std::move(builder); }
    // Sees every event first; returning true keeps it from the game and the window's own keys (a
    // panel drawn over the game that the pointer is on).
    void SetEventFilter(std::function<bool(const SDL_Event&)> filter) { m_EventFilter = std::move(filter); }
    // Called after each simulated frame; returning false ends the run before the next one.
    void SetFrameCheck(std::function<bool(int frames)> check) { m_FrameCheck = std::move(check); }
    // Called after each displayed frame is drawn, before it is shown: screenshots read it here.
    void SetAfterDraw(std::function<void(int frames, int width, int height)> afterDraw) {
        m_AfterDraw = std::move(afterDraw);
    }

    // Called once when the run has ended and shut down (frames and timings are still there).
    void SetOnFinish(std::function<void()> onFinish) { m_OnFinish = std::move(onFinish); }

    // One displayed frame. False once the run has ended: the window closed, Escape, Application::Quit
    // or a frame check said stop.
    bool Tick();
    // Ticks until the run ends.
    void Run();
    int Frames() const { return m_Core.Frames(); }
    const FrameTimings& Timings() const { return m_Timings; }
    // Ends the run as the application does: shutdown first, then the scene goes (no finish callback).
    void Shutdown();

private:
    using Clock = std::chrono::steady_clock;

    // False when the run must end.
    bool HandleEvents();
    bool StepDueFrames(double& simulationMs);
    void DrawFrame(double simulationMs);
    void UpdateSizes();
    void WaitForNextFrame();
    bool Finish();

    SdlWindow& m_Window;
    Renderer& m_Renderer;
    RunCore m_Core;
    SdlInputSource* m_Devices = nullptr;
    std::function<void(Scene&, UIDrawList&)> m_UIBuilder;
    std::function<bool(const SDL_Event&)> m_EventFilter;
    std::function<bool(int)> m_FrameCheck;
    std::function<void(int, int, int)> m_AfterDraw;
    std::function<void()> m_OnFinish;
    UIDrawList m_UI;
    FrameTimings m_Timings;
    bool m_TimingsStarted = false;
    std::chrono::steady_clock::time_point m_TimingsStart;
    bool m_Started = false;
    bool m_Stop = false;
    bool m_Finished = false;
    bool m_Minimized = false;
    bool m_SteppedLastTick = false;
    double m_Owed = 0.0;  // real seconds not yet simulated
    Clock::time_point m_Last;
};

}  // namespace engine
