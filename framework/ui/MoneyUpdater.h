#pragma once

#include "framework/ui/MoneyContainerBase.h"

namespace CopperleafSDK {

// The money display that follows the stored money, popping at each change when AutoPopAnimation.
class MoneyUpdater : public MoneyContainerBase {
public:
    bool AutoPopAnimation = true;

    virtual void MoneyChanged(int i_Value);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace CopperleafSDK
