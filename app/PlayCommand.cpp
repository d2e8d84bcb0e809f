#include "app/PlayCommand.h"

#include "app/AssetWatcher.h"
#include "app/NumberArgument.h"
#include "app/OutputFile.h"
#include "app/ScreenOpener.h"
#include "app/SessionReport.h"
#include "app/WindowSound.h"
#include "engine/app/Application.h"
#include "engine/app/SdlWindow.h"
#include "engine/app/WindowRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/ui/UIDrawListBuilder.h"
#include "framework/input/ScriptedScreenControls.h"
#include "game/input/Autopilot.h"
#include "game/input/AutopilotSettings.h"
#include "game/input/ScreenAutopilot.h"
#include "game/scene/MainScene.h"
#include "game/scene/ShopThumbnails.h"
#include "platform/ads/SimulatedAdNetwork.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <memory>

namespace brawl {

namespace {

bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseWholeNumber(std::string_view(text).substr(0, x), 64, 16384, width) &&
           ParseWholeNumber(std::string_view(text).substr(x + 1), 64, 16384, height);
}

bool ParseSeconds(const std::string& text, float& out) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0f ||
        value > 86400.0f) {
        return false;
    }
    out = value;
    return true;
}

void PrintStats(const engine::FrameTimings& timings, int width, int height, std::ostream& out) {
    const auto total = timings.Total();
    const auto simulation = timings.Simulation();
    const auto drawing = timings.Drawing();
    out << fmt::format("frames drawn: {} at {}x{}\n", timings.Count(), width, height);
    out << fmt::format("frame time ms: p50 {:.2f}, p95 {:.2f}, p99 {:.2f}\n", total.P50, total.P95, total.P99);
    out << fmt::format("  simulation:  p50 {:.2f}, p95 {:.2f}, p99 {:.2f}\n", simulation.P50, simulation.P95,
                       simulation.P99);
    out << fmt::format("  drawing:     p50 {:.2f}, p95 {:.2f}, p99 {:.2f}\n", drawing.P50, drawing.P95, drawing.P99);
    out << fmt::format("draw calls per frame: {:.1f} on average, {} at most\n", timings.MeanDrawCalls(),
                       timings.MaxDrawCalls());
}

}  // namespace

std::string ParsePlayOptions(const std::vector<std::string>& args, PlayOptions& out) {
    bool afterGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        const bool hasValue = i + 1 < args.size();
        if (word == "--fullscreen") {
            out.Fullscreen = true;
        } else if (word == "--autopilot") {
            out.Autopilot = true;
        } else if (word == "--watch") {
            out.Watch = true;
        } else if (word == "--stats") {
            out.Stats = true;
        } else if (word == "--size") {
            if (!hasValue || !ParseSize(args[++i], out.Width, out.Height)) {
                return "--size takes WIDTHxHEIGHT in pixels, e.g. --size 540x960";
            }
        } else if (word == "--record") {
            if (!hasValue || args[i + 1].empty()) return "--record takes the file to write the session's input to";
            out.RecordFile = args[++i];
        } else if (word == "--screenshot") {
            if (!hasValue || args[i + 1].empty()) return "--screenshot takes the PNG file to write";
            out.ScreenshotFile = args[++i];
        } else if (word == "--after") {
            if (!hasValue || !ParseSeconds(args[++i], out.ScreenshotAfter)) {
                return "--after takes seconds of game time from 0 to 86400";
            }
            afterGiven = true;
        } else if (word == "--open") {
            if (!hasValue || !ScreenOpener::IsScreen(args[i + 1])) {
                return "--open takes a screen: Screen_Welcome, Screen_InGame, Screen_LevelCompleted, Screen_LevelFailed, "
                       "Screen_LevelFailedRevive, Screen_Settings or Screen_Shop";
            }
            out.OpenScreen = args[++i];
        } else if (word == "--seconds") {
            if (!hasValue || !ParseSeconds(args[++i], out.Seconds) || out.Seconds <= 0.0f) {
                return "--seconds takes seconds of game time above 0, up to 86400";
            }
        } else if (word == "--seed") {
            long long seed = 0;
            if (!hasValue || !ParseWholeNumber(args[++i], 0LL, 0x7FFFFFFFFFFFFFFFLL, seed)) {
                return "--seed takes a whole number of 0 or more";
            }
            out.Seed = static_cast<unsigned long long>(seed);
        } else {
            return "play does not take '" + word + "'";
        }
    }
    if (afterGiven && out.ScreenshotFile.empty()) return "--after goes with --screenshot FILE";
    if (!out.ScreenshotFile.empty() && out.Seconds > 0.0f && out.Seconds < out.ScreenshotAfter) {
        return fmt::format("--seconds {} ends the run before the screenshot --after {}", out.Seconds, out.ScreenshotAfter);
    }
    for (const std::string& file : {out.RecordFile, out.ScreenshotFile}) {
        if (file.empty()) continue;
        if (std::string problem = OutputFileProblem(file); !problem.empty()) return problem;
    }
    return {};
}

int RunPlay(const PlayOptions& options, const std::vector<std::string>& settings, std::ostream& out,
            std::ostream& err) {
    engine::WindowOptions windowOptions;
    windowOptions.Width = options.Width;
    windowOptions.Height = options.Height;
    windowOptions.Fullscreen = options.Fullscreen;
    std::string problem;
    std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Open(windowOptions, problem);
    if (!window) {
        err << "brawl play: cannot open a window (" << problem
            << "); brawl sim --autopilot plays headless\n";
        return 1;
    }
    engine::GlRenderer renderer;
    if (!renderer.Ready()) {
        err << "brawl play: the renderer could not start (see the log)\n";
        return 1;
    }

    engine::InputRecorder recorder;
    if (!options.RecordFile.empty() && !recorder.Open(options.RecordFile, options.Seed, settings, options.Autopilot)) {
        err << "brawl play: cannot write " << options.RecordFile << '\n';
        return 1;
    }

    WindowSound sound;
    engine::WindowRunner runner(*window, renderer, options.Seed);
    engine::Scene& scene = runner.scene();
    if (recorder.IsOpen()) {
        runner.Devices().SetListener([&recorder](const engine::DeviceEvent& event) {
            recorder.Record(engine::Time::FrameCount(), event);
        });
    }
    sound.Start(scene);
    MainScene::Build(scene);
    ShopThumbnails::Render(scene, [&renderer](const engine::Transform& i_Root, const engine::CameraPose& i_Pose, int i_Width,
                                              int i_Height) { return renderer.RenderToPixels(i_Root, i_Pose, i_Width, i_Height); });
    if (options.Autopilot) {
        engine::Input::Of(scene).AdoptSource(
            std::make_unique<Autopilot>(scene, std::make_unique<CopperleafSDK::ScriptedScreenControls>()));
        engine::Input::Of(scene).AdoptSource(std::make_unique<ScreenAutopilot>(scene, AutopilotSettings::Asset()));
    } else {
        // A person watches the test ads and closes them.
        platform::SimulatedAdNetwork::Of(scene)->SetInteractive(true);
    }
    scene.CreateGameObject("Session")->AddComponent<SessionReport>(out, false);
    if (options.Watch) scene.CreateGameObject("AssetWatcher")->AddComponent<AssetWatcher>();
    if (!options.OpenScreen.empty()) scene.CreateGameObject("Opener")->AddComponent<ScreenOpener>(options.OpenScreen);
    runner.SetUIBuilder([](engine::Scene& i_Scene, engine::UIDrawList& i_List) { engine::BuildUIDrawList(i_Scene, i_List); });

    const int lastFrame = options.Seconds > 0.0f
                              ? static_cast<int>(std::lround(options.Seconds / engine::WindowRunner::kFrameTime))
                              : -1;
    const int screenshotFrame =
        options.ScreenshotFile.empty()
            ? -1
            : std::max(1, static_cast<int>(std::lround(options.ScreenshotAfter / engine::WindowRunner::kFrameTime)));
    bool shotFailed = false;
    bool shotTaken = false;
    runner.SetFrameCheck([&](int frames) { return lastFrame < 0 || frames < lastFrame; });
    runner.SetAfterDraw([&](int frames, int width, int height) {
        if (screenshotFrame < 0 || shotTaken || frames < screenshotFrame) return;
        shotTaken = true;
        shotFailed = !engine::WritePng(options.ScreenshotFile, width, height,
                                       engine::GlRenderer::ReadPixels(width, height));
        engine::Application::Quit();
    });
    int width = 0, height = 0;
    runner.Run();
    window->DrawableSize(width, height);
    const int frames = runner.Frames();
    runner.Shutdown();
    const bool recorded = recorder.Close(frames);
    if (options.Stats) PrintStats(runner.Timings(), width, height, out);
    int status = 0;
    if (!recorded) {
        err << "brawl play: the recording " << options.RecordFile << " could not be written (see the log); removed it\n";
        status = 1;
    }
    if (shotFailed) {
        err << "brawl play: the screenshot " << options.ScreenshotFile << " could not be written (see the log)\n";
        status = 1;
    } else if (screenshotFrame >= 0 && !shotTaken) {
        err << "brawl play: the window closed before the screenshot " << options.ScreenshotFile << " was taken\n";
        status = 1;
    }
    return status;
}

}  // namespace brawl
