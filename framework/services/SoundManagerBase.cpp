/*
 * Plays sound effects and music on two separate audio sources, following the player's sound
 * settings. While enabled it also listens for money changes and plays the coin sound when the
 * balance rises.
 */
#include "framework/services/SoundManagerBase.h"

#include "framework/services/SoundManager.h"

#include "engine/core/Log.h"
#include "framework/storage/StorageManager.h"

namespace CopperleafSDK {

void SoundManagerBase::PlaySoundFX(eSounds i_Sound) {
    if (!StorageManager::IsSoundEffectsOn()) return;
    const SoundData* sound = SoundEffects.Find(i_Sound);
    if (!sound) return;
    engine::AudioSource* source = SFXGameAudioSource.Get();
    if (!source) {
        engine::Log::Error("[SoundManager] No SFXGameAudioSource to play sound {} on", static_cast<int>(i_Sound));
        return;
    }
    source->PlayOneShot(sound->AudioClip, sound->Volume);
}

void SoundManagerBase::Start() {
    engine::AudioSource* source = MusicSource.Get();
    if (!source || source->Clip().IsNone()) return;
    // With music switched off the track still starts, only muted.
    source->SetMute(!StorageManager::IsMusicOn());
    PlayMusic();
}

void SoundManagerBase::OnEnable() {
    // Read before subscribing, so that the first change is compared with the current balance.
    m_LastMoney = StorageManager::PlayerMoney();
    StorageManager::OnMoneyAmountChanged.Add(this, &SoundManagerBase::OnMoneyAmountChanged);
}

void SoundManagerBase::OnDisable() {
    StorageManager::OnMoneyAmountChanged.Remove(this, &SoundManagerBase::OnMoneyAmountChanged);
    Singleton::OnDisable();
}

void SoundManagerBase::OnMoneyAmountChanged(int i_Money) {
    if (i_Money > m_LastMoney) PlaySoundFX(k_CoinSound);
    // Stored on a loss too: from 100 to 90 is silent, and a later 95 still counts as a gain.
    m_LastMoney = i_Money;
}

void SoundManagerBase::PlayMusic(const engine::AudioClip& i_Clip) {
    // A missing source is passed over here because PlayMusic() below logs the error.
    if (engine::AudioSource* source = MusicSource.Get()) source->SetClip(i_Clip);
    PlayMusic();
}

void SoundManagerBase::PlayMusic() {
    engine::AudioSource* source = MusicSource.Get();
    if (!source) {
        engine::Log::Error("[SoundManager] No MusicSource to play music on");
        return;
    }
    source->Play();
}

}  // namespace CopperleafSDK
