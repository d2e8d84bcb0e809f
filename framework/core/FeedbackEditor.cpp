/*
 * Checks the stored level against the list of rating levels.
 */
#include "framework/core/FeedbackEditor.h"

#include "framework/storage/StorageManager.h"

#include <algorithm>

namespace CopperleafSDK {

bool FeedbackEditor::ShowRateUsNow() const {
    const int level = StorageManager::CurrentLevel();
    // Matches exactly, not as a threshold: with the default list, 6 gives true and 7 false. An
    // empty list gives false.
    return std::find(ShowRateUsAtLevels.begin(), ShowRateUsAtLevels.end(), level) != ShowRateUsAtLevels.end();
}

}  // namespace CopperleafSDK
