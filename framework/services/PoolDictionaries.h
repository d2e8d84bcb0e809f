/*
 * Maps each pool kind to what PoolManagerBase keeps for it: its configuration, a list of copies
 * (one dictionary type serves both the active and the available lists) and the holder object its
 * copies hang under.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/ObjectList.h"
#include "framework/core/SerializedDictionary.h"
#include "framework/services/PoolConfig.h"
#include "framework/services/ePoolType.h"

namespace CopperleafSDK {

class DictionaryPoolTypeListPoolConfig : public Extentions::SerializedDictionary<ePoolType, PoolConfig> {};
class DictionaryPoolTypeListObject : public Extentions::SerializedDictionary<ePoolType, Extentions::ObjectList> {};
class DictionaryPoolTypeListHolder
    : public Extentions::SerializedDictionary<ePoolType, engine::Ref<engine::GameObject>> {};

}  // namespace CopperleafSDK
