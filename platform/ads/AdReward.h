#pragma once

#include <string>

namespace platform {

// What the network says a watched rewarded ad is worth. The game grants its own reward and
// ignores this.
struct AdReward {
    std::string Label;
    int Amount = 0;
};

}  // namespace platform
