/*
 * Keeps a pointer to the installed battles and hands them out, falling back on an object that
 * reports no fights and ignores orders, so callers get a usable reference either way.
 */
#include "Classes/FSM/Fights.h"

#include "engine/base/Log.h"

namespace {

// Where no battles were installed, nobody fights.
class NoFights final : public Fights {
 public:
  bool IsFighting(int /*leaderId*/) const override { return false; }
  void Start(int leaderId, int /*layerCode*/) override {
    engine::Log::error("!!!ERROR Fights::Start: no battles for leader {}", leaderId);
  }
  std::optional<int> LayerCodeOf(const Team& /*heroes*/) const override { return std::nullopt; }
  void GiveUp(int /*leaderId*/, Team& /*heroes*/) override {}
  void Follow(int /*leaderId*/) override {}
  void Show(Team& /*heroes*/, bool /*homeward*/) override {}
};

Fights* installed = nullptr;

}  // namespace

Fights& Fights::Instance() {
  static NoFights none;
  if (!installed) {
    engine::Log::error("!!!ERROR Fights::Instance: the battles are not installed");
    return none;
  }
  return *installed;
}

void Fights::Install(Fights& fights) {
  // Only the address is kept, so the object must outlive its use; a later install replaces it.
  installed = &fights;
}
