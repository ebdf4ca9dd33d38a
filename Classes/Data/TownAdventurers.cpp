/*
 * Keeps one pointer to the installed adventurers and answers from an empty fallback while it is
 * null, so callers need no check of their own.
 */
#include "Classes/Data/TownAdventurers.h"

namespace {

class NoAdventurers final : public TownAdventurers {
 public:
  std::set<std::string> GeneratedNames() const override { return {}; }
  bool IsSpHeroExist(int /*spId*/) const override { return false; }
};

const TownAdventurers* installed = nullptr;

}  // namespace

const TownAdventurers& TownAdventurers::Instance() {
  static const NoAdventurers none;
  return installed ? *installed : none;
}

void TownAdventurers::Install(const TownAdventurers& adventurers) {
  // A second call replaces the first.
  installed = &adventurers;
}
