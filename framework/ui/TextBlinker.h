#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/ui/AnimatorBase.h"

namespace engine {
class Text;
}

namespace CopperleafSDK {

// Blinks a label's colour from Initial to Final (the plain label when set, else the rich one).
class TextBlinker : public AnimatorBase {
public:
    engine::Color Initial{1.0f};
    engine::Color Final{1.0f};
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Text> TextTMP;

    void ResetValues() override;
    void StartAnimation() override;

protected:
    void Awake() override;

private:
    engine::Text* Label() const;
};

}  // namespace CopperleafSDK
