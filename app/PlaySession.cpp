/*
 * Opens the window, renderer and recorder for a played game, wires them to the scene and settles
 * the outcome at the end. Open makes the parts that can fail, one by one, and calls Build once
 * they all stand. Build fills the scene and gives the runner its callbacks, which decide when to
 * stop, draw the overlay and take the screenshot. Those callbacks and Finish share the frame
 * limits and screenshot flags kept in the session, and Finish turns them into messages and the
 * exit status.
 */
#include "app/PlaySession.h"

#include "app/AssetWatcher.h"
#if BRAWL_TUNING_OVERLAY
#include "app/tuning/TuningOverlay.h"
#endif
#include "app/ScreenOpener.h"
#include "app/SessionReport.h"
#include "engine/app/Application.h"
#include "engine/app/SdlWindow.h"
#include "engine/app/WindowRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/ui/UIDrawListBuilder.h"
#include "framework/input/ScriptedScreenControls.h"
#include "game/input/Autopilot.h"
#include "game/input/PlayerPilot.h"
#include "game/input/AutopilotSettings.h"
#include "game/input/GameScriptWords.h"
#include "game/input/ScreenAutopilot.h"
#include "game/scene/MainScene.h"
#include "game/scene/ShopThumbnails.h"
#include "platform/ads/SimulatedAdNetwork.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace brawl {

namespace {

// The three indented lines are parts of the frame time. Each percentile is taken over its own
// series, so the parts' p95 values need not add up to the p95 of the whole.
void PrintStats(const engine::FrameTimings& timings, int width, int height, std::ostream& out) {
    const auto total = timings.Total();
    const auto simulation = timings.Simulation();
    const auto drawing = timings.Drawing();
    const auto swap = timings.Swap();
    out << fmt::format("frames displayed: {} at {}x{}, {:.1f} per second\n", timings.Count(), width, height,
                       timings.DisplayedPerSecond());
    out << fmt::format("frame time ms: p50 {:.2f}, p95 {:.2f}, p99 {:.2f}\n", total.P50, total.P95, total.P99);
    out << fmt::format("  simulation:  p50 {:.2f}, p95 {:.2f}, p99 {:.2f}\n", simulation.P50, simulation.P95,
                       simulation.P99);
    out << fmt::format("  drawing:     p50 {:.2f}, p95 {:.2f}, p99 {:.2f}\n", drawing.P50, drawing.P95, drawing.P99);
    out << fmt::format("  swap:        p50 {:.2f}, p95 {:.2f}, p99 {:.2f}\n", swap.P50, swap.P95, swap.P99);
    out << fmt::format("draw calls per frame: {:.1f} on average, {} at most\n", timings.MeanDrawCalls(),
                       timings.MaxDrawCalls());
}

// Turns seconds into a count of fixed simulation frames, rounded to the nearest: with a frame of
// 1/60 s, 3 seconds would be frame 180.
int FrameAt(float seconds) { return static_cast<int>(std::lround(seconds / engine::Time::kFrameTime)); }

}  // namespace

std::unique_ptr<PlaySession> PlaySession::Open(const PlayOptions& options, const std::vector<std::string>& settings,
                                               std::ostream& out, std::ostream& err, int& status) {
    // Failure is assumed from the start, so each early return below already carries status 1; only
    // a fully built session sets it to 0.
    status = 1;
    std::unique_ptr<PlaySession> session(new PlaySession(options, out, err));
    engine::WindowOptions windowOptions;
    windowOptions.Width = options.Width;
    windowOptions.Height = options.Height;
    windowOptions.Fullscreen = options.Fullscreen;
    windowOptions.Title = "brawl";
    std::string problem;
    session->m_Window = engine::SdlWindow::Open(windowOptions, problem);
    if (!session->m_Window) {
        err << "brawl play: cannot open a window (" << problem << "); brawl sim --autopilot plays headless\n";
        return nullptr;
    }
    // Made after the window, because OpenGL calls need the context that comes with it.
    session->m_Renderer = std::make_unique<engine::GlRenderer>();
    if (!session->m_Renderer->Ready()) {
        err << "brawl play: the renderer could not start (see the log)\n";
        return nullptr;
    }
    // Opened before Build, which attaches the recorder to the input only if it is open. With
    // --autopilot the recording also gets the autopilot's control line, otherwise an empty list.
    if (!options.RecordFile.empty() &&
        !session->m_Recorder.Open(options.RecordFile, options.Seed, settings,
                                  options.Autopilot ? std::vector{GameScriptWords::AutopilotLine()}
                                                    : std::vector<engine::ControlLine>{})) {
        err << "brawl play: cannot write " << options.RecordFile << '\n';
        return nullptr;
    }
    session->Build();
    status = 0;
    return session;
}

PlaySession::PlaySession(const PlayOptions& options, std::ostream& out, std::ostream& err)
    : m_Options(options), m_Out(out), m_Err(err) {}

// Defaulted here rather than in the header, because a unique_ptr needs the complete type of what
// it deletes.
PlaySession::~PlaySession() = default;

// Runs once, after the window and renderer exist. The callbacks set here capture `this`, so the
// session must stay at its address while the runner can call them; handing it around by unique_ptr
// keeps that true.
void PlaySession::Build() {
    engine::GlRenderer& renderer = *m_Renderer;
    m_Runner = std::make_unique<engine::WindowRunner>(*m_Window, renderer, m_Options.Seed);
    engine::Scene& scene = m_Runner->scene();
    // The listener is in place before the scene is built and the loop runs. Each event is stored
    // with the frame it arrived in, so its timing is kept in frames and not in wall time.
    if (m_Recorder.IsOpen()) {
        m_Runner->Devices().SetListener([this](const engine::DeviceEvent& command) {
            m_Recorder.Record(engine::Time::FrameCount(), command);
        });
    }
    m_Sound.Start(scene);
    MainScene::Build(scene);
    // The thumbnail code gets its pictures through this callback, which passes the root, camera
    // pose and size on to the window's own renderer and returns the pixels.
    ShopThumbnails::Render(scene, [&renderer](const engine::Transform& i_Root, const engine::CameraPose& i_Pose,
                                              int i_Width, int i_Height) {
        return renderer.RenderToPixels(i_Root, i_Pose, i_Width, i_Height);
    });
    if (m_Options.Autopilot) {
        // Two sources are adopted because the work is split: one steers the player's fighter, the
        // other presses the screens' buttons.
        engine::Input::Of(scene).AdoptSource(PlayerPilot::Make(scene));
        engine::Input::Of(scene).AdoptSource(std::make_unique<ScreenAutopilot>(scene, AutopilotSettings::Asset()));
    } else {
        // A person watches the test ads and closes them.
        platform::SimulatedAdNetwork::Of(scene)->SetInteractive(true);
    }
    scene.CreateGameObject("Session")->AddComponent<SessionReport>(m_Out, false);
    if (m_Options.Watch) scene.CreateGameObject("AssetWatcher")->AddComponent<AssetWatcher>();
    if (!m_Options.OpenScreen.empty()) {
        scene.CreateGameObject("Opener")->AddComponent<ScreenOpener>(m_Options.OpenScreen);
    }
    m_Runner->SetUIBuilder(
        [](engine::Scene& i_Scene, engine::UIDrawList& i_List) { engine::BuildUIDrawList(i_Scene, i_List); });

    // -1 stands for no limit here and for no screenshot below, as 0 and up are real frame numbers.
    m_LastFrame = m_Options.Seconds > 0.0f ? FrameAt(m_Options.Seconds) : -1;
    // At least frame 1, so --after 0 takes the first frame drawn rather than asking for frame 0.
    m_ScreenshotFrame = m_Options.ScreenshotFile.empty() ? -1 : std::max(1, FrameAt(m_Options.ScreenshotAfter));
    // The run goes on while this is true: with a last frame of 180 it holds at 179 and ends at
    // 180.
    m_Runner->SetFrameCheck([this](int frames) { return m_LastFrame < 0 || frames < m_LastFrame; });
#if BRAWL_TUNING_OVERLAY
    m_Tuning = TuningOverlay::Open(m_Window->Handle(), m_Options.Tune, m_Options.TuningFile);
    // The filter is set only when an overlay was opened, so it can use m_Tuning without a check of
    // its own.
    if (m_Tuning) m_Runner->SetEventFilter([this](const SDL_Event& i_Event) { return m_Tuning->HandleEvent(i_Event); });
#else
    // The option is still accepted without the overlay; the game plays on after this message and
    // the status stays as it is.
    if (m_Options.Tune) m_Err << "brawl play: this build has no tuning overlay (it needs Dear ImGui)\n";
#endif
    m_Runner->SetAfterDraw([this](int frames, int width, int height) {
#if BRAWL_TUNING_OVERLAY
        // Over the frame, so a screenshot shows the panel too.
        if (m_Tuning) m_Tuning->Draw();
#endif
        // Compares with "less than" and not for equality, so a draw that skips the exact frame
        // still serves: with a target of 180 and draws at 179 and 181, the shot is taken at 181.
        // m_ShotTaken keeps it to one shot if more draws follow before the quit takes effect.
        if (m_ScreenshotFrame < 0 || m_ShotTaken || frames < m_ScreenshotFrame) return;
        // Set before the write, so a failed write is not tried again, and Finish can tell a shot
        // that failed from one that was never reached.
        m_ShotTaken = true;
        m_ShotFailed = !engine::WritePng(m_Options.ScreenshotFile, width, height,
                                         engine::GlRenderer::ReadPixels(width, height));
        // A screenshot ends the run, even when --seconds would allow more time.
        engine::Application::Quit();
    });
    m_Runner->SetOnFinish([this] { Finish(); });
}

// Called by the runner at the end of the run. It gathers the problems instead of stopping at the
// first, so a lost recording and a failed screenshot are both reported; either one makes the
// status 1.
void PlaySession::Finish() {
    m_Finished = true;
    int width = 0, height = 0;
    m_Window->DrawableSize(width, height);
    // Closed before anything is printed, with the number of frames played, so the result is known
    // when the messages are written.
    const bool recorded = m_Recorder.Close(m_Runner->Frames());
    // Statistics go to the normal output and are printed even when a file could not be written.
    if (m_Options.Stats) PrintStats(m_Runner->Timings(), width, height, m_Out);
    if (!recorded) {
        m_Err << "brawl play: the recording " << m_Options.RecordFile << " could not be written (see the log); removed it\n";
        m_Status = 1;
    }
    if (m_ShotFailed) {
        m_Err << "brawl play: the screenshot " << m_Options.ScreenshotFile << " could not be written (see the log)\n";
        // Reached when a shot was asked for but its frame never came, for example when the player
        // closes the window after 2 seconds with --after 3.
        m_Status = 1;
    } else if (m_ScreenshotFrame >= 0 && !m_ShotTaken) {
        m_Err << "brawl play: the window closed before the screenshot " << m_Options.ScreenshotFile << " was taken\n";
        m_Status = 1;
    }
}

}  // namespace brawl
