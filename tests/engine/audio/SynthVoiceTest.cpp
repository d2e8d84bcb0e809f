/*
 * Builds short clips with SynthVoice and judges them by measurements on their samples: zero
 * crossings for pitch and peaks for loudness. A voice is given its length, sounds are mixed into
 * it, and Finish or FinishLoop turns it into a clip. The last test registers such a clip in
 * AudioClipLibrary and reads it back by name through the JSON binding.
 */
#include "engine/audio/SynthVoice.h"

#include "engine/assets/JsonBinding.h"
#include "engine/audio/AudioClipLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kRate = 8000;

// SampleAt takes a time in seconds, so index i is asked for at i / kRate. This suits only clips
// made at kRate.
std::vector<float> Samples(const engine::AudioClip& clip) {
    std::vector<float> out;
    for (int i = 0; i < clip.SampleCount(); ++i) out.push_back(clip.SampleAt(static_cast<float>(i) / static_cast<float>(kRate)));
    return out;
}

// A wave rises through zero once per cycle, so the count over a stretch is pitch times duration. A
// start from zero itself is not counted, as the sample before must be negative.
int UpwardCrossings(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
    int crossings = 0;
    for (std::size_t i = begin + 1; i < end; ++i) crossings += samples[i - 1] < 0.0f && samples[i] >= 0.0f;
    return crossings;
}

// Returns 0 for an empty range.
float Peak(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
    float peak = 0.0f;
    for (std::size_t i = begin; i < end; ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

TEST(SynthVoice, AToneSoundsAtItsPitchOnlyWithinItsTimeAndFallsAway) {
    engine::SynthVoice voice(kRate, 1.0f);
    EXPECT_EQ(voice.Size(), static_cast<std::size_t>(kRate));
    voice.Tone(0.25f, 0.5f, 200.0f, 200.0f, 0.5f, 2.0f);
    const std::vector<float> samples = Samples(voice.FinishLoop("Tone"));
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(kRate));
    // The tone covers samples 2000 to 6000. Two samples on either side are left out, so rounding
    // of the edges does not matter.
    EXPECT_EQ(Peak(samples, 0, kRate / 4 - 2), 0.0f) << "silent before its start";
    EXPECT_EQ(Peak(samples, kRate * 3 / 4 + 2, kRate), 0.0f) << "silent after its end";
    EXPECT_NEAR(UpwardCrossings(samples, kRate / 4, kRate * 3 / 4), 100, 1) << "200 Hz for half a second";
    EXPECT_GT(Peak(samples, kRate / 4, kRate * 3 / 8), Peak(samples, kRate * 5 / 8, kRate * 3 / 4)) << "it decays";
    EXPECT_LE(Peak(samples, 0, kRate), 0.5f);
}

// The pitch climbs evenly, so the first tenth of a second averages 110 Hz, about 11 crossings, and
// the last tenth 290 Hz, about 29. The tolerance of 2 covers cycles cut off at the edges.
TEST(SynthVoice, AGlideRisesFromItsFirstPitchToItsLast) {
    engine::SynthVoice voice(kRate, 1.0f);
    voice.Tone(0.0f, 1.0f, 100.0f, 300.0f, 0.5f, 0.0f);
    const std::vector<float> samples = Samples(voice.FinishLoop("Glide"));
    EXPECT_NEAR(UpwardCrossings(samples, 0, kRate / 10), 10, 2) << "about 100 Hz at the start";
    EXPECT_NEAR(UpwardCrossings(samples, kRate * 9 / 10, kRate), 29, 2) << "about 290 Hz at the end";
}

// A tone at level 3 is far beyond the range, so the mix has to be limited without becoming quiet.
// The second run must match sample for sample, which means the noise has to be repeatable.
TEST(SynthVoice, MixedSoundsStayWithinRangeAndTheSameCallsGiveTheSameSamples) {
    auto make = [] {
        engine::SynthVoice voice(kRate, 0.5f);
        voice.Noise(0.0f, 0.5f, 3.0f, 1.0f, 0.5f);
        voice.Tone(0.0f, 0.5f, 150.0f, 150.0f, 3.0f, 1.0f, true);
        return Samples(voice.Finish("Loud"));
    };
    const std::vector<float> samples = make();
    EXPECT_LT(Peak(samples, 0, samples.size()), 1.0f) << "kept within -1..1";
    EXPECT_GT(Peak(samples, 0, samples.size()), 0.9f) << "loud stays loud";
    EXPECT_EQ(make(), samples);
}

// A loop must keep its level to the end, or each repeat would begin with a dip. A clip that ends
// is brought down to zero instead.
TEST(SynthVoice, AFinishedClipFadesItsTailWhileALoopKeepsItsEnd) {
    auto make = [](bool loop) {
        engine::SynthVoice voice(kRate, 0.2f);
        voice.Tone(0.0f, 0.2f, 400.0f, 400.0f, 0.8f, 0.0f, true);
        return Samples(loop ? voice.FinishLoop("Loop") : voice.Finish("Clip"));
    };
    const std::vector<float> faded = make(false);
    const std::vector<float> looped = make(true);
    ASSERT_EQ(faded.size(), looped.size());
    EXPECT_EQ(faded.back(), 0.0f);
    EXPECT_GT(std::abs(looped.back()), 0.3f);
    // Only the last 10 ms differ.
    const std::size_t fade = kRate / 100;
    // Written as a sum so that the unsigned sizes cannot wrap. With 1600 samples and a fade of 80,
    // the first 1520 must be identical.
    for (std::size_t i = 0; i + fade < faded.size(); ++i) ASSERT_EQ(faded[i], looped[i]) << i;
    EXPECT_LT(Peak(faded, faded.size() - fade / 2, faded.size()), Peak(looped, looped.size() - fade / 2, looped.size()));
}

// The first read has to come before Register, which would otherwise supply the sound. An unknown
// name is still a successful read, and it replaces the 800 samples left in the clip by the read
// before.
TEST(AudioClipLibrary, AClipNamedInAnAssetTakesTheRegisteredSoundOfThatName) {
    engine::AudioClip read;
    ASSERT_TRUE(engine::JsonBinding<engine::AudioClip>::Read(engine::Json("Chirp"), read));
    EXPECT_EQ(read.SampleCount(), 0) << "nothing registered: a name only";

    engine::SynthVoice voice(kRate, 0.1f);
    voice.Tone(0.0f, 0.1f, 600.0f, 1200.0f, 0.5f, 5.0f);
    engine::AudioClipLibrary::Register(voice.Finish("Chirp"));
    ASSERT_TRUE(engine::JsonBinding<engine::AudioClip>::Read(engine::Json("Chirp"), read));
    EXPECT_EQ(read.Name(), "Chirp");
    EXPECT_EQ(read.SampleCount(), kRate / 10);
    ASSERT_TRUE(engine::JsonBinding<engine::AudioClip>::Read(engine::Json("Unknown"), read));
    EXPECT_EQ(read.SampleCount(), 0);
}

}  // namespace
