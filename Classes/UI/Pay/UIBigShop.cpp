/*
 * Turns the store's pages and offers its packs. The ways to a page meet in LoadItems, which marks
 * the menu and fills the container with a cell for each pack from PacksOn. A cell reports its pack
 * id to OfferPack, which asks the player and calls BuyPack on Yes. TabPictures uses the same pack
 * list, so the pictures read ahead are those the cells need.
 */
#include "Classes/UI/Pay/UIBigShop.h"

#include <functional>

#include "Classes/Config/ShopTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/UI/Pay/UIBigShopDlg.h"
#include "Classes/UI/Pay/UIBigShopItem.h"
#include "Classes/UI/Pay/UIBigShopMenu.h"
#include "Classes/UI/Pay/UIPayReward.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/render/Texture.h"
#include "engine/widgets/ScrollView.h"

namespace {

// The packs on a StoreTab's counter, in the table's order.
std::vector<std::reference_wrapper<const tokenshopConfig>> PacksOn(int tab) {
  const std::string tabText = std::to_string(tab);
  std::vector<std::reference_wrapper<const tokenshopConfig>> packs;
  for (const auto& [id, pack] : tokenshopConfigMgr::Instance()) {
    // The tab's number is searched for as text, so one pack can lie on several counters: "13" puts
    // it on tabs 1 and 3. This tells tabs apart only while their numbers have one digit, as 1 to 6
    // do; a tab 12 would also match 1.
    if (pack.tabs.find(tabText) != std::string::npos) packs.emplace_back(pack);
  }
  return packs;
}

}  // namespace

UIBigShop* UIBigShop::createNode(int tab, const std::string& layout) {
  UIBigShop* shop = createNode(layout);
  shop->LoadItems(tab);
  return shop;
}

engine::Scene* UIBigShop::createScene(int tab, const std::string& layout) {
  auto* scene = make<engine::Scene>();
  scene->addChild(createNode(tab, layout));
  return scene;
}

void UIBigShop::OpenAt(int tab) {
  if (UIBigShop* shop = Self()) {
    shop->LoadItems(tab);
  } else {
    RunningScene()->addChild(createNode(tab));
  }
}

void UIBigShop::OpenUnlessOpen(int tab) {
  if (!Self()) RunningScene()->addChild(createNode(tab));
}

void UIBigShop::Bind(Binder& b) {
  b.Member("mContainer", mContainer);
  b.Member("mReward", mReward);
  b.Member("mMenu", mMenu);
  b.LoggedButton("OnBack", &UIBigShop::OnBack);
  b.Button("OnReward", &UIBigShop::OnReward);
}

void UIBigShop::Entered() {
  // Still 0 only if no tab was loaded before the store entered. createNode with a tab loads it
  // first, so that page isn't replaced by the featured one.
  if (tab_ == 0) LoadItems(StoreTab::kFeatured);
  AddEventListener();
  // The reply brings the fish coins and the paid orders up to date.
  HttpHelper::Instance().registerUser("");
  UpdateRewardBtnState();
}

void UIBigShop::Leaving() {
  DataManager::Instance().Save(true);
}

void UIBigShop::LoadItems(int tab) {
  tab_ = tab;
  mMenu->DoSelected(tab);

  std::vector<Node*> cells;
  for (const tokenshopConfig& pack : PacksOn(tab)) {
    UIBigShopItem* cell = UIBigShopItem::createNode();
    cell->Show(pack, [this](int packId) { OfferPack(packId); });
    cells.push_back(cell);
  }
  mContainer->setItems(cells);
}

std::vector<std::string> UIBigShop::TabPictures(int tab) {
  std::vector<std::string> pictures;
  for (const tokenshopConfig& pack : PacksOn(tab))
    pictures.push_back(UIBigShopItem::PictureOf(pack));
  return pictures;
}

void UIBigShop::ReadAhead(int tab) {
  engine::readyLayoutAhead(UsualLayout());
  engine::TextureCache::instance().uploadAhead(TabPictures(tab));
}

void UIBigShop::OfferPack(int packId) {
  // While a question is open, a tap on another pack does nothing, so questions don't pile up.
  if (UIBigShopDlg::Self()) return;
  // The price is taken now and travels with the Yes, so BuyPack receives the quote from when the
  // question was asked.
  const Quote price = QuoteOf(tokenshopConfigMgr::Instance().Get(packId));
  UIBigShopDlg::Ask(packId, YesAction(this, [this, packId, price] { BuyPack(packId, price); }));
}

void UIBigShop::UpdateRewardBtnState() {
  mReward->setVisible(HttpHelper::Instance().ExecuteQueryMap(false) != HttpHelper::kNoPack);
}

void UIBigShop::OnBtn(int button) {
  // Numbers outside 0 to 5 are ignored. Buttons and tabs are ordered differently, hence the table:
  // button 0 leads to kFeatured, which is 4, and button 2 to kDiamonds, which is 1.
  if (button < 0 || button >= std::ssize(StoreTab::kOfButton)) return;
  engine::Log::debug("OnBtn{}", button);
  LoadItems(StoreTab::kOfButton[button]);
}

void UIBigShop::OnReward(Sender, Event) {
  UIPayReward::Open(this);
}
