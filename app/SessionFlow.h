#pragma once

#include "app/LevelLine.h"
#include "engine/core/Component.h"

#include <optional>
#include <ostream>

namespace brawl {

// Carries a window session from level to level until the screens do: a level starts at once when
// the autopilot plays, else on a tap, Space or a pad's first button; a finished level resets into
// the next (or the same one after a loss) a moment later. It prints one line per finished level. It runs inside the frames, so a
// replay of the session's input goes through the very same steps.
class SessionFlow : public engine::Component {
public:
    static constexpr float k_ResultPause = 1.5f;  // seconds the end of a level stays in view

    SessionFlow(bool i_StartsLevels, std::ostream& out, bool i_Json);
    int LevelsPlayed() const { return m_Played; }
    int LevelsWon() const { return m_Won; }

protected:
    void Update() override;
    const char* TypeLabel() const override { return "SessionFlow"; }

private:
    bool Tapped();

    bool m_StartsLevels;
    std::ostream& m_Out;
    bool m_Json;
    std::optional<LevelLine> m_Line;
    float m_EndedAt = -1.0f;
    int m_Played = 0;
    int m_Won = 0;
};

}  // namespace brawl
