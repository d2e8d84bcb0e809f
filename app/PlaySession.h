#pragma once

#include "app/PlayCommand.h"
#include "app/WindowSound.h"
#include "engine/input/InputRecorder.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class GlRenderer;
class SdlWindow;
class WindowRunner;
}  // namespace engine

namespace brawl {

class TuningOverlay;

// Everything `brawl play` keeps alive while the window runs: the window, the renderer, the
// recording, the sound and the runner with the game built in it. It lives on the heap, not on a
// loop's stack, so a host that calls Tick from its own frame callback (a browser) can run it too.
// When the run ends, inside the last Tick, the session closes the recording, prints the stats and
// settles the exit status; RunPlay's blocking loop and a browser's callback end the same way.
class PlaySession {
public:
    // Null, with one line on `err` and `status` set, when the window, renderer or recording cannot start.
    static std::unique_ptr<PlaySession> Open(const PlayOptions& options, const std::vector<std::string>& settings,
                                             std::ostream& out, std::ostream& err, int& status);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    engine::WindowRunner& Runner() { return *m_Runner; }
    bool Finished() const { return m_Finished; }
    // 0, or 1 when the screenshot could not be written; settled once Finished.
    int ExitStatus() const { return m_Status; }

private:
    PlaySession(const PlayOptions& options, std::ostream& out, std::ostream& err);
    void Build();
    void Finish();

    PlayOptions m_Options;
    std::ostream& m_Out;
    std::ostream& m_Err;
    std::unique_ptr<engine::SdlWindow> m_Window;
    std::unique_ptr<engine::GlRenderer> m_Renderer;
    engine::InputRecorder m_Recorder;
    WindowSound m_Sound;
    std::unique_ptr<engine::WindowRunner> m_Runner;
#if BRAWL_TUNING_OVERLAY
    std::unique_ptr<TuningOverlay> m_Tuning;  // goes before the window and its context
#endif
    int m_LastFrame = -1;
    int m_ScreenshotFrame = -1;
    bool m_ShotTaken = false;
    bool m_ShotFailed = false;
    bool m_Finished = false;
    int m_Status = 0;
};

}  // namespace brawl
