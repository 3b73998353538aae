#pragma once
// The program started headless on a new model, with a scratch folder of the test's own under the
// user folder, for tests that open model files and run them as a user does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "model/COMPDATA.h"
#include "platform/ui/Harness.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/RunSteps.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"

class RunningProgramFixture : public ProjectFixture {
 protected:
  explicit RunningProgramFixture(std::string scratchName) : scratchName_(std::move(scratchName)) {}
  void SetUp() override {
    ProjectFixture::SetUp();
    scratch = std::filesystem::path(std::getenv("RUREVUV_HOME")) / scratchName_;
    std::filesystem::create_directories(scratch);
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "");
    ASSERT_TRUE(main);
    COMPDATA::SolutionControl = SolutionControlData{};
  }
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    COMPDATA::SolutionControl = SolutionControlData{};
    ProjectFixture::TearDown();
  }

  // File > Open of a model the program saved under tests/fixtures/<folder>, copied into the
  // scratch folder first with the files it uses beside it.
  void OpenFixtureModel(const std::string& folder, const std::string& model,
                        std::initializer_list<const char*> beside = {}) {
    const std::filesystem::path from = std::filesystem::path(RUREVUV_FIXTURES_DIR) / folder;
    std::filesystem::copy_file(from / model, scratch / model, std::filesystem::copy_options::overwrite_existing);
    for (const char* name : beside)
      std::filesystem::copy_file(from / name, scratch / name, std::filesystem::copy_options::overwrite_existing);
    h.onFileDialog(ui::OpenDialog).returns((scratch / model).string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
  }

  // File > Open of a shipped example copied into the scratch folder; a model changed before is
  // not kept (its save question is answered No).
  void OpenShippedExample(const std::string& name) {
    const std::filesystem::path model = scratch / name;
    std::filesystem::copy_file(
        std::filesystem::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" / name, model,
        std::filesystem::copy_options::overwrite_existing);
    if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
    h.onFileDialog(ui::OpenDialog).returns(model.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
  }

  // The two-loop network, whose pipes are sized by its discrete optimization, beside its pipe and
  // cost databases (they join the user's list with a note the user closes).
  void OpenTwoLoop() {
    h.onModal<InfoForm>([](InfoForm& f, ui::test::User& u) { u.click(f.BTN_Close); });
    OpenFixtureModel("optimization", "Two Loop.qrl", {"TwoLoopPipe.dat", "TwoLoopPrices.cst"});
  }

  // Analysis > Run Model on the open model: it must converge, and View Output shows its results.
  void RunToOutput() {
    test_support::RunToOutput(h, *main);
  }

  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  std::filesystem::path scratch;

 private:
  std::string scratchName_;
};
