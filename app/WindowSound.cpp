#include "app/WindowSound.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/SoundSynth.h"

namespace brawl {

void WindowSound::Start(engine::Scene& scene) {
    std::unique_ptr<engine::SdlAudioDevice> device = engine::SdlAudioDevice::Open();
    const int frequency = device ? device->Frequency() : engine::AudioClip::kDefaultFrequency;
    for (const engine::AudioClip& clip : engine::SoundSynth::GameSounds(frequency)) {
        engine::AudioClipLibrary::Register(clip);
    }
    engine::AudioClipLibrary::Register(engine::SoundSynth::MusicLoop(frequency));
    if (device) engine::AudioMixer::Of(scene).SetDevice(std::move(device));
}

}  // namespace brawl
