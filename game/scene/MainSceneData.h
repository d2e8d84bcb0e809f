#pragma once

#include "framework/services/DictionaryJuiceTypeListJuiceConfig.h"
#include "framework/services/DictionarySounds.h"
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

    struct JuiceManagerData {
        CopperleafSDK::DictionaryJuiceTypeListJuiceConfig JuiceItemDefinition;
        template <class V>
        void Visit(V& v) {
            v("JuiceItemDefinition", JuiceItemDefinition);
        }
    };

    struct SoundManagerData {
        CopperleafSDK::DictionarySounds SoundEffects;
        // Looped on the music source from the start, muted while the music switch is off.
        CopperleafSDK::SoundData Music;
        template <class V>
        void Visit(V& v) {
            v("SoundEffects", SoundEffects);
            v("Music", Music);
        }
    };

    PoolManagerData PoolManager;
    JuiceManagerData JuiceManager;
    SoundManagerData SoundManager;

    template <class V>
    void Visit(V& v) {
        v("PoolManager", PoolManager);
        v("JuiceManager", JuiceManager);
        v("SoundManager", SoundManager);
    }

    // Reads the file; problems go to the asset report and leave the defaults.
    static MainSceneData Load();
};
