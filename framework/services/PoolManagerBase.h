#pragma once

#include "engine/core/Math.h"
#include "framework/core/Singleton.h"
#include "framework/services/PoolDictionaries.h"

namespace CopperleafSDK {

class PoolManager;

// Ready-made copies of what the game creates over and over (fighters, flying coins): per kind an
// "available" list of inactive copies under the kind's holder and an "active" list of those in
// use. Every copy still in use comes back at a level reset; nothing is destroyed during play.
class PoolManagerBase : public Singleton<PoolManager> {
public:
    DictionaryPoolTypeListPoolConfig PoolItemsDefinition;
    DictionaryPoolTypeListObject ActiveObjects;
    DictionaryPoolTypeListObject AvailableObjects;
    engine::Ref<engine::GameObject> PoolHolder;
    DictionaryPoolTypeListHolder PoolHolderType;

    // Takes a copy and activates it; null when none can be had.
    engine::GameObject* Dequeue(ePoolType i_type);
    // Takes a copy, moves it to the world point, then activates it.
    engine::GameObject* Dequeue(ePoolType i_type, const engine::Vector3& i_Position);
    // Takes a copy without activating it, growing the pool when it ran dry.
    engine::GameObject* DequeueObject(ePoolType i_type);
    // Gives a copy back (a second return changes nothing; a stranger is adopted).
    void Queue(ePoolType i_Type, engine::GameObject* i_Object);

    void Prebake();
    void RemoveHolders();
    void CreateHolders();
    void CreateFromExistingHolders();
    void RebuildLists();
    void ClearLists();

    virtual void OnCoreLoop_Reset();

protected:
    void OnCreatedEvent() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::GameObject* MakeCopy(const std::string& i_Template, engine::GameObject& i_Holder, std::string i_Name);
    engine::GameObject* Holder(ePoolType i_Type) const;
};

}  // namespace CopperleafSDK
