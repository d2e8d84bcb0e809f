/*
 * Moves the game from state to state, one look per frame: it starts a level from Idle, opens a
 * line when play begins, writes it at the end and resets the game after a pause. m_Line is set
 * only while a level is unreported, and m_EndedAt is negative while no ending is being timed.
 */
#include "app/SessionFlow.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/flow/eGameState.h"
#include "game/level/GameManager.h"

namespace brawl {

using CopperleafSDK::eGameState;

SessionFlow::SessionFlow(bool i_StartsLevels, std::ostream& out, bool i_Json)
    : m_StartsLevels(i_StartsLevels), m_Out(out), m_Json(i_Json) {}

bool SessionFlow::Tapped() {
    const engine::Input& input = engine::Input::Of(scene());
    return input.GetPointerUp(engine::Input::kPrimaryPointer) || input.GetKeyDown(engine::KeyCode::Space) ||
           input.GetPadButtonDown(1, 0) || input.GetPadButtonDown(2, 0);
}

void SessionFlow::Update() {
    GameManager* flow = GameManager::Instance();
    if (!flow) return;
    const eGameState state = flow->GameState();
    if (state == eGameState::Idle) {
        m_EndedAt = -1.0f;
        if (m_StartsLevels || Tapped()) flow->StartGame();
    }
    // The state is read afresh because StartGame may already have changed it in this frame.
    if (flow->GameState() == eGameState::Playing && !m_Line) {
        m_Line = LevelLine::Begin();
        return;
    }
    const bool won = state == eGameState::Completed;
    const bool lost = state == eGameState::GamePreOver || state == eGameState::GameOver;
    if (!won && !lost) return;
    // Only the first frame of an ending gets in, since the line is reset below; later frames just
    // wait out the pause.
    if (m_Line) {
        m_Line->Finish(won ? LevelResult::Won : LevelResult::Lost);
        m_Line->Write(m_Out, m_Json);
        m_Out.flush();
        m_Line.reset();
        ++m_Played;
        if (won) ++m_Won;
        m_EndedAt = engine::Time::UnscaledTime();
    }
    if (m_EndedAt >= 0.0f && engine::Time::UnscaledTime() - m_EndedAt >= k_ResultPause) {
        flow->ResetGame();
    }
}

}  // namespace brawl
