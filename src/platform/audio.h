// Audio sources and the audio backend they play through.
//
// A SoundPlayer names a clip and plays it through its scene's AudioBackend (Scene::audio()). The SDL
// backend implements AudioBackend with the mixer; HeadlessAudio records every call for tests and keeps
// a sound playing until it is stopped or the test finishes it.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"

namespace tabula {

// A loaded sound, by id (0: none).
struct AudioClip {
    std::uint32_t id = 0;
    bool none() const { return id == 0; }
    friend bool operator==(AudioClip a, AudioClip b) = default;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Registers a clip by name (a sound file of the game's data); the same name gives the same clip.
    virtual AudioClip load(std::string_view name) = 0;
    // Plays a clip on the voice of one source (a source plays one sound at a time: a new play replaces
    // what the source was playing).
    virtual void play(std::uint32_t source, AudioClip clip, float volume, bool loop) = 0;
    virtual void stop(std::uint32_t source) = 0;
    virtual void set_volume(std::uint32_t source, float volume) = 0;
    virtual bool is_playing(std::uint32_t source) const = 0;
};

class HeadlessAudio : public AudioBackend {
public:
    enum class Op { Play, Stop, Volume };
    struct Call {
        Op op;
        std::uint32_t source;
        AudioClip clip;  // Play
        float volume;    // Play, Volume
        bool loop;       // Play
    };

    AudioClip load(std::string_view name) override;
    void play(std::uint32_t source, AudioClip clip, float volume, bool loop) override;
    void stop(std::uint32_t source) override;
    void set_volume(std::uint32_t source, float volume) override;
    bool is_playing(std::uint32_t source) const override { return playing_.count(source) != 0; }

    // A sound that came to its end by itself.
    void finish(std::uint32_t source) { playing_.erase(source); }
    const std::vector<Call>& calls() const { return calls_; }
    void clear_calls() { calls_.clear(); }
    // The name a clip was loaded under ("" for none or unknown).
    std::string clip_name(AudioClip clip) const;

private:
    std::vector<std::string> names_;
    std::vector<Call> calls_;
    std::set<std::uint32_t> playing_;
};

class SoundPlayer : public ComponentOf<SoundPlayer> {
public:
    SoundPlayer();
    SoundPlayer(const SoundPlayer& other);  // a copy is a new source with the same settings, silent

    AudioClip clip;
    bool loop = false;

    float volume() const { return volume_; }
    // Clamped to 0..1; a playing sound follows.
    void set_volume(float volume);
    // Plays the clip from its start; ignored without a clip or when not active and enabled.
    void play();
    void stop();
    bool is_playing() const;
    // The id this source plays under in the backend.
    std::uint32_t source_id() const { return id_; }

protected:
    void detached() override { stop(); }

private:
    AudioBackend* backend() const;
    std::uint32_t id_;
    float volume_ = 1;
};

}  // namespace tabula
