#pragma once

#include "Classes/UI/Common/Screen.h"
#include "engine/widgets/TableView.h"

// A list that an interior shows beside its buttons. A touch outside closes it and goes on to what
// lies below, so one tap switches from one list to another; but one that begins in its opening
// moment does neither.
class SidePanel : public ScreenBase {
 public:
  void OnBack(Sender, Event) { Close(); }

 protected:
  void Bind(Binder& b) override;
  void Entered() override;

  // Fills the list with rows of a class, of which only those in view are ever made.
  template <class Row>
  void SetRows(std::function<int()> count, std::function<void(Row&, int)> fill) {
    const auto fillCell = [fill](Node& cell, int index) {
      Row* row = cell.childByTag<Row>(kRowTag);
      fill(row ? *row : *cell.addChild(Row::createNode(), 0, kRowTag), index);
    };
    mContainer->setSource({{mContainer->size().width, Row::kHeight}, std::move(count), fillCell});
  }

  TableView* mContainer = nullptr;

 private:
  static constexpr int kRowTag = 1;
};
