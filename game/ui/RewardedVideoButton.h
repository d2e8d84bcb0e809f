#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace CopperleafSDK {
class ExtendedButton;
}

// A button that plays a rewarded video says so when none can be shown: it greys, stops
// answering presses, and a caption ("No video right now") shows until a video has loaded.
class RewardedVideoButton : public engine::Component {
public:
    static constexpr const char* k_NoVideoText = "No video right now";

    engine::Ref<CopperleafSDK::ExtendedButton> m_Button;
    engine::Ref<engine::GameObject> m_NoVideo;

    // Follows whether a rewarded video can be shown now.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
