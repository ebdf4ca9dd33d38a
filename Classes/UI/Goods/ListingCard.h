#pragma once

#include <string>

#include "Classes/Data/Records.h"
#include "Classes/UI/Common/Screen.h"

// What a row of the shelves and a row of the market have in common: the goods in their quality's
// light, with name and price.
class ListingCard {
 public:
  // Null for a row past the end of its list.
  ShelfItem record;

  // The picture that a row shows of the goods.
  static std::string PictureOf(int itemId);

 protected:
  void BindCard(Binder& b);
  void ShowPictureAndName();

  Sprite* mGlow = nullptr;
  Sprite* mEquipmentShade0 = nullptr;
  Sprite* mEquipmentShade1 = nullptr;
  Sprite* mEquipment = nullptr;
  Label* mName = nullptr;
  Label* mPrice = nullptr;
  // Stamped across goods that an adventurer has bought since the list was built.
  Node* mSold = nullptr;
};
