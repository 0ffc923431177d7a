/*
 * Gives clip names numbered ids and sources their own mixer channels, then plays one on the other.
 * The constructor sets open_ only after every step has worked, and play, stop, set_volume and
 * is_playing test it first. Without a device load still hands out ids, but with no chunk behind
 * them. Clips and channel numbers are kept until destruction, so an id stays valid once given.
 */
#include "platform/sdl/audio_sdl.h"

#include <SDL.h>

#include <cmath>
#include <functional>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/picture_files.h"

namespace tabula::sdl {

MixerAudio::MixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_warning(std::string("No sound: audio could not start (") + SDL_GetError() + ")");
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log_warning(std::string("No sound: no audio device (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // The device may differ from what was asked for. Generated tones are raw interleaved 16-bit
    // stereo and get no conversion, so another format would garble them.
    if (format != AUDIO_S16SYS || channels != 2) {
        log_warning("No sound: the audio device does not take 16-bit stereo");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Tones are made at the real rate; one made for 44100 Hz would sound about 9% too high at
    // 48000.
    rate_ = frequency;
    Mix_AllocateChannels(16);
    open_ = true;
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (Clip& c : clips_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::int16_t> MixerAudio::tone_for(std::string_view name, int rate, float seconds) {
    // A soft blip: a sine with a quick attack and a decay, between 440 and 1320 Hz by the name.
    const std::size_t h = std::hash<std::string_view>{}(name);
    const double freq = 440.0 + static_cast<double>(h % 881);
    const int n = std::max(1, static_cast<int>(std::lround(static_cast<double>(rate) * seconds)));
    std::vector<std::int16_t> out(static_cast<std::size_t>(n) * 2);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The 5 ms ramp from zero avoids a click at the start. By 0.12 s the decay is down to
        // about 5%, so the cut at the end is faint.
        const double attack = std::min(1.0, t / 0.005);
        const double decay = std::exp(-t * 25.0);
        const double v = std::sin(2 * M_PI * freq * t) * attack * decay * 0.35;
        const auto s = static_cast<std::int16_t>(std::lround(v * 32767));
        out[static_cast<std::size_t>(i) * 2] = s;
        out[static_cast<std::size_t>(i) * 2 + 1] = s;
    }
    return out;
}

AudioClip MixerAudio::load(std::string_view name) {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return {static_cast<std::uint32_t>(i + 1)};
    Clip c;
    c.name = std::string(name);
    if (open_) {
        // The first file that exists ends the search, even if it can't be read: a broken .wav
        // leads to the tone, not to the .ogg.
        for (const char* ext : {".wav", ".ogg"}) {
            const std::string path = data_file_path("sounds/" + c.name + ext);
            if (path.empty() || !files::is_file(path)) continue;
            c.chunk = Mix_LoadWAV(path.c_str());
            if (!c.chunk) log_warning("Sound " + path + " could not be read: " + Mix_GetError());
            break;
        }
        if (!c.chunk) {
            c.samples = tone_for(c.name, rate_);
            c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.samples.data()),
                                        static_cast<Uint32>(c.samples.size() * sizeof(std::int16_t)));
        }
    }
    // The mixer does not copy raw samples, so the chunk points into c.samples. Moving the vector
    // keeps its buffer, and with it that pointer; a copy would not.
    clips_.push_back(std::move(c));
    return {static_cast<std::uint32_t>(clips_.size())};
}

int MixerAudio::channel_of(std::uint32_t source) {
    auto it = channels_.find(source);
    if (it != channels_.end()) return it->second;
    const int ch = static_cast<int>(channels_.size());
    // Channels are numbered from 0 and not given back. With 16 allocated, the 17th source gets
    // channel 16 and doubles the count to 32.
    if (ch >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(ch * 2);
    channels_.emplace(source, ch);
    return ch;
}

void MixerAudio::play(std::uint32_t source, AudioClip clip, float volume, bool loop) {
    if (!open_ || clip.none() || clip.id > clips_.size()) return;
    Mix_Chunk* chunk = clips_[clip.id - 1].chunk;
    if (!chunk) return;
    const int ch = channel_of(source);
    // Set before playback so the sound starts at its own level; 0.5 becomes 64 of 128.
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
        log_warning(std::string("Sound could not play: ") + Mix_GetError());
    }
}

void MixerAudio::stop(std::uint32_t source) {
    if (!open_) return;
    // Looked up directly, since channel_of would reserve a channel for a source that has not used
    // one.
    auto it = channels_.find(source);
    if (it == channels_.end()) return;
    Mix_HaltChannel(it->second);
}

void MixerAudio::set_volume(std::uint32_t source, float volume) {
    if (!open_) return;
    Mix_Volume(channel_of(source), static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

bool MixerAudio::is_playing(std::uint32_t source) const {
    if (!open_) return false;
    auto it = channels_.find(source);
    return it != channels_.end() && Mix_Playing(it->second) != 0;
}

}  // namespace tabula::sdl
