#pragma once

#include <functional>

#include "Classes/UI/Task/OrderRow.h"

// A material that can be ordered, with the quantity to order.
class UITaskItem1 final : public Screen<UITaskItem1>, public OrderRow {
  SCREEN(UITaskItem1)
 public:
  // What the row tells the order board that lists it.
  struct Board {
    // The row is the material that the board would order.
    std::function<void(UITaskItem1*)> chosen;
    // Its quantity is set anew: the board prices the order again.
    std::function<void()> quantitySet;
  };

  // Given by the board as it makes the row.
  void SetBoard(Board board) { board_ = std::move(board); }
  void Show(const materialConfig& material);

  int Quantity() const { return quantity_; }
  // Set or change the quantity, within what the association still accepts.
  void UpdateItemNum(int quantity);
  void AddToQuantity(int step) { UpdateItemNum(quantity_ + step); }

  void OnSelect(Sender, Event) { Select(); }
  // Makes this the material the board would order.
  void Select();
  void OnReduce(Sender, Event event);
  // Adds as many units as the town's gold pays for.
  void OnIncrease(Sender, Event event);
  void OnInput(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Loaded() override;

  // Steps the quantity for as long as the button is held.
  void SpeedDelClick(Event event, int step);
  void editBoxEditingDidBegin();
  void editBoxEditingDidEnd();
  int Affordable() const;

  Label* mNumTotal = nullptr;
  EditBox* mInput = nullptr;
  int quantity_ = 0;
  // How long the stepper has been held, and how often it has stepped again since it went down.
  double heldSeconds_ = 0;
  int repeats_ = 0;
  Board board_;
};
