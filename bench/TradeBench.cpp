#include <benchmark/benchmark.h>

#include "Classes/UI/Common/Screen.h"
#include "bench/BatchFrame.h"
#include "engine/widgets/TableView.h"
#include "tools/drive/Driver.h"

namespace {

// A frame of a fast fling through the largest town's goods, with the town running on behind: the
// list's new cells made and the frame painted where it changed, as a window's canvas paints it, on
// one thread by SDL's software renderer.
void FlingThroughGoods(benchmark::State& state, const char* layout) {
  drive::Driver driver({.town = drive::Driver::Town::Late});
  driver.run("wait 1");
  Node* screen = RunningScene()->addChild(engine::loadLayout(layout));
  driver.run("wait 0.1");
  TableView* table = nullptr;
  screen->walk([&table](Node& node) {
    if (!table) table = dynamic_cast<TableView*>(&node);
    return !table;
  });

  engine::Director& director = engine::Director::instance();
  engine::Canvas& canvas = BenchCanvas();
  // Along the list only: a step across it scrolled the list out of sight within a second, and the
  // frames after measured a screen with nothing changing.
  Vec2 step = table->direction() == ScrollView::Direction::Horizontal ? Vec2{-80, 0} : Vec2{0, 80};
  for (auto _ : state) {
    const Vec2 next = table->clampOffset(table->offset() + step);
    if (next == table->offset()) step = step * -1.f;
    table->setOffset(next);
    driver.frame();
    PaintFrame(canvas, director.visibleRect());
  }
  state.counters["cells"] = table->count();
}
BENCHMARK_CAPTURE(FlingThroughGoods, Warehouse, "UIHouseBag.ccbi")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FlingThroughGoods, Shelves, "UIShopSJ.ccbi")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FlingThroughGoods, Market, "UIShopSell.ccbi")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
