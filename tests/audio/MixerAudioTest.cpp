// Audio on a sound device (SDL's dummy device in the tests): the music streams from its file, one
// piece at a time, while effects mix on channels; stopping an old voice leaves a newer piece alone.
#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include <string>

#include "engine/audio/Audio.h"

namespace {

TEST(MixerAudio, MusicStreamsOnePieceAtATimeBesideTheEffects) {
  auto audio = eng::Audio::Create(true, std::string(LK_BINARY_DIR) + "/generated");
  if (!audio->HasDevice()) GTEST_SKIP() << "no sound device, not even SDL's dummy one";
  ASSERT_GT(audio->ClipLength("Sounds/music_game"), 5.0f) << "the game music is long enough to stream";

  const int game = audio->Play("Sounds/music_game", 0.8f, true);
  ASSERT_NE(game, 0);
  EXPECT_EQ(Mix_PlayingMusic(), 1) << "streamed, not decoded whole onto a channel";
  EXPECT_EQ(Mix_Playing(-1), 0);
  const int click = audio->Play("Sounds/btn_click", 1.0f, false);
  EXPECT_NE(click, 0);
  EXPECT_EQ(Mix_Playing(-1), 1) << "an effect plays on a channel beside the music";

  const int menu = audio->Play("Sounds/music_menu", 1.0f, true);
  ASSERT_NE(menu, 0);
  EXPECT_NE(menu, game);
  audio->Stop(game);  // the old piece's voice: already replaced
  EXPECT_EQ(Mix_PlayingMusic(), 1) << "stopping a replaced piece leaves the new one playing";
  audio->SetVolume(game, 0.0f);
  EXPECT_GT(Mix_VolumeMusic(-1), 0) << "nor does turning the old piece down";
  audio->Stop(menu);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

}  // namespace
