#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "framework/core/Singleton.h"
#include "framework/services/DictionaryJuiceTypeListJuiceConfig.h"

namespace CopperleafSDK {

// Turns a named game moment into its configured feedback: a vibration, a camera shake and a
// slow motion. One slow motion runs at a time; a new one replaces it, and only a slow motion
// that runs to its end puts time back to normal.
class JuiceManager : public Singleton<JuiceManager> {
public:
    DictionaryJuiceTypeListJuiceConfig JuiceItemDefinition;

    // A moment without an entry does nothing.
    virtual void JuiceIt(eJuice i_JuiceEvent);

protected:
    void OnEnable() override;
    void OnDisable() override;

    JuiceData m_DummyJuice;
    engine::RoutineHandle m_SlowMoRoutine;
    float m_NormalFixedTimeStep = engine::Time::kDefaultFixedDeltaTime;
    float m_SlowMoTime = 0;
    float m_DummyMultiplier = 1;

private:
    // Plays m_SlowMo.
    engine::Routine SlowMoRoutine();
    void RestoreNormalTime();

    // The running slow motion, kept by assignment: a copy of its curve for each moment would
    // allocate every time one plays.
    SlowMoData m_SlowMo;
};

}  // namespace CopperleafSDK
