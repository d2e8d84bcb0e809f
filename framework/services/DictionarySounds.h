/*
 * Gives the serialized dictionary from eSounds to SoundData its own type name.
 */
#pragma once

#include "framework/core/SerializedDictionary.h"
#include "framework/services/SoundData.h"
#include "framework/services/eSounds.h"

namespace CopperleafSDK {

class DictionarySounds : public Extentions::SerializedDictionary<eSounds, SoundData> {};

}  // namespace CopperleafSDK
