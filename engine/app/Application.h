#pragma once

#include "engine/core/Event.h"

#include <string>

namespace engine {

// The running program as game code sees it.
class Application {
public:
    static bool IsPlaying();
    static void SetPlaying(bool playing);
    // Asks the runner to stop after this frame.
    static void Quit();
    static bool QuitRequested();
    // True from the moment shutdown begins; teardown code reads it so it creates nothing new.
    static bool IsQuitting();
    // The flag behind IsQuitting, for code that keeps its own name for it.
    static bool& QuittingFlag();
    // The runner's shutdown: marks the application as quitting, then raises OnQuitting.
    static void BeginShutdown();
    static void ResetForRun();
    // Raised once by BeginShutdown.
    static Event<>& OnQuitting();

    // Hands the address to the desktop's opener as one argument, never through a shell.
    // Headless runs only log it.
    static void OpenURL(const std::string& url);
    // No window shows the game: the screen's own flag (`Screen::Shown`), as the program sees it.
    static void SetHeadless(bool headless);
    static bool IsHeadless();
};

}  // namespace engine
