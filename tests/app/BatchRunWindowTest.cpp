// A batch run started from File > Start Batch Run over model files: each model that can be read
// is opened, solved and its output written to its own file; a file that cannot be read is
// reported for itself while the others still run.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/windows/InfoForm.h"
#include "platform/ui/Harness.h"
#include "scenarios/windows/BatchManagerForm.h"
#include "solver/IterateForm.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"

namespace fs = std::filesystem;

namespace {

class BatchRunWindowTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    folder = fs::path(std::getenv("RUREVUV_HOME")) / "batch-window";
    fs::remove_all(folder);
    fs::create_directories(folder);
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "");
    ASSERT_TRUE(main);
  }
  void TearDown() override {
    main.reset();
    ProjectFixture::TearDown();
  }
  fs::path Example(const std::string& name) {
    const fs::path copy = folder / name;
    fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" / name, copy,
                  fs::copy_options::overwrite_existing);
    return copy;
  }
  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  fs::path folder;
};

TEST_F(BatchRunWindowTest, ModelFilesRunInTurnAndAFileThatCannotBeReadIsReportedForItself) {
  const fs::path first = Example("Pumped Loop With Valves.qrl");
  const fs::path second = Example("Gravity Fed Network.qrl");
  const fs::path damaged = folder / "Damaged.qrl";
  std::ofstream(damaged) << "this is not a model file\n";

  std::vector<std::string> log;
  h.onModal<BatchManagerForm>([&](BatchManagerForm& f, ui::test::User& u) {
    u.click(f.OPT_BatchRunType[1]);
    for (const fs::path& p : {first, damaged, second}) {
      h.onFileDialog(ui::OpenDialog).returns(p.string());
      u.click(f.BTN_Add);
    }
    ASSERT_EQ(f.Entries().size(), 3u);
    u.click(f.CHK_File);
    // In a batch the progress window closes itself by its timer once a run has converged.
    for (int run = 0; run < 2; ++run) {
      h.onModal<IterateForm>([&](IterateForm& progress, ui::test::User&) {
        EXPECT_TRUE(progress.UseTimer);
        h.advance(std::chrono::seconds(5));
      });
    }
    h.onModal<InfoForm>([&](InfoForm& info, ui::test::User& iu) {
      for (int i = 0; i < info.LST_Info.listCount(); ++i) log.push_back(info.LST_Info.list(i));
      iu.click(info.BTN_Close);
    });
    u.click(f.BTN_Start);
    if (f.loaded() && f.visible()) u.click(f.BTN_Cancel);
  });
  main->Dispatch(1015);
  h.verifyAllConsumed();

  std::string all;
  for (const std::string& line : log) all += line + "\n";
  SCOPED_TRACE(all);
  // Each readable model wrote its output beside it; the damaged one is reported and ran nothing.
  for (const fs::path& p : {first, second}) {
    // A batch numbers its output files after the model.
    const fs::path out = p.parent_path() / (p.stem().string() + "_1.dat");
    EXPECT_TRUE(fs::exists(out)) << out;
    if (fs::exists(out)) {
      EXPECT_GT(fs::file_size(out), 500u);
    }
    EXPECT_NE(all.find(p.string()), std::string::npos);
  }
  EXPECT_FALSE(fs::exists(folder / "Damaged_1.dat"));
  EXPECT_NE(all.find(damaged.string() + "\n  - Input file is not an "), std::string::npos);
  // The two readable models ran; the damaged one did not stop the batch.
  EXPECT_EQ(std::count(log.begin(), log.end(), "  - Run Completed Successfully"), 2);
  EXPECT_NE(all.find("Errors encountered during batch runs..."), std::string::npos);
}

}  // namespace
