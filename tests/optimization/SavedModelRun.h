#pragma once
// A saved optimization model on the engineer's road: the program is started, the model file is
// copied with its pipe and cost databases into the test's own folder, opened with File > Open, run
// with Analysis > Run Model, saved with File > Save As. Every message box or window a step does
// not expect fails the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "model/optimization/OptimizationNames.h"
#include "model/pipes/CPipe.h"
#include "optimization/OptimizerEngine.h"
#include "optimization/OptimizerRun.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "windows/optimization/AdvancedOptControlForm.h"
#include "windows/optimization/OptimizationControlForm.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"

class SavedModelRun : public ProjectFixture {
 protected:
  // The model and its databases (under the optimization fixtures) and the model's pipe count.
  SavedModelRun(std::vector<std::string> files, std::int16_t numPipes) : files_(std::move(files)), numPipes_(numPipes) {}

  void SetUp() override {
    ProjectFixture::SetUp();
    folder_ = std::filesystem::path(std::getenv("RUREVUV_HOME")) /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    for (const std::string& name : files_)
      std::filesystem::copy_file(std::filesystem::path(RUREVUV_FIXTURES_DIR) / "optimization" / name, folder_ / name);
    StartForm::RouteMessagesTo(h_);
    // An unexpected box fails the test where it is shown: the run would trap a thrown failure
    // as its own error and hide what the box said.
    h_.onFailure = [this](const std::string& message) {
      if (++failures_ <= 3) ADD_FAILURE() << message;
    };
    test_support::WriteSettingsWithoutStartupTip();
    main_ = StartForm::Run(h_, "");
    ASSERT_TRUE(main_);
  }
  void TearDown() override {
    EXPECT_EQ(failures_, 0) << "unexpected message boxes or windows";
    main_.reset();
    Optimization::ResetOptimizer();
    WORKMOD::ClearModel();
    SOLVMOD::RunCancelled = false;
    ProjectFixture::TearDown();
  }

  // File > Open of a model in the test's folder. At the first opening the pipe and cost databases
  // beside the model join the user's list, with a note the user closes.
  void Open(const std::string& name, bool databasesAdded = false) {
    if (databasesAdded) {
      h_.onModal<InfoForm>([](InfoForm& f, ui::test::User& u) {
        EXPECT_EQ(f.caption(), "Databases Added");
        u.click(f.BTN_Close);
      });
    }
    h_.onFileDialog(ui::OpenDialog).returns((folder_ / name).string());
    main_->Dispatch(1002);
    h_.verifyAllConsumed();
    ASSERT_EQ(GLOBAL::ModelFileName, name);
    ASSERT_EQ(GLOBAL::NumPipes, numPipes_);
  }

  // File > Save As under a new name in the test's folder.
  void SaveAs(const std::string& name) {
    h_.onFileDialog(ui::SaveDialog).returns((folder_ / name).string());
    main_->Dispatch(1005);
    h_.verifyAllConsumed();
    ASSERT_EQ(GLOBAL::ModelFileName, name);
  }

  // Analysis > Run Model; the progress window ends with its caption and View Output is pressed.
  // The progress window's method label, messages and cost boxes are kept.
  void Run(const std::string& caption) {
    h_.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) {
      EXPECT_EQ(f.caption(), caption) << SOLVMOD::GetRunStatusText();
      method_ = f.LBL_OptMethod.visible() ? f.LBL_OptMethod.caption() : std::string();
      messages_.clear();
      for (int i = 0; i < f.LST_Message.listCount(); ++i) messages_.push_back(f.LST_Message.list(i));
      currentCost_ = f.TXT_Cost.text();
      bestCost_ = f.TXT_BestCost.text();
      u.click(f.BTN_ViewOutput);
    });
    main_->Dispatch(1305);
    h_.verifyAllConsumed();
  }

  // The model as entered (no optimization chosen in Optimization Control), run to convergence.
  void RunAsEntered() {
    h_.onModal<OptimizationControlForm>([](OptimizationControlForm& f, ui::test::User& u) {
      u.click(f.OPT_Optimize[0]);
      u.click(f.BTN_OK);
    });
    main_->Dispatch(1304);
    h_.verifyAllConsumed();
    Run("Converged");
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
  }

  // Optimization Control: the kind of run (option 2 continuous, 3 discrete) and the method, with
  // the Violated Constraint Tolerance typed in the Advanced parameters; the run then works with
  // that tolerance.
  void ChooseSearch(int option, std::int16_t method, const std::string& tolerance) {
    h_.onModal<OptimizationControlForm>([&](OptimizationControlForm& f, ui::test::User& u) {
      u.click(f.OPT_Optimize[option]);
      u.select(f.CMB_OptimizationMethod, Optimization::GetOptimizationMethodName(method, false));
      h_.onModal<AdvancedOptControlForm>([&](AdvancedOptControlForm& a, ui::test::User& au) {
        au.type(a.TXT_ViolatedConstraintTol, tolerance);
        au.click(a.BTN_OK);
      });
      u.click(f.BTN_Advanced);
      u.click(f.BTN_OK);
    });
    main_->Dispatch(1304);
    h_.verifyAllConsumed();
    EXPECT_NEAR(Optimization::GetViolatedConstraintTolerance(), std::stod(tolerance), 1e-12);
  }

  static CPipe& Pipe(std::int16_t number) {
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
      if (GLOBAL::PipeList[static_cast<std::size_t>(i)]->Number() == number) return *GLOBAL::PipeList[static_cast<std::size_t>(i)];
    ADD_FAILURE() << "no pipe " << number;
    return *GLOBAL::PipeList[1];
  }

  // The pipes' inside diameters in inches, in pipe-number order.
  std::string Sizes() const {
    std::string text;
    for (std::int16_t p = 1; p <= numPipes_; ++p) text += std::to_string(Pipe(p).IDFeet(1) * 12.0) + " ";
    return text;
  }

  // A grid's cells, row by row.
  static std::vector<std::string> Cells(const ui::FlexGrid& grid) {
    std::vector<std::string> cells;
    for (int r = 0; r < grid.rows(); ++r)
      for (int c = 0; c < grid.cols(); ++c) cells.push_back(grid.textMatrix(r, c));
    return cells;
  }
  // The same table: its size and, where it differs, the first cell that does.
  static void ExpectSameCells(const std::vector<std::string>& shown, const std::vector<std::string>& before,
                              const std::string& table) {
    EXPECT_EQ(shown.size(), before.size()) << table;
    for (std::size_t i = 0; i < std::min(shown.size(), before.size()); ++i) {
      if (shown[i] == before[i]) continue;
      ADD_FAILURE() << table << " cell " << i << ": " << shown[i] << " (before: " << before[i] << ")";
      return;
    }
  }
  static std::vector<std::string> Lines(const ui::ListBox& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.listCount(); ++i) lines.push_back(list.list(i));
    return lines;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  OutputForm& Output() { return *main_->OutputWindow(); }

  ui::test::Harness h_;
  std::unique_ptr<MDI_Form> main_;
  std::filesystem::path folder_;
  std::string method_;
  std::vector<std::string> messages_;
  std::string currentCost_, bestCost_;  // the progress window's Current Cost and Best Feasible Cost
  int failures_ = 0;

 private:
  std::vector<std::string> files_;
  std::int16_t numPipes_;
};
