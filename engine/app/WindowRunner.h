#pragma once

#include "engine/app/FrameTimings.h"
#include "engine/core/Scene.h"
#include "engine/render/UIDrawList.h"

#include <cstdint>
#include <functional>
#include <memory>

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
// Keys the window keeps for itself: F11 toggles full screen, Escape leaves full screen or else
// ends the run, F3 shows or hides the debug lines. Closing the window ends the run.
class WindowRunner {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    WindowRunner(SdlWindow& window, Renderer& renderer, std::uint64_t seed = 1);
    ~WindowRunner();
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;

    Scene& scene() { return *m_Scene; }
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

    // Until the window closes, Escape ends it, Application::Quit is asked or a check says stop.
    void Run();
    int Frames() const { return m_Frames; }
    const FrameTimings& Timings() const { return m_Timings; }
    // Ends the run as the application does: shutdown first, then the scene goes.
    void Shutdown();

private:
    // False when the run must end.
    bool HandleEvents();
    bool StepDueFrames(double& simulationMs);
    void DrawFrame(double simulationMs);
    void UpdateSizes();

    SdlWindow& m_Window;
    Renderer& m_Renderer;
    std::unique_ptr<Scene> m_Scene;
    SdlInputSource* m_Devices = nullptr;
    std::function<void(Scene&, UIDrawList&)> m_UIBuilder;
    std::function<bool(const SDL_Event&)> m_EventFilter;
    std::function<bool(int)> m_FrameCheck;
    std::function<void(int, int, int)> m_AfterDraw;
    UIDrawList m_UI;
    FrameTimings m_Timings;
    int m_Frames = 0;
    bool m_Stop = false;
    double m_Owed = 0.0;  // real seconds not yet simulated
};

}  // namespace engine
