/*
 * Plays sounds through one streamed piece of music and a pool of mixer voices. Each sound that
 * starts gets a new number as its channel, and later calls find the music or the voice by that
 * number. Once another sound has taken over a voice, the old channel no longer reaches it. Playing
 * opens the device on demand; closing frees the loaded sounds and forgets the channels.
 */
#include "desktop/sdl/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace desktop {
namespace {

using platform::Channel;

int level(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

std::nullopt_t cannotPlay(const std::string& file) {
  std::cerr << "quill-haven: cannot play " << file << ": " << Mix_GetError() << '\n';
  return std::nullopt;
}

}  // namespace

void MixerAudio::open() {
  if (state_ != State::Closed) return;
  // Set before trying, so that a failure at either step stays on record and later sounds don't try
  // again until close() resets it.
  state_ = State::Unavailable;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return SDL_QuitSubSystem(SDL_INIT_AUDIO);
  Mix_AllocateChannels(kVoices);
  state_ = State::Open;
}

void MixerAudio::close() {
  if (state_ == State::Open) {
    stopAll();
    // Effects and music have to be freed while the mixer is still open.
    effects_.clear();
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  voices_ = {};
  music_channel_ = {};
  state_ = State::Closed;
}

std::optional<Channel> MixerAudio::play(const std::string& name, double volume, int times) {
  open();
  if (state_ != State::Open) return std::nullopt;
  const std::string file = folder_ / (name + ".ogg");
  return name.starts_with("BGM_") ? playMusic(file, volume, times)
                                  : playEffect(file, volume, times);
}

std::optional<Channel> MixerAudio::playMusic(const std::string& file, double volume, int times) {
  // Frees the piece before it, which ends that one even if the new file fails to load.
  music_.reset(Mix_LoadMUS(file.c_str()));
  Mix_VolumeMusic(level(volume));
  if (!music_ || Mix_PlayMusic(music_.get(), times) != 0) return cannotPlay(file);
  return music_channel_ = Channel{++played_};
}

std::optional<Channel> MixerAudio::playEffect(const std::string& file, double volume, int times) {
  auto& effect = effects_[file];
  // Loaded once and kept until close(). A failed load leaves an empty entry, so the next call
  // tries again.
  if (!effect) effect.reset(Mix_LoadWAV(file.c_str()));
  if (!effect) return cannotPlay(file);
  const int voice = Mix_GroupAvailable(-1);
  // With every voice busy, the effect is dropped without a message.
  if (voice < 0) return std::nullopt;
  Mix_Volume(voice, level(volume));  // first, or a muted effect could begin aloud
  // SDL_mixer counts repeats here but playings in Mix_PlayMusic(), so 1 time becomes 0 repeats.
  Mix_PlayChannel(voice, effect.get(), times - 1);
  return voices_.at(voice) = Channel{++played_};
}

std::optional<int> MixerAudio::voiceOf(Channel channel) const {
  const auto found = std::ranges::find(voices_, channel);
  if (found == voices_.end()) return std::nullopt;
  return static_cast<int>(found - voices_.begin());
}

void MixerAudio::setVolume(Channel channel, double volume) {
  if (channel == music_channel_) Mix_VolumeMusic(level(volume));
  if (const std::optional<int> voice = voiceOf(channel)) Mix_Volume(*voice, level(volume));
}

void MixerAudio::stop(Channel channel) {
  if (channel == music_channel_) Mix_HaltMusic();
  if (const std::optional<int> voice = voiceOf(channel)) Mix_HaltChannel(*voice);
}

void MixerAudio::stopAll() {
  if (state_ != State::Open) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
}

}  // namespace desktop
