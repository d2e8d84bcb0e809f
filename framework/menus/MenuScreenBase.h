#pragma once

#include "engine/core/Component.h"

#include <string>

namespace CopperleafSDK {

// A full-screen panel. It is shown exactly while its scene object is active, so what it prepares
// when it becomes visible happens in its activation hook. Opening and closing run chains of
// steps that tell the menu manager when they start and end; an animated screen overrides
// OpenAnim or CloseAnim and must still end by calling the end step.
class MenuScreenBase : public engine::Component {
public:
    bool HideOnReset = true;

    // The configuration's debug switch.
    bool EnableDebug() const;
    // The screen's class name without namespaces: its key in the registry.
    std::string ClassName() const;

    // Shown when HideOnReset is false, hidden otherwise; no open or close chain runs.
    virtual void Reset();
    virtual void Open();
    virtual void OnScreenOpenStart();
    virtual void OpenAnim();
    virtual void OnScreenOpenEnd();
    virtual void Close();
    virtual void OnScreenCloseStart();
    virtual void CloseAnim();
    virtual void OnScreenCloseEnd();
    // Targets for controls: Open and Close, only while the application runs.
    virtual void OpenDebug();
    virtual void CloseDebug();
};

}  // namespace CopperleafSDK
