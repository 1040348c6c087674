// The audio on a real sound device, with SDL_mixer; without a device the game keeps the silent
// implementation's bookkeeping (engine/audio/SilentAudio.h).
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "engine/audio/QuietSoundLibrary.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

class MixerAudio : public SilentAudio {
 public:
  explicit MixerAudio(std::string generatedDir) : SilentAudio(std::move(generatedDir)) {}
  ~MixerAudio() override {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (m_music) Mix_FreeMusic(m_music);
    for (auto& [path, chunk] : m_chunks)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open() {
    QuietSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kMixFrames) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    Mix_AllocateChannels(kChannels);
    return true;
  }

  int Play(const std::string& clipPath, float volume, bool loop) override {
    // A long clip (the music) streams from its file as it plays: decoded whole before it starts, it
    // held the first frame up and took megabytes.
    if (ClipLength(clipPath) > kLongestDecodedSeconds) return PlayStreamed(clipPath, volume, loop);
    Mix_Chunk* chunk = Chunk(clipPath);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;
    Mix_Volume(channel, ToMixVolume(volume));
    int voice = ++m_nextVoice;
    if (auto old = m_voiceOnChannel.find(channel); old != m_voiceOnChannel.end()) m_channelOfVoice.erase(old->second);
    m_channelOfVoice[voice] = channel;
    m_voiceOnChannel[channel] = voice;
    return voice;
  }

  void Stop(int voice) override {
    if (voice != 0 && voice == m_musicVoice)
      StopMusic();
    else if (int channel = ChannelOf(voice); channel >= 0)
      Mix_HaltChannel(channel);
  }

  void SetVolume(int voice, float volume) override {
    if (voice != 0 && voice == m_musicVoice)
      Mix_VolumeMusic(ToMixVolume(volume));
    else if (int channel = ChannelOf(voice); channel >= 0)
      Mix_Volume(channel, ToMixVolume(volume));
  }

  void PlayMusic(const std::string& clipPath, float volume) override { PlayStreamed(clipPath, volume, true); }

  void StopMusic() override {
    Mix_HaltMusic();
    if (m_music) Mix_FreeMusic(m_music);
    m_music = nullptr;
    m_musicVoice = 0;
  }

  bool HasDevice() const override { return true; }

 private:
  static constexpr int kChannels = 24;
  /// Sample frames mixed at a time (46 ms): a sound starts at most that long after it is asked
  /// for, and the mixing thread wakes 22 times a second (with 1024 frames, 43 times, and the
  /// still menu's music cost that thread about 40 % more).
  static constexpr int kMixFrames = 2048;
  /// Clips up to this long are decoded whole and mixed on channels; longer ones stream, one at a time.
  static constexpr float kLongestDecodedSeconds = 5.0f;
  static int ToMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

  /// Plays the clip as the one streamed clip (a new one ends the last), read from its file as it plays.
  int PlayStreamed(const std::string& clipPath, float volume, bool loop) {
    StopMusic();
    std::string file = m_clips.FileFor(clipPath);
    if (file.empty()) return 0;
    m_music = Mix_LoadMUS(file.c_str());
    if (!m_music) return 0;
    Mix_VolumeMusic(ToMixVolume(volume));
    if (Mix_PlayMusic(m_music, loop ? -1 : 1) != 0) return 0;
    m_musicVoice = ++m_nextVoice;
    return m_musicVoice;
  }

  Mix_Chunk* Chunk(const std::string& clipPath) {
    if (auto it = m_chunks.find(clipPath); it != m_chunks.end()) return it->second;
    std::string file = m_clips.FileFor(clipPath);
    Mix_Chunk* chunk = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
    m_chunks[clipPath] = chunk;
    return chunk;
  }

  /// The channel still playing this voice, or -1 once the channel moved on to another voice.
  int ChannelOf(int voice) const {
    auto it = m_channelOfVoice.find(voice);
    if (it == m_channelOfVoice.end()) return -1;
    auto on = m_voiceOnChannel.find(it->second);
    return on != m_voiceOnChannel.end() && on->second == voice ? it->second : -1;
  }

  std::map<std::string, Mix_Chunk*> m_chunks;
  std::map<int, int> m_channelOfVoice;
  std::map<int, int> m_voiceOnChannel;
  Mix_Music* m_music = nullptr;
  int m_musicVoice = 0;  ///< the voice id of the streamed clip, 0 when none plays
};

}  // namespace

std::unique_ptr<Audio> Audio::Create(bool enabled, std::string generatedDir) {
  if (enabled) {
    auto mixer = std::make_unique<MixerAudio>(generatedDir);
    if (mixer->Open()) return mixer;
    Log(std::string("No sound device, the game stays silent: ") + SDL_GetError());
  }
  return std::make_unique<SilentAudio>(std::move(generatedDir));
}

}  // namespace eng
