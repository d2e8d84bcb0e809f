/*
 * Assembles the first scene: reads the scene data, builds the interface, then makes one child per
 * manager under a shared root. Each child is filled by its slot's Add function while inactive, so
 * its fields are set before it is activated. The children are then activated by execution order,
 * after which the managers are reset, the interface is shown and the clouds are added. Managers
 * that need parts of the interface take the pointers from the GameUI built beforehand.
 */
#include "game/scene/MainScene.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/SceneLook.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/camera/CameraBehaviour.h"
#include "framework/camera/CameraRig.h"
#include "framework/core/LoadingManager.h"
#include "framework/core/Managers.h"
#include "framework/core/UIManager.h"
#include "framework/input/InputManager.h"
#include "framework/services/HapticManager.h"
#include "framework/services/JuiceManager.h"
#include "framework/services/PoolManager.h"
#include "framework/services/SoundManager.h"
#include "framework/storage/StorageManager.h"
#include "framework/ui/HUDManager.h"
#include "framework/ui/MoneyUpdater.h"
#include "framework/ui/UVPannerPerformance.h"
#include "game/camera/PlayerCameraFocus.h"
#include "game/level/GameManager.h"
#include "game/scene/GameUI.h"
#include "game/scene/MainSceneData.h"
#include "game/screens/MenuManager.h"
#include "game/ui/FeedbackManager.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

// One manager to make: the name of its object and the function that adds its components. Add
// returns the component whose ExecutionOrder decides when the object is activated, so it must not
// return null.
struct ManagerSlot {
    std::string Name;
    std::function<engine::Component*(GameObject&)> Add;
};

// Makes a slot for a manager that takes nothing from the scene data or the interface: Add just
// attaches a T.
template <typename T>
ManagerSlot Slot(std::string name) {
    return {std::move(name), [](GameObject& object) -> engine::Component* { return object.AddComponent<T>(); }};
}

// Set up as the editor would have stored it: configured, with its copies already made.
engine::Component* AddPrebakedPools(GameObject& i_Object, const MainSceneData& i_Data) {
    auto* pools = i_Object.AddComponent<CopperleafSDK::PoolManager>();
    pools->PoolItemsDefinition = i_Data.PoolManager.PoolItemsDefinition;
    // The definition is already in place when the holders are removed and made again.
    pools->RemoveHolders();
    pools->CreateHolders();
    return pools;
}

// The moments of the scene data, as the editor stores them.
engine::Component* AddJuice(GameObject& i_Object, const MainSceneData& i_Data) {
    auto* juice = i_Object.AddComponent<CopperleafSDK::JuiceManager>();
    juice->JuiceItemDefinition = i_Data.JuiceManager.JuiceItemDefinition;
    return juice;
}

// The sounds of the scene data, and the three sources on children of its own.
engine::Component* AddSound(GameObject& i_Object, const MainSceneData& i_Data) {
    auto* sound = i_Object.AddComponent<CopperleafSDK::SoundManager>();
    sound->SoundEffects = i_Data.SoundManager.SoundEffects;
    auto source = [&](const char* i_Name) {
        return i_Object.scene().CreateGameObject(i_Name, &i_Object.transform())->AddComponent<engine::AudioSource>();
    };
    sound->MusicSource = source("Music");
    // Only the music source gets a loop, a clip and a volume here; the two effect sources keep
    // their defaults.
    sound->MusicSource->SetLoop(true);
    sound->MusicSource->SetClip(i_Data.SoundManager.Music.AudioClip);
    sound->MusicSource->SetVolume(i_Data.SoundManager.Music.Volume);
    sound->SFXGameAudioSource = source("SFX Game");
    sound->SFXUIAudioSource = source("SFX UI");
    return sound;
}

// Clouds drift across the void under the arena: the renderer draws the void material's texture
// there, and this scrolls it. Only looks, so a headless run leaves it out.
void AddDriftingClouds(engine::Scene& i_Scene) {
    std::shared_ptr<engine::Material> voidMaterial = engine::MaterialLibrary::Get(engine::SceneLook::kVoidMaterial);
    // The texture is set before the headless check, so the material is the same in both kinds of
    // run and only the object that scrolls it is left out.
    voidMaterial->SetTexture(engine::Material::kMainTexture, "Clouds");
    if (engine::Application::IsHeadless()) return;
    auto* panner = i_Scene.CreateGameObject("VoidClouds")->AddComponent<CopperleafSDK::UVPannerPerformance>();
    panner->Material = voidMaterial;
    panner->TextureName = engine::Material::kMainTexture;
    panner->AnimationDir = {1.0f, 0.35f};
    panner->AnimationSpeed = 0.012f;
}

}  // namespace

void MainScene::Build(engine::Scene& scene) {
    using namespace CopperleafSDK;
    // Both data and ui must outlive the slots, whose lambdas capture them by reference; the slots
    // are used up within this function.
    const MainSceneData data = MainSceneData::Load();
    GameUI ui = GameUI::Build(scene);
    GameObject* root = scene.CreateGameObject("Managers");
    auto* managers = root->AddComponent<Managers>();

    // The position in this list settles ties between managers of equal execution order, so moving
    // an entry can change the start-up order.
    std::vector<ManagerSlot> slots = {
        Slot<StorageManager>("StorageManager"),
        Slot<AnalyticsManager>("AnalyticsManager"),
        Slot<AdsManager>("AdsManager"),
        Slot<InputManager>("InputManager"),
        Slot<GameManager>("GameManager"),
        {"MenuManager",
         [&](GameObject& object) -> engine::Component* {
             auto* menus = object.AddComponent<MenuManager>();
             // The screens are still under an inactive root at this point; ui.Activate shows and
             // registers them after the managers have started.
             menus->MenuScreensRefs = ui.Screens;
             return menus;
         }},
        {"HUDManager",
         [&](GameObject& object) -> engine::Component* {
             auto* hud = object.AddComponent<HUDManager>();
             hud->m_LevelText = ui.LevelText;
             hud->m_CoinUpdater = ui.MoneyCounter;
             return hud;
         }},
        {"FeedbackManager",
         [&](GameObject& object) -> engine::Component* {
             auto* feedback = object.AddComponent<FeedbackManager>();
             feedback->m_RateUsCanvas = ui.RateUsPanel;
             feedback->m_RateItButton = ui.RateItButton;
             feedback->m_LaterButton = ui.LaterButton;
             feedback->m_NeverButton = ui.NeverButton;
             return feedback;
         }},
        {"PoolManager", [&](GameObject& object) { return AddPrebakedPools(object, data); }},
        {"JuiceManager", [&](GameObject& object) { return AddJuice(object, data); }},
        Slot<HapticManager>("HapticManager"),
        {"SoundManager", [&](GameObject& object) { return AddSound(object, data); }},
        Slot<UIManager>("UIManager"),
        Slot<LoadingManager>("LoadingManager"),
        {"CameraBehaviour",
         [](GameObject& object) -> engine::Component* {
             // The camera is returned, not the PlayerCameraFocus, so the camera's execution order
             // places this object among the managers.
             CopperleafSDK::CameraBehaviour* camera = CameraRig::Build(object);
             object.AddComponent<PlayerCameraFocus>();
             return camera;
         }},
    };
    // Each child is made inactive, then activated in the start-up order: lower values first.
    std::vector<std::pair<int, GameObject*>> made;
    for (ManagerSlot& slot : slots) {
        GameObject* child = scene.CreateGameObject(slot.Name, &root->transform());
        // This comes before Add, so that a component is not started before its fields are set or
        // ahead of its turn.
        child->SetActive(false);
        made.emplace_back(slot.Add(*child)->ExecutionOrder(), child);
    }
    // The sort is stable, so equal values keep their list order: A, B, C with orders 0, -10, 0
    // start as B, A, C.
    std::stable_sort(made.begin(), made.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string started;
    for (auto& [order, child] : made) {
        child->SetActive(true);
        started += (started.empty() ? "" : ", ") + child->Name();
    }
    // Reset waits until the loop has activated every manager, and still comes before the interface
    // is shown.
    managers->Reset();
    // The registry finds its screens now, before the first level is loaded.
    ui.Activate();
    engine::Log::Info("[MainScene] Managers started in order: {}", started);
    AddDriftingClouds(scene);
}
