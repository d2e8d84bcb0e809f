/*
 * Keeps sound clips by name in the current engine context; registering a name again replaces its
 * clip, and a lookup returns a copy or nothing.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/core/EngineContext.h"

#include <map>

namespace engine {

namespace {
// Registered clips, not loaded ones: a reload of assets keeps them.
struct RegisteredClips : EngineContext::Part {
    std::map<std::string, AudioClip, std::less<>> ByName;
};

std::map<std::string, AudioClip, std::less<>>& Clips() { return EngineContext::Current().Get<RegisteredClips>().ByName; }
}  // namespace

void AudioClipLibrary::Register(const AudioClip& clip) {
    // Unnamed clips are dropped, so finding the empty name gives nothing.
    if (!clip.IsNone()) Clips()[clip.Name()] = clip;
}

std::optional<AudioClip> AudioClipLibrary::Find(const std::string& name) {
    const auto it = Clips().find(name);
    if (it == Clips().end()) return std::nullopt;
    return it->second;
}

void AudioClipLibrary::Clear() { Clips().clear(); }

}  // namespace engine
