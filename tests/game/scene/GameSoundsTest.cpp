/*
 * Asks GameSounds for its clips at a given sample rate and measures the samples themselves:
 * length, peak level and, for the music, the join between its end and its start. The last test
 * registers the clips and reads them back by name through the JSON binding, as an asset would.
 * What Register stores outlives the call, so that test has to read "Pickup" before registering
 * anything.
 */
#include "game/scene/GameSounds.h"

#include "engine/assets/JsonBinding.h"
#include "engine/audio/AudioClipLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

TEST(GameSounds, EveryEffectIsAShortAudibleClipWithinRange) {
    const auto clips = GameSounds::Effects(22050);
    std::set<std::string> names;
    for (const engine::AudioClip& clip : clips) {
        names.insert(clip.Name());
        EXPECT_EQ(clip.Frequency(), 22050) << clip.Name();
        EXPECT_GT(clip.Length(), 0.05f) << clip.Name();
        EXPECT_LT(clip.Length(), 1.0f) << clip.Name() << " is an effect, not music";
        float peak = 0.0f;
        for (int i = 0; i < clip.SampleCount(); ++i) {
            // SampleAt takes seconds, so i / 22050 lands on sample i only because the clip was
            // asked for at 22050 Hz. The two numbers have to change together.
            peak = std::max(peak, std::abs(clip.SampleAt(static_cast<float>(i) / 22050.0f)));
        }
        EXPECT_GT(peak, 0.2f) << clip.Name() << " can be heard";
        EXPECT_LE(peak, 1.0f) << clip.Name() << " does not clip";
    }
    EXPECT_EQ(names, (std::set<std::string>{"Punch", "PunchHeavy", "Pickup", "KnockOut", "Win", "Lose", "Coin"}));
}

TEST(GameSounds, TheMusicIsAnAudibleLoopWhoseEndRunsIntoItsStart) {
    const engine::AudioClip music = GameSounds::Music(22050);
    EXPECT_EQ(music.Name(), "Music");
    EXPECT_EQ(music.Frequency(), 22050);
    EXPECT_GE(music.Length(), 8.0f);
    EXPECT_LE(music.Length(), 30.0f);
    const int count = music.SampleCount();
    auto at = [&](int i) { return music.SampleAt(static_cast<float>(i) / 22050.0f); };
    float peak = 0.0f;
    float biggestStep = 0.0f;
    for (int i = 0; i < count; ++i) {
        peak = std::max(peak, std::abs(at(i)));
        // Sample 0 has nothing before it inside the track. Its step from the last sample is the
        // seam, which is compared with this maximum below.
        if (i > 0) biggestStep = std::max(biggestStep, std::abs(at(i) - at(i - 1)));
    }
    EXPECT_GT(peak, 0.2f);
    EXPECT_LE(peak, 1.0f);
    // Going round is no louder a click than any step inside the track.
    EXPECT_LE(std::abs(at(0) - at(count - 1)), biggestStep);
    // Every second of it has sound: no gap in the loop.
    for (int second = 0; second + 1 < static_cast<int>(music.Length()); ++second) {
        float loudest = 0.0f;
        for (int i = second * 22050; i < (second + 1) * 22050; ++i) loudest = std::max(loudest, std::abs(at(i)));
        EXPECT_GT(loudest, 0.05f) << "second " << second;
    }
}

TEST(GameSounds, RegisteredAtTheOutputsRateTheyAreWhatAnAssetNamingThemGets) {
    engine::AudioClip read;
    ASSERT_TRUE(engine::JsonBinding<engine::AudioClip>::Read(engine::Json("Pickup"), read));
    EXPECT_EQ(read.SampleCount(), 0) << "nothing registered: a name only";

    // A rate other than the 22050 used above shows that the clips are kept at the rate passed in
    // and not at a fixed one.
    GameSounds::Register(48000);
    for (const char* name : {"Punch", "PunchHeavy", "Pickup", "KnockOut", "Win", "Lose", "Coin", "Music"}) {
        ASSERT_TRUE(engine::JsonBinding<engine::AudioClip>::Read(engine::Json(name), read));
        EXPECT_EQ(read.Name(), name);
        EXPECT_GT(read.SampleCount(), 0) << name;
        EXPECT_EQ(read.Frequency(), 48000) << name;
    }
}

}  // namespace
