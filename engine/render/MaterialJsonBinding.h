#pragma once

#include "engine/assets/JsonBinding.h"
#include "engine/render/Material.h"

#include <memory>

namespace engine {

// A material field is stored as the shared material's name, or null for none.
template <>
struct JsonBinding<std::shared_ptr<Material>> {
    static constexpr const char* Expected = "a material name or null";
    static bool Read(const Json& json, std::shared_ptr<Material>& value) {
        if (json.is_null()) {
            value = nullptr;
        } else if (json.is_string()) {
            value = MaterialLibrary::Get(json.get_ref<const Json::string_t&>());
        } else {
            return false;
        }
        return true;
    }
    static Json Write(const std::shared_ptr<Material>& value) {
        if (!value) return nullptr;
        return value->Name();
    }
};

}  // namespace engine
