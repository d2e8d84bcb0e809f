/*
 * Declares the level steps as pure virtual calls, which GameManagerBase implements; the virtual
 * destructor allows deletion through this interface.
 */
#pragma once

namespace CopperleafSDK {

class IGameEvents {
public:
    virtual ~IGameEvents() = default;
    virtual void LevelLoaded() = 0;
    virtual void LevelStarted() = 0;
    virtual void PauseGame() = 0;
    virtual void UnPauseGame() = 0;
    virtual void LevelCompleted() = 0;
    virtual void LevelContinue() = 0;
    virtual void LevelFailed() = 0;
    virtual void LevelFailedNoContinue() = 0;
};

}  // namespace CopperleafSDK
