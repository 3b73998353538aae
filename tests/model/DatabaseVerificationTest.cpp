// The check of junctions tied to library components, and the verification window's actions.
#include "common/CTagRegister.h"
#include "common/CommonMessages.h"
#include "common/windows/NameForm.h"
#include "files/VERSION.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/database/windows/DataAddForm.h"
#include "model/database/windows/DatabaseVerificationForm.h"
#include "model/database/windows/EditComponentForm.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/CJctValve.h"
#include "common/CommonStrings.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "platform/ui/Harness.h"
#include "tests/model/DatabaseFixture.h"

namespace {

using ui::test::Harness;
using ui::test::User;

// Gives each test a fresh project with four elbows tied to library names and one component, "Long
// Bend", in the local user database. The tests then open the real windows through the harness and
// check both the junctions in memory and the lines in the database file.
class DatabaseVerificationTest : public DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    ui::RouteCommonMessageBoxes();
    VERSION::SetVersionInfo();
    JunctionTypes::RegisterBuiltInTypes();
    COMPDATA::PipeTagRegister = std::make_unique<CTagRegister>();
    COMPDATA::PipeTagRegister->RegisterType = 2;
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    WORKMOD::SetupNewProject();
    // The list of connections has to be read first, since the second call reads the component
    // lists from the databases it names.
    CUSTOM::ReadDatabaseList();
    CUSTOM::ReadUserDataFile();
    // Junction numbers 5, 3, 9, 7: a matching elbow, a changed one and two tied to a missing name.
    const std::int16_t numbers[] = {5, 3, 9, 7};
    const float angles[] = {45.0f, 60.0f, 30.0f, 90.0f};
    const char* tied[] = {"Long Bend", "long bend", "Ghost", "Ghost"};
    for (std::int16_t i = 1; i <= 4; ++i) {
      GLOBAL::NumJcts = i;
      std::int16_t type = 6, status = 0;
      COMPDATA::CreateJctFromDataString("", i, type, 0, status);
      // Index 0 of JctList is not used, so junction i needs a list of at least i + 1 entries. The
      // size is checked before the entry is looked at.
      ASSERT_LT(static_cast<std::size_t>(i), GLOBAL::JctList.size());
      ASSERT_NE(GLOBAL::JctList[static_cast<std::size_t>(i)], nullptr);
      CJctCommon& j = Jct(i);
      ASSERT_NE(dynamic_cast<CJctElbow*>(j.SpecificJunctionType()), nullptr);
      j.SetLoadFlagForObj(true);
      j.SetNumber(numbers[i - 1]);
      j.SetLoadFlagForObj(false);
      j.SetName("Elbow " + std::to_string(numbers[i - 1]));
      dynamic_cast<CJctElbow*>(j.SpecificJunctionType())->Angle = angles[i - 1];
      j.CustomName = tied[i - 1];
    }
    std::string name = "Long Bend";
    std::int16_t err = 0;
    // The component is built from the first elbow, so J5 (45 degrees) matches it and J3 (60
    // degrees) does not. It goes to connection 2, the local user database, whose file the tests
    // read back.
    CUSTOM::AddCustomComponentToDatabase(2, 6, name, CUSTOM::BuildComponentData(Jct(1)), false, err);
    ASSERT_EQ(err, 0);
  }
  // Undoes SetUp in reverse: the model is cleared while the tag register still exists, and the
  // base fixture goes last.
  void TearDown() override {
    WORKMOD::ClearModel();
    COMPDATA::PipeTagRegister.reset();
    DatabaseFixture::TearDown();
  }
  // Takes the position in JctList, counted from 1, and not the junction number: Jct(2) is J3,
  // Jct(3) is J9 and Jct(4) is J7.
  static CJctCommon& Jct(std::int16_t index) { return *GLOBAL::JctList[static_cast<std::size_t>(index)]; }
  // For elbows only: with another junction type the cast gives null, which is dereferenced here.
  static float Angle(std::int16_t index) { return dynamic_cast<CJctElbow*>(Jct(index).SpecificJunctionType())->Angle; }
  // Holds the window handlers and messages a test queues. A handler is queued before the call that
  // opens its window and runs inside that call; verifyAllConsumed at the end fails the test if an
  // expected window or message never came.
  Harness h;
};

TEST_F(DatabaseVerificationTest, ListsChangedAndMissingAndPerformsTheChosenActions) {
  h.onModal<DatabaseVerificationForm>([&](DatabaseVerificationForm& f, User& u) {
    ui::FlexGrid& g = f.GRD_Objects;
    ASSERT_EQ(g.rows(), 4);  // the matching elbow is not listed
    // The rows follow the junction numbers, not the order of creation: J7 was created after J9 but
    // stands before it. "long bend" counts as changed rather than missing because names are
    // matched without regard to case.
    const std::vector<std::vector<std::string>> expected = {
        {"Update Junction", "Data Changed", "long bend", "J3"},
        {"Keep Name", "Not In Database", "Ghost", "J7"},
        {"Keep Name", "Not In Database", "Ghost", "J9"}};
    for (int r = 1; r <= 3; ++r)
      for (int c = 0; c < 4; ++c) EXPECT_EQ(g.textMatrix(r, c), expected[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)]);
    EXPECT_FALSE(u.editCell(g, 1, 2, "other"));  // only the action column is edited
    // The choice goes only to the rows not found in the database; the changed row for J3 keeps its
    // own action, as the third check below shows.
    u.select(f.CMB_SetAllNotFound, "Add To Database");
    u.click(f.BTN_SetAllNotFound);
    EXPECT_EQ(g.textMatrix(2, 0), "Add To Database");
    EXPECT_EQ(g.textMatrix(3, 0), "Add To Database");
    EXPECT_EQ(g.textMatrix(1, 0), "Update Junction");
    u.click(f.BTN_OK);
  });
  // Set to true first, so that the false found after the check can only come from the updates it
  // made.
  GLOBAL::DataSaved = true;
  EXPECT_FALSE(DatabaseVerificationForm::CheckCustomJunctions(h, nullptr));
  EXPECT_FLOAT_EQ(Angle(2), 45.0f);  // updated from the component
  EXPECT_FALSE(GLOBAL::DataSaved);
  // One component for both, written from J7, the first of them by number.
  std::vector<std::string> ghosts;
  for (const auto& line : ReadLines(LocalUserDatabase()))
    if (line.rfind("Ghost,", 0) == 0) ghosts.push_back(line);
  ASSERT_EQ(ghosts.size(), 1u);
  // A database line is the name followed directly by the component data, which brings its own
  // leading comma. Jct(4) is J7 at 90 degrees; J9 at 30 degrees asked for the same name and adds
  // no second line.
  EXPECT_EQ(ghosts[0], "Ghost" + CUSTOM::BuildComponentData(Jct(4)));
  for (std::int16_t i = 1; i <= 4; ++i) EXPECT_EQ(Jct(i).CustomJctStatusFlag, 0) << i;
  // At the next check only J9 is listed: the new component holds J7's data, not its own.
  h.onModal<DatabaseVerificationForm>([](DatabaseVerificationForm& f, User& u) {
    ASSERT_EQ(f.GRD_Objects.rows(), 2);
    EXPECT_EQ(f.GRD_Objects.textMatrix(1, 1), "Data Changed");
    EXPECT_EQ(f.GRD_Objects.textMatrix(1, 3), "J9");
    u.close(f);
  });
  EXPECT_FALSE(DatabaseVerificationForm::CheckCustomJunctions(h, nullptr));
  h.verifyAllConsumed();
}

TEST_F(DatabaseVerificationTest, CancelLoadAndTheCloseBox) {
  h.onModal<DatabaseVerificationForm>([](DatabaseVerificationForm& f, User& u) {
    u.pickCell(f.GRD_Objects, 2, 0, "Disconnect");
    u.click(f.BTN_Cancel);
  });
  // Only Cancel gives true. OK and the close box both give false, so the result alone does not
  // tell whether the actions were performed.
  EXPECT_TRUE(DatabaseVerificationForm::CheckCustomJunctions(h, nullptr));
  EXPECT_EQ(Jct(4).CustomName, "Ghost");  // nothing carried out
  h.onModal<DatabaseVerificationForm>([](DatabaseVerificationForm& f, User& u) { u.close(f); });
  EXPECT_FALSE(DatabaseVerificationForm::CheckCustomJunctions(h, nullptr));
  // The close box performs nothing either: J3 was listed with "Update Junction" but keeps its 60
  // degrees instead of taking the component's 45.
  EXPECT_FLOAT_EQ(Angle(2), 60.0f);
  // Disconnect unties the junction: it is not compared again.
  h.onModal<DatabaseVerificationForm>([](DatabaseVerificationForm& f, User& u) {
    u.pickCell(f.GRD_Objects, 2, 0, "Disconnect");
    EXPECT_EQ(f.GRD_Objects.textMatrix(2, 0), "Disconnect");
    u.click(f.BTN_OK);
  });
  EXPECT_FALSE(DatabaseVerificationForm::CheckCustomJunctions(h, nullptr));
  // "None" is the name of a junction tied to no component.
  EXPECT_EQ(Jct(4).CustomName, "None");
  EXPECT_EQ(Jct(4).CustomJctStatusFlag, 0);
  h.verifyAllConsumed();
}

TEST_F(DatabaseVerificationTest, AddComponentWindowRefusesTakenNamesAndTiesTheJunction) {
  // The window opens only for a junction marked as defined; the end of this test shows the message
  // that comes otherwise.
  Jct(2).Defined = true;
  h.onModal<DataAddForm>([&](DataAddForm& f, User& u) {
    EXPECT_EQ(f.TXT_Name.text(), "Elbow 3");
    EXPECT_EQ(f.LBL_JctNumber.caption(), "J3");
    ASSERT_GE(f.LST_ExistingComponents.findItem("Long Bend"), 0);
    // A name of blanks alone counts as no name. The window stays open after each refusal, so one
    // handler can try several names in turn.
    u.type(f.TXT_Name, "  ");
    h.expectMessage("Name not entered.", ui::MsgOK);
    u.click(f.BTN_OK);
    u.select(f.LST_ExistingComponents, "Long Bend");  // a listed name is copied into the box
    EXPECT_EQ(f.TXT_Name.text(), "Long Bend");
    // Differs from the listed "Long Bend" only in case and is still refused as taken.
    u.type(f.TXT_Name, "LONG bend");
    h.expectMessage("That custom name is already in use. Please choose another name.", ui::MsgOK);
    u.click(f.BTN_OK);
    EXPECT_TRUE(f.visible());
    // The blanks around the name are dropped before it is stored: the junction and the database
    // line both hold "Tight Bend".
    u.type(f.TXT_Name, " Tight Bend ");
    u.click(f.BTN_OK);
  });
  DataAddForm::ShowForJunction(h, nullptr, 2);
  EXPECT_EQ(Jct(2).CustomName, "Tight Bend");
  bool written = false;
  for (const auto& line : ReadLines(LocalUserDatabase()))
    written = written || line == "Tight Bend" + CUSTOM::BuildComponentData(Jct(2));
  EXPECT_TRUE(written);
  // The component lists count from 1, so an index above 0 means found. The search ignores case,
  // and the list in memory knows the new component without being read again here.
  EXPECT_GT(CUSTOM::FindCustomComponentIndex("tight bend"), 0);
  // A junction lacking required data opens no window.
  Jct(3).Defined = false;
  h.expectMessage(ui::test::StartsWith("This junction cannot be the reference for a database component"), ui::MsgOK);
  DataAddForm::ShowForJunction(h, nullptr, 3);
  h.verifyAllConsumed();
}

// A valve with a loss curve added to the database through the add window keeps its curve in
// the component's line; a junction tied to the component that verification updates takes that
// curve as a data set of its own model. A branch tied to a branch component keeps its own pipe
// losses, which a component does not define.
TEST_F(DatabaseVerificationTest, ComponentsCarryTheirCurvesAndJunctionsKeepTheirPipeLosses) {
  // Appends a defined junction to the model. The index must be one past the last junction, as it
  // also becomes the junction count: SetUp leaves four, so the calls below use 5 to 8 in order.
  auto add = [](std::int16_t index, std::int16_t type, std::int16_t number) -> CJctCommon& {
    GLOBAL::NumJcts = index;
    std::int16_t code = type, status = 0;
    COMPDATA::CreateJctFromDataString("", index, code, 0, status);
    CJctCommon& j = Jct(index);
    j.SetLoadFlagForObj(true);
    j.SetNumber(number);
    j.SetLoadFlagForObj(false);
    j.Defined = true;
    return j;
  };
  CRawDataManager& reg = COMPDATA::RawDataManager();
  const std::string key = reg.GetNextRawDataRef();
  reg.CreateRawDataSet(key);
  CRawDataSet& curve = *reg.RawDataSet(reg.GetDataSetIndex(key));
  // The points are (0, 0), (10, 1) and (20, 4), from 0.01 times x squared. The last of them is
  // looked for at the end of the test.
  for (float x : {0.0f, 10.0f, 20.0f}) curve.AddXYData(x, 0.01f * x * x, 1, 0);
  CJctCommon& valve = add(5, 8, 21);
  valve.TypedSlot<CJctValve>(8)->LossType = 3;  // a resistance curve
  valve.RawDataFileName = key;
  h.onModal<DataAddForm>([](DataAddForm& f, User& u) {
    u.type(f.TXT_Name, "Curved Valve");
    u.click(f.BTN_OK);
  });
  DataAddForm::ShowForJunction(h, nullptr, 5);
  ASSERT_EQ(valve.CustomName, "Curved Valve");
  std::string line;
  for (const auto& l : ReadLines(LocalUserDatabase()))
    if (l.rfind("Curved Valve,", 0) == 0) line = l;
  // The line must hold the curve's points themselves, not just its key, because the key means
  // something only within this model's register.
  EXPECT_NE(line.find(",1," + curve.BuildDataSetData(true)), std::string::npos) << line;

  // A branch component from a branch without pipe losses; J23 is tied to it, with a boundary
  // flow of its own and losses of 5 in and 6 out at its pipe.
  CJctCommon& plain = add(6, 1, 22);
  std::string plainName = "Plain Branch";
  std::int16_t err = 0;
  CUSTOM::AddCustomComponentToDatabase(2, 1, plainName, CUSTOM::BuildComponentData(plain), false, err);
  ASSERT_EQ(err, 0);
  CJctCommon& branch = add(7, 1, 23);
  branch.AddPipe(1, false, true);
  CJctBranch& own = *branch.TypedSlot<CJctBranch>(1);
  own.NumJctTypePipes = branch.NumberOfPipes();
  own.SetK_In(1, 5.0f);
  own.SetK_Out(1, 6.0f);
  // The component was built from a branch with no boundary flow, so this value makes J23 differ
  // from it and be listed for an update.
  own.SetBoundaryFlow(3.0f);
  branch.CustomName = "Plain Branch";
  // J24 starts without a curve, so a data set found on it after the check must have come from the
  // component.
  CJctCommon& other = add(8, 8, 24);
  other.CustomName = "Curved Valve";
  other.TypedSlot<CJctValve>(8)->BackTemperature = 99.0f;
  other.TypedSlot<CJctValve>(8)->ExitType = -1;
  Jct(2).CustomName = "Long Bend";
  // Unties the two "Ghost" junctions. Their missing name would otherwise add rows with "Keep
  // Name", and the handler below expects "Update Junction" in each row.
  Jct(3).CustomName = Jct(4).CustomName = "None";

  h.onModal<DatabaseVerificationForm>([](DatabaseVerificationForm& f, User& u) {
    for (int r = 1; r < f.GRD_Objects.rows(); ++r) EXPECT_EQ(f.GRD_Objects.textMatrix(r, 0), "Update Junction") << r;
    u.click(f.BTN_OK);
  });
  EXPECT_FALSE(DatabaseVerificationForm::CheckCustomJunctions(h, nullptr));
  h.verifyAllConsumed();
  const CJctBranch& updated = *branch.TypedSlot<CJctBranch>(1);
  EXPECT_FLOAT_EQ(updated.BoundaryFlow(), 0.0f);  // the component's
  EXPECT_FLOAT_EQ(updated.K_In(1), 5.0f);         // the junction's own
  EXPECT_FLOAT_EQ(updated.K_Out(1), 6.0f);
  ASSERT_TRUE(CommonStrings::IsTextSpecified(other.RawDataFileName));
  const CRawDataSet* taken = reg.RawDataSet(reg.GetDataSetIndex(other.RawDataFileName));
  ASSERT_NE(taken, nullptr);
  ASSERT_EQ(taken->NumDataPoints(), 3);
  // The third point of the curve: 0.01 * 20 * 20 = 4.
  EXPECT_FLOAT_EQ(taken->YValue(3, 1), 4.0f);
}

TEST_F(DatabaseVerificationTest, ComponentWindowRenamesAndDeletes) {
  // Reads the file anew at each call, so it shows what the window has written so far while it is
  // still open. The comma in the prefix makes the whole name count, not just its beginning.
  auto lineStarting = [&](const std::string& prefix) {
    for (const auto& line : ReadLines(LocalUserDatabase()))
      if (line.rfind(prefix, 0) == 0) return true;
    return false;
  };
  h.onModal<EditComponentForm>([&](EditComponentForm& f, User& u) {
    ASSERT_EQ(f.TVW_JunctionTypes.roots().size(), 1u);  // only the type that holds components
    const ui::TreeView::Node* type = f.TVW_JunctionTypes.roots().front();
    EXPECT_EQ(type->text, COMPDATA::GetJctTypeName(6) + " (1)");
    ASSERT_EQ(type->children.size(), 1u);
    const std::string key = type->children.front()->key;
    // The node is clicked only once: the rename, edit and delete commands below all act on this
    // selection, which has to outlast the rename.
    u.clickNode(f.TVW_JunctionTypes, key);
    // Queued from inside the outer handler, since the name window opens while the component window
    // is still showing.
    h.onModal<NameForm>([](NameForm& name, User& nu) {
      EXPECT_EQ(name.TXT_Name.text(), "Long Bend");
      nu.type(name.TXT_Name, "Wide Bend");
      nu.click(name.BTN_OK);
    });
    u.click(f.BTN_ChangeName);
    EXPECT_TRUE(lineStarting("Wide Bend,"));
    EXPECT_FALSE(lineStarting("Long Bend,"));
    // Editing the data needs the junction windows: the command says it is not built and changes
    // nothing.
    h.expectMessage("This command is not built yet.", ui::MsgOK);
    u.click(f.BTN_EditData);
    EXPECT_TRUE(lineStarting("Wide Bend,"));
    h.expectMessage(ui::test::StartsWith("Do you want to permanently delete"), ui::MsgNo);
    u.click(f.BTN_DeleteSelected);
    EXPECT_TRUE(lineStarting("Wide Bend,"));
    h.expectMessage(ui::test::StartsWith("Do you want to permanently delete"), ui::MsgYes);
    u.click(f.BTN_DeleteSelected);
    EXPECT_FALSE(lineStarting("Wide Bend,"));
    // The type's node goes together with its last component, which leaves the tree empty and
    // nothing to delete.
    EXPECT_EQ(f.TVW_JunctionTypes.count(), 0);
    EXPECT_FALSE(f.BTN_DeleteSelected.enabled());
    u.click(f.BTN_Close);
  });
  EditComponentForm f(h);
  f.show(ui::Modal);
  h.verifyAllConsumed();
}

}  // namespace
