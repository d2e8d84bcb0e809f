/*
 * Builds copies under one holder per kind, lends them out and takes them back. On creation the
 * pool either bakes new holders or adopts those already in the scene. Either way each configured
 * kind ends up with an available list and an empty active list. A dequeue moves a copy from the
 * first list to the second, or instantiates one when none is left; Queue moves it back, and a
 * level reset queues whatever is still active. The holders matter after the build too: growth
 * needs one as parent, and RebuildLists finds copies by looking under them.
 */
#include "framework/services/PoolManagerBase.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "framework/flow/GameManagerBase.h"
#include "framework/services/PoolManager.h"
#include "framework/util/ExtensionMethods.h"

#include <algorithm>

namespace CopperleafSDK {
namespace {

using engine::GameObject;
using RefList = std::vector<engine::Ref<GameObject>>;

bool Contains(const RefList& i_List, const GameObject* i_Object) {
    return std::any_of(i_List.begin(), i_List.end(), [&](const auto& ref) { return ref.Get() == i_Object; });
}

void RemoveFrom(RefList& i_List, const GameObject* i_Object) {
    // Erases the first match and leaves the list alone when there is none, so Queue can call it
    // for an object that was not active.
    auto it = std::find_if(i_List.begin(), i_List.end(), [&](const auto& ref) { return ref.Get() == i_Object; });
    if (it != i_List.end()) i_List.erase(it);
}

std::string PoolName(ePoolType i_Type) { return std::string(CopperleafSDK::ToString(i_Type)) + " Pool "; }

}  // namespace

void PoolManagerBase::OnCreatedEvent() {
    const GameObject* holder = PoolHolder.Get();
    const bool configured = PoolItemsDefinition.Count() > 0;
    // Compares the number of holders with the number of kinds, not their names or sizes: with 3
    // kinds and 2 holders everything is baked again, with 3 holders the existing copies are
    // adopted. With no kinds configured the lists just end up empty.
    if (configured &&
        (!holder || static_cast<std::size_t>(holder->transform().ChildCount()) != PoolItemsDefinition.Count())) {
        Prebake();
    } else {
        ClearLists();
        RebuildLists();
    }
}

void PoolManagerBase::OnEnable() { GameManagerBase::OnLevelReset.Add(this, &PoolManagerBase::OnCoreLoop_Reset); }

void PoolManagerBase::OnDisable() { GameManagerBase::OnLevelReset.Remove(this, &PoolManagerBase::OnCoreLoop_Reset); }

void PoolManagerBase::Prebake() {
    // Baking during play is reported but still carried out, so the pool is usable afterwards.
    if (engine::Application::IsPlaying()) engine::Log::Error("Instantiating on Init. Please prebake to save some resources.");
    // The old holders go first; otherwise the new ones would stand beside holders of the same
    // names, and a later search by name could find the wrong one.
    RemoveHolders();
    CreateHolders();
}

// Removes every child of this object, not just the pool holder, so nothing else should be parented
// here. It walks backwards because detaching a child shortens the list being indexed.
void PoolManagerBase::RemoveHolders() {
    engine::Transform& self = transform();
    // Detached at once so nothing below sees them; the scene frees them at the end of the frame.
    for (int i = self.ChildCount() - 1; i >= 0; --i) {
        GameObject& child = self.GetChild(i)->gameObject();
        child.transform().SetParent(nullptr, false);
        scene().Destroy(&child);
    }
    PoolHolder.Reset();
    ClearLists();
}

engine::GameObject* PoolManagerBase::MakeCopy(const std::string& i_Template, GameObject& i_Holder, std::string i_Name) {
    GameObject* copy = scene().Instantiate(i_Template, &i_Holder.transform());
    if (!copy) return nullptr;
    // Copies wait inactive in the pool; Dequeue is what switches them on.
    copy->SetActive(false);
    copy->SetName(std::move(i_Name));
    return copy;
}

void PoolManagerBase::CreateHolders() {
    GameObject* poolHolder = scene().CreateGameObject("Pool Holder", &transform());
    PoolHolder = poolHolder;
    for (const auto& [type, config] : PoolItemsDefinition) {
        GameObject* holder = scene().CreateGameObject(CopperleafSDK::ToString(type), &poolHolder->transform());
        PoolHolderType[type] = holder;
        RefList copies;
        // InitialQuantity counts rounds, not copies, when a list is used: a quantity of 2 with 3
        // templates gives 6 copies, two of each, and the three made in one round share a name. A
        // quantity of 0 builds none and leaves the kind to grow on demand.
        for (int i = 0; i < config.InitialQuantity; ++i) {
            const std::string name = std::string(CopperleafSDK::ToString(type)) + " Pool " + std::to_string(i);
            const std::vector<std::string> single{config.Template};
            for (const std::string& templateName : config.UseList ? config.TemplateList : single) {
                // An unusable template is skipped and the rest are still built; the error is
                // logged again in each round.
                if (templateName.empty() || !engine::Templates::Has(templateName)) {
                    engine::Log::Error("Template is Null. Check Pool Manager dictionary {} template.", CopperleafSDK::ToString(type));
                    continue;
                }
                if (GameObject* copy = MakeCopy(templateName, *holder, name)) copies.emplace_back(copy);
            }
        }
        AvailableObjects[type] = Extentions::ObjectList(std::move(copies));
        ActiveObjects[type] = Extentions::ObjectList();
    }
}

// Rebuilds the lists from the scene instead of creating anything. Every direct child of a kind's
// holder counts as available, whatever its active state. A kind without a holder gets a null entry
// and empty lists, so DequeueObject cannot grow it.
void PoolManagerBase::RebuildLists() {
    for (const auto& [type, config] : PoolItemsDefinition) {
        // A direct child before a deeper one: a copy's child named like a kind is not its holder.
        engine::Transform* holder = ExtensionMethods::FindDeepChild(&transform(), CopperleafSDK::ToString(type));
        PoolHolderType[type] = holder ? &holder->gameObject() : nullptr;
        RefList copies;
        if (holder) {
            for (engine::Transform* child : holder->Children()) copies.emplace_back(&child->gameObject());
        }
        AvailableObjects[type] = Extentions::ObjectList(std::move(copies));
        ActiveObjects[type] = Extentions::ObjectList();
    }
    // A reference that is already set is kept; the search by name is for when it is empty.
    if (!PoolHolder) {
        if (engine::Transform* holder = transform().Find("Pool Holder")) PoolHolder = &holder->gameObject();
    }
}

void PoolManagerBase::CreateFromExistingHolders() {
    ClearLists();
    RebuildLists();
}

// Drops the references only; the objects themselves stay in the scene. Callers that still want the
// copies must rebuild the lists afterwards.
void PoolManagerBase::ClearLists() {
    ActiveObjects.Clear();
    AvailableObjects.Clear();
    PoolHolderType.Clear();
}

// Null both for a kind that has no entry and for one whose holder reference is empty.
engine::GameObject* PoolManagerBase::Holder(ePoolType i_Type) const {
    const engine::Ref<GameObject>* holder = PoolHolderType.Find(i_Type);
    return holder ? holder->Get() : nullptr;
}

// Finds or makes a copy and records it as active but does not switch it on, which leaves the
// caller free to set it up first. Null, after a logged error, for an unknown kind or when the pool
// is dry and has no usable template or holder.
engine::GameObject* PoolManagerBase::DequeueObject(ePoolType i_type) {
    const PoolConfig* config = PoolItemsDefinition.Find(i_type);
    if (!config) {
        engine::Log::Error("Pool Manager has no kind {}.", CopperleafSDK::ToString(i_type));
        return nullptr;
    }
    RefList& available = AvailableObjects[i_type].List;
    GameObject* copy = nullptr;
    // Copies destroyed behind the pool's back read as empty: drop them rather than hand them out.
    available.erase(std::remove_if(available.begin(), available.end(), [](const auto& ref) { return !ref; }),
                    available.end());
    if (!available.empty()) {
        // A list kind draws at random so that its different templates mix. A single-template kind
        // takes the last copy, which lets the erase below shift nothing.
        const std::size_t index = config->UseList
                                      ? static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(available.size())))
                                      : available.size() - 1;
        copy = available[index].Get();
        available.erase(available.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        std::string templateName;
        if (config->UseList) {
            if (!config->TemplateList.empty()) {
                templateName = config->TemplateList[static_cast<std::size_t>(
                    engine::Random::Range(0, static_cast<int>(config->TemplateList.size())))];
            }
        } else {
            templateName = config->Template;
        }
        GameObject* holder = Holder(i_type);
        // The holder is required as well as the template, so this error is also logged when the
        // template is fine but the kind has no holder.
        if (templateName.empty() || !engine::Templates::Has(templateName) || !holder) {
            if (config->UseList) {
                engine::Log::Error("Template List value is Null. Check Pool Manager dictionary -{} entry.", CopperleafSDK::ToString(i_type));
            } else {
                engine::Log::Error("Template is Null. Check Pool Manager dictionary -{} entry.", CopperleafSDK::ToString(i_type));
            }
            return nullptr;
        }
        // A copy made here joins the pool for good: once queued it is available like the baked
        // ones.
        copy = MakeCopy(templateName, *holder, PoolName(i_type));
        if (!copy) return nullptr;
    }
    // Without this entry a level reset would not find the copy and it would stay in use.
    ActiveObjects[i_type].List.emplace_back(copy);
    return copy;
}

engine::GameObject* PoolManagerBase::Dequeue(ePoolType i_type) {
    GameObject* copy = DequeueObject(i_type);
    if (copy) copy->SetActive(true);
    return copy;
}

engine::GameObject* PoolManagerBase::Dequeue(ePoolType i_type, const engine::Vector3& i_Position) {
    GameObject* copy = DequeueObject(i_type);
    if (!copy) return nullptr;
    // Moved while still inactive, so the copy is never active at its old place.
    copy->transform().SetPosition(i_Position);
    copy->SetActive(true);
    return copy;
}

void PoolManagerBase::Queue(ePoolType i_Type, engine::GameObject* i_Object) {
    if (!i_Object) return;
    // Done before the duplicate check below, so an object found in both lists still leaves the
    // active one.
    RemoveFrom(ActiveObjects[i_Type].List, i_Object);
    RefList& available = AvailableObjects[i_Type].List;
    // A second entry for the same object would let two later dequeues hand out one copy to two
    // users.
    if (Contains(available, i_Object)) return;
    available.emplace_back(i_Object);
    // The user may have moved the copy elsewhere in the hierarchy; back under its holder,
    // RebuildLists can find it again. Position, rotation and name are reset too, but any other
    // state the user changed stays as it was left.
    if (GameObject* holder = Holder(i_Type)) i_Object->transform().SetParent(&holder->transform());
    i_Object->transform().SetPosition(engine::Vector3(0.0f));
    i_Object->transform().SetRotation(engine::math::Identity());
    i_Object->SetName(PoolName(i_Type));
    i_Object->SetActive(false);
}

void PoolManagerBase::OnCoreLoop_Reset() {
    for (const auto& [type, config] : PoolItemsDefinition) {
        Extentions::ObjectList* active = ActiveObjects.Find(type);
        if (!active) continue;
        // Queue edits the list: walk a copy, last to first.
        const RefList inUse = active->List;
        // Going backwards restores the order of a single-template pool: from available 0, 1, 2 the
        // copies leave as 2, 1, 0, and are queued here as 0, 1, 2. An empty reference arrives as
        // null, which Queue ignores.
        for (auto it = inUse.rbegin(); it != inUse.rend(); ++it) Queue(type, it->Get());
    }
}

}  // namespace CopperleafSDK
