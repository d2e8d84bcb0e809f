#pragma once

#include "framework/services/PoolDictionaries.h"

// What the first scene's managers are set to (assets/scene/Main.json): the values an editor
// would store with the scene.
struct MainSceneData {
    struct PoolManagerData {
        CopperleafSDK::DictionaryPoolTypeListPoolConfig PoolItemsDefinition;
        template <class V>
        void Visit(V& v) {
            v("PoolItemsDefinition", PoolItemsDefinition);
        }
    };

    PoolManagerData PoolManager;

    template <class V>
    void Visit(V& v) {
        v("PoolManager", PoolManager);
    }

    // Reads the file; problems go to the asset report and leave the defaults.
    static MainSceneData Load();
};
