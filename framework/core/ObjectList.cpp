/*
 * Takes the list by value and moves it into place.
 */
#include "framework/core/ObjectList.h"

#include <utility>

namespace CopperleafSDK::Extentions {

ObjectList::ObjectList(std::vector<engine::Ref<engine::GameObject>> i_List) : List(std::move(i_List)) {}

}  // namespace CopperleafSDK::Extentions
