#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The first level's how-to-play card on the in-game screen: how to move, which dumbbells to take
// and how to punch. It shows at the start of the first level once in the player's life (the
// store remembers it, "HasSeenPlayHint") and goes away by itself.
class FirstPlayHint : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_Panel;
    static constexpr float k_ShowSeconds = 8.0f;  // real seconds

    bool IsShowing() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Show(bool i_Show);

    float m_TimeLeft = 0.0f;
};
