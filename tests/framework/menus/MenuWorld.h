#pragma once

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/menus/MenuScreenBase.h"
#include "framework/menus/MenuScreensRefs.h"
#include "game/screens/MenuManager.h"
#include "tests/engine/assets/TempAssetFolder.h"
#include "tests/framework/core/ConfigAssetFixture.h"

#include <string>

namespace brawl_tests {

// A screen that counts its activations.
class CountingScreen : public CopperleafSDK::MenuScreenBase {
public:
    int Enables = 0;

protected:
    void OnEnable() override { ++Enables; }
};

// A menu manager and a registry whose screens the test adds before Build.
class MenuWorld : public ConfigAssetFixture {
protected:
    void SetUp() override {
        ConfigAssetFixture::SetUp();
        m_Assets.Write("config/GameConfig.json", "{}");
        m_Assets.Write("config/GameSettings.json", "{}");
        m_Registry = Scene().CreateGameObject("Screens");
        m_Registry->SetActive(false);
    }

    void TearDown() override { m_Runner.Shutdown(); }

    engine::Scene& Scene() { return m_Runner.scene(); }

    // A screen under the registry, inactive unless told, on an object of the given name.
    template <typename T>
    T* AddScreen(const std::string& i_ObjectName, bool i_Active = false) {
        engine::GameObject* object = Scene().CreateGameObject(i_ObjectName, &m_Registry->transform());
        object->SetActive(i_Active);
        return object->AddComponent<T>();
    }

    // The registry registers its screens; the manager listens to the level's events.
    void Build() {
        m_Refs = m_Registry->AddComponent<CopperleafSDK::MenuScreensRefs>();
        m_Registry->SetActive(true);
        m_Menus = Scene().CreateGameObject("MenuManager")->AddComponent<MenuManager>();
        m_Menus->MenuScreensRefs = m_Refs;
    }

    TempAssetFolder m_Assets;
    engine::HeadlessRunner m_Runner;
    engine::GameObject* m_Registry = nullptr;
    CopperleafSDK::MenuScreensRefs* m_Refs = nullptr;
    MenuManager* m_Menus = nullptr;
};

}  // namespace brawl_tests
