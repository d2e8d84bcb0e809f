/*
 * Opens the audio device, registers the game's sounds at its frequency, or at the default one when
 * none opens, then hands the device to the scene's mixer.
 */
#include "app/WindowSound.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SdlAudioDevice.h"
#include "game/scene/GameSounds.h"

namespace brawl {

void WindowSound::Start(engine::Scene& scene) {
    std::unique_ptr<engine::SdlAudioDevice> device = engine::SdlAudioDevice::Open();
    const int frequency = device ? device->Frequency() : engine::AudioClip::kDefaultFrequency;
    GameSounds::Register(frequency);
    if (device) engine::AudioMixer::Of(scene).SetDevice(std::move(device));
}

}  // namespace brawl
