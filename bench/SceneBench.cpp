#include <benchmark/benchmark.h>

#include "bench/BatchFrame.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "tools/drive/Driver.h"

using namespace engine;

namespace {

// A frame of five thousand small pictures moved by their actions: updated, batched and rasterised
// on one thread by SDL's software renderer.
void FiveThousandMovingSprites(benchmark::State& state) {
  drive::Driver driver({.noServer = true});
  auto& director = Director::instance();
  auto* scene = make<Scene>();
  for (int i = 0; i < 5000; ++i) {
    auto* sprite = scene->addChild(make<Sprite>("kit_star.png"));
    sprite->setPosition(Random::display().real(0, 1200), Random::display().real(0, 700));
    sprite->run(
        act::repeatForever(act::sequence({act::moveBy(1, {40, 0}), act::moveBy(1, {-40, 0})})));
  }
  director.replaceScene(scene);
  engine::Canvas& canvas = BenchCanvas();
  for (auto _ : state) {
    director.step(1.f / 60);
    PaintFrame(canvas, director.visibleRect());
  }
}
BENCHMARK(FiveThousandMovingSprites)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// A label whose text changes every frame, as a counter of gold does: the text laid out and its
// pixels made anew, uploaded and rasterised.
void ChangeAndRasteriseALabel(benchmark::State& state) {
  const Ref<Label> label = make<Label>("", TextStyle{.color = kWhite, .outline = 2});
  engine::Canvas& canvas = BenchCanvas();
  int gold = 0;
  for (auto _ : state) {
    label->setText("金币 Gold " + std::to_string(++gold));
    canvas.begin({{}, kStageSize}, {{}, kStageSize});
    label->render(canvas, {});
    canvas.end();
    canvas.paint();
  }
}
BENCHMARK(ChangeAndRasteriseALabel)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace
