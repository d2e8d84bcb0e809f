/*
 * Gives the serialized dictionary from eJuice to JuiceData a type name of its own.
 */
#pragma once

#include "framework/core/SerializedDictionary.h"
#include "framework/services/JuiceData.h"
#include "framework/services/eJuice.h"

namespace CopperleafSDK {

class DictionaryJuiceTypeListJuiceConfig : public Extentions::SerializedDictionary<eJuice, JuiceData> {};

}  // namespace CopperleafSDK
