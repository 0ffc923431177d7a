/*
 * Implements a recording audio backend and the component that plays through whichever backend its
 * scene offers. A SoundPlayer holds only settings and a source id; whether it sounds is asked of
 * the backend under that id. Without a scene there is no backend, so playing and stopping do
 * nothing.
 */
#include "platform/audio.h"

#include <algorithm>
#include <atomic>

namespace tabula {
namespace {
// Ids start at 1 and the counter is atomic, so players created on different threads still get
// different ids.
std::uint32_t next_source_id() {
    static std::atomic<std::uint32_t> next{1};
    return next++;
}
}  // namespace

// --- HeadlessAudio

AudioClip HeadlessAudio::load(std::string_view name) {
    // The id is the position plus one, which keeps 0 free for "no clip"; names_ must therefore
    // never be reordered.
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return AudioClip{static_cast<std::uint32_t>(i + 1)};
    names_.emplace_back(name);
    return AudioClip{static_cast<std::uint32_t>(names_.size())};
}

void HeadlessAudio::play(std::uint32_t source, AudioClip clip, float volume, bool loop) {
    calls_.push_back({Op::Play, source, clip, volume, loop});
    playing_.insert(source);
}

void HeadlessAudio::stop(std::uint32_t source) {
    calls_.push_back({Op::Stop, source, {}, 0, false});
    playing_.erase(source);
}

void HeadlessAudio::set_volume(std::uint32_t source, float volume) {
    calls_.push_back({Op::Volume, source, {}, volume, false});
}

std::string HeadlessAudio::clip_name(AudioClip clip) const {
    return clip.id >= 1 && clip.id <= names_.size() ? names_[clip.id - 1] : std::string();
}

// --- SoundPlayer

SoundPlayer::SoundPlayer() : id_(next_source_id()) {}

// The new id is what makes the copy silent: sharing the old one would let it stop or change the
// original's sound.
SoundPlayer::SoundPlayer(const SoundPlayer& other)
    : ComponentOf<SoundPlayer>(other), clip(other.clip), loop(other.loop), id_(next_source_id()),
      volume_(other.volume_) {}

AudioBackend* SoundPlayer::backend() const {
    Scene* s = scene();
    return s ? &s->audio() : nullptr;
}

void SoundPlayer::set_volume(float volume) {
    // The comparison turns NaN into 0, which std::clamp alone would let through.
    volume_ = std::clamp(volume >= 0 ? volume : 0.f, 0.f, 1.f);
    if (is_playing())
        if (AudioBackend* b = backend()) b->set_volume(id_, volume_);
}

void SoundPlayer::play() {
    if (clip.none() || !active_and_enabled()) return;
    if (AudioBackend* b = backend()) b->play(id_, clip, volume_, loop);
}

void SoundPlayer::stop() {
    AudioBackend* b = backend();
    if (b && b->is_playing(id_)) b->stop(id_);
}

bool SoundPlayer::is_playing() const {
    AudioBackend* b = backend();
    return b && b->is_playing(id_);
}

}  // namespace tabula
