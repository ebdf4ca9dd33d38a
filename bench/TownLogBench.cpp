#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Classes/Config/GameIds.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/NewShop/UIShopLog.h"
#include "bench/BatchFrame.h"
#include "bench/Runs.h"
#include "engine/scene/Director.h"
#include "tools/drive/Driver.h"

namespace {

// The late town's chronicle opened over an empty scene: the screen made, the newest hundred lines
// of the town's log set in its label, some 3,000 rows tall, and its first frame painted whole by
// SDL's software renderer on this thread, the label's first band of 512 rows rasterised and
// uploaded. The CPU time of the whole process counts; a window's renderer spreads the painting
// over threads, so the difference of the two arguments is what to read here. With argument 1 a line
// joins the log before each opening, as play adds them, so that the text is one never laid out
// before (a first opening); with 0 the log stands still and the layout kept from the last opening
// serves (an opening again).
void OpenTheTownLog(benchmark::State& state) {
  static drive::Driver driver({.seed = 3, .time = 1800000000, .town = drive::Driver::Town::Late});
  const bool fresh = state.range(0) != 0;
  std::vector<std::string>& lines = DataManager::Instance().logs.at(LogIndex::kTown);
  engine::Director& director = engine::Director::instance();
  engine::Canvas& canvas = BenchCanvas();
  const auto open = [&](engine::Scene* scene) {
    scene->addChild(UIShopLog::createNode(LogIndex::kTown));
    // A dialog starts transparent, and would draw nothing on its very first frame.
    director.step(1.f / 60);
    PaintFrame(canvas, director.visibleRect());
  };
  const auto emptyScene = [&] {
    auto* scene = engine::make<engine::Scene>();
    director.replaceScene(scene);
    driver.frame();
    // Painted empty, so that the opening paints the whole screen and not what changed alone.
    PaintFrame(canvas, director.visibleRect());
    return scene;
  };
  // Once untimed, for the screen's pictures to be decoded and up.
  open(emptyScene());
  for (auto _ : state) {
    state.PauseTiming();
    if (fresh) lines.push_back(lines.back());
    engine::Scene* scene = emptyScene();
    state.ResumeTiming();
    open(scene);
  }
  if (fresh) lines.resize(lines.size() - state.iterations());
}
BENCHMARK(OpenTheTownLog)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(Runs(20))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
