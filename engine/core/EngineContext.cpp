#include "engine/core/EngineContext.h"

#include <utility>

namespace engine {

std::size_t EngineContext::NextSlot() {
    static std::size_t next = 0;
    return next++;
}

void EngineContext::Reset() {
    EngineContext& context = Current();
    // Worlds and caches that outlive the reset must still see everything as changed.
    const int matrixVersion = context.Physics.MatrixVersion + 1;
    ChangeCounters changes = context.Changes;
    ++changes.Parents;
    ++changes.World;
    ++changes.Components;
    ++changes.Assets;
    // The parts go first, each on its own, while the rest of the context is still whole: a part's
    // destructor may still log or read the clock.
    for (std::size_t i = 0; i < context.m_Parts.size(); ++i) context.m_Parts[i].reset();
    context = EngineContext();
    context.Physics.MatrixVersion = matrixVersion;
    context.Changes = changes;
}

void EngineContext::ReloadAssets() {
    EngineContext& context = Current();
    for (std::size_t i = 0; i < context.m_Parts.size(); ++i) {
        if (context.m_Parts[i]) context.m_Parts[i]->DropAssets();
    }
    ++context.Changes.Assets;
}

}  // namespace engine
