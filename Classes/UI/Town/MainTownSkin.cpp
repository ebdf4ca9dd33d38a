/*
 * Dresses the town's pictures in the skin in use by refilling textures the cache already holds.
 * InTownSkin turns a plain name into the path to read, UpdateTexture changes the cached content,
 * and MainTown's methods run both over the list of pictures. The plain name stays the cache key
 * whichever skin is on.
 */
#include "Classes/Data/Skins.h"
#include "Classes/UI/Town/MainTown.h"
#include "Classes/UI/Town/TownEvents.h"
#include "Classes/Util/LanguageManager.h"
#include "engine/base/Events.h"
#include "engine/base/Files.h"
#include "engine/render/Texture.h"

namespace {

constexpr const char* kSkinnedPictures[] = {
    "bgitem",  "build00", "build01", "build02", "build03", "build04", "build05", "build06",
    "build07", "build08", "build09", "build11", "build13", "build15", "fas1",    "fas2",
    "fas3",    "fas4",    "S0",      "S1",      "S2",      "S3",      "S4",      "S5",
    "S6",      "S7",      "S8",      "S9",      "S10",     "S11",     "S12",     "S13",
    "S14",     "C1",      "D1",      "Men0",    "Men1",    "Men2",
};

}  // namespace

std::string InTownSkin(const std::string& file) {
  return Skins::IsInUse(Skins::kWinter) ? "snow/" + file : file;
}

void UpdateTexture(const std::string& cachedName, const std::string& file) {
  const engine::TextureRef texture = engine::TextureCache::instance().find(cachedName);
  const std::string path = engine::Files::instance().resolve(file);
  // A picture not in the cache is passed over, and one already filled from the resolved path is
  // not filled again.
  if (texture && texture->path() != path) texture->refill(path);
}

void MainTown::ApplySkin() {
  for (const char* picture : kSkinnedPictures) {
    const std::string name = std::string(picture) + ".png";
    UpdateTexture(name, InTownSkin(name));
  }
}

void MainTown::ShowSkin() {
  ApplySkin();
  LanguageManager& languages = LanguageManager::Instance();
  languages.LoadPath(languages.GetLanguage());
}

void MainTown::ChangeSkin() {
  ShowSkin();
  engine::Events::instance().post(TownEvent::kMusicChanged);
}

void MainTown::OnSkin(Sender, Event event) {
  // The release goes through ChangeSkin, which also asks for the music anew.
  if (event == Event::UpInside) return ChangeSkin();
  ShowSkin();
}
