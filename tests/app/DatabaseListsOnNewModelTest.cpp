// What File > New and File > Open find in the database lists after the user changed them: a fluid
// renamed in the Fluid Database window, the user database file changed outside the program (even
// to a text of the same length with its old time), and a fitting that an opened model brought
// into the library, which goes with that model.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "common/windows/NameForm.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/windows/FluidEditListForm.h"
#include "model/pipes/CAddLoss.h"
#include "platform/ui/Harness.h"
#include "tests/support/RunningProgramFixture.h"

namespace {

namespace fs = std::filesystem;
using ui::test::User;

std::string ListedFileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteListedFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

class DatabaseListsOnNewModel : public RunningProgramFixture {
 protected:
  DatabaseListsOnNewModel() : RunningProgramFixture("lists") {}

  void FileNew() {
    main->Dispatch(1001);
    h.verifyAllConsumed();
  }
  // The internal database's engine oil under another name, as a line of the user database.
  static std::string UserFluidLine(const std::string& name) {
    std::istringstream internal(ListedFileText(COMPDATA::DatabaseConnections[1]->FileName));
    for (std::string line; std::getline(internal, line);) {
      if (line.rfind("Engine Oil (unused),", 0) != 0) continue;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      for (std::size_t at; (at = line.find("Engine Oil (unused)")) != std::string::npos;)
        line.replace(at, std::string("Engine Oil (unused)").size(), name);
      return line;
    }
    ADD_FAILURE() << "the internal database has no engine oil";
    return std::string();
  }
};

TEST_F(DatabaseListsOnNewModel, AFluidRenamedInItsWindowOrItsFileIsListedByTheNextModel) {
  const fs::path user = COMPDATA::DatabaseConnections[2]->FileName;
  WriteListedFile(user, ListedFileText(user) + "\r\n[Fluid List]\r\nNumber= 1\r\n" + UserFluidLine("Light Oil") + "\r\n");
  FileNew();
  ASSERT_NE(CUSTOM::FindFluidIndex("Light Oil"), 0);

  // Database > Fluids: the fluid renamed, the window closed.
  h.onModal<FluidEditListForm>([&](FluidEditListForm& f, User& u) {
    u.select(f.LST_Fluid, "Light Oil");
    h.onModal<NameForm>([](NameForm& n, User& nu) {
      nu.type(n.TXT_Name, "Thin Oil");
      nu.click(n.BTN_OK);
    });
    u.click(f.BTN_ChangeFluidName);
    u.click(f.BTN_Close);
  });
  main->Dispatch(1504);
  h.verifyAllConsumed();
  FileNew();
  EXPECT_NE(CUSTOM::FindFluidIndex("Thin Oil"), 0);
  EXPECT_EQ(CUSTOM::FindFluidIndex("Light Oil"), 0);

  // Changed outside the program to a text of the same length, the file's time set back.
  std::string text = ListedFileText(user);
  const std::size_t at = text.find("Thin Oil");
  ASSERT_NE(at, std::string::npos);
  const fs::file_time_type written = fs::last_write_time(user);
  WriteListedFile(user, text.replace(at, 8, "Thin Gel"));
  fs::last_write_time(user, written);
  FileNew();
  EXPECT_NE(CUSTOM::FindFluidIndex("Thin Gel"), 0);
  EXPECT_EQ(CUSTOM::FindFluidIndex("Thin Oil"), 0);
  std::vector<std::string> listed;
  h.onModal<FluidEditListForm>([&](FluidEditListForm& f, User& u) {
    for (int i = 0; i < f.LST_Fluid.listCount(); ++i) listed.push_back(f.LST_Fluid.list(i));
    u.click(f.BTN_Close);
  });
  main->Dispatch(1504);
  h.verifyAllConsumed();
  EXPECT_NE(std::find(listed.begin(), listed.end(), "Thin Gel"), listed.end());
}

TEST_F(DatabaseListsOnNewModel, AFittingAModelBroughtIntoTheLibraryGoesWithTheModel) {
  const fs::path example =
      fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" / "Gravity Fed Network.qrl";
  std::string text = ListedFileText(example);
  const std::size_t reference = text.rfind("[REFERENCE]");
  ASSERT_NE(reference, std::string::npos);
  text.insert(reference, "[USER ADDITIONAL LOSSES USED]\r\nNumber= 1\r\n"
                         "212345,1,1,1,212345,0,2,Gate,None,2,50,,Model's own gate,1,0.8\r\n\r\n");
  const fs::path model = scratch / "With Own Fitting.qrl";
  WriteListedFile(model, text);
  ASSERT_EQ(COMPDATA::AddLossMgr->GetAddLossIndex(212345), 0);
  h.onFileDialog(ui::OpenDialog).returns(model.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  ASSERT_GT(COMPDATA::AddLossMgr->GetAddLossIndex(212345), 0);

  FileNew();
  EXPECT_EQ(COMPDATA::AddLossMgr->GetAddLossIndex(212345), 0);
}

}  // namespace
