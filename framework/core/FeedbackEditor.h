#pragma once

#include <vector>

namespace CopperleafSDK {

// The levels at which the game asks to be rated.
class FeedbackEditor {
public:
    std::vector<int> ShowRateUsAtLevels{3, 6, 9, 15};

    // True when the stored level counter is one of ShowRateUsAtLevels.
    bool ShowRateUsNow() const;

    template <class V>
    void Visit(V& v) {
        v("ShowRateUsAtLevels", ShowRateUsAtLevels);
    }
};

}  // namespace CopperleafSDK
