/*
 * Opens SDL's default output and feeds it through SDL's own queue. Each successful start of the
 * audio subsystem is matched by one quit, either in Open when the device fails or in the
 * destructor.
 */
#include "engine/audio/SdlAudioDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(int frequency) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error("Audio: cannot start SDL audio: {}", SDL_GetError());
        return nullptr;
    }
    // The zeroed spec leaves the callback null, which SDL_QueueAudio requires.
    SDL_AudioSpec wanted{};
    wanted.freq = frequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    // Only the rate may differ from the request, so the obtained one is kept for the mixer to use.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        Log::Error("Audio: cannot open a sound output: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; without this the queue would never drain.
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(device, obtained.freq));
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(m_Device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::QueuedSamples() const {
    // SDL counts bytes: 17640 of them are 4410 samples.
    return static_cast<int>(SDL_GetQueuedAudioSize(m_Device) / sizeof(float));
}

void SdlAudioDevice::Queue(std::span<const float> samples) {
    if (samples.empty()) return;
    if (SDL_QueueAudio(m_Device, samples.data(), static_cast<Uint32>(samples.size_bytes())) != 0) {
        Log::Warning("Audio: sound dropped: {}", SDL_GetError());
    }
}

}  // namespace engine
