#include "app/SessionReport.h"

#include "framework/flow/GameManagerBase.h"
#include "framework/flow/eGameState.h"
#include "game/level/GameManager.h"

namespace brawl {

using CopperleafSDK::eGameState;

SessionReport::SessionReport(std::ostream& out, bool i_Json) : m_Out(out), m_Json(i_Json) {}

void SessionReport::OnEnable() { CopperleafSDK::GameManagerBase::OnLevelReset.Add(this, &SessionReport::OnLevelReset); }

void SessionReport::OnDisable() {
    CopperleafSDK::GameManagerBase::OnLevelReset.Remove(this, &SessionReport::OnLevelReset);
}

void SessionReport::Update() {
    const GameManager* flow = GameManager::Existing();
    if (!flow) return;
    const eGameState state = flow->GameState();
    if (state == eGameState::Playing && !m_Line) m_Line = LevelLine::Begin();
    if (!m_Line) return;
    const bool won = state == eGameState::Completed;
    const bool lost = state == eGameState::GamePreOver || state == eGameState::GameOver;
    // The first frame of an ending; a revive plays on and a later ending counts instead.
    if ((won || lost) && !m_Result) {
        m_Result = won ? LevelResult::Won : LevelResult::Lost;
        m_Line->Finish(*m_Result);
    }
    if (state == eGameState::Playing) m_Result.reset();
}

// The screens have moved on: the level is over, reward and all.
void SessionReport::OnLevelReset() {
    // A level reset before it ended is dropped, neither printed nor counted. m_Result is only ever
    // set while m_Line is.
    if (!m_Line || !m_Result) {
        m_Line.reset();
        return;
    }
    m_Line->SetReward(*m_Result == LevelResult::Won ? LevelLine::PaidReward() : 0);
    m_Line->Write(m_Out, m_Json);
    m_Out.flush();
    ++m_Played;
    if (*m_Result == LevelResult::Won) ++m_Won;
    m_Line.reset();
    m_Result.reset();
}

}  // namespace brawl
