// Closing the cost database window asks only about unsaved changes: a database opened and left
// as it was, or one whose connection the user already declined when saving it, closes without a
// question.
#include <filesystem>
#include <string>

#include "common/AppFolders.h"
#include "model/database/windows/DatabaseSelectionForm.h"
#include "model/optimization/windows/CostDatabaseForm.h"
#include "tests/model/LibraryWindowFixture.h"

namespace {

using ui::test::StartsWith;
using ui::test::User;

class CostDatabaseCloseTest : public LibraryWindowTest {
 protected:
  void SetUp() override {
    LibraryWindowTest::SetUp();
    const auto shipped = std::filesystem::path(AppFolders::ExecutableFolder()) / ".." / "share" / "rurevuv" / "ExampleCosts.cst";
    example_ = program_ / "ExampleCosts.cst";
    std::filesystem::copy_file(shipped, example_);
  }
  std::filesystem::path example_;
};

TEST_F(CostDatabaseCloseTest, CloseAsksNothingOfADatabaseWithoutUnsavedChanges) {
  enum class Road { OpenedUnchanged, NewSavedConnectionDeclined };
  // Each road is reported on its own: an unexpected box fails the case, not the whole table.
  h.onFailure = [](const std::string& what) { ADD_FAILURE() << what; };
  for (const Road road : {Road::OpenedUnchanged, Road::NewSavedConnectionDeclined}) {
    SCOPED_TRACE(static_cast<int>(road));
    CostDatabaseForm f(h);
    f.show();
    User& u = h.user();
    if (road == Road::OpenedUnchanged) {
      h.onFileDialog(ui::OpenDialog).returns(example_.string());
      u.click(f.BTN_Open[1]);
    } else {
      h.onModal<DatabaseSelectionForm>([](DatabaseSelectionForm& d, User& du) {
        du.select(d.LST_Databases, 0);
        du.click(d.BTN_Select);
      });
      u.click(f.BTN_New);
      u.type(f.TXT_Description, "Tender costs");
      h.onFileDialog(ui::SaveDialog).returns((program_ / "Tender costs.cst").string());
      h.expectMessage(StartsWith("Do you want to make this cost database available and connected?"), ui::MsgNo);
      u.click(f.BTN_Save[0]);
    }
    h.verifyAllConsumed();
    ASSERT_TRUE(f.DatabaseLoaded());
    ASSERT_TRUE(f.DatabaseSaved());
    // No message is expected here: any box shown fails the probe.
    u.click(f.BTN_Close);
    h.verifyAllConsumed();
    EXPECT_FALSE(f.loaded());
  }
}

}  // namespace
