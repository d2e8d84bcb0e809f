/*
 * Plays clips on an AudioSource in a headless scene and checks its voices and the samples that the
 * mixer hands to a recording device. The runner's steps advance the voices and, once a device is
 * set, the mix. Clips have a constant level at 1000 samples a second, so one sample is a
 * millisecond and mixed values can be worked out by hand. Tests that only look at voices set no
 * device of their own.
 */
#include "engine/audio/AudioSource.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::AudioClip;
using engine::AudioSource;

// A device that keeps what it is handed; what it has not "heard" yet is what it holds.
class RecordingDevice : public engine::AudioDevice {
public:
    // Samples go to a vector owned by the fixture, because the mixer takes ownership of the device
    // itself.
    explicit RecordingDevice(std::vector<float>& o_Heard) : m_Heard(o_Heard) {}
    int Frequency() const override { return 1000; }
    int QueuedSamples() const override { return m_Queued; }
    void Queue(std::span<const float> samples) override {
        m_Heard.insert(m_Heard.end(), samples.begin(), samples.end());
        m_Queued += static_cast<int>(samples.size());
    }
    // Only grows, as nothing here plays the samples. The mixer therefore sees a device that never
    // drains.
    int m_Queued = 0;

private:
    std::vector<float>& m_Heard;
};

AudioClip Tone(const char* i_Name, float i_Seconds, float i_Level = 0.5f) {
    return AudioClip(i_Name, std::vector<float>(static_cast<std::size_t>(i_Seconds * 1000.0f), i_Level), 1000);
}

class AudioSourceTest : public testing::Test {
protected:
    // Creates the speaker on first use and returns the same component afterwards. The scene owns
    // it, so the fixture keeps a plain pointer.
    AudioSource& Source() {
        if (!m_Source) m_Source = m_Runner.scene().CreateGameObject("Speaker")->AddComponent<AudioSource>();
        return *m_Source;
    }
    // Must be called before the steps whose sound is to be heard. The returned reference is valid
    // as long as the mixer keeps the device.
    RecordingDevice& Device() {
        auto device = std::make_unique<RecordingDevice>(m_Heard);
        RecordingDevice& kept = *device;
        engine::AudioMixer::Of(m_Runner.scene()).SetDevice(std::move(device));
        return kept;
    }

    engine::HeadlessRunner m_Runner;
    AudioSource* m_Source = nullptr;
    std::vector<float> m_Heard;
};

TEST_F(AudioSourceTest, OneShotsOverlapAndEndWithTheirClips) {
    Source().PlayOneShot(Tone("Short", 0.05f));
    Source().PlayOneShot(Tone("Long", 0.3f), 0.5f);
    EXPECT_EQ(Source().Voices().size(), 2u);
    // After 0.1 s the 0.05 s clip is over and the 0.3 s clip is not; 0.3 s later that one has
    // ended too.
    m_Runner.RunSeconds(0.1f);
    ASSERT_EQ(Source().Voices().size(), 1u);
    EXPECT_EQ(Source().Voices()[0].Clip.Name(), "Long");
    m_Runner.RunSeconds(0.3f);
    EXPECT_FALSE(Source().IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheOwnClipAndLeavesOneShotsAlone) {
    Source().SetClip(Tone("Theme", 1.0f));
    Source().Play();
    Source().PlayOneShot(Tone("Hit", 1.0f));
    m_Runner.RunSeconds(0.5f);
    Source().Play();
    ASSERT_EQ(Source().Voices().size(), 2u);
    // Restarting removes the old voice of the own clip and appends a new one, so the one-shot
    // moves to index 0 and the own clip is at index 1.
    const auto& own = Source().Voices()[1];
    EXPECT_FALSE(own.OneShot);
    EXPECT_FLOAT_EQ(own.Position, 0.0f);
    EXPECT_GT(Source().Voices()[0].Position, 0.4f);
}

// The run outlasts the 0.2 s clip. A voice moved on by time scaled to a tenth would have covered
// only 0.025 s and still be playing.
TEST_F(AudioSourceTest, SoundKeepsRealTimeInSlowMotion) {
    Source().PlayOneShot(Tone("Hit", 0.2f));
    engine::Time::SetTimeScale(0.1f);
    m_Runner.RunSeconds(0.25f);
    EXPECT_FALSE(Source().IsPlaying());
}

// A clip with only a name has no samples and so no length. Its voice exists until the next step,
// but a looping one has no end and stays until it is stopped.
TEST_F(AudioSourceTest, ANameOnlyClipIsPlayedForNoTimeUnlessItLoops) {
    Source().PlayOneShot(AudioClip("Punch"));
    EXPECT_TRUE(Source().IsPlaying());
    m_Runner.Step();
    EXPECT_FALSE(Source().IsPlaying());

    Source().SetClip(AudioClip("Music"));
    Source().SetLoop(true);
    Source().Play();
    m_Runner.RunSeconds(1.0f);
    EXPECT_TRUE(Source().IsPlaying());
}

TEST_F(AudioSourceTest, NothingStartsWithoutAClip) {
    Source().Play();
    Source().PlayOneShot(AudioClip());
    EXPECT_FALSE(Source().IsPlaying());
}

TEST_F(AudioSourceTest, StopAndDeactivationEndEveryVoice) {
    Source().SetClip(Tone("Theme", 1.0f));
    Source().Play();
    Source().PlayOneShot(Tone("Hit", 1.0f));
    Source().Stop();
    EXPECT_FALSE(Source().IsPlaying());

    // Stop leaves the clip in place, so Play can start it again. Deactivating then ends the voice
    // and also takes the source out of the mixer's list.
    Source().Play();
    Source().gameObject().SetActive(false);
    EXPECT_FALSE(Source().IsPlaying());
    EXPECT_TRUE(engine::AudioMixer::Of(m_Runner.scene()).Sources().empty());
}

TEST_F(AudioSourceTest, TheMixerAddsVoicesAtTheirVolumes) {
    Device();
    Source().SetVolume(0.5f);
    Source().PlayOneShot(Tone("A", 1.0f, 0.4f));
    Source().PlayOneShot(Tone("B", 1.0f, 0.4f), 0.5f);
    m_Runner.Step();
    ASSERT_FALSE(m_Heard.empty());
    // The source volume applies to both voices and the one-shot volume to its own: 0.2 + 0.1 =
    // 0.3.
    EXPECT_FLOAT_EQ(m_Heard.front(), 0.5f * 0.4f + 0.5f * 0.5f * 0.4f);
}

// Muting changes what is heard, not the playback: the voice keeps running and zeros are still
// queued.
TEST_F(AudioSourceTest, AMutedSourceGoesOnSilently) {
    Device();
    Source().SetMute(true);
    Source().PlayOneShot(Tone("A", 1.0f));
    m_Runner.Step();
    EXPECT_TRUE(Source().IsPlaying());
    ASSERT_FALSE(m_Heard.empty());
    for (float sample : m_Heard) EXPECT_EQ(sample, 0.0f);
}

// The voices add up to 1.8, which must be cut to 1. The queue stops at the maximum latency
// although a full second was stepped, since nothing is ever played from it.
TEST_F(AudioSourceTest, TheMixClipsAndNeverRunsAheadOfTheDevice) {
    RecordingDevice& device = Device();
    Source().PlayOneShot(Tone("A", 2.0f, 0.9f));
    Source().PlayOneShot(Tone("B", 2.0f, 0.9f));
    m_Runner.Step(60);  // a second of sound, but the device never plays any of it
    EXPECT_EQ(device.QueuedSamples(), static_cast<int>(engine::AudioMixer::kMaximumLatency * 1000.0f));
    for (float sample : m_Heard) EXPECT_LE(sample, 1.0f);
}

TEST_F(AudioSourceTest, VolumeStaysWithinZeroAndOne) {
    Source().SetVolume(1.5f);
    EXPECT_EQ(Source().Volume(), 1.0f);
    Source().SetVolume(-1.0f);
    EXPECT_EQ(Source().Volume(), 0.0f);
}

}  // namespace
