/*
 * Ties the option buttons of a sort drop-down to one callback, and gives the picture and caption
 * of each key from a table that the key indexes.
 */
#include "Classes/UI/NewFilter/SortMenu.h"

#include "Classes/Data/Trade.h"

namespace {

struct SortOption {
  const char* picture;
  const char* caption;
};

// The position is the key, so moving a row changes what its button stands for: "OnSort7" goes with
// "lb_pz.png".
constexpr std::array<SortOption, SortKey::kCount> kSortOptions{{
    {"lb_dj.png", "level"},
    {"lb_wlg.png", "stat.attack"},
    {"lb_mfg.png", "stat.magic"},
    {"lb_wlf.png", "stat.defence"},
    {"lb_mff.png", "stat.resist"},
    {"lb_sm.png", "stat.hp"},
    {"lb_hf.png", "stat.recovery"},
    {"lb_pz.png", "goods.quality"},
}};

}  // namespace

void SortMenu::BindOptions(Binder& b, const std::function<void(int key)>& choose) {
  for (int key = 0; key < SortKey::kCount; ++key) {
    b.Button("OnSort" + std::to_string(key), [choose, key](Sender, Event) { choose(key); });
  }
}

void SortMenu::BindLoggedOptions(Binder& b, const std::function<void(int key)>& choose) {
  for (int key = 0; key < SortKey::kCount; ++key) {
    b.LoggedButton("OnSort" + std::to_string(key), [choose, key](Sender, Event) { choose(key); });
  }
}

// A key outside the table makes at() throw.
const char* SortMenu::Picture(int key) {
  return kSortOptions.at(key).picture;
}

const char* SortMenu::Caption(int key) {
  return kSortOptions.at(key).caption;
}
