#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace CopperleafSDK {

// Shows its notice while the preference store keeps values it could not save (a full disk, a
// folder that cannot be written), and hides it once everything is saved again.
class SaveWarning : public engine::Component {
public:
    static constexpr const char* k_Text = "Progress cannot be saved right now";

    engine::Ref<engine::GameObject> m_Notice;

protected:
    void Update() override;
    const char* TypeLabel() const override { return "SaveWarning"; }
};

}  // namespace CopperleafSDK
