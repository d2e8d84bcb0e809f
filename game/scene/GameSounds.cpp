#include "game/scene/GameSounds.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/SynthVoice.h"

using engine::AudioClip;
using engine::SynthVoice;

std::vector<AudioClip> GameSounds::Effects(int i_Frequency) {
    std::vector<AudioClip> clips;
    {
        SynthVoice punch(i_Frequency, 0.16f);
        punch.Noise(0.0f, 0.16f, 0.9f, 30.0f, 0.35f);
        punch.Tone(0.0f, 0.14f, 180.0f, 70.0f, 0.8f, 22.0f);
        clips.push_back(punch.Finish("Punch"));
    }
    {
        SynthVoice heavy(i_Frequency, 0.3f);
        heavy.Noise(0.0f, 0.25f, 1.0f, 16.0f, 0.25f);
        heavy.Tone(0.0f, 0.3f, 120.0f, 40.0f, 1.1f, 10.0f);
        clips.push_back(heavy.Finish("PunchHeavy"));
    }
    {
        SynthVoice pickup(i_Frequency, 0.18f);
        pickup.Tone(0.0f, 0.18f, 600.0f, 1400.0f, 0.45f, 9.0f);
        clips.push_back(pickup.Finish("Pickup"));
    }
    {
        SynthVoice knockOut(i_Frequency, 0.6f);
        knockOut.Tone(0.0f, 0.6f, 90.0f, 35.0f, 1.2f, 5.0f);
        knockOut.Noise(0.0f, 0.3f, 0.7f, 12.0f, 0.2f);
        knockOut.Tone(0.05f, 0.4f, 900.0f, 300.0f, 0.25f, 6.0f);
        clips.push_back(knockOut.Finish("KnockOut"));
    }
    {
        SynthVoice win(i_Frequency, 0.9f);
        const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
        for (int i = 0; i < 4; ++i) win.Tone(0.12f * static_cast<float>(i), 0.5f, notes[i], notes[i], 0.35f, 5.0f, true);
        clips.push_back(win.Finish("Win"));
    }
    {
        SynthVoice lose(i_Frequency, 0.9f);
        const float notes[] = {392.0f, 349.23f, 311.13f, 233.08f};
        for (int i = 0; i < 4; ++i) lose.Tone(0.16f * static_cast<float>(i), 0.4f, notes[i], notes[i] * 0.97f, 0.35f, 5.0f, true);
        clips.push_back(lose.Finish("Lose"));
    }
    {
        SynthVoice coin(i_Frequency, 0.25f);
        coin.Tone(0.0f, 0.08f, 1318.5f, 1318.5f, 0.35f, 20.0f);
        coin.Tone(0.06f, 0.19f, 1975.5f, 1975.5f, 0.35f, 12.0f);
        clips.push_back(coin.Finish("Coin"));
    }
    return clips;
}

AudioClip GameSounds::Music(int i_Frequency) {
    // Two bars each of C, A minor, F and G at 120 beats a minute: 16 s, then it starts over.
    constexpr float kBeat = 0.5f;
    constexpr int kBars = 8;
    constexpr float kLength = kBars * 4 * kBeat;
    // Root and the chord's three notes, in Hz.
    struct Chord {
        float Root;
        float Notes[3];
    };
    static constexpr Chord kChords[4] = {
        {65.41f, {261.63f, 329.63f, 392.0f}},
        {55.0f, {220.0f, 261.63f, 329.63f}},
        {43.65f, {174.61f, 220.0f, 261.63f}},
        {49.0f, {196.0f, 246.94f, 293.66f}},
    };
    // The arpeggio's walk over the chord's notes, an eighth each (the last index an octave up).
    static constexpr int kWalk[8] = {0, 1, 2, 3, 2, 1, 0, 1};
    SynthVoice music(i_Frequency, kLength);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[bar / 2];
        const float barStart = static_cast<float>(bar) * 4.0f * kBeat;
        for (int eighth = 0; eighth < 8; ++eighth) {
            const float at = barStart + static_cast<float>(eighth) * kBeat * 0.5f;
            // Bass on every eighth, its octave on the off-beats.
            const float bass = eighth % 2 == 0 ? chord.Root : chord.Root * 2.0f;
            music.Tone(at, kBeat * 0.45f, bass, bass, 0.32f, 7.0f);
            const int step = kWalk[eighth];
            const float note = step < 3 ? chord.Notes[step] : chord.Notes[0] * 2.0f;
            music.Tone(at, kBeat * 0.45f, note, note, 0.09f, 9.0f, true);
            // A hat on the off-beats, a kick on the beats.
            if (eighth % 2 == 1) music.Noise(at, 0.05f, 0.12f, 60.0f, 0.9f);
            else music.Tone(at, 0.12f, 110.0f, 45.0f, 0.45f, 25.0f);
        }
        // A held pad of the chord under the bar, faded in and out within it.
        for (float note : chord.Notes) music.Tone(barStart, 4.0f * kBeat - 0.05f, note * 0.5f, note * 0.5f, 0.05f, 2.0f);
    }
    return music.FinishLoop("Music");
}

void GameSounds::Register(int i_Frequency) {
    for (const AudioClip& clip : Effects(i_Frequency)) engine::AudioClipLibrary::Register(clip);
    engine::AudioClipLibrary::Register(Music(i_Frequency));
}
