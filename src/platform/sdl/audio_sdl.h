// Audio sources through SDL2_mixer: one mixer channel per source, so a source plays one sound at a
// time and a new play replaces it.
//
// A clip named "click" is read from data/sounds/click.wav (or .ogg) when that file exists; until the
// game has its sound files, a short tone made in code stands in for every name (its pitch follows
// the name, so different sounds stay apart). Without an audio device the game runs silent: the
// failure is logged once and every call does nothing.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"

namespace tabula::sdl {

class MixerAudio : public AudioBackend {
public:
    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // The device opened: sound plays.
    bool ok() const { return open_; }

    AudioClip load(std::string_view name) override;
    void play(std::uint32_t source, AudioClip clip, float volume, bool loop) override;
    void stop(std::uint32_t source) override;
    void set_volume(std::uint32_t source, float volume) override;
    bool is_playing(std::uint32_t source) const override;

    // The stand-in tone of a name: 16-bit stereo samples at the mixer's rate (for tests and tools).
    static std::vector<std::int16_t> tone_for(std::string_view name, int rate, float seconds = 0.12f);

private:
    struct Clip {
        std::string name;
        Mix_Chunk* chunk = nullptr;
        std::vector<std::int16_t> samples;  // the tone's memory, for a generated clip
    };
    int channel_of(std::uint32_t source);

    bool open_ = false;
    int rate_ = 44100;
    std::vector<Clip> clips_;  // clip id = index + 1
    std::unordered_map<std::uint32_t, int> channels_;
};

}  // namespace tabula::sdl
