/*
 * Collects the framework's setting groups in one singleton asset. Visit passes each group under
 * its own key, and the visitor reaches the single values through that group's Visit. Code
 * elsewhere goes through Instance(), as the debug check does, and has to allow for a null result.
 */
#pragma once

#include "framework/core/AdSettingsEditor.h"
#include "framework/core/AnalyticsEditor.h"
#include "framework/core/BuildSettingsEditor.h"
#include "framework/core/DefineSymbolsEditor.h"
#include "framework/core/FeedbackEditor.h"
#include "framework/core/GeneralEditor.h"
#include "framework/core/SDKUpdaterEditor.h"
#include "framework/core/ScreenshotsEditor.h"
#include "framework/core/SingletonConfigAsset.h"

namespace CopperleafSDK {

// The framework's settings: identity, build switches, advertising, analytics, rate prompt.
class GameSettings : public SingletonConfigAsset<GameSettings> {
public:
    GeneralEditor General;
    ScreenshotsEditor Screenshots;
    // DebugVariablesEditorBase::IsDebugMode reads this group, so switching developer mode off
    // turns debug mode off whatever the game's own switch says.
    BuildSettingsEditor BuildSettings;
    AdSettingsEditor AdSettings;
    AnalyticsEditor Analytics;
    DefineSymbolsEditor DefineSymbols;
    FeedbackEditor Feedback;
    SDKUpdaterEditor SDKUpdater;

    template <class V>
    void Visit(V& v) {
        // The keys name the groups, so changing one affects the lookup of the whole group beneath
        // it.
        v("General", General);
        v("Screenshots", Screenshots);
        v("BuildSettings", BuildSettings);
        v("AdSettings", AdSettings);
        v("Analytics", Analytics);
        v("DefineSymbols", DefineSymbols);
        v("Feedback", Feedback);
        v("SDKUpdater", SDKUpdater);
    }
};

}  // namespace CopperleafSDK
