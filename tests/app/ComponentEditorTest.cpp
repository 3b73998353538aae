// Editing a library component's data from the Database menu's component editor: the component
// opens in its junction window on a scratch junction, and only an accepted change reaches the
// user database file; the model stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/GLOBAL.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/database/windows/EditComponentForm.h"
#include "model/junctions/CJctCommon.h"
#include "platform/ui/Harness.h"
#include "tests/support/WorkspaceFixture.h"
#include "windows/junctions/ElbowForm.h"

namespace {

using ui::test::User;

class ComponentEditorTest : public WorkspaceFixture {
 protected:
  void SetUp() override {
    WorkspaceFixture::SetUp();
    const CDatabaseObject* local = COMPDATA::Connection(2);
    ASSERT_NE(local, nullptr);
    file = local->FileName;
    std::vector<std::string> lines;
    ASSERT_TRUE(DBText::ReadFileLines(file, lines));
    ASSERT_FALSE(lines.empty());
    original = lines;
    // The title line stays; two elbow components follow, written as a user's file holds them.
    lines.resize(1);
    for (const char* line : {"", "[Elbow List]", "Number= 2", kLongBend, kShortBend, " "}) lines.push_back(line);
    ASSERT_TRUE(DBText::WriteFileLines(file, lines));
    CUSTOM::ReadUserDataFile();
    GLOBAL::DataSaved = true;
  }
  void TearDown() override {
    // The user database belongs to every test of the program: it is put back as it was.
    if (!original.empty()) DBText::WriteFileLines(file, original);
    WorkspaceFixture::TearDown();
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    DBText::ReadFileLines(file, lines);
    return lines;
  }
  // Opens the component editor, picks the component by name and presses Edit Data; the elbow
  // window is handed to edit.
  void EditComponent(const std::string& name, const std::function<void(ElbowForm&, User&)>& edit) {
    bool opened = false;
    h.onModal<EditComponentForm>([&](EditComponentForm& f, User& u) {
      std::string key;
      for (const ui::TreeView::Node* type : f.TVW_JunctionTypes.roots())
        for (const ui::TreeView::Node* c : type->children)
          if (c->text == name) key = c->key;
      ASSERT_FALSE(key.empty());
      u.clickNode(f.TVW_JunctionTypes, key);
      h.onModal<ElbowForm>([&](ElbowForm& w, User& wu) {
        opened = true;
        EXPECT_EQ(w.FormUsage(), 2);
        EXPECT_EQ(w.owner(), &f);
        ASSERT_TRUE(w.FormJctObj);
        EXPECT_EQ(w.FormJctObj->CustomName, name);
        edit(w, wu);
      });
      u.click(f.BTN_EditData);
      u.click(f.BTN_Close);
    });
    main->Dispatch(1503);
    EXPECT_TRUE(opened);
  }
  static constexpr const char* kLongBend = "Long Bend,11070008,2,0,0,45,1.5,-1,0,None,0,0,None,None,2,0,None,None,None";
  static constexpr const char* kShortBend = "Short Bend,11070008,2,0,0,90,2,-1,0,None,0,0,None,None,2,0,None,None,None";
  std::string file;
  std::vector<std::string> original;
};

TEST_F(ComponentEditorTest, AcceptedChangeRewritesTheComponentLineOnly) {
  h.expectMessage("The junction data has been changed. Would you like to update the database file?", ui::MsgYes);
  EditComponent("Long Bend", [](ElbowForm& w, User& u) {
    EXPECT_EQ(w.TXT_Angle.text(), "45");
    u.type(w.TXT_Angle, "60");
    u.click(w.BTN_OK);
  });
  h.verifyAllConsumed();
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[3], "Number= 2");
  EXPECT_EQ(lines[4], kShortBend);
  // The edited component's line ends its section, with the new angle.
  EXPECT_EQ(lines[5].rfind("Long Bend,", 0), 0u) << lines[5];
  EXPECT_NE(lines[5].find(",60,"), std::string::npos) << lines[5];
  EXPECT_EQ(GLOBAL::NumJcts, 0);
  EXPECT_TRUE(GLOBAL::DataSaved);
}

TEST_F(ComponentEditorTest, CancelOrNoOrNoChangeLeavesTheFileAsItWas) {
  const std::vector<std::string> before = Lines();
  // Cancel in the junction window.
  EditComponent("Long Bend", [](ElbowForm& w, User& u) {
    u.type(w.TXT_Angle, "75");
    u.click(w.BTN_Cancel);
  });
  // OK without a change: no question.
  h.verifyAllConsumed();
  EditComponent("Short Bend", [](ElbowForm& w, User& u) { u.click(w.BTN_OK); });
  h.verifyAllConsumed();
  // A change declined at the question.
  h.expectMessage(ui::test::StartsWith("The junction data has been changed."), ui::MsgNo);
  EditComponent("Long Bend", [](ElbowForm& w, User& u) {
    u.type(w.TXT_Angle, "75");
    u.click(w.BTN_OK);
  });
  h.verifyAllConsumed();
  EXPECT_EQ(Lines(), before);
  EXPECT_EQ(GLOBAL::NumJcts, 0);
  EXPECT_TRUE(GLOBAL::DataSaved);
}

TEST_F(ComponentEditorTest, FailedWriteLeavesTheFileAsItWasAndSaysSo) {
  const std::vector<std::string> before = Lines();
  // The temporary file every rewrite goes through cannot be written.
  const std::filesystem::path blocked = DBText::GetTempFilePath(1);
  std::filesystem::create_directories(blocked);
  std::ofstream(blocked / "keep") << "x";
  h.expectMessage(ui::test::StartsWith("The junction data has been changed."), ui::MsgYes);
  h.expectMessage(ui::test::StartsWith("The component Long Bend could not be updated in the database file"), ui::MsgOK);
  EditComponent("Long Bend", [](ElbowForm& w, User& u) {
    u.type(w.TXT_Angle, "60");
    u.click(w.BTN_OK);
  });
  h.verifyAllConsumed();
  std::filesystem::remove_all(blocked);
  EXPECT_EQ(Lines(), before);
  EXPECT_GT(CUSTOM::FindCustomComponentIndex("Long Bend"), 0);
}

}  // namespace
