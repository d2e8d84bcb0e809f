#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "framework/util/IAudioSource.h"
#include "framework/util/Utils.h"

#include <gtest/gtest.h>

namespace CopperleafSDK {
namespace {

using engine::LogLevel;

class FakeSound : public engine::Component, public IAudioSource {
public:
    bool IsPlaying() const override { return Playing; }
    bool Mute() const override { return Muted; }
    void SetMute(bool i_Mute) override { Muted = i_Mute; }

    bool Playing = false;
    bool Muted = false;
};

class AudioMutingTest : public ::testing::Test {
protected:
    FakeSound* Sound(bool playing, bool muted) {
        auto* sound = scene.CreateGameObject("Sound")->AddComponent<FakeSound>();
        sound->Playing = playing;
        sound->Muted = muted;
        return sound;
    }

    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.scene();
    engine::LogCapture log;
};

const char* const kFoundNone =
    "Utils-UnMuteAllAudioSources: was called but found 0 AudioSources, please check if this behavior is correct.";

TEST_F(AudioMutingTest, OnlyTheSoundsPlayingUnmutedAreMutedAndLaterRestored) {
    FakeSound* playing = Sound(true, false);
    FakeSound* silent = Sound(false, false);
    FakeSound* alreadyMuted = Sound(true, true);

    Utils::MuteAllAudioSources();
    EXPECT_TRUE(playing->Muted);
    EXPECT_FALSE(silent->Muted);

    FakeSound* startedAfter = Sound(true, false);
    startedAfter->Muted = true;  // muted by someone else after the mute
    Utils::UnMuteAllAudioSources();

    EXPECT_FALSE(playing->Muted);
    EXPECT_TRUE(alreadyMuted->Muted) << "muted before the mute, so it stays muted";
    EXPECT_TRUE(startedAfter->Muted) << "not among the remembered sounds";
    EXPECT_FALSE(log.Contains(kFoundNone));
}

TEST_F(AudioMutingTest, TheRememberedSoundsStayRememberedAndDestroyedOnesAreSkipped) {
    FakeSound* kept = Sound(true, false);
    FakeSound* destroyed = Sound(true, false);
    Utils::MuteAllAudioSources();
    scene.Destroy(&destroyed->gameObject());
    scene.FlushDestroyed();

    Utils::UnMuteAllAudioSources();
    kept->Muted = true;
    Utils::UnMuteAllAudioSources();

    EXPECT_FALSE(kept->Muted);
}

TEST_F(AudioMutingTest, MutingWhileNothingPlaysRemembersNoneAndTheUnmuteSaysSo) {
    Sound(false, false);

    Utils::MuteAllAudioSources();
    Utils::UnMuteAllAudioSources();

    EXPECT_TRUE(log.Contains(LogLevel::Info, kFoundNone));
}

}  // namespace
}  // namespace CopperleafSDK
