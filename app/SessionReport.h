#pragma once

#include "app/LevelLine.h"
#include "engine/core/Component.h"

#include <optional>
#include <ostream>

namespace brawl {

// Prints one line per finished level of a window session (and of its replay): begun when the
// level starts, finished when it is won or lost for good, with the reward the screens paid. The
// screens carry the session from level to level; this only watches.
class SessionReport : public engine::Component {
public:
    SessionReport(std::ostream& out, bool i_Json);
    int LevelsPlayed() const { return m_Played; }
    int LevelsWon() const { return m_Won; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    const char* TypeLabel() const override { return "SessionReport"; }

private:
    void OnLevelReset();

    std::ostream& m_Out;
    bool m_Json;
    std::optional<LevelLine> m_Line;
    std::optional<LevelResult> m_Result;
    int m_Played = 0;
    int m_Won = 0;
};

}  // namespace brawl
