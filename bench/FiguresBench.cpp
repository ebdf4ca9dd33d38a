/*
 * Times a crowd's frame: the skeletons are loaded and placed once, untimed, then each iteration
 * advances them all, renders their parent between the canvas's begin and end, and paints.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/BatchFrame.h"
#include "engine/base/Files.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"

namespace {

using namespace engine;

// A full town's figures on the map, 220 of them walking: animated, batched and rasterised on one
// thread by SDL's software renderer.
void AnimateAndBatch220Figures(benchmark::State& state) {
  // Assets are looked up beside the executable, so the working directory doesn't matter; the link
  // read here is Linux's.
  const auto program = std::filesystem::read_symlink("/proc/self/exe");
  Files::instance().setRoots({program.parent_path() / "assets"});
  const Ref<Node> town = make<Node>();
  constexpr int kClasses[] = {21, 22, 31, 32, 41, 42, 51, 52};
  for (int i = 0; i < 220; ++i) {
    // Sixteen names in turn: i = 13 gives class 42 and suffix 1, so "hero421".
    const std::string name = fmt::format("hero{}{}", kClasses[i % 8], i / 8 % 2);
    auto* figure = town->addChild(make<Skeleton>(fmt::format("hero_s/{}.json", name),
                                                 fmt::format("hero_s/009/{}.atlas", name), 0.08f));
    if (!figure->setAnimation(0, "walk", true)) return state.SkipWithError("build the art first");
    // Twenty to a row, 60 apart: the last, i = 219, stands at (1180, 620).
    figure->setPosition({40 + i % 20 * 60, 20 + i / 20 * 60});
  }
  const Rect stage{{}, kStageSize};
  engine::Canvas& canvas = BenchCanvas();
  for (auto _ : state) {
    for (Node* figure : town->children()) figure->update(1.f / 60);
    canvas.begin(stage, stage);
    town->render(canvas, {});
    canvas.end();
    canvas.paint();
  }
  state.counters["batches"] = canvas.drawCalls();
}
BENCHMARK(AnimateAndBatch220Figures)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
