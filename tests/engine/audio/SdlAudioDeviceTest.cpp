#include "engine/audio/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// SDL's dummy driver stands in for a sound card, so this runs on machines without one.
TEST(SdlAudioDeviceTest, OpensQueuesAndClosesOnTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = engine::SdlAudioDevice::Open(22050);
    ASSERT_NE(device, nullptr);
    EXPECT_GT(device->Frequency(), 0);
    const std::vector<float> silence(512, 0.0f);
    device->Queue(silence);
    EXPECT_LE(device->QueuedSamples(), 512);
    device.reset();
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
