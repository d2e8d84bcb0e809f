#pragma once

#include "engine/assets/Json.h"
#include "engine/assets/JsonBinding.h"

namespace CopperleafSDK {

// Sound-effect keys. The game names none: the keys are whatever numbers the scene stores.
enum class eSounds : int {};

}  // namespace CopperleafSDK

// Stored as its number.
template <>
struct engine::JsonBinding<CopperleafSDK::eSounds> {
    static constexpr const char* Expected = "a sound number";
    static bool Read(const Json& json, CopperleafSDK::eSounds& value) {
        if (!json.is_number_integer()) return false;
        value = static_cast<CopperleafSDK::eSounds>(json.get<int>());
        return true;
    }
    static Json Write(const CopperleafSDK::eSounds& value) { return static_cast<int>(value); }
};
