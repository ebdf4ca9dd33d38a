#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "Classes/Config/GameIds.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/UI/NewShop/UIShopLog.h"
#include "engine/layout/LayoutRoot.h"
#include "tools/drive/Driver.h"

namespace {

// The late town's chronicle as its screen shows it: the newest hundred lines in one label, some
// 3,000 rows tall, of which the opening frame draws the first band.
struct TownLog {
  TownLog() : driver({.seed = 3, .time = 1800000000, .town = drive::Driver::Town::Late}) {
    const auto& lines = DataManager::Instance().logs.at(LogIndex::kTown);
    std::for_each_n(lines.rbegin(), std::min<std::size_t>(lines.size(), 100),
                    [&](const std::string& line) { text += Helper::LoadLogStr(line) + "\n"; });
    auto* content = dynamic_cast<UIShopLogText*>(engine::loadLayout("UIShopLogText.ccbi"));
    const engine::Ref<engine::Node> keep(content);
    style = content->mLog->style();
    width = content->mLog->size().width;
  }
  drive::Driver driver;
  std::string text;
  engine::TextStyle style;
  float width = 0;
};

// The first opening of the chronicle, as far as its text goes: the text measured when it is set,
// then its first band of 512 rows drawn when it is painted (argument 1), or the measuring alone
// (argument 0). Each time a text never seen, so that nothing is served from what was kept.
void OpenTheTownLog(benchmark::State& state) {
  static TownLog log;
  const bool draw = state.range(0) != 0;
  static int opening = 0;
  for (auto _ : state) {
    const std::string text = std::to_string(++opening) + " " + log.text;
    const engine::Size block = engine::text::measure(text, log.style, log.width, true);
    if (draw) {
      benchmark::DoNotOptimize(
          engine::text::rasterise(text, log.style, log.width, block, 1.f, 0, 512));
    }
    state.counters["rows"] = engine::text::pixelSize(log.style, block, 1.f).height;
  }
}
BENCHMARK(OpenTheTownLog)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
