#pragma once

#include "Classes/UI/Manufacture/CraftParts.h"

// Picks the spare equipment that goes into a job to raise its quality. Nothing leaves the
// warehouse until the job starts.
class UIManufactureSelect final : public Dialog<UIManufactureSelect> {
  SCREEN(UIManufactureSelect)
 public:
  using Handler = std::function<void(ExtraPieces)>;

  // Opens the picker on `parent` for a job of the formula. The handler gets the choice on OK,
  // while the picker is still open.
  static UIManufactureSelect* Ask(Node* parent, int formulaId, Handler onOk);

  // Chooses or releases the piece at that place in the grid.
  void Toggle(int place);

  void OnOK(Sender, Event);
  void OnReturn(Sender, Event) { Close(); }

 private:
  // Far above any real warehouse: a place each for as many pieces as this, and no more.
  static constexpr int kMostPlaces = 100000;

  void Bind(Binder& b) override;
  void Entered() override { LoadItems(); }

  void LoadItems();
  void FillRow(Node& row, int index);
  ExtraPieces Choice() const;

  TableView* mContainer = nullptr;
  ForecastLabels forecast_;
  // An item id for every piece in the warehouse, and the places chosen among them, in order.
  std::vector<int> pieces_;
  std::vector<int> chosen_;
  int formulaId_ = 0;
  Handler onOk_;
};
