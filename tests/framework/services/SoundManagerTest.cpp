/*
 * Checks which audio source a sound manager plays on, and how the player's sound switches affect
 * it. The fixture hangs three sources below the manager and registers one effect; tests then call
 * PlaySoundFX or PlayMusic, step the runner and inspect the source's voices. The switches live in
 * StorageManager, so setting them there is enough for the manager to see them.
 */
#include "framework/services/SoundManager.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "framework/storage/StorageManager.h"

#include <gtest/gtest.h>

namespace {

using CopperleafSDK::eSounds;
using CopperleafSDK::SoundManager;
using CopperleafSDK::StorageManager;
using engine::AudioClip;
using engine::AudioSource;

// The number 3 shows up again in the error text that AMissingSourceIsNamedInAnError expects.
constexpr eSounds k_Punch = static_cast<eSounds>(3);
// Has no entry in SoundEffects, which is what the silent-skip test needs.
constexpr eSounds k_Unknown = static_cast<eSounds>(7);

// A sound manager with its three sources below it, as the scene sets it up, and one sound.
class SoundManagerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* object = m_Runner.scene().CreateGameObject("SoundManager");
        m_Sound = object->AddComponent<SoundManager>();
        m_Sound->MusicSource = Source("Music");
        m_Sound->SFXGameAudioSource = Source("SFX Game");
        m_Sound->SFXUIAudioSource = Source("SFX UI");
        m_Sound->SoundEffects[k_Punch] = {AudioClip("Punch", std::vector<float>(4410, 0.5f)), 0.7f};
    }

    // Creates the source as a child of the manager. The scene object owns it; the fixture keeps
    // only the pointer.
    AudioSource* Source(const std::string& i_Name) {
        return m_Runner.scene().CreateGameObject(i_Name, &m_Sound->transform())->AddComponent<AudioSource>();
    }
    AudioSource& Game() { return *m_Sound->SFXGameAudioSource; }
    AudioSource& Music() { return *m_Sound->MusicSource; }

    engine::HeadlessRunner m_Runner;
    engine::LogCapture m_Log;
    SoundManager* m_Sound = nullptr;
};

TEST_F(SoundManagerTest, ASoundEffectPlaysOnceAtItsVolumeOverlappingTheLast) {
    m_Sound->PlaySoundFX(k_Punch);
    // Two frames are far shorter than the clip, so the first voice is still sounding when the
    // second starts.
    m_Runner.Step(2);
    m_Sound->PlaySoundFX(k_Punch);
    ASSERT_EQ(Game().Voices().size(), 2u);
    for (const engine::AudioVoice& voice : Game().Voices()) {
        EXPECT_EQ(voice.Clip.Name(), "Punch");
        EXPECT_FLOAT_EQ(voice.VolumeScale, 0.7f);
        EXPECT_TRUE(voice.OneShot);
    }
    m_Runner.RunSeconds(0.2f);  // the clip lasts 0.1 s
    EXPECT_FALSE(Game().IsPlaying());
    EXPECT_FALSE(m_Sound->SFXUIAudioSource->IsPlaying());
}

TEST_F(SoundManagerTest, WithEffectsOffNoEffectPlaysButMusicDoes) {
    StorageManager::SetIsSoundEffectsOn(false);
    m_Sound->PlaySoundFX(k_Punch);
    EXPECT_FALSE(Game().IsPlaying());

    // The theme is much shorter than the half second run below, so without looping it would have
    // ended before the check.
    Music().SetLoop(true);
    m_Sound->PlayMusic(AudioClip("Theme", std::vector<float>(441, 0.1f)));
    m_Runner.RunSeconds(0.5f);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Clip().Name(), "Theme");
}

TEST_F(SoundManagerTest, MusicIgnoresTheMusicSwitch) {
    StorageManager::SetIsMusicOn(false);
    Music().SetClip(AudioClip("Theme"));
    // Called without a clip, PlayMusic plays the one already on the source, even with the music
    // switch off.
    m_Sound->PlayMusic();
    EXPECT_TRUE(Music().IsPlaying());
}

// The scene gives the music source its clip before the first frame; the manager starts it.
class SoundManagerMusicTest : public SoundManagerTest, public testing::WithParamInterface<bool> {};

TEST_P(SoundManagerMusicTest, TheMusicSourcesClipLoopsFromTheStartMutedWhileTheSwitchIsOff) {
    const bool on = GetParam();
    StorageManager::SetIsMusicOn(on);
    Music().SetLoop(true);
    Music().SetClip(AudioClip("Theme", std::vector<float>(441, 0.1f)));
    // Nothing plays until the first frame is stepped.
    EXPECT_FALSE(Music().IsPlaying());
    m_Runner.RunSeconds(1.0f);  // ten times the clip: it goes round
    // An assertion, because front() on an empty list of voices would be undefined.
    ASSERT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Voices().front().Clip.Name(), "Theme");
    // The switch mutes the source instead of stopping it, so the music runs on in silence.
    EXPECT_EQ(Music().Mute(), !on);
}

INSTANTIATE_TEST_SUITE_P(MusicSwitch, SoundManagerMusicTest, testing::Bool());

TEST_F(SoundManagerTest, WithoutAClipOnTheMusicSourceNothingStarts) {
    m_Runner.Step(2);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(SoundManagerTest, ASoundWithoutAnEntryIsSkippedSilently) {
    m_Sound->PlaySoundFX(k_Unknown);
    EXPECT_FALSE(Game().IsPlaying());
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(SoundManagerTest, AMissingSourceIsNamedInAnError) {
    m_Sound->SFXGameAudioSource = nullptr;
    m_Sound->MusicSource = nullptr;
    // k_Punch has an entry, so the call gets as far as the source and reports that it is null.
    m_Sound->PlaySoundFX(k_Punch);
    m_Sound->PlayMusic();
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "[SoundManager] No SFXGameAudioSource to play sound 3 on"));
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "[SoundManager] No MusicSource to play music on"));
}

}  // namespace
