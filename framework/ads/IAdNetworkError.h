#pragma once

#include <cstdint>
#include <string>

namespace CopperleafSDK {

// An advertisement network's error: a code and what it means.
class IAdNetworkError {
public:
    std::string description;
    std::int32_t code = 0;

    // A code that is not a decimal integer reads as 0.
    IAdNetworkError(const std::string& errorCode, const std::string& errorDescription);
    IAdNetworkError(std::int32_t errorCode, const std::string& errorDescription);

    std::int32_t getErrorCode() const { return code; }
    std::int32_t getCode() const { return code; }
    const std::string& getDescription() const { return description; }
    // "{code} : {description}"
    std::string ToString() const;
};

}  // namespace CopperleafSDK
