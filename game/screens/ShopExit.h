#pragma once

#include "engine/core/Component.h"

// Sits on the shop screen: when the shop closes, the welcome screen comes back.
class ShopExit : public engine::Component {
public:
    void OpenWelcomeScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
