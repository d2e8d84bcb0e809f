#include "game/scene/MainScene.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/core/LoadingManager.h"
#include "framework/core/Managers.h"
#include "framework/core/UIManager.h"
#include "framework/storage/StorageManager.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

struct ManagerSlot {
    std::string Name;
    std::function<engine::Component*(engine::GameObject&)> Add;
};

template <typename T>
ManagerSlot Slot(std::string name) {
    return {std::move(name), [](engine::GameObject& object) -> engine::Component* { return object.AddComponent<T>(); }};
}

}  // namespace

void MainScene::Build(engine::Scene& scene) {
    using namespace CopperleafSDK;
    engine::GameObject* root = scene.CreateGameObject("Managers");
    auto* managers = root->AddComponent<Managers>();

    std::vector<ManagerSlot> slots = {
        Slot<StorageManager>("StorageManager"),
        Slot<UIManager>("UIManager"),
        Slot<LoadingManager>("LoadingManager"),
    };
    // Each child is made and activated in the start-up order: lower values first.
    std::vector<std::pair<int, engine::GameObject*>> made;
    for (ManagerSlot& slot : slots) {
        engine::GameObject* child = scene.CreateGameObject(slot.Name, &root->transform());
        child->SetActive(false);
        made.emplace_back(slot.Add(*child)->ExecutionOrder(), child);
    }
    std::stable_sort(made.begin(), made.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string started;
    for (auto& [order, child] : made) {
        child->SetActive(true);
        started += (started.empty() ? "" : ", ") + child->Name();
    }
    managers->Reset();
    engine::Log::Info("[MainScene] Managers started in order: {}", started);
}
