/*
 * Checks the sound files and the mixer on SDL's dummy driver, so no sound card is needed. One half
 * decodes each file and measures its samples; the other plays everything at once and asks
 * SDL_mixer what is still running.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/sound_names.h"
#include "desktop/folders.h"
#include "desktop/sdl/mixer_audio.h"

namespace {

class Sound : public testing::Test {
 protected:
  // SDL reads this variable when its audio starts, so it must be set before a test opens the
  // device.
  Sound() { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }
  ~Sound() override {
    // Members are destroyed after this body, so the mixer is closed by hand while SDL is still up.
    audio.close();
    SDL_Quit();
  }

  // The files differ from the effect names in their first two letters: "se_button01" becomes
  // "SE_button01".
  static std::string artName(std::string_view effect) {
    return std::string(effect).replace(0, 2, "SE");
  }

  std::vector<int> samplesOf(const std::string& name) {
    // Mix_LoadWAV needs an open device, as it converts to that device's format.
    audio.open();
    const desktop::Owned<Mix_Chunk, Mix_FreeChunk> chunk(
        Mix_LoadWAV((folder / (name + ".ogg")).c_str()));
    if (!chunk) throw std::runtime_error(name + ": " + Mix_GetError());
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    // alen counts bytes and a sample takes two, so half of it is the number of samples, with left
    // and right interleaved.
    return {first, first + chunk->alen / 2};
  }

  static int peakOf(const std::vector<int>& samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
  }

  std::filesystem::path folder = desktop::dataFolder() / "sound";
  desktop::MixerAudio audio{folder};
};

TEST_F(Sound, EveryEffectIsAudibleUnclippedAndWithoutAClick) {
  for (const std::string_view effect : app::kSoundEffects) {
    const std::vector<int> samples = samplesOf(artName(effect));
    EXPECT_GT(peakOf(samples), 5000) << effect;
    EXPECT_LT(peakOf(samples), 29200) << effect;  // -1 dBFS
    EXPECT_LT(peakOf({samples.front(), samples.back()}), 200) << effect;
  }
}

TEST_F(Sound, TheMusicLastsAMinuteAndEndsWhereItBegins) {
  const std::vector<int> samples = samplesOf("BGM_play01");
  EXPECT_GE(samples.size(), 60U * 44100 * 2);
  // The last left sample stands two from the end, so it is compared with the first left one.
  EXPECT_NEAR(samples.front(), samples[samples.size() - 2], 300);
}

TEST_F(Sound, AllEffectsOverlapAndAStaleChannelStopsNothing) {
  const platform::Channel stale = audio.play("SE_mixer", 0.8, 9999).value();
  audio.stop(stale);
  for (const std::string_view effect : app::kSoundEffects) audio.play(artName(effect), 0.8, 9999);
  const platform::Channel music = audio.play("BGM_play01", 0.8, 9999).value();
  audio.stop(stale);
  audio.setVolume(music, 0);
  // Mix_Playing counts effect channels and not the music. Had the stale handle stopped the sound
  // that now uses its channel, one would be missing here.
  EXPECT_EQ(Mix_Playing(-1), 47);
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);

  audio.stopAll();
  EXPECT_EQ(Mix_Playing(-1) + Mix_PlayingMusic(), 0);
}

TEST_F(Sound, WithoutADeviceItPlaysNothing) {
  // Overrides the constructor's dummy driver before this test first plays.
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_EQ(audio.play("SE_mixer", 0.8, 1), std::nullopt);
  audio.stopAll();
}

}  // namespace
