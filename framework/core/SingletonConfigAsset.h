#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <cstdint>

namespace CopperleafSDK {

// The single-instance base of the configuration assets: the first loaded asset of T, loaded on
// the first read and kept from then on.
template <typename T>
class SingletonConfigAsset {
public:
    static inline T* s_Instance = nullptr;

    static T* Instance() {
        // A cached asset lives in the resource registry; after the registry was cleared (tests
        // only) the pointer would dangle, so it is looked up again. The check stays small enough
        // to inline: the game reads its configuration many times a frame.
        if (s_Instance && s_Generation == engine::Resources::Generation()) return s_Instance;
        return LookUp();
    }

    // Forgets the cached asset so that the next Instance searches again. Tests only: the game
    // never drops its configuration.
    static void ResetInstanceForTests() { s_Instance = nullptr; }

private:
    [[gnu::noinline]] static T* LookUp() {
        s_Instance = nullptr;

        std::vector<T*> assets = engine::Resources::FindObjectsOfType<T>();
        if (assets.empty()) assets = engine::Resources::LoadAll<T>();
        if (!assets.empty() && assets.front()) {
            s_Instance = assets.front();
            s_Generation = engine::Resources::Generation();
        }
        if (assets.size() > 1) {
            engine::Log::Error("[SingletonConfigAsset] You have more than 1 object of type - {}. Choosing first.",
                               engine::FullTypeName<T>());
        }
        if (!s_Instance) {
            engine::Log::Error(
                "[SingletonConfigAsset] Something is wrong. Can't find the object - {}. Make sure it's on the "
                "Resources folder.",
                engine::FullTypeName<T>());
            return nullptr;
        }
        return s_Instance;
    }

    static inline std::uint64_t s_Generation = 0;
};

}  // namespace CopperleafSDK
