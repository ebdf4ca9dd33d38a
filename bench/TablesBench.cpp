#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "Classes/Config/TableTexts.h"
#include "Classes/Config/Tables.h"

namespace {

// What a launch pays for its data. The budget is 15 ms.
void BuildTablesAndFillLanguage(benchmark::State& state) {
  // The game builds its tables once, and what reads them keeps their rows (the tuning values
  // remember theirs): the launch's own tables are set aside while these are built, and put back.
  std::vector<std::function<void()>> putBack;
  ForEachTable([&putBack](const char*, auto& table) {
    using Table = std::remove_reference_t<decltype(table)>;
    auto kept = std::make_shared<Table>(std::move(table));
    putBack.push_back([&table, kept] { table = std::move(*kept); });
  });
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
  for (const auto& put : putBack) put();
}
BENCHMARK(BuildTablesAndFillLanguage)->Unit(benchmark::kMillisecond);

}  // namespace
