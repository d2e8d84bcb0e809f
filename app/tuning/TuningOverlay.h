#pragma once

#include "app/tuning/TuningPanel.h"

#include <SDL.h>

#include <filesystem>
#include <memory>

namespace brawl {

// The tuning panel over the game in its window, drawn with Dear ImGui's SDL2 and OpenGL 3 back
// ends after the game's own frame. F1 shows and hides it; while it shows, the mouse and keys it
// wants do not reach the game.
class TuningOverlay {
public:
    // None when ImGui cannot start on this window's context.
    static std::unique_ptr<TuningOverlay> Open(SDL_Window* i_Window, bool i_Shown, std::filesystem::path i_SaveTo);
    ~TuningOverlay();
    TuningOverlay(const TuningOverlay&) = delete;
    TuningOverlay& operator=(const TuningOverlay&) = delete;

    // True when the event was the overlay's (F1, or input over the panel).
    bool HandleEvent(const SDL_Event& i_Event);
    // Over whatever is drawn in the current frame.
    void Draw();
    bool Shown() const { return m_Shown; }

private:
    TuningOverlay(SDL_Window* i_Window, bool i_Shown, std::filesystem::path i_SaveTo);

    SDL_Window* m_Window;
    bool m_Shown;
    TuningPanel m_Panel;
};

}  // namespace brawl
