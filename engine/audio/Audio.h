#pragma once

#include <map>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// Music and sound effects, by file name. Until open() succeeds everything is silent.
class Audio {
 public:
  // Names one playing effect; 0 names none.
  using EffectId = int;

  static Audio& instance();

  // A machine without an audio device simply stays silent.
  void open();
  void close();

  void preloadEffect(const std::string& name);
  EffectId playEffect(const std::string& name, bool loop = false);
  void stopEffect(EffectId id);
  void stopAllEffects();

  // Replaces the music that is playing.
  void playMusic(const std::string& name, bool loop = true);
  void stopMusic();
  const std::string& currentMusic() const { return musicName_; }

  // From 0 to 1.
  void setMusicVolume(float volume);
  void setEffectsVolume(float volume);
  float musicVolume() const { return musicVolume_; }
  float effectsVolume() const { return effectsVolume_; }

 private:
  Mix_Chunk* loadEffect(const std::string& name);

  bool open_ = false;
  std::map<std::string, Mix_Chunk*> effects_;
  std::map<int, EffectId> effectOnChannel_;
  EffectId lastEffect_ = 0;
  _Mix_Music* music_ = nullptr;
  std::string musicName_;
  float musicVolume_ = 1.f;
  float effectsVolume_ = 1.f;
};

}  // namespace engine
