#pragma once

#include "engine/audio/AudioClip.h"

#include <vector>

namespace engine {

// The game's short sound effects, made in code so that no audio file ships: a light and a heavy
// punch (noise bursts through a falling low tone), a pick-up (a rising chirp), a knock-out (a
// boom under a sweep), a win and a lose jingle (arpeggios up and down) and a coin (two bright
// pings). Named "Punch", "PunchHeavy", "Pickup", "KnockOut", "Win", "Lose" and "Coin".
class SoundSynth {
public:
    static std::vector<AudioClip> GameSounds(int frequency = AudioClip::kDefaultFrequency);
    // The game's music, named "Music": a short cheerful track whose end runs into its start, for
    // a source that loops it.
    static AudioClip MusicLoop(int frequency = AudioClip::kDefaultFrequency);
};

}  // namespace engine
