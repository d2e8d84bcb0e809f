#pragma once

#include "engine/audio/AudioClip.h"

#include <optional>
#include <string>

namespace engine {

// Clips with sound, by name. A clip read from an asset by name takes the registered clip of that
// name, so a window session hears sounds the assets only name; headless nothing is registered
// and clips stay names only.
class AudioClipLibrary {
public:
    static void Register(const AudioClip& clip);
    static std::optional<AudioClip> Find(const std::string& name);
    static void Clear();
};

}  // namespace engine
