#include "engine/app/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

extern char** environ;
#endif

namespace engine {
namespace {
struct AppState {
    bool Playing = false;
    bool QuitRequested = false;
    bool Quitting = false;
};
AppState& S() {
    static AppState state;
    return state;
}
}  // namespace

bool Application::IsPlaying() { return S().Playing; }
void Application::SetPlaying(bool playing) { S().Playing = playing; }
void Application::Quit() { S().QuitRequested = true; }
bool Application::QuitRequested() { return S().QuitRequested; }
bool Application::IsQuitting() { return S().Quitting; }
bool& Application::QuittingFlag() { return S().Quitting; }

void Application::BeginShutdown() {
    // A second call returns here without raising OnQuitting again. The flag is set before the
    // event, so handlers already see IsQuitting as true.
    if (S().Quitting) return;
    S().Quitting = true;
    OnQuitting.Raise();
}

void Application::ResetForRun() {
    S() = AppState{};
    Screen::SetShown(false);
    OnQuitting.Clear();
}

void Application::SetHeadless(bool headless) { Screen::SetShown(!headless); }
bool Application::IsHeadless() { return !Screen::Shown(); }

void Application::OpenURL(const std::string& url) {
    Log::Info("Opening {}", url);
    if (IsHeadless()) return;
#ifdef __EMSCRIPTEN__
    // A page opens links in a new tab, and only web links: the address must not run script here.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        Log::Warning("Cannot open {}: only http and https links open in the browser", url);
        return;
    }
    // clang-format off
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
    // clang-format on
#else
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("Cannot open {}: no desktop opener found", url);
        return;
    }
    // The opener may take its time (or hand over and return at once); a thread waits for it so
    // that no finished opener is left behind as a zombie.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
#endif
}

}  // namespace engine
