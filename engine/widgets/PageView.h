#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

// Pages side by side, each as large as the view, which comes to rest on one of them.
class PageView : public ScrollView {
 public:
  PageView();

  // The page measures from its own bottom left corner.
  void addPage(Node* page);
  void removeAllPages();
  int pageCount() const { return pageCount_; }
  int currentPage() const { return currentPage_; }
  void turnTo(int page, bool animated = true);

  // Called when another page becomes the current one.
  void setTurnHandler(std::function<void(int page)> handler) { turnHandler_ = std::move(handler); }
  // A row of these pictures along the bottom shows which page is the current one.
  void setIndicator(const std::string& picture);

 protected:
  void released(const Touch& touch) override;
  void wheeled(Vec2 notches) override;
  void drawBranch(Canvas& canvas, const Pen& pen) override;

 private:
  int pageCount_ = 0;
  int currentPage_ = 0;
  std::function<void(int)> turnHandler_;
  TextureRef dot_;
};

}  // namespace engine
