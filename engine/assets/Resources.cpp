/*
 * Keeps loaded assets and their loaders by type, as a part of the current engine context, and
 * empties them on request.
 */
#include "engine/assets/Resources.h"

#include "engine/core/EngineContext.h"

namespace engine {
namespace {

struct KeptResources : EngineContext::Part {
    std::unordered_map<std::type_index, Resources::Entry> Entries;
    void DropAssets() override { Resources::ClearEntries(Entries); }
};

}  // namespace

std::unordered_map<std::type_index, Resources::Entry>& Resources::Entries() {
    return EngineContext::Current().Get<KeptResources>().Entries;
}

// Entries are emptied, not erased, because they also hold the loaders; resetting Loaded is what
// makes LoadAll run those again.
void Resources::ClearEntries(std::unordered_map<std::type_index, Entry>& entries) {
    for (auto& [type, entry] : entries) {
        entry.Objects.clear();
        entry.Loaded = false;
    }
}

void Resources::Clear() {
    ++EngineContext::Current().Changes.Assets;
    ClearEntries(Entries());
}

std::uint64_t Resources::Generation() { return EngineContext::Current().Changes.Assets; }

}  // namespace engine
