/*
 * Lets a singleton's logging be queried and switched without knowing its concrete type.
 */
#pragma once

namespace CopperleafSDK {

class ISingelton {
public:
    virtual ~ISingelton() = default;
    virtual bool IsSingletonLogsEnabled() const = 0;
    virtual void SetIsSingletonLogsEnabled(bool enabled) = 0;
};

}  // namespace CopperleafSDK
