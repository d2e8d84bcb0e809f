#pragma once

#include "engine/audio/AudioClip.h"

#include <vector>

// The game's sounds, made in code: a light and a heavy punch (noise bursts through a falling low
// tone), a pick-up (a rising chirp), a knock-out (a boom under a sweep), a win and a lose jingle
// (arpeggios up and down) and a coin (two bright pings), named "Punch", "PunchHeavy", "Pickup",
// "KnockOut", "Win", "Lose" and "Coin"; and the music, "Music", a short cheerful track whose end
// runs into its start, for a source that loops it.
class GameSounds {
public:
    static std::vector<engine::AudioClip> Effects(int i_Frequency = engine::AudioClip::kDefaultFrequency);
    static engine::AudioClip Music(int i_Frequency = engine::AudioClip::kDefaultFrequency);
    // The effects and the music into the clip library, at the output's rate.
    static void Register(int i_Frequency);
};
