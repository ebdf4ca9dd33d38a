#include <benchmark/benchmark.h>

#include <type_traits>

#include "Classes/Config/TableTexts.h"
#include "Classes/Config/Tables.h"

namespace {

// What a launch pays for its data. The budget is 15 ms.
void BuildTablesAndFillLanguage(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ForEachTable([](const char*, auto& table) { table.clear(); });
    state.ResumeTiming();

    // The drop boxes are built partly from the formulas, so those come first.
    formulaConfigMgr::Instance() = formulaConfigMgr();
    ForEachTable([](const char*, auto& table) {
      if (table.empty()) table = std::remove_reference_t<decltype(table)>();
    });
    FillTableTexts(Language::English);
  }
}
BENCHMARK(BuildTablesAndFillLanguage)->Unit(benchmark::kMillisecond);

}  // namespace
