#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"
#include "framework/core/eExecutionOrderBase.h"
#include "framework/services/DictionarySounds.h"

namespace CopperleafSDK {

class SoundManager;

// Plays the configured sound effects, while the player has them switched on, and music. Besides
// the moments that name a sound, it plays the pick-up sound when the player takes a dumbbell and
// the coin sound whenever the money grows.
class SoundManagerBase : public Singleton<SoundManager> {
public:
    static constexpr eSounds k_PickupSound{2};
    static constexpr eSounds k_CoinSound{6};

    engine::Ref<engine::AudioSource> MusicSource;
    engine::Ref<engine::AudioSource> SFXGameAudioSource;
    // Kept for interface sounds; nothing plays on it yet.
    engine::Ref<engine::AudioSource> SFXUIAudioSource;
    DictionarySounds SoundEffects;

    // Once, over whatever the game source already plays; a sound without an entry is skipped.
    void PlaySoundFX(eSounds i_Sound);
    // Music plays whatever the music switch says.
    virtual void PlayMusic(const engine::AudioClip& i_Clip);
    virtual void PlayMusic();

    int ExecutionOrder() const override { return eExecutionOrderBase::SoundManager; }

protected:
    // The music source's clip starts looping here, in menus and levels alike, muted while the
    // player has music switched off (the settings toggle mutes and unmutes it from then on).
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMoneyAmountChanged(int i_Money);

    int m_LastMoney = 0;
};

}  // namespace CopperleafSDK
