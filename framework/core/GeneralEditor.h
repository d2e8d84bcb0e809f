#pragma once

#include "framework/util/Utils.h"

#include <string>

namespace CopperleafSDK {

// The game's identity.
class GeneralEditor {
public:
    std::string GameName;
    std::string BuildVersion;
    int BuildNumber = 0;
    std::string BundleIdentifier;
    std::string DefaultIcon;  // sprite name
    std::string GameIcon;     // sprite name
    std::string GooglePlayId;  // the application's store identifier

    // The game's own store page.
    void OpenAppStoreURL() const { Utils::OpenUrlStore(GooglePlayId, ""); }

    template <class V>
    void Visit(V& v) {
        v("GameName", GameName);
        v("BuildVersion", BuildVersion);
        v("BuildNumber", BuildNumber);
        v("BundleIdentifier", BundleIdentifier);
        v("DefaultIcon", DefaultIcon);
        v("GameIcon", GameIcon);
        v("GooglePlayId", GooglePlayId);
    }
};

}  // namespace CopperleafSDK
