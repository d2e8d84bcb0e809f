/*
 * Keeps one process-wide map of clips by name; Find returns copies, which share their samples.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, AudioClip, std::less<>>& Clips() {
    static std::map<std::string, AudioClip, std::less<>> clips;
    return clips;
}
}  // namespace

void AudioClipLibrary::Register(const AudioClip& clip) {
    // Registering a name again replaces its clip, while copies handed out earlier keep the old
    // samples.
    if (!clip.IsNone()) Clips()[clip.Name()] = clip;
}

std::optional<AudioClip> AudioClipLibrary::Find(const std::string& name) {
    const auto it = Clips().find(name);
    if (it == Clips().end()) return std::nullopt;
    return it->second;
}

void AudioClipLibrary::Clear() { Clips().clear(); }

}  // namespace engine
