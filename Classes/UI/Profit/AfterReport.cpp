#include "Classes/UI/Profit/AfterReport.h"

#include <utility>
#include <vector>

#include "Classes/UI/Common/DoubleTap.h"
#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Profit/UIProfit0.h"
#include "Classes/UI/Profit/UIProfit1.h"
#include "Classes/UI/Profit/UIProfit2.h"
#include "Classes/UI/Profit/UIProfit3.h"
#include "Classes/UI/Profit/UIProfit4.h"

namespace {

// Keeps the news on the town's scene, so that it goes with the town if the player leaves it.
class WaitingNews final : public engine::Node {
 public:
  static constexpr int kTag = 20'261'230;

  WaitingNews() { setUpdates(true); }

  void Add(std::function<void()> show) { shows_.push_back(std::move(show)); }

  void update(float dt) override {
    if (ReportOnShow()) {
      sinceReport_ = 0;
      return;
    }
    // The rest of a quick double tap that closed the report's last page is not the first touch
    // on the news.
    sinceReport_ += dt;
    if (sinceReport_ < kDoubleTapInterval) return;
    const std::vector<std::function<void()>> shows = std::exchange(shows_, {});
    removeFromParent();
    for (const auto& show : shows) show();
  }

 private:
  std::vector<std::function<void()>> shows_;
  float sinceReport_ = 0;
};

}  // namespace

bool ReportOnShow() {
  return UIProfit0::Self() || UIProfit1::Self() || UIProfit2::Self() || UIProfit3::Self() ||
         UIProfit4::Self();
}

void ShowAfterReport(std::function<void()> show) {
  engine::Scene* scene = RunningScene();
  if (!scene || !ReportOnShow()) return show();
  auto* waiting = scene->childByTag<WaitingNews>(WaitingNews::kTag);
  if (!waiting) waiting = scene->addChild(make<WaitingNews>(), 0, WaitingNews::kTag);
  waiting->Add(std::move(show));
}
