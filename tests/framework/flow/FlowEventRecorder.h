/*
 * Keeps a readable list of the game-flow events that a test sets off. The constructor subscribes
 * one handler per event, each handler appends one entry to Heard, and the destructor takes the
 * subscriptions back. Create the recorder before the first event of interest, since earlier ones
 * leave no entry.
 */
#pragma once

#include "framework/flow/GameManagerBase.h"
#include "framework/storage/StorageManager.h"
#include "game/level/GameManager.h"

#include <string>
#include <vector>

namespace brawl_tests {

// Writes down every game-flow event in the order heard, subscribed by object and member as the
// game's own listeners are. The state event names the state its handler reads; the completed and
// ended events name the stored level counter their handlers read.
class FlowEventRecorder {
public:
    // Entries are the event's name, with a suffix for three of them, for example "OnLevelCompleted
    // at 3" while the stored level is 3. Tests that compare these strings depend on the exact
    // wording.
    std::vector<std::string> Heard;

    FlowEventRecorder() {
        using CopperleafSDK::GameManagerBase;
        // Recording a further event takes three edits: an Add here, a handler, and the matching
        // Remove in the destructor.
        GameManagerBase::OnGameStateChange.Add(this, &FlowEventRecorder::StateChanged);
        GameManagerBase::OnLevelReset.Add(this, &FlowEventRecorder::LevelReset);
        GameManagerBase::OnLevelLoaded.Add(this, &FlowEventRecorder::LevelLoaded);
        GameManagerBase::OnLevelLoadComplete.Add(this, &FlowEventRecorder::LevelLoadComplete);
        GameManagerBase::OnLevelStarted.Add(this, &FlowEventRecorder::LevelStarted);
        GameManagerBase::OnLevelPause.Add(this, &FlowEventRecorder::LevelPause);
        GameManagerBase::OnLevelUnPause.Add(this, &FlowEventRecorder::LevelUnPause);
        GameManagerBase::OnLevelContinue.Add(this, &FlowEventRecorder::LevelContinue);
        GameManagerBase::OnLevelCompleted.Add(this, &FlowEventRecorder::LevelCompleted);
        GameManagerBase::OnLevelFailed.Add(this, &FlowEventRecorder::LevelFailed);
        GameManagerBase::OnLevelFailedNoContinue.Add(this, &FlowEventRecorder::LevelFailedNoContinue);
        // This event belongs to GameManager, not to the base class like the others. Sharing one
        // list shows how the two classes' events interleave.
        GameManager::OnLevelEnded.Add(this, &FlowEventRecorder::LevelEnded);
    }

    ~FlowEventRecorder() {
        using CopperleafSDK::GameManagerBase;
        // Each Remove repeats the object and member of its Add. The events are static and outlive
        // the recorder, so one left out would keep a subscription to a destroyed object.
        GameManagerBase::OnGameStateChange.Remove(this, &FlowEventRecorder::StateChanged);
        GameManagerBase::OnLevelReset.Remove(this, &FlowEventRecorder::LevelReset);
        GameManagerBase::OnLevelLoaded.Remove(this, &FlowEventRecorder::LevelLoaded);
        GameManagerBase::OnLevelLoadComplete.Remove(this, &FlowEventRecorder::LevelLoadComplete);
        GameManagerBase::OnLevelStarted.Remove(this, &FlowEventRecorder::LevelStarted);
        GameManagerBase::OnLevelPause.Remove(this, &FlowEventRecorder::LevelPause);
        GameManagerBase::OnLevelUnPause.Remove(this, &FlowEventRecorder::LevelUnPause);
        GameManagerBase::OnLevelContinue.Remove(this, &FlowEventRecorder::LevelContinue);
        GameManagerBase::OnLevelCompleted.Remove(this, &FlowEventRecorder::LevelCompleted);
        GameManagerBase::OnLevelFailed.Remove(this, &FlowEventRecorder::LevelFailed);
        GameManagerBase::OnLevelFailedNoContinue.Remove(this, &FlowEventRecorder::LevelFailedNoContinue);
        GameManager::OnLevelEnded.Remove(this, &FlowEventRecorder::LevelEnded);
    }

    // Copying is off because the subscriptions hold this object's address: a copy would not be
    // subscribed, yet its destructor would run the removals.
    FlowEventRecorder(const FlowEventRecorder&) = delete;
    FlowEventRecorder& operator=(const FlowEventRecorder&) = delete;

private:
    // The counter is read while the event is being raised, so the entry shows whether it had
    // already moved: "at 3" followed by "at 4" means it rose between the two events.
    static std::string WithCounter(const char* i_Event) {
        return std::string(i_Event) + " at " + std::to_string(CopperleafSDK::StorageManager::CurrentLevel());
    }

    void StateChanged() {
        // The handler receives no argument, so the state is looked up. Without a manager the
        // change is still recorded, as "(no manager)".
        const GameManager* flow = GameManager::Instance();
        Heard.push_back(std::string("OnGameStateChange ") + (flow ? ToString(flow->GameState()) : "(no manager)"));
    }
    void LevelReset() { Heard.emplace_back("OnLevelReset"); }
    void LevelLoaded() { Heard.emplace_back("OnLevelLoaded"); }
    void LevelLoadComplete() { Heard.emplace_back("OnLevelLoadComplete"); }
    void LevelStarted() { Heard.emplace_back("OnLevelStarted"); }
    void LevelPause() { Heard.emplace_back("OnLevelPause"); }
    void LevelUnPause() { Heard.emplace_back("OnLevelUnPause"); }
    void LevelContinue() { Heard.emplace_back("OnLevelContinue"); }
    void LevelCompleted() { Heard.push_back(WithCounter("OnLevelCompleted")); }
    void LevelFailed() { Heard.emplace_back("OnLevelFailed"); }
    void LevelFailedNoContinue() { Heard.emplace_back("OnLevelFailedNoContinue"); }
    void LevelEnded() { Heard.push_back(WithCounter("OnLevelEnded")); }
};

}  // namespace brawl_tests
