#include "framework/core/LevelsVariablesEditorBase.h"

#include "framework/storage/StorageManager.h"

namespace CopperleafSDK {

int LevelsVariablesEditorBase::CurrentLevelIndex() const {
    const int counter = StorageManager::CurrentLevel();
    const int count = static_cast<int>(Levels.size());
    if (count == 0) return counter;
    // The counter never goes below 0, but a hand-edited save could; keep the index in range.
    return (counter % count + count) % count;
}

std::optional<std::string> LevelsVariablesEditorBase::CurrentLevel() const {
    if (Levels.empty()) return std::nullopt;
    return Levels[static_cast<std::size_t>(CurrentLevelIndex())];
}

int LevelsVariablesEditorBase::LoopCount() const {
    if (Levels.empty()) return 0;
    return StorageManager::CurrentLevel() / static_cast<int>(Levels.size());
}

}  // namespace CopperleafSDK
