#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/base/QuietStderr.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
constexpr int kAnyChannel = -1;
constexpr int kMusicFadeMs = 400;

// Where the sound library reads its configuration for the player, as Debian's alsa.conf names it.
std::vector<std::filesystem::path> playersSoundConfigurations() {
  std::vector<std::filesystem::path> places;
  const char* home = std::getenv("HOME");
  if (home && *home == '/') places.push_back(std::filesystem::path(home) / ".asoundrc");
  // As alsa.conf takes the variable, a relative one too.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
    places.push_back(std::filesystem::path(config) / "alsa/asoundrc");
  } else if (home && *home == '/') {
    places.push_back(std::filesystem::path(home) / ".config/alsa/asoundrc");
  }
  return places;
}

// The sound library reads those files without O_NONBLOCK and to their end, at the open and again
// every few seconds after it: a FIFO there held the game for good, its window open and deaf to a
// close, and a link to /dev/zero was read for ever. Such a file is passed by, and the game plays
// without sound. A folder there is the library's own kind of configuration.
std::optional<std::string> soundConfigurationThatIsNoFile() {
  for (const auto& place : playersSoundConfigurations()) {
    struct stat found {};
    if (::stat(place.c_str(), &found) == 0 && !S_ISREG(found.st_mode) && !S_ISDIR(found.st_mode))
      return place.string() + " is not a file";
  }
  return std::nullopt;
}

bool openDevice() {
  if (const auto refused = soundConfigurationThatIsNoFile()) {
    SDL_SetError("%s", refused->c_str());
    return false;
  }
  const QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) return true;
  // Mends the sound's system left running with no device open: its thread that looks for sound
  // cards woke ten times a second and read the sound library's configuration again every few
  // seconds for the whole game, for a device that nothing here would ever open.
  const std::string reason = SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_SetError("%s", reason.c_str());
  return false;
}

int mixerVolume(float volume) {
  return static_cast<int>(volume * MIX_MAX_VOLUME);
}

// Looked up even when silent, so that a run without sound still notices a missing file. Tests of
// the rules have no assets at all.
std::string findSound(const std::string& name) {
  auto& files = Files::instance();
  std::string path = files.resolve(name);
  if (path.empty() && !files.roots().empty()) Log::badAsset("missing sound {}", name);
  return path;
}

}  // namespace

Audio& Audio::instance() {
  return forever<Audio>();
}

void Audio::open() {
  open_ = openDevice();
  if (!open_) return Log::info("playing without sound: {}", SDL_GetError());
  Mix_AllocateChannels(kChannels);
  setMusicVolume(musicVolume_);
  setEffectsVolume(effectsVolume_);
}

void Audio::close() {
  stopMusic();
  if (!open_) return;
  stopAllEffects();
  for (const auto& [path, chunk] : effects_) Mix_FreeChunk(chunk);
  effects_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

Mix_Chunk* Audio::loadEffect(const std::string& name) {
  const std::string path = findSound(name);
  if (!open_ || path.empty()) return nullptr;
  const auto [entry, isNew] = effects_.try_emplace(path);
  if (isNew) entry->second = Mix_LoadWAV(path.c_str());
  if (!entry->second) Log::badAsset("unreadable sound {}", name);
  return entry->second;
}

void Audio::preloadEffect(const std::string& name) {
  loadEffect(name);
}

Audio::EffectId Audio::playEffect(const std::string& name, bool loop) {
  Mix_Chunk* chunk = loadEffect(name);
  const int channel = chunk ? Mix_PlayChannel(kAnyChannel, chunk, loop ? -1 : 0) : -1;
  if (channel < 0) return 0;
  return effectOnChannel_[channel] = ++lastEffect_;
}

void Audio::stopEffect(EffectId id) {
  for (const auto& [channel, playing] : effectOnChannel_) {
    if (open_ && playing == id) Mix_HaltChannel(channel);
  }
}

void Audio::stopAllEffects() {
  if (open_) Mix_HaltChannel(kAnyChannel);
}

void Audio::playMusic(const std::string& name, bool loop) {
  const std::string path = findSound(name);
  stopMusic();
  musicName_ = name;
  if (!open_ || path.empty()) return;
  music_ = Mix_LoadMUS(path.c_str());
  if (!music_) return Log::badAsset("unreadable music {}", name);
  Mix_FadeInMusic(music_, loop ? -1 : 1, kMusicFadeMs);
}

void Audio::stopMusic() {
  musicName_.clear();
  if (!music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
}

void Audio::setMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.f, 1.f);
  if (open_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void Audio::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.f, 1.f);
  if (open_) Mix_Volume(kAnyChannel, mixerVolume(effectsVolume_));
}

}  // namespace engine
