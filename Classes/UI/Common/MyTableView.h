#pragma once

#include "engine/widgets/TableView.h"

// A carousel of cards, five in view, that comes to rest on whole cells and enlarges the middle one.
class MyTableView final : public engine::TableView {
 public:
  // Told the index of the cell that has come to the middle.
  using FocusHandler = std::function<void(int index)>;

  // The tag of the card within a cell. It is the card that is scaled, so anchor it at its middle.
  static constexpr int kCardTag = 456;
  static constexpr int kCellsInView = 5;
  static constexpr float kOuterCardScale = 0.8f;

  // The middle cell of the latest focus. It outlasts the carousel.
  static inline long s_nCurIndex = 0;

  static MyTableView* create(Source source = {}, engine::Size viewSize = {},
                             FocusHandler onFocus = nullptr);
  static MyTableView* Self() { return s_self; }

  // Fills the cells again and focuses the nearest five.
  void reloadData();
  // Brings that cell to the left edge, and so the next but one to the middle. A negative index is
  // ignored, and so is any in an empty carousel.
  void HeroChanged(long index, bool animated);

 private:
  void onEnter() override { s_self = this; }
  void onExit() override;
  void released(const engine::Touch&) override { Snap(); }
  void wheeled(engine::Vec2 notches) override;

  // Focuses the nearest resting place, or one that many cells further on.
  void Snap(int cellsOn = 0);

  static inline MyTableView* s_self = nullptr;
  FocusHandler onFocus_;
};

// Scales the card of a cell, if there is such a cell and it has one.
void SetCellScale(engine::Node* cell, float scale);
