#include <fstream>

#include "Classes/Data/SlotKeys.h"
#include "Classes/FSM/SlotSummary.h"
#include "Classes/Town/KeptTowns.h"
#include "Classes/Town/SlotArchive.h"
#include "Classes/Util/UserData.h"
#include "engine/storage/Settings.h"
#include "tests/support/RulesTest.h"
#include "tests/support/TempFolder.h"

namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class KeptTownsTest : public RulesTest {
 protected:
  KeptTownsTest() {
    data.townName = "Fernlea";
    data.Save();
    UserData::SetIntValue(SlotKey::kInitialised, 1);
    KeptTowns::SetFolder(folder.path());
  }
  ~KeptTownsTest() override { KeptTowns::SetFolder({}); }

  TempFolder folder;
};

// The file is the one copy of a town that left its slot, so nothing may write over it.
TEST_F(KeptTownsTest, AnUnreadableFileIsSetAsideAndAFailedWriteSaysSo) {
  const std::filesystem::path file = folder / KeptTowns::kFileName;
  std::ofstream(file) << "{\"towns\":[{\"slot\":0,";
  ASSERT_TRUE(KeptTowns::Keep(0, KeptTowns::Reason::Imported));
  EXPECT_EQ(Contents(folder / "kept-towns.json.damaged-1"), "{\"towns\":[{\"slot\":0,");
  ASSERT_EQ(KeptTowns::List().size(), 1U);
  EXPECT_EQ(SlotSummary::OfArchive(KeptTowns::List()[0].archive)->townName, "Fernlea");

  ASSERT_TRUE(KeptTowns::Keep(1, KeptTowns::Reason::Imported)) << "an empty slot needs no copy";
  EXPECT_EQ(KeptTowns::List().size(), 1U);

  KeptTowns::SetFolder(folder / "gone");
  EXPECT_FALSE(KeptTowns::Keep(0, KeptTowns::Reason::Exported));
  EXPECT_FALSE(KeptTowns::KeepAll(KeptTowns::Reason::Exported));
}

// A copy is tried in a slot of its own, which must leave nothing behind, in that slot or any other.
TEST_F(KeptTownsTest, TryingACopyLeavesTheStoreAsItWas) {
  UserData::Save();
  const std::string town = SlotArchive::Make();
  const auto before = engine::Settings::instance().values();
  EXPECT_TRUE(SlotArchive::LoadsWhole(town));
  EXPECT_FALSE(SlotArchive::LoadsWhole(R"({"1":"{}","2":"{\"battle\":\"\"}","3":"{}"})"));
  EXPECT_EQ(engine::Settings::instance().values(), before);
  EXPECT_EQ(UserData::ArchiveIndex(), 0);
}

}  // namespace
