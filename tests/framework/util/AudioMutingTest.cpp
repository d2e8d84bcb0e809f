/*
 * Checks that muting all sounds and later unmuting them restores only what the mute itself
 * changed. The mute remembers the sources that were playing and not yet muted; the unmute works
 * from that memory, not from the sources in the scene at that time.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "framework/util/Utils.h"

#include <gtest/gtest.h>

namespace CopperleafSDK {
namespace {

using engine::LogLevel;

class AudioMutingTest : public ::testing::Test {
protected:
    // The engine's own source, as the scene's sounds are.
    engine::AudioSource* Sound(bool playing, bool muted) {
        auto* sound = scene.CreateGameObject("Sound")->AddComponent<engine::AudioSource>();
        sound->SetClip(engine::AudioClip("tone", std::vector<float>(44100, 0.25f)));
        // Playing is set apart from muting, so a source can be playing and muted at once, which is
        // the case the mute has to leave out.
        if (playing) sound->Play();
        sound->SetMute(muted);
        return sound;
    }

    engine::HeadlessRunner runner;
    // Declared after the runner because it is initialised from it.
    engine::Scene& scene = runner.scene();
    engine::LogCapture log;
};

const char* const kFoundNone =
    "Utils-UnMuteAllAudioSources: was called but found 0 AudioSources, please check if this behavior is correct.";

TEST_F(AudioMutingTest, OnlyTheSoundsPlayingUnmutedAreMutedAndLaterRestored) {
    engine::AudioSource* playing = Sound(true, false);
    engine::AudioSource* silent = Sound(false, false);
    engine::AudioSource* alreadyMuted = Sound(true, true);

    Utils::MuteAllAudioSources();
    EXPECT_TRUE(playing->Mute());
    EXPECT_FALSE(silent->Mute());

    engine::AudioSource* startedAfter = Sound(true, false);
    startedAfter->SetMute(true);  // muted by someone else after the mute
    Utils::UnMuteAllAudioSources();

    EXPECT_FALSE(playing->Mute());
    EXPECT_TRUE(alreadyMuted->Mute()) << "muted before the mute, so it stays muted";
    EXPECT_TRUE(startedAfter->Mute()) << "not among the remembered sounds";
    EXPECT_FALSE(log.Contains(kFoundNone));
}

TEST_F(AudioMutingTest, TheRememberedSoundsStayRememberedAndDestroyedOnesAreSkipped) {
    engine::AudioSource* kept = Sound(true, false);
    engine::AudioSource* destroyed = Sound(true, false);
    Utils::MuteAllAudioSources();
    scene.Destroy(&destroyed->gameObject());
    // Carries out the destruction now, so the unmute meets a remembered source that is already
    // gone.
    scene.FlushDestroyed();

    Utils::UnMuteAllAudioSources();
    // Muted again by hand, with no new mute of all sounds. The second unmute still clears it,
    // which shows that unmuting does not empty the memory.
    kept->SetMute(true);
    Utils::UnMuteAllAudioSources();

    EXPECT_FALSE(kept->Mute());
}

TEST_F(AudioMutingTest, MutingWhileNothingPlaysRemembersNoneAndTheUnmuteSaysSo) {
    // A source exists but is not playing, so there is nothing to remember and the unmute logs its
    // notice at Info level.
    Sound(false, false);

    Utils::MuteAllAudioSources();
    Utils::UnMuteAllAudioSources();

    EXPECT_TRUE(log.Contains(LogLevel::Info, kFoundNone));
}

}  // namespace
}  // namespace CopperleafSDK
