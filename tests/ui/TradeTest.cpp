/*
 * Plays the goods trade as a player would: short scripts tap, drag and wait on the warehouse,
 * shelf, market and log screens, and the checks then read both the texts on screen and the game
 * data behind them. Tests share one fixture, which starts a quiet town with an empty bag, empty
 * shelves and 5000 gold. A test mostly fills the bag or shelves first, then opens the screen and
 * plays its script. Several change the data behind an open dialog, so that the confirmation has to
 * look at the records again instead of trusting what it showed.
 */
#include <fmt/format.h>

#include <cstddef>
#include <limits>
#include <map>
#include <regex>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/LanguageCodes.h"
#include "Classes/Config/TableTexts.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/Shelves.h"
#include "Classes/Data/Trade.h"
#include "Classes/UI/Common/UITouchEffectLayer.h"
#include "Classes/UI/Goods/UISetPrice.h"
#include "Classes/UI/NewFilter/FilterBars.h"
#include "Classes/UI/NewFilter/OptionFilters.h"
#include "Classes/UI/NewFilter/UIAttrSort.h"
#include "Classes/UI/NewFilter/UIQualityFilter.h"
#include "Classes/UI/NewFilter/UISort.h"
#include "Classes/UI/NewHouseBag/HouseBagTableViewLayer.h"
#include "Classes/UI/NewHouseBag/UIHouseBag.h"
#include "Classes/UI/NewShop/UIShopLog.h"
#include "Classes/UI/ShopSJ/UIShopSJ.h"
#include "Classes/UI/ShopSell/UIShopSell.h"
#include "engine/base/Clock.h"
#include "engine/render/KeptPicture.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/MemoryLimit.h"
#include "tests/ui/ListDrag.h"
#include "tests/ui/UiTest.h"
#include "tests/ui/WindowPixels.h"
#include "tools/drive/SceneQueries.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::SizeIs;

namespace {

// The last digit of a goods id is its quality and the rest is the item, so these three are one
// item, 99910, in qualities 1, 2 and 3. Dividing by 10 gives the name of the item's picture.
constexpr int kKnife = 999101;
constexpr int kGoodKnife = 999102;
constexpr int kFineKnife = 999103;
constexpr int kMaterial = 101;
// Sellers need not be in town.
constexpr int kSeller = 9001;

// Holds the starting state and the small steps the tests share. The amounts of gold that the tests
// compare with, such as 5008 or 4100, count on the 5000 set here, so changing it breaks them.
class Trading : public UiTest {
 protected:
  // The town stands still, so that nobody shops but the test.
  void SetUp() override {
    Start({.language = Language::English, .town = drive::Driver::Town::Mid});
    Play("wait 0.1");
    // The walk runs once and reaches the nodes that exist at this moment. Screens opened later are
    // not among them, and their clocks and animations are what the waits in the scripts are for.
    RunningScene()->walk([](Node& node) {
      node.setPaused(true);
      return true;
    });
    data.worldBag.clear();
    data.shelves.clear();
    data.buildings[BuildingId::kWorkshop].level = 0;
    data.gold = 5000;
  }

  void Open(const std::string& screen) { Play("open " + screen + "\nwait 0.3"); }
  void ExpectText(int code) { Play("expect-text " + Helper::TextFromCode(code)); }
  // The coordinates are those of the price dialog's slider. The wait comes first because the
  // dialog must have settled before the drag can take hold. The right end stands for 300%, twice
  // the 150% at which a standard price starts.
  void SlideToEnd() { Play("wait 0.3\ndrag 640 312 1100 312"); }

  // Puts a knife of 1000 gold on the shelves for a seller other than the town and makes it look
  // `age` seconds old by moving its listing time back. The returned handle is the record on the
  // shelf itself, so a test can later mark it as sold through the handle while a screen shows it.
  ShelfItem Consign(int age) {
    ShelfItem item = Shelf::AddShelfItem(kSeller, kKnife, 1000);
    item->listTime -= age;
    return item;
  }

  // Needs the warehouse to be open, as the ids come from its list. A piece appears once for each
  // selected slot, so two selected knives give the same id twice.
  static std::vector<int> Selected() { return HouseBagTableViewLayer::Self()->GetSelectIds(); }

  std::vector<int> OwnPrices() {
    std::vector<int> prices;
    for (const ShelfItem& item : Trade::OwnGoods()) prices.push_back(item->price);
    return prices;
  }
};

}  // namespace

// The warehouse opens with its first piece chosen, so the first sale needs no tap on a slot. At
// 150% the knife costs 435, and at the slider's end 435 * 300 / 150 = 870. The two pieces left
// then share the percentage and not the price: 870 for the knife and 1304 for the better one.
TEST_F(Trading, OnePieceIsListedAtTheChosenPriceAndSeveralAtTheSameMarkup) {
  data.worldBag = {{kKnife, 2}, {kGoodKnife, 1}};
  Open("UIHouseBag");
  Play(
      "tap UIHouseBag.OnSale\nexpect-text 435\nexpect-text 150%\nwait 0.3\ntap "
      "UISetPrice.OnCancel");
  EXPECT_THAT(OwnPrices(), IsEmpty());

  Play("tap UIHouseBag.OnSale");
  SlideToEnd();
  Play("tap UISetPrice.OnOk");
  EXPECT_THAT(OwnPrices(), ElementsAre(870));

  // The sale of the first knife leaves two pieces, the first of them chosen again; the tap on slot
  // 2 adds the other. With more than one chosen, the button opens the dialog for a common markup.
  Play("tap UIHouseBagItem.OnClick 2\ntap UIHouseBag.OnSale\nexpect-text Price them all");
  // The dialog asks for a price alone: it draws neither the goods nor how many they are.
  std::set<std::string> pictures;
  UISetPrice::Self()->walk([&pictures](engine::Node& node) {
    if (const auto* sprite = dynamic_cast<engine::Sprite*>(&node))
      pictures.insert(sprite->picture());
    // Returning the visibility keeps the walk out of hidden branches, so a picture that is loaded
    // but not shown does not count.
    return node.isVisible();
  });
  EXPECT_FALSE(pictures.contains(fmt::format("{}.png", kKnife / 10)));
  EXPECT_THAT(ShownTexts(UISetPrice::Self()), ::testing::Not(::testing::Contains("x3")));
  SlideToEnd();
  Play("tap UISetPrice.OnOk");
  EXPECT_THAT(OwnPrices(), ElementsAre(870, 870, 1304));
  EXPECT_EQ(data.GetBagItemNum(kKnife) + data.GetBagItemNum(kGoodKnife), 0);
}

// The shop's level is set to 0 before the tap on the sale button. The refusal must come in place
// of the price dialog, and the knife's shop is named in the message.
TEST_F(Trading, NothingIsSoldWithoutItsShop) {
  data.worldBag = {{kKnife, 1}};
  data.buildings[BuildingId::kWeaponShop].level = 0;
  Open("UIHouseBag");
  Play("tap UIHouseBag.OnSale\nexpect-no UISetPrice");
  ExpectText(TextCode::BuildWeaponShop);
}

TEST_F(Trading, MeltingAsksFirstAndRespectsTheVault) {
  data.worldBag = {{kKnife, 3}};
  Open("UIHouseBag");
  // With nothing chosen the question still comes, for nothing.
  const int purse = data.gold;
  // The first piece is chosen when the screen opens, so this tap on slot 1 takes it out of the
  // selection and leaves nothing chosen.
  Play("tap UIHouseBagItem.OnClick 1\ntap UIHouseBag.OnDestory\nwait 0.3\nexpect-text get 0 gold");
  Play("tap UIHouseBagSale.OnYes");
  EXPECT_EQ(data.gold, purse);
  EXPECT_EQ(data.GetBagItemNum(kKnife), 3);

  // A knife melts for 8 gold, so three bring 24. With room for 23 the question must not even
  // appear; one gold more room, as set further down, and it does.
  data.gold = data.MaxCoin() - 23;
  Play("tap UIHouseBag.OnSelectAll\ntap UIHouseBag.OnDestory\nexpect-no UIHouseBagSale");
  ExpectText(TextCode::VaultFull);

  // The three pieces stay selected through the refusal and through the answer No, which is why the
  // later taps on the melt button need no new selection.
  data.gold = data.MaxCoin() - 24;
  Play("tap UIHouseBag.OnDestory\nwait 0.3\nexpect-text get 24 gold\ntap UIHouseBagSale.OnNo");
  EXPECT_EQ(data.GetBagItemNum(kKnife), 3);
  // Gold that comes in behind the question leaves no room: the melt would lose what overflows.
  Play("tap UIHouseBag.OnDestory\nwait 0.3");
  data.gold = data.MaxCoin() - 23;
  Play("tap UIHouseBagSale.OnYes");
  ExpectText(TextCode::VaultFull);
  EXPECT_EQ(data.GetBagItemNum(kKnife), 3);
  EXPECT_EQ(data.gold, data.MaxCoin() - 23);

  data.gold = data.MaxCoin() - 24;
  // The exact fit is allowed: 24 gold on top of the maximum less 24 fills the vault to its limit,
  // and the three knives are gone.
  Play("tap UIHouseBag.OnDestory\nwait 0.3\ntap UIHouseBagSale.OnYes");
  EXPECT_EQ(data.gold, data.MaxCoin());
  EXPECT_EQ(data.GetBagItemNum(kKnife), 0);
}

// Two of the three knives vanish while the question is open. The payment goes by what the bag
// holds at the Yes: one knife at 8 gold makes 5008, where paying for the selection would give
// 5024.
TEST_F(Trading, APieceThatLeftTheWarehouseIsNotPaidFor) {
  data.worldBag = {{kKnife, 3}};
  Open("UIHouseBag");
  Play("tap UIHouseBag.OnSelectAll\ntap UIHouseBag.OnDestory\nwait 0.3");
  data.worldBag[kKnife] = 1;
  Play("tap UIHouseBagSale.OnYes");
  EXPECT_EQ(data.gold, 5008);
}

TEST_F(Trading, FiltersSelectWhatMatchesAndLeaveMaterialsAlone) {
  data.worldBag = {{kKnife, 1}, {kGoodKnife, 2}, {kFineKnife, 1}, {kMaterial, 3}};
  Open("UIHouseBag");
  Play("tap UINewHouseBagFilter.OnFilter");
  // The open panel holds its two filters beside its toggle, and says nothing besides.
  std::set<std::string> besideFilters = ShownTexts(UINewHouseBagFilter::Self());
  std::erase_if(besideFilters, [](const std::string& text) {
    return ShownTexts(UINewQualityFilter::Self()).contains(text) ||
           ShownTexts(UINewLevelFilter::Self()).contains(text);
  });
  EXPECT_THAT(besideFilters, ElementsAre(caption("goods.apply")));
  // The panel's toggle is pressed a second time to apply the choice. Qualities 2 and 3 match, so
  // the plain knife of quality 1 drops out, and the good knife counts twice because the bag holds
  // two of it.
  Play(R"(tap UINewQualityFilter.OnFilter 2
          tap UINewQualityFilter.OnFilter 3
          tap UINewLevelFilter.OnFilter 1
          tap UINewHouseBagFilter.OnFilter)");
  EXPECT_THAT(Selected(), ElementsAre(kGoodKnife, kGoodKnife, kFineKnife));
  // A change of sorting does not keep the selection the filter made: it falls back to a single
  // piece, here the fine knife.
  Play("tap UIAttrSort.OnSort\ntap UIAttrSort.OnSort7");
  EXPECT_THAT(Selected(), ElementsAre(kFineKnife));

  // The filter for qualities 2 and 3 is still set, yet the material, whose id ends in 1, is listed
  // and chosen on its own tab.
  Play("tap UIEquipLabel.OnBtn6");
  EXPECT_THAT(Selected(), ElementsAre(kMaterial));
  // Its button is hidden, as no shelf shows a material.
  UIHouseBag::Self()->AskPriceOfSelection();
  EXPECT_THAT(OwnPrices(), IsEmpty());
  // One of the three materials was chosen, so one is melted, for 2 gold, and two remain.
  Play("tap UIHouseBag.OnDestory\nwait 0.3\ntap UIHouseBagSale.OnYes");
  EXPECT_EQ(data.gold, 5002);
  EXPECT_EQ(data.GetBagItemNum(kMaterial), 2);
}

// The two counts together exceed the largest int, and a list with an entry for every piece would
// need gigabytes. The limit of 512 MiB makes such a list fail here instead of slowing the machine
// down.
TEST_F(Trading, ADamagedCountNearTheIntMaximumIsListedInLittleMemory) {
  data.worldBag = {{kKnife, std::numeric_limits<int>::max() - 1}, {kMaterial, 3}};
  const MemoryLimit limit(std::size_t{512} << 20);
  Open("UIHouseBag");
  // An assertion that stops the test, since the next line reads through this pointer.
  ASSERT_TRUE(HouseBagTableViewLayer::Self());
  EXPECT_EQ(HouseBagTableViewLayer::Self()->IdAt(0), kKnife);
  Play("tap UIEquipLabel.OnBtn6");
  EXPECT_THAT(Selected(), ElementsAre(kMaterial));
}

// The list holds at most 100,000 slots. The huge count gives way to the goods that follow it: 2
// good knives and 1 fine knife leave 100,000 - 3 = 99,997 slots for the plain one.
TEST_F(Trading, EquipmentAfterADamagedCountThatFillsTheSlotsIsStillListed) {
  data.worldBag = {{kKnife, std::numeric_limits<int>::max()}, {kGoodKnife, 2}, {kFineKnife, 1}};
  const MemoryLimit limit(std::size_t{512} << 20);
  Open("UIHouseBag");
  std::map<int, int> listed;
  // Reading ten slots beyond the last one shows where the list ends: each of them gives id 0,
  // hence the ten zeros expected below.
  for (int slot = 0; slot < 100'010; ++slot) ++listed[HouseBagTableViewLayer::Self()->IdAt(slot)];
  EXPECT_THAT(listed, ElementsAre(Pair(0, 10), Pair(kKnife, 99'997), Pair(kGoodKnife, 2),
                                  Pair(kFineKnife, 1)));
}

// The warehouse's panel holds two rows of options and the market's three: each ends as close
// under its last row as it begins above its first.
TEST_F(Trading, AFilterPanelEndsUnderItsLastOptions) {
  // Measures the gap above the first child of the panel and the gap below it. Heights grow upward
  // on the stage, so both differences are positive while the options lie inside the panel. The
  // panel must be open when this is called.
  const auto margins = [](Node& bar) {
    Node& panel = *bar.find<Node>("mPanel");
    EXPECT_TRUE(panel.isVisible());
    const Rect options = panel.children().front()->stageBox();
    return std::pair{panel.stageBox().top() - options.top(),
                     options.bottom() - panel.stageBox().bottom()};
  };
  Open("UIHouseBag");
  Play("tap UINewHouseBagFilter.OnFilter");
  const auto [warehouseTop, warehouseBottom] = margins(*UINewHouseBagFilter::Self());
  Play("tap UINewHouseBagFilter.OnFilter\ntap UIHouseBag.OnBack");
  Open("UIShopSell");
  Play("tap UINewShopSellFilter.OnFilter");
  const auto [marketTop, marketBottom] = margins(*UINewShopSellFilter::Self());
  EXPECT_NEAR(warehouseTop, marketTop, 1);
  EXPECT_NEAR(warehouseBottom, marketBottom, 1);
  // The two screens could agree with each other and still both leave a wide empty strip at the
  // bottom, so the lower gap is also held against the upper one.
  EXPECT_LT(marketBottom, 2 * marketTop);
}

// A quick double tap on an option of a drop-down: its second touch, where the drop-down was,
// must not press what lay beneath, while a later tap there does.
TEST_F(Trading, ADoubleTapOnADropDownsOptionPressesNothingBeneathIt) {
  // A tap on a button with the handler, where it lies under one of the open options.
  const auto tapThroughAnOption = [](Node* dropDown, std::string_view handler) {
    std::vector<Rect> options;
    // The options count only while they are visible, so the drop-down has to be opened before this
    // is called. The rectangles are copied, because the later taps happen when the options are
    // gone.
    dropDown->walk([&options](Node& node) {
      const auto* button = dynamic_cast<const Button*>(&node);
      if (button && button->handlerName().starts_with("OnSort") && button->isVisible())
        options.push_back(button->stageBox());
      return node.isVisible();
    });
    std::optional<Vec2> beneath;
    RunningScene()->walk([&](Node& node) {
      const auto* button = dynamic_cast<const Button*>(&node);
      if (!button || button->handlerName() != handler) return node.isVisible();
      for (const Rect& option : options) {
        // The overlap must be more than 8 wide and 8 high, so that its centre is well inside both
        // buttons and not on an edge. The first overlap found is kept.
        const Rect both = option.intersection(node.stageBox());
        if (!beneath && both.size.width > 8 && both.size.height > 8) beneath = both.center();
      }
      return node.isVisible();
    });
    EXPECT_TRUE(beneath.has_value()) << handler;
    return beneath ? fmt::format("tap {} {}\n", beneath->x, beneath->y) : std::string();
  };

  Consign(700);
  Open("UIShopSell");
  Play("tap UIAttrSort.OnSort");
  const std::string buy = tapThroughAnOption(UIAttrSort::Self(), "OnBuy");
  // The first tap picks the option and closes the drop-down, and the second lands on the buy
  // button that this uncovers. The gold must stay at 5000. After the wait the same tap is a
  // deliberate one and buys the knife at its full 1000, as an age of 700 seconds earns no discount
  // yet.
  Play(buy + buy + "wait 0.5");
  EXPECT_EQ(data.gold, 5000);
  Play(buy);
  EXPECT_EQ(data.gold, 4000);
  Play("tap UIShopSell.OnBack\nwait 0.5");

  // Enough knives to fill the slots under the drop-down, so that one of them lies beneath an
  // option. Had the second tap gone through, it would have changed the selection from the one
  // piece.
  data.worldBag = {{kKnife, 30}};
  Open("UIHouseBag");
  Play("tap UIQualityFilter.OnSort");
  const std::string slot = tapThroughAnOption(UIQualityFilter::Self(), "OnClick");
  Play(slot + slot + "wait 0.5");
  EXPECT_THAT(Selected(), SizeIs(1));
}

TEST_F(Trading, ChoosingTheSameQualityAgainKeepsItsButtonLit) {
  data.worldBag = {{kKnife, 1}};
  Open("UIHouseBag");
  // Gives the lit buttons themselves and not their number, so that the comparison below notices if
  // another button lights up instead. The walk enters hidden nodes too, as the choice may be lit
  // on a closed drop-down.
  const auto lit = [] {
    std::vector<const Button*> buttons;
    UIQualityFilter::Self()->walk([&buttons](Node& node) {
      const auto* button = dynamic_cast<const Button*>(&node);
      if (button && button->isHighlighted()) buttons.push_back(button);
      return true;
    });
    return buttons;
  };
  Play("tap UIQualityFilter.OnSort\ntap UIQualityFilter.OnSort6");
  const std::vector<const Button*> first = lit();
  Play("tap UIQualityFilter.OnSort\ntap UIQualityFilter.OnSort6");
  // Without this check the test would also pass if no button were lit either time, since two empty
  // lists are equal.
  EXPECT_THAT(first, SizeIs(1));
  EXPECT_EQ(lit(), first);
}

// The texts are taken as a set once with a single piece chosen and once with all three, and must
// not differ. For the material, no text may contain a 3, so the size of the stack cannot slip into
// the details.
TEST_F(Trading, TheWarehouseDetailsSayTheSameForOnePieceAsForAll) {
  data.worldBag = {{kKnife, 3}, {kMaterial, 3}};
  Open("UIHouseBag");
  const auto details = [] {
    return ShownTexts(UIHouseBag::Self()->find<Node>("mInfoBg11")->parent());
  };
  const std::set<std::string> one = details();
  Play("tap UIHouseBag.OnSelectAll");
  EXPECT_EQ(details(), one);
  Play("tap UIEquipLabel.OnBtn6");
  EXPECT_THAT(details(), ::testing::Not(::testing::Contains(::testing::HasSubstr("3"))));
}

// The arrow on the description's heading turns as the description folds away and comes back.
TEST_F(Trading, TheWarehousesFoldArrowTurnsWithTheDescription) {
  data.worldBag = {{kKnife, 3}};
  Open("UIHouseBag");
  const Node* description = UIHouseBag::Self()->find<Node>("mText")->parent();
  const Node* arrow = UIHouseBag::Self()->find<Node>("mFold");
  ASSERT_TRUE(arrow);
  const Vec2 middle = arrow->stageBox().center();
  // The description starts unfolded, so the values are the states expected after each of the three
  // taps: folded, unfolded, folded. Folded means the arrow stands at -90 degrees.
  for (const bool open : {false, true, false}) {
    Play("tap UIHouseBag.OnDescription");
    EXPECT_EQ(description->isVisible(), open);
    EXPECT_EQ(arrow->rotation(), open ? 0.f : -90.f) << open;
    // It turns where it is.
    EXPECT_NEAR(arrow->stageBox().center().x, middle.x, 0.5f) << open;
    EXPECT_NEAR(arrow->stageBox().center().y, middle.y, 0.5f) << open;
  }
}

// Opening the screen chooses the first slot, and the tap undoes that. With 200 pieces the wheel
// carries the slot out of view; coming back it must not be chosen afresh as on opening. The wheel
// turns back twice as far as it went, which makes sure that the top is reached.
TEST_F(Trading, ScrollingBackDoesNotSelectTheFirstSlotAgain) {
  data.worldBag = {{kKnife, 200}};
  Open("UIHouseBag");
  Play("tap UIHouseBagItem.OnClick\nwheel 400 300 -20\nwait 1\nwheel 400 300 40\nwait 1");
  EXPECT_THAT(Selected(), IsEmpty());
}

TEST_F(Trading, AStandardPriceOfNothingStillGivesAPrice) {
  // With a standard price of 1 the dialog has to cope without a usable share: it shows 300% and
  // its price is 0. The handler can be null because OK is not pressed.
  const UISetPrice* dialog = UISetPrice::Ask(RunningScene(), 1, 1, nullptr);
  Play("expect-text 300%");
  EXPECT_EQ(dialog->ChosenPrice(), 0);
}

TEST_F(Trading, OkWithTheSliderUntouchedKeepsThePriceAsItWas) {
  // Prices whose share of the reference is no exact float, as on a late town's shelves.
  const std::pair<int, int> cases[] = {{40018, 53358}, {300, 300}, {7, 11}, {1234567, 2345678}};
  for (const auto& [base, current] : cases) {
    // Starts at -1, a price that no case uses, so a handler that is not called at all is told
    // apart from one that gets a wrong price.
    int handed = -1;
    UISetPrice::Ask(RunningScene(), base, current, [&handed](int price) { handed = price; });
    // OK must hand back the current price itself. Working it out again from the slider's position
    // could round it to a neighbour: 11 is 1.571... times 7, which a float holds only
    // approximately.
    Play("wait 0.3\ntap UISetPrice.OnOk\nexpect-no UISetPrice");
    EXPECT_EQ(handed, current) << base;
  }
}

TEST_F(Trading, ThePriceDialogShowsItsThreeFiguresAndNoHelp) {
  const std::set<std::string> before = ShownTexts();
  UISetPrice::Ask(RunningScene(), 300, 300, nullptr);
  Play("wait 0.3");
  std::set<std::string> added;
  // Takes away the texts that the town already showed. The algorithm needs both inputs in order,
  // which the sets provide. Both prices are 300 here and a set keeps one of them, so the three
  // figures of the dialog appear as two entries, 300 and 150%.
  std::ranges::set_difference(ShownTexts(), before, std::inserter(added, added.end()));
  EXPECT_THAT(added, ::testing::UnorderedElementsAre("Set the price", "Standard price",
                                                     "Your price", "300", "150%", "OK", "Cancel"));
}

TEST_F(Trading, SeveralGoodsKeepTheirStandardPricesWhenTheFirstHasNone) {
  // No price is known for a quality of 0.
  data.worldBag = {{kKnife - 1, 1}, {kKnife, 1}};
  Open("UIHouseBag");
  // The first piece is already chosen and the tap adds the second. With the slider untouched each
  // piece gets its own standard price, so the missing price of the first, 0, must not spread to
  // the knife's 435.
  Play("tap UIHouseBagItem.OnClick 2\ntap UIHouseBag.OnSale\nwait 0.3\ntap UISetPrice.OnOk");
  EXPECT_THAT(OwnPrices(), ElementsAre(0, 435));
}

TEST_F(Trading, EveryScreenClosesByItsBackButton) {
  for (const std::string screen : {"UIHouseBag", "UIShopSJ", "UIShopSell", "UIShop"}) {
    Open(screen);
    Play("tap " + screen + ".OnBack\nexpect-no " + screen);
  }
}

TEST_F(Trading, TheSecondSortMenuOnlyRemembersItsKey) {
  Open("UISort");
  // The drop-down stays open, and the button keeps its picture and name.
  Play("tap UISort.OnSort\ntap UISort.OnSort3\nexpect-text " + caption("stat.resist") +
       "\nexpect-text " + caption("level"));
  EXPECT_EQ(UISort::Self()->Key(), SortKey::kDefence);
}

TEST_F(Trading, TheShelvesReturnStaleGoodsAndKeepTheirPlaceAfterAWithdrawal) {
  for (int i = 0; i < 30; ++i) Shelf::AddShelfItem(kTownSeller, kKnife, 1000 + i);
  // One second past its shelf life, so opening the screen below is enough to send this piece back
  // to the bag.
  Shelf::AddShelfItem(kTownSeller, kGoodKnife, 1)->listTime -= Shelf::kShelfLife + 1;
  Open("UIShopSJ");
  EXPECT_EQ(data.GetBagItemNum(kGoodKnife), 1);

  // The tap that follows uses fixed coordinates, and this offset decides what lies under them: the
  // knife priced 1006. A change to either number makes the test pick another piece.
  ShopSJTableView::Self()->setOffset({-324, 0});
  Play("expect-text 1020\ntap 120 490\ntap UIShopSJItemInfo.OnDel");
  ExpectText(TextCode::TakenOffShelf);
  Play("expect-no-text 1006\nexpect-no UIShopSJItemInfo");
  EXPECT_EQ(data.GetBagItemNum(kKnife), 1);
  // The list is rebuilt after the withdrawal and must not jump back to its start, so that a player
  // can go on from the same place.
  EXPECT_EQ(ShopSJTableView::Self()->offset().x, -324);
}

TEST_F(Trading, RepricingFollowsTheRecordAndRefusesWhatWasSold) {
  const ShelfItem first = Shelf::AddShelfItem(kTownSeller, kKnife, 435);
  first->listTime -= 5000;
  // These are there to make the list long enough that the chosen piece scrolls out of view. The
  // new price must then go to the chosen record and not to whatever the visible cells show.
  for (int i = 0; i < 40; ++i) Shelf::AddShelfItem(kTownSeller, kKnife, 100);
  Open("UIShopSJ");
  Play("tap UIShopSJItem.OnSelect");
  ShopSJTableView::Self()->setOffset(ShopSJTableView::Self()->minOffset());
  Play("tap UIShopSJItemInfo.OnModify");
  SlideToEnd();
  Play("tap UISetPrice.OnOk");
  EXPECT_EQ(first->price, 870);
  // The piece had been listed for 5000 seconds. Nearly its whole shelf life is left now, which
  // shows that a new price also starts its time on the shelf again.
  EXPECT_GT(Trade::ShelfLifeLeft(*first), 0.999f);

  Play("tap UIShopSJItemInfo.OnModify\nwait 0.3");
  // The sale happens while the price dialog is open. The mark lives in the same field as the
  // listing time, so a repricing that wrote a fresh time here would put a sold piece back on sale.
  first->listTime = shopItemInfo::kSold;
  Play("tap UISetPrice.OnOk\nexpect-text just bought");
  EXPECT_FALSE(first->IsOnSale());
}

TEST_F(Trading, AQuickDoubleTapOnTheNewPricesOkKeepsThoseGoodsShown) {
  const ShelfItem first = Shelf::AddShelfItem(kTownSeller, kKnife, 435);
  for (int i = 0; i < 14; ++i) Shelf::AddShelfItem(kTownSeller, kGoodKnife, 100);
  Open("UIShopSJ");
  Play("tap UIShopSJItem.OnSelect\ntap UIShopSJItemInfo.OnModify\nwait 0.3");
  // The place must be read while the dialog is open, since afterwards there is no OK button to
  // find. Both taps then go to this spot, the second after the first has closed the dialog.
  const Vec2 ok = drive::findTarget("UISetPrice.OnOk", 1).stageBox().center();
  const std::string tap = fmt::format("tap {} {}\n", ok.x, ok.y);
  Play(tap + tap + "wait 0.5");
  EXPECT_EQ(UIShopSJItemInfo::Self()->record, first);
  // A row under the button is there to be tapped.
  Play(tap + "wait 0.3");
  EXPECT_NE(UIShopSJItemInfo::Self()->record, first);
}

TEST_F(Trading, WithdrawingWhatWasSoldReturnsNothing) {
  const ShelfItem item = Shelf::AddShelfItem(kTownSeller, kKnife, 435);
  Open("UIShopSJ");
  Play("tap UIShopSJItem.OnSelect");
  item->listTime = shopItemInfo::kSold;
  Play("tap UIShopSJItemInfo.OnDel\nexpect-text just bought");
  EXPECT_EQ(data.GetBagItemNum(kKnife), 0);
}

TEST_F(Trading, ConsignedGoodsGetCheaperInSteps) {
  struct Case {
    int age, discount;
    std::optional<int> nextCut;
  };
  const auto start = static_cast<double>(kStartTime);
  // Stops the clock, so that the ages are exact to the second and do not grow while the cases run.
  engine::Clock::setSource([start] { return start; });
  // The first cut comes at an age of 4200 seconds and another 10% every 3600 after that, up to 70%
  // at 25800. For an age of 11410 the cuts at 4200, 7800 and 11400 have passed, which makes 30%,
  // and the next one at 15000 is 3590 seconds away. After the last cut there is no next time to
  // give.
  for (const Case& c : {Case{300, 0, 3900},
                        {601, 0, 3599},
                        {4200, 10, 3600},
                        {11410, 30, 3590},
                        {25800, 70, {}},
                        {99999, 70, {}}}) {
    const ShelfItem item = Consign(c.age);
    EXPECT_EQ(Trade::Discount(*item), c.discount) << c.age;
    EXPECT_EQ(Trade::SecondsToNextDiscount(*item), c.nextCut) << c.age;
  }
}

TEST_F(Trading, BuyAllChargesForWhatIsListedAndStillOnSale) {
  // The ages give discounts of 0%, 10% and 70%, so the prices are 1000, 900 and 300. With the
  // piece added next, at a full 1000, the four cost 3200 gold, and 3199 is refused.
  for (int age : {700, 5000, 30000}) Consign(age);
  const ShelfItem taken = Consign(0);
  Open("UIShopSell");
  data.gold = 3199;
  Play("tap UIShopSell.OnBuyAll\nexpect-no UIShopSellAllBuy");
  ExpectText(TextCode::LackGold);

  data.gold = 3200;
  Play("tap UIShopSell.OnBuyAll\nwait 0.3\nexpect-text take 3200 gold");
  // Sold by the time of the Yes, this piece is left out of the bill as well as the bag: 3200 -
  // 2200 = 1000 gold remain, and three knives arrive.
  taken->listTime = shopItemInfo::kSold;
  Play("tap UIShopSellAllBuy.OnYes");
  EXPECT_EQ(data.gold, 1000);
  EXPECT_EQ(data.GetBagItemNum(kKnife), 3);
}

TEST_F(Trading, BuyAllAsksForWhatTheGoodsCostWhenItIsPressed) {
  const auto start = static_cast<double>(kStartTime);
  engine::Clock::setSource([start] { return start; });
  Consign(0);
  Open("UIShopSell");
  // Time moves on with the screen still open. The piece is now 4300 seconds old and costs 900, not
  // the 1000 it had at opening. The purse of 950 lies between the two, so an outdated price would
  // turn the purchase away.
  engine::Clock::setSource([start] { return start + 4300; });
  data.gold = 950;
  Play("tap UIShopSell.OnBuyAll\nwait 0.3\nexpect-text take 900 gold\ntap UIShopSellAllBuy.OnYes");
  EXPECT_EQ(data.gold, 50);
}

TEST_F(Trading, BuyAllConfirmedAfterTheGoldRanShortBuysNothingAndSaysNothing) {
  Consign(700);
  Open("UIShopSell");
  data.gold = 1000;
  Play("tap UIShopSell.OnBuyAll\nwait 0.3");
  // One gold short once the question is already shown. The Yes closes the dialog and does nothing
  // else, with no tip on the screen either.
  data.gold = 999;
  Play("tap UIShopSellAllBuy.OnYes\nexpect-no UIShopSellAllBuy\nexpect-no UITextTip");
  EXPECT_EQ(data.gold, 999);
  EXPECT_EQ(data.GetBagItemNum(kKnife), 0);
}

TEST_F(Trading, TheMarketFiltersByDiscountAndSellsAPieceOnlyOnce) {
  const ShelfItem taken = Consign(700);
  Consign(5000);
  Consign(30000);
  Open("UIShopSell");
  taken->listTime = shopItemInfo::kSold;
  // The script waits for the tip to go away so that it is not in the way of the steps that follow.
  Play("tap UIShopSellItem.OnBuy\nexpect-text just bought\nuntil-no UITextTip");
  EXPECT_EQ(data.GetBagItemNum(kKnife), 0);

  // The second discount option leaves just the piece aged 5000, which is 10% off. It costs 900,
  // hence the 4100 gold at the end.
  Play(
      "tap UINewShopSellFilter.OnFilter\ntap UINewDiscountFilter.OnFilter 2\ntap "
      "UINewShopSellFilter.OnFilter");
  EXPECT_THAT(UIShopSell::Self()->mShownGoods, SizeIs(1));
  // The stalls beside it stand empty, and their clocks tick all the same.
  Play("wait 1.1\ntap UIShopSellItem.OnBuy");
  ExpectText(TextCode::PurchaseDone);
  EXPECT_EQ(data.gold, 4100);
  EXPECT_EQ(data.GetBagItemNum(kKnife), 1);
}

TEST_F(Trading, AMarketRowShowsItsDiscountAlsoBeforeTheFirstCut) {
  // At an age of 300 no cut has come yet, and the row must still say so with -0% instead of
  // leaving the place blank.
  for (const auto& [age, discount] :
       {std::pair{300, "-0%"}, std::pair{4200, "-10%"}, std::pair{30000, "-70%"}}) {
    data.shelves.clear();
    Consign(age);
    Open("UIShopSell");
    EXPECT_TRUE(ShownTexts().contains(discount)) << age;
    Play("tap UIShopSell.OnBack\nwait 0.3");
  }
}

TEST_F(Trading, AQuickDoubleTapOnAStallsHelpLeavesItsDetailsOpen) {
  Consign(700);
  Open("UIShopSell");
  const Vec2 help = drive::findTarget("UIShopSellItem.OnInfo", 1).stageBox().center();
  const std::string tap = fmt::format("tap {} {}\n", help.x, help.y);
  // The second of the quick taps must not close the details that the first one opened. After the
  // pause a tap on the same spot does close them.
  Play(tap + tap + "wait 0.5\nexpect UIShopSellItemInfo\n" + tap + "expect-no UIShopSellItemInfo");
}

TEST_F(Trading, TheShopScreenWithdrawsOwnGoodsAndBuysConsignedOnes) {
  Shelf::AddShelfItem(kTownSeller, kGoodKnife, 500);
  Consign(30000);
  Open("UIShop");
  // The second tab holds the consigned goods. At an age of 30000 the last cut is past, so the
  // countdown shows dashes, and the price is 300 of the 1000: 5000 - 300 = 4700.
  Play("tap UIShop.OnDel\ntap UIShop.OnSale 2\nexpect-text --:--:--\ntap UIShop.OnBuy");
  EXPECT_EQ(data.GetBagItemNum(kGoodKnife), 1);
  EXPECT_EQ(data.GetBagItemNum(kKnife), 1);
  EXPECT_EQ(data.gold, 4700);
}

TEST_F(Trading, AConsignedGoodShowsItsOwnPriceAtOnceNotTheLastOnes) {
  Consign(700);
  Shelf::AddShelfItem(kSeller, kGoodKnife, 1000)->listTime -= 30000;
  Open("UIShop");
  Play("tap UIShop.OnSale 2\ntap UIShopItem.OnClick 1");
  // One piece costs 1000 and the other 300. Which of them the screen lists first does not matter:
  // the text must be there for exactly one of the two, which fails if the price of the piece
  // chosen before lingers.
  const bool firstIsCheap = ShownTexts().contains("300");
  Play("tap UIShopItem.OnClick 2");
  EXPECT_NE(ShownTexts().contains("300"), firstIsCheap);
}

TEST_F(Trading, ALongLogDoesNotHideItsNewestLines) {
  data.logs[LogIndex::kTown].clear();
  // The window shows the latest 100 lines, newest first: 120 down to 21. The older 20 are dropped,
  // not the new ones.
  for (int i = 1; i <= 120; ++i) data.AddLog(LogIndex::kTown, "line " + std::to_string(i));
  RunningScene()->addChild(UIShopLog::createNode(LogIndex::kTown));
  const std::string& text = UIShopLogText::Self()->mLog->text();
  EXPECT_THAT(text, ::testing::StartsWith("line 120\n"));
  EXPECT_THAT(text, ::testing::EndsWith("\nline 21\n"));
}

// The town's log lies on the plain inside of its panel, and a hand that drags it down and back,
// and past its top, moves the picture kept of it: each frame the window paints over the one before
// has, where the log shows, the pixels of the same frame painted afresh, the picture carried from
// frame to frame. Only the log's box is compared: a strip along the dialog's right edge differs
// by a step of colour between a window and a fresh paint even at rest, before any drag.
TEST_F(Trading, TheDraggedLogShowsInEveryFrameThePixelsOfItPaintedAfresh) {
  data.logs[LogIndex::kTown].clear();
  for (int i = 1; i <= 120; ++i) data.AddLog(LogIndex::kTown, "line " + std::to_string(i));
  RunningScene()->addChild(UIShopLog::createNode(LogIndex::kTown));
  Play("wait 0.5");
  // The walk starts at the director's root and not at the running scene, to reach the touch
  // effects wherever they hang. Left visible, they could paint over the log and make frames differ
  // for reasons that have nothing to do with it.
  engine::Director::instance().root().walk([](Node& node) {
    if (dynamic_cast<UITouchEffectLayer*>(&node)) node.setVisible(false);
    return true;
  });
  auto* log = UIShopLog::Self()->find<engine::ScrollView>("mContainer");
  ASSERT_TRUE(log);
  // The drags below need room to move: without a log longer than two views they would soon stop at
  // its end.
  ASSERT_GT(log->contentSize().height, 2 * log->size().height);

  WindowPixels window;
  ASSERT_TRUE(window.ready());
  // Whole paints are counted over every picture the log keeps as it is dragged, let go of at the
  // drag's ends and taken again.
  int through = 0, paintedWhole = 0, wholeOfThisPicture = 0;
  const auto frame = [&](const char* what) {
    driver->frame();
    // Taken before the fresh paint that it is compared with, so that it holds what the window
    // built up from frame to frame.
    const WindowPixels::Pixels shown = window.Shown();
    if (const engine::KeptPicture* picture = log->keptPicture(); picture && picture->holds()) {
      ++through;
      // The count belongs to one picture, so a smaller number than last time means a new picture
      // has been taken. With counts of 1, 2 and then 1, the total goes 1, 2, 3: at the drop the
      // base returns to 0 and the new picture's paint is added.
      if (picture->paintedWhole() < wholeOfThisPicture) wholeOfThisPicture = 0;
      paintedWhole += picture->paintedWhole() - wholeOfThisPicture;
      wholeOfThisPicture = picture->paintedWhole();
    } else {
      wholeOfThisPicture = 0;
    }
    EXPECT_EQ(WindowPixels::Differing(shown, window.Afresh(), log->stageBox()), 0)
        << what << ", the log at " << log->offset().y;
  };
  // A line of it changes in the midst of the drag, its length kept.
  Label* text = UIShopLogText::Self()->mLog;
  const std::string changed =
      std::regex_replace(text->text(), std::regex("line 110\n"), "line 011\n");
  // Makes sure that the line was there to be replaced, as otherwise the drag would run over an
  // unchanged text.
  ASSERT_NE(changed, text->text());
  // Each leg gives a step and a number of moves. Two legs go 6 * 40 and 30 * 8, 480 in all, and 12
  // * 40 leads back to the start; the next 24 pull the log past its top, and the last leg brings
  // it into range again.
  DragList(
      *log,
      {{"down the log", 6, 40},
       {"in long steps", 30, 8},
       {"back up", -12, 40},
       {"past the top", -6, 4},
       {"back from the top", 12, 10}},
      [&](int moves) {
        if (moves == 20) text->setText(changed);
      },
      frame);
  // Guards the comparison itself: equal pixels say little about the kept picture unless it was in
  // use for most of the 102 moves.
  EXPECT_GT(through, 60);
  // Placed anew only where the view left what it held: as it is first taken and again past the
  // top. What comes in as the log moves on is new pieces of its text, which the picture's canvas
  // paints of its own accord, so a band that came in left unpainted shows no wrong pixel here;
  // the canvas paints the picture whole instead, in most of the frames it moves on.
  EXPECT_LE(paintedWhole, 3);
}

// With nothing to list, a screen shows its empty slots and says nothing that it would not say with
// goods on it.
// The strongest goods have four-figure stats, and "Recovery" is the longest English stat name:
// in every details panel each plate keeps its name clear of its value.
TEST_F(Trading, AStatsNameAndValueDoNotOverlap) {
  constexpr int kHealingStaff = 121745;
  struct Case {
    std::string screen;
    std::string select;
    std::string close;
  };
  const std::vector<Case> cases = {
      {"UIShopSJ", "tap UIShopSJItem.OnSelect", ""},
      {"UIShopSell", "tap UIShopSellItem.OnInfo", "tap 1260 700\n"},
      {"UIHouseBag", "", ""},
      {"UIShop", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    data.shelves.clear();
    // One piece of the town's own and one consigned, besides the one in the bag, so that each of
    // the four screens has something to show.
    Shelf::AddShelfItem(kTownSeller, kHealingStaff, 500);
    Shelf::AddShelfItem(kSeller, kHealingStaff, 500);
    data.worldBag = {{kHealingStaff, 1}};
    Open(c.screen);
    // Waits for the large value to be on screen before measuring, so that the overlap is tested
    // with the wide numbers it is about.
    Play(c.select + "\nwait 0.3\nexpect-text +1910");
    int plates = 0;
    RunningScene()->walk([&plates](Node& node) {
      if (!node.isVisible()) return false;
      const auto* value = dynamic_cast<const engine::Label*>(&node);
      static const std::set<std::string> kValues = {"mText20", "mText21", "mText22",
                                                    "mText23", "mText24", "mText25"};
      if (!value || !kValues.contains(node.name())) return true;
      ++plates;
      // Name and value share a parent, so the labels beside the value are the ones it could run
      // into.
      for (Node* other : node.parent()->children()) {
        if (other == &node || !dynamic_cast<engine::Label*>(other)) continue;
        EXPECT_FALSE(other->stageBox().intersects(node.stageBox()))
            << static_cast<engine::Label*>(other)->text() << " / " << value->text();
      }
      return true;
    });
    // Without the count, a renamed label would leave the loop with nothing to compare and the test
    // would pass unnoticed.
    EXPECT_EQ(plates, 6);
    Play(c.close + "tap " + c.screen + ".OnBack");
  }
}

TEST_F(Trading, AnEmptyListSaysNothingMore) {
  struct Case {
    std::string screen;
    std::function<void()> fill;
  };
  const std::vector<Case> cases = {
      {"UIShop", [this] { Shelf::AddShelfItem(kTownSeller, kKnife, 500); }},
      {"UIShopSJ", [this] { Shelf::AddShelfItem(kTownSeller, kKnife, 500); }},
      {"UIShopSell", [this] { Consign(700); }},
      {"UIHouseBag",
       [this] {
         data.worldBag = {{kKnife, 1}};
       }},
  };
  for (const Case& c : cases) {
    data.shelves.clear();
    data.worldBag.clear();
    Open(c.screen);
    const std::set<std::string> empty = ShownTexts();
    Play("tap " + c.screen + ".OnBack");
    // The goods are added while the screen is closed, so that opening it again builds it from the
    // filled data. Each text of the empty screen must then turn up on the full one; the full one
    // may say more.
    c.fill();
    Open(c.screen);
    const std::set<std::string> full = ShownTexts();
    Play("tap " + c.screen + ".OnBack");
    for (const std::string& text : empty)
      EXPECT_TRUE(full.contains(text)) << c.screen << ": " << text;
  }
  data.logs[LogIndex::kShopScreen].clear();
  RunningScene()->addChild(UIShopLog::createNode(LogIndex::kShopScreen));
  Play("wait 0.3");
  const std::set<std::string> empty = ShownTexts();
  Play("tap UIShopLog.OnBack");
  data.AddLog(LogIndex::kShopScreen, "a line");
  RunningScene()->addChild(UIShopLog::createNode(LogIndex::kShopScreen));
  Play("wait 0.3");
  const std::set<std::string> full = ShownTexts();
  for (const std::string& text : empty) EXPECT_TRUE(full.contains(text)) << "the log: " << text;
}

// The longest names of the goods, in each language, on the warehouse's details, a shelf's ticket
// and a market stall: each wraps and shrinks within its place, where they ran out over the next
// card's name.
TEST_F(Trading, TheLongestNamesOfTheGoodsStayInTheirPlaces) {
  // In characters, whatever their script.
  const auto length = [](std::string_view text) {
    // Counts the bytes that begin a character in UTF-8 and skips those of the form 10xxxxxx, which
    // continue one. A Chinese character of three bytes counts as 1, so names in all three
    // languages are measured alike.
    return std::ranges::count_if(text, [](char c) { return (c & 0xc0) != 0x80; });
  };
  const auto byLength = [length](std::string_view (*measure)(const itemConfig&)) {
    std::vector<const itemConfig*> items;
    for (const auto& [id, item] : itemConfigMgr::Instance()) items.push_back(&item);
    // Longest first. A stable sort leaves names of equal length in the order of the table, so the
    // same three are picked on each run.
    std::ranges::stable_sort(items, [&](const itemConfig* a, const itemConfig* b) {
      return length(measure(*a)) > length(measure(*b));
    });
    // Needs a table with at least three items: a shorter list would be filled up with null
    // pointers, which the callers read through.
    items.resize(3);
    return items;
  };
  const struct {
    int language;
    std::string_view (*name)(const itemConfig&);
  } languages[] = {
      {Language::Hans, [](const itemConfig& item) -> std::string_view { return item.nameHans; }},
      {Language::Hant, [](const itemConfig& item) -> std::string_view { return item.nameHant; }},
      {Language::English, [](const itemConfig& item) -> std::string_view { return item.nameEn; }},
  };
  for (const auto& language : languages) {
    Start({.language = language.language, .town = drive::Driver::Town::Mid});
    Play("wait 0.1");
    data.shelves.clear();
    data.worldBag.clear();
    const std::vector<const itemConfig*> longest = byLength(language.name);
    for (const itemConfig* item : longest) {
      // Builds the goods id from the item's: ten times the item with quality 5 as the last digit,
      // so item 99910 would give 999105.
      const int goods = item->id * 10 + 5;
      data.worldBag[goods] = 1;
      Shelf::AddShelfItem(kTownSeller, goods, 500);
      Shelf::AddShelfItem(kSeller, goods, 500);
    }
    for (const std::string screen : {"UIHouseBag", "UIShopSJ", "UIShopSell"}) {
      Open(screen);
      // A set, so that a tab is opened once even if two of the names belong to the same slot.
      std::set<int> slots;
      for (const itemConfig* item : longest) slots.insert(item->slot);
      for (int slot : slots) {
        // The tabs are numbered from 0 and the slots from 1, so slot 7 is behind button 6.
        Play(fmt::format("tap UIEquipLabel.OnBtn{}\nwait 0.3", slot - 1));
        std::set<std::string> seen;
        // Adds the names visible now to those seen before on this tab, and checks the layout of
        // the texts each time, so a fault is caught with whichever piece is shown.
        const auto look = [&] {
          for (const itemConfig* item : longest) {
            const std::string name(language.name(*item));
            if (drive::showsText(name)) seen.insert(name);
          }
          EXPECT_THAT(drive::textFaults(), IsEmpty()) << screen;
        };
        // The warehouse tells of the piece chosen, one at a time.
        const int picks =
            screen == "UIHouseBag" ? std::ranges::count(longest, slot, &itemConfig::slot) : 0;
        // This look before the first tap matters in the warehouse: a tab opens with a piece
        // already chosen, and tapping that piece takes it out of the selection.
        look();
        for (int n = 1; n <= picks; ++n) {
          Play(fmt::format("tap UIHouseBagItem.OnClick {}\nwait 0.3", n));
          look();
        }
        for (const itemConfig* item : longest) {
          if (item->slot != slot) continue;
          EXPECT_TRUE(seen.contains(std::string(language.name(*item)))) << screen;
        }
      }
      Play("tap " + screen + ".OnBack");
    }
  }
}
