#include <benchmark/benchmark.h>

#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"

using namespace engine;

namespace {

// A button's handler run as a tap runs it, with the debug log off: with the lines that handlers
// write (its name, a number, a question's yes that writes the name again) and without them. The
// two should not differ beyond noise.
void RunAHandler(benchmark::State& state) {
  const bool writes = state.range(0) != 0;
  Log::setVerbose(false);
  int runs = 0;
  const std::function<void()> work = [&runs] { benchmark::DoNotOptimize(++runs); };
  const std::function<void()> yes = writes ? Logged("OnReset", work) : work;
  const Ref<Button> button = make<Button>("", [&](Sender, Event) {
    if (writes) {
      LogHandler("OnBuilding");
      Log::debug("index = {}", runs);
    }
    yes();
  });
  for (auto _ : state) button->send(Event::UpInside);
  state.SetLabel(writes ? "writing its lines" : "writing nothing");
}
BENCHMARK(RunAHandler)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
