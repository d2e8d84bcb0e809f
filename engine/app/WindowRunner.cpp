/*
 * Turns elapsed real time into fixed simulation steps and drawn frames. Each Tick passes SDL
 * events to the input source, adds the time since m_Last to the debt in m_Owed, lets StepDueFrames
 * pay that off one frame length at a time, and draws only if something was stepped. Closing
 * events, the frame check and the application's quit request all end in Finish, which sets
 * m_Finished so that later ticks do nothing. Run sleeps between ticks according to the same debt.
 */
#include "engine/app/WindowRunner.h"

#include "engine/app/Application.h"
#include "engine/app/SdlWindow.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <thread>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrameTime = Time::kFrameTime;

// More than this many frames behind (a stall, a breakpoint) and the rest is dropped.
constexpr int kMostFramesPerDraw = 4;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

// The scene's Input takes ownership of the device source. m_Devices is a borrowed pointer, fetched
// before the move empties the unique_ptr.
WindowRunner::WindowRunner(SdlWindow& window, Renderer& renderer, std::uint64_t seed)
    : m_Window(window), m_Renderer(renderer), m_Core(seed, false) {
    auto devices = std::make_unique<SdlInputSource>();
    m_Devices = devices.get();
    Input::Of(m_Core.scene()).AdoptSource(std::move(devices));
    // The screen takes the drawable's size in the first frame's input, as a replay will.
    UpdateSizes();
}

WindowRunner::~WindowRunner() { Shutdown(); }

// Clears the borrowed pointer once the core is shut down, so UpdateSizes and HandleEvents must not
// run afterwards. The destructor calls this again after a finished run.
void WindowRunner::Shutdown() {
    m_Core.Shutdown();
    m_Devices = nullptr;
}

void WindowRunner::UpdateSizes() {
    int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
    m_Window.WindowSize(windowWidth, windowHeight);
    m_Window.DrawableSize(drawableWidth, drawableHeight);
    m_Devices->SetSizes(windowWidth, windowHeight, drawableWidth, drawableHeight, m_Window.Dpi());
}

// Drains the SDL queue, or stops at the first event that ends the run and leaves the rest unread.
// SDL_QUIT bypasses the event filter, so a panel cannot hold it back.
bool WindowRunner::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type != SDL_QUIT && m_EventFilter && m_EventFilter(event)) continue;
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
                // Releases may not reach a window without focus, so held input is let go here
                // rather than staying pressed.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) m_Devices->ReleaseEverything();
                break;
            case SDL_KEYDOWN:
                // Auto-repeat is dropped before the window's own keys are tested; otherwise
                // holding F11 would keep flipping full screen.
                if (event.key.repeat) break;
                if (event.key.keysym.sym == SDLK_F11) {
                    m_Window.SetFullscreen(!m_Window.IsFullscreen());
                    break;
                }
                if (event.key.keysym.sym == SDLK_ESCAPE) {
                    if (!m_Window.IsFullscreen()) return false;
                    m_Window.SetFullscreen(false);
                    break;
                }
                if (event.key.keysym.sym == SDLK_F3) {
                    m_Renderer.SetShowDebugLines(!m_Renderer.ShowDebugLines());
                    break;
                }
                m_Devices->Handle(event);
                break;
            default: m_Devices->Handle(event); break;
        }
    }
    return true;
}

bool WindowRunner::StepDueFrames(double& simulationMs) {
    int stepped = 0;
    const auto start = Clock::now();
    while (m_Owed >= kFrameTime && stepped < kMostFramesPerDraw) {
        m_Core.StepFrame();
        ++stepped;
        m_Owed -= kFrameTime;
        // The check sees the count including the frame just stepped. That frame is still drawn,
        // because Tick acts on m_Stop only after DrawFrame.
        if (Application::QuitRequested() || (m_FrameCheck && !m_FrameCheck(m_Core.Frames()))) {
            m_Stop = true;
            break;
        }
    }
    // After a stall, 0.25 s of debt is about 15 frames of 1/60 s: four run here, and the 11 or so
    // left are cut to one for the next tick.
    if (stepped == kMostFramesPerDraw) m_Owed = std::min(m_Owed, static_cast<double>(kFrameTime));
    simulationMs = Milliseconds(start, Clock::now());
    return stepped > 0;
}

void WindowRunner::DrawFrame(double simulationMs) {
    const auto start = Clock::now();
    int width = 0, height = 0;
    m_Window.DrawableSize(width, height);
    m_UI.Clear();
    if (m_UIBuilder) m_UIBuilder(m_Core.scene(), m_UI);
    m_Renderer.Draw(m_Core.scene(), m_UI.Vertices.empty() ? nullptr : &m_UI, width, height);
    // Has to come before Present, since the back buffer's contents are undefined after a swap. Its
    // time is counted as drawing.
    if (m_AfterDraw) m_AfterDraw(m_Core.Frames(), width, height);
    const auto drawn = Clock::now();
    m_Window.Present();
    const auto shown = Clock::now();
    // The total time runs from the start of the first draw, so setup and the first simulation are
    // left out of it.
    if (!m_TimingsStarted) {
        m_TimingsStarted = true;
        m_TimingsStart = start;
    }
    m_Timings.Add(simulationMs, Milliseconds(start, drawn), Milliseconds(drawn, shown), m_Renderer.LastFrame().DrawCalls,
                  Seconds(m_TimingsStart, shown));
}

bool WindowRunner::Tick() {
    if (m_Finished) return false;
    if (!m_Started) {
        // The first frame runs at once; from then on the real clock says what is due.
        m_Started = true;
        m_Owed = kFrameTime;
        m_Last = Clock::now();
    }
    m_SteppedLastTick = false;
    if (!HandleEvents()) return Finish();
    if (m_Window.IsMinimized()) {
        m_Minimized = true;
        return true;
    }
    // Time spent minimised is not owed.
    if (m_Minimized) m_Last = Clock::now();
    m_Minimized = false;
    // Sizes are refreshed before stepping, so a resize reaches the input of the frames simulated
    // in this same tick.
    UpdateSizes();
    const auto now = Clock::now();
    m_Owed += std::min(Seconds(m_Last, now), 0.25);
    m_Last = now;
    double simulationMs = 0.0;
    m_SteppedLastTick = StepDueFrames(simulationMs);
    if (m_SteppedLastTick) DrawFrame(simulationMs);
    if (m_Stop || Application::QuitRequested()) return Finish();
    return true;
}

// m_Finished is set before the callback runs, so a Tick called from inside it returns false at
// once.
bool WindowRunner::Finish() {
    m_Finished = true;
    Shutdown();
    if (m_OnFinish) m_OnFinish();
    return false;
}

void WindowRunner::WaitForNextFrame() {
    if (m_Minimized) {
        // A null event pointer leaves the event in the queue for HandleEvents; the timeout wakes
        // the loop after 100 ms at the latest.
        SDL_WaitEventTimeout(nullptr, 100);
        return;
    }
    // With vsync the swap kept the pace; otherwise wait for the next frame the game asks for.
    if (m_SteppedLastTick && m_Window.HasVsync()) return;
    const int target = Time::TargetFrameRate();
    const double interval = target > 0 ? 1.0 / target : kFrameTime;
    // With an interval of 16.7 ms, 5 ms already owed and 4 ms spent since m_Last, this sleeps
    // about 7.7 ms.
    const double wait = interval - m_Owed - Seconds(m_Last, Clock::now());
    if (wait > 0.0005) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void WindowRunner::Run() {
    while (Tick()) WaitForNextFrame();
}

}  // namespace engine
