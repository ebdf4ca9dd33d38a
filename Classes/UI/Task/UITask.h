#pragma once

#include "Classes/Data/Quote.h"
#include "Classes/UI/Common/Screen.h"

class UITaskItem1;
class UITaskItem2;

// The association's order board: the materials that can be ordered on the left, the open orders
// on the right.
class UITask final : public Dialog<UITask> {
  SCREEN(UITask)
 public:
  enum Family { kCloth = 1, kOre, kGem, kMagicStone, kLeather, kSpecial = 9 };

  // The tabs. Their buttons are siblings, tagged with their place, from 0.
  void OnBtn0(Sender tab, Event) { ShowTab(tab, kOre); }
  void OnBtn1(Sender tab, Event) { ShowTab(tab, kGem); }
  void OnBtn2(Sender tab, Event) { ShowTab(tab, kCloth); }
  void OnBtn3(Sender tab, Event) { ShowTab(tab, kMagicStone); }
  void OnBtn4(Sender tab, Event) { ShowTab(tab, kLeather); }
  void OnBtn5(Sender tab, Event) { ShowTab(tab, kSpecial); }

  void OnPublish(Sender, Event) { Publish(); }
  void OnDel(Sender, Event) { Revoke(); }

  // Highlights the tab at that place and shows its family, as a tap on it does.
  void OpenTab(int place);
  // Shows a family's materials and the open orders, dropping the choice; the tabs stay as they are.
  void ShowFamily(int family);
  // Publishes an order of the material chosen on the left, or says why not.
  void Publish();
  // Revokes the order chosen on the right.
  void Revoke();
  void OnBack(Sender, Event) { Close(); }

  // The last row of the materials on the open board; null when the board is closed or lists none.
  static UITaskItem1* LastMaterialOnScreen();

  // Selects a row of either list; the other argument is null.
  void Select(UITaskItem1* material, UITaskItem2* order);
  // Shows the price of the selected material's quantity.
  void UpdateCost();

  Button* mBtnFirst = nullptr;
  Button* mPublishBtn = nullptr;
  Button* mDelBtn = nullptr;
  ScrollView* mContainer1 = nullptr;
  ScrollView* mContainer2 = nullptr;

 private:
  // The rules' price of the order on show.
  Quote price_;
  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;

  void ShowTab(Sender tab, int family);
  // Fill the left list and the right one. The right one also drops the selection.
  void ShowItems1(int family);
  void ShowItems2();
  void RefreshLists();
  void OfferActions(bool publish, bool cancel);

  Label* mNeedCoin = nullptr;
  Sprite* mDir = nullptr;
  Button* highlighted_ = nullptr;
  int family_ = 0;
  UITaskItem1* material_ = nullptr;
  UITaskItem2* order_ = nullptr;
};
