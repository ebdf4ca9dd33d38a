#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/Data/Quote.h"
#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Pay/StoreTab.h"

struct tokenshopConfig;

// The premium store, on one StoreTab at a time. It also runs the orders that are paid in money:
// place, pay, confirm and grant (ServiceEvent::kOrderPlaced, kOrderPaid, kOrderConfirmed,
// kPackPaid).
class UIBigShop final : public Dialog<UIBigShop> {
  SCREEN(UIBigShop)
 public:
  using Screen::createNode;
  using Screen::createScene;
  static UIBigShop* createNode(int tab, const std::string& layout = UsualLayout());
  static engine::Scene* createScene(int tab, const std::string& layout = UsualLayout());
  // Opens the store on a StoreTab, or turns the open store to it.
  static void OpenAt(int tab);
  // Opens the store on a StoreTab; an open store stays on its page.
  static void OpenUnlessOpen(int tab);

  // Turns the store to a StoreTab.
  void LoadItems(int tab);
  // The pictures of the packs on a StoreTab's counter, as LoadItems shows them.
  static std::vector<std::string> TabPictures(int tab);
  // For the pointer coming over, or a finger going down on, a button that opens the store on a
  // StoreTab: its layout's pictures and the tab's packs are read and put up ahead.
  static void ReadAhead(int tab);
  // The StoreTab on show; 0 before one is loaded.
  int Tab() const { return tab_; }
  // Shows what the pack holds, and buys it on Yes.
  void OfferPack(int packId);
  // Buys the pack as it is paid for: in money through the channel or the server, in diamonds at
  // once, in fish coins once the server has taken them.
  void BuyPack(int packId, const Quote& agreed);
  // The rule's price of a pack paid in diamonds or fish coins; nothing for one paid in money.
  static Quote QuoteOf(const tokenshopConfig& pack);
  void UpdateRewardBtnState();

  // Asks how the pack is to be paid.
  void SlePay(int packId, bool unused);
  // Makes the pack the current order, not yet placed.
  static void StartOrder(int packId);
  // Places the current order.
  void PrePay(int payType);
  void PaySuccess();
  void PayFail();

  void OnBack(Sender, Event) { Close(); }
  void OnReward(Sender, Event);
  // The handler "OnBtn0" to "OnBtn5" of the menu's button of that number, which the menu calls
  // after its own of the same name.
  void OnBtn(int button);

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;

  void AddEventListener();
  void BuyWithMoney(int packId);
  void OnOrderPlaced(const EventData& event);
  void OnPaid(const EventData& event);
  void OnOrderConfirmed(const EventData& event);

  int tab_ = 0;
  ScrollView* mContainer = nullptr;
  Button* mReward = nullptr;
  class UIBigShopMenu* mMenu = nullptr;
};
