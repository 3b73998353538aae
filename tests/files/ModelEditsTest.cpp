// Model-wide edits: the in-memory backup of pipes and junctions, clearing results with its
// question, the scope of a shared curve edit and the least-squares polynomial.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/GLOBAL.h"
#include "common/windows/GeneralOptionsForm.h"
#include "files/CBackup.h"
#include "files/DIALOG.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/GRAPHICS.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"
#include "workspace/DIALOG_ModelFile.h"

class ModelEditsTest : public ProjectFixture {
 protected:
  // Cuts the list back to the unused slot 0 and fills places 1 to n with new pipes, so a second
  // call replaces the earlier pipes instead of adding to them.
  void AddPipes(int n) {
    GLOBAL::PipeList.resize(1);
    for (int i = 1; i <= n; ++i) {
      GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
      GLOBAL::PipeList.back()->SetName("P" + std::to_string(i));
    }
    GLOBAL::NumPipes = static_cast<std::int16_t>(n);
  }
  void AddJcts(int n) {
    for (std::int16_t i = 1; i <= n; ++i) {
      // The count is raised before each junction is made. The list is not resized here: the create
      // call has to supply the entry that the next line dereferences.
      GLOBAL::NumJcts = i;
      std::int16_t type = 1, status = 0;
      COMPDATA::CreateJctFromDataString("", i, type, 0, status);
      GLOBAL::JctList[static_cast<std::size_t>(i)]->SetName("J" + std::to_string(i));
    }
  }
};

TEST_F(ModelEditsTest, BackupRestoresOnlyWhatItSavedIntoTheSameObjects) {
  AddPipes(2);
  AddJcts(1);
  CBackup backup;
  backup.SaveObjects(1);  // junctions only
  EXPECT_EQ(backup.NumSavedJcts(), 1);
  EXPECT_EQ(backup.NumSavedPipes(), 0);
  GLOBAL::PipeList[1]->SetName("edited pipe");
  // The raw address is kept to show that a restore refills the existing junction and puts no new
  // object in its place.
  const CJctCommon* sameObject = GLOBAL::JctList[1].get();
  backup.RestoreObjects(1);
  EXPECT_EQ(GLOBAL::PipeList[1]->Name(), "edited pipe");
  EXPECT_EQ(GLOBAL::JctList[1].get(), sameObject);
  // A restore also empties the backup, so a second restore needs a new save first.
  EXPECT_EQ(backup.NumSavedJcts(), 0);

  backup.SaveObjects(2);
  AddPipes(3);  // objects added after the save are left as they are
  GLOBAL::PipeList[3]->SetName("new");
  GLOBAL::PipeList[1]->SetName("changed");
  backup.RestoreObjects(2);
  // AddPipes(3) rebuilt the list, so pipe 1 is a new object by now; it gets the saved name back
  // through its place in the list.
  EXPECT_EQ(GLOBAL::PipeList[1]->Name(), "edited pipe");
  EXPECT_EQ(GLOBAL::PipeList[3]->Name(), "new");

  backup.SaveObjects(3);  // no such type: nothing saved
  EXPECT_EQ(backup.NumSavedPipes(), 0);
  EXPECT_EQ(backup.NumSavedJcts(), 0);
}

TEST_F(ModelEditsTest, ClearingResultsAsksOnceUntilTheUserSaysNotToAsk) {
  ui::test::Harness h;
  COMPDATA::GeneralPrefs.ConfirmClear = -1;
  COMPDATA::OutputControl.ResultsLoaded = false;
  // Starts as true so that the false below is known to come from the call.
  bool cancelled = true;
  COMPDATA::MarkModelChanged(false, true, cancelled);  // nothing shown: no question
  EXPECT_FALSE(cancelled);
  EXPECT_FALSE(GLOBAL::DataSaved);

  // The first call cleared this flag. It is set again so that the cancelled call can be seen to
  // leave it alone.
  GLOBAL::DataSaved = true;
  COMPDATA::OutputControl.ResultsLoaded = true;
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
  COMPDATA::MarkModelChanged(false, true, cancelled);
  // Cancel stops the whole change: the results stay loaded and the model still counts as saved.
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(GLOBAL::DataSaved);
  EXPECT_TRUE(COMPDATA::OutputControl.ResultsLoaded);

  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) {
    u.click(f.CHK_RememberSelection);
    u.click(f.BTN_OK);
  });
  COMPDATA::MarkModelChanged(false, true, cancelled);
  EXPECT_FALSE(cancelled);
  EXPECT_FALSE(COMPDATA::OutputControl.ResultsLoaded);
  // The ticked box together with OK turns the preference from -1 to 0, and that silences the
  // question for later calls.
  EXPECT_EQ(COMPDATA::GeneralPrefs.ConfirmClear, 0);
  // No dialog is queued for this call, so a question here would have no prepared answer.
  COMPDATA::OutputControl.ResultsLoaded = true;
  COMPDATA::MarkModelChanged(false, true, cancelled);  // no further question
  EXPECT_FALSE(COMPDATA::OutputControl.ResultsLoaded);
  h.verifyAllConsumed();

  // The first clearing after a conversion keeps the archive.
  COMPDATA::OutputControl.ConvertedModel = true;
  COMPDATA::OutputControl.ArchiveLoaded = true;
  GRAPHICS::ClearScenarioResults(0, true, false, cancelled, false);
  EXPECT_FALSE(COMPDATA::OutputControl.ConvertedModel);
  EXPECT_TRUE(COMPDATA::OutputControl.ArchiveLoaded);
  // Both records are global and would carry this test's flags into the next one.
  COMPDATA::OutputControl = OutputControlData();
  COMPDATA::GeneralPrefs = GeneralPrefsData();
}

TEST_F(ModelEditsTest, CurveEditScope) {
  COMPDATA::ResetRawDataManager();
  CRawDataSet working;
  // 9 is none of the answers expected below, so each value checked is known to come from the call:
  // 0 writes nothing, 1 makes a new set, 2 overwrites the set and 3 is the choice made in the
  // dialog.
  std::int16_t mode = 9;
  COMPDATA::AskRawDataChangeScope(working, "loss data", mode, 3);
  EXPECT_EQ(mode, 0);  // a new curve without points writes nothing
  working.AddXYData(1.0f, 2.0f, 1, 0);
  COMPDATA::AskRawDataChangeScope(working, "loss data", mode, 3);
  EXPECT_EQ(mode, 1);

  CRawDataManager& reg = COMPDATA::RawDataManager();
  reg.CreateRawDataSet("RDS1");
  std::int32_t position = 1;
  reg.RawDataSet(1)->ParseDataSetData("RDS1,1,1,,,1,2", position, true);
  reg.AddRawDataReference("RDS1", 3, 1, 1);
  // The working copy starts out equal to set 1, so the first call finds no difference; the point
  // (5, 6) added later makes one.
  working.CopyMeFrom(*reg.RawDataSet(1));
  working.TempObjIndex = 1;
  COMPDATA::AskRawDataChangeScope(working, "loss data", mode, 3);
  EXPECT_EQ(mode, 0);  // unchanged
  working.AddXYData(5.0f, 6.0f, 1, 0);
  COMPDATA::AskRawDataChangeScope(working, "loss data", mode, 3);
  EXPECT_EQ(mode, 2);  // its only user overwrites it

  // A second reference makes the set shared, and only then does the question appear. The text
  // "loss data" given to the call ends up in its caption.
  reg.AddRawDataReference("RDS1", 4, 1, 1);
  ui::test::Harness h;
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) {
    EXPECT_EQ(f.LBL_GeneralOptions.caption(), "More than one object is using this loss data.");
    u.click(f.OPT_GeneralOptions[1]);
    u.click(f.BTN_OK);
  });
  COMPDATA::AskRawDataChangeScope(working, "loss data", mode, 3);
  h.verifyAllConsumed();
  EXPECT_EQ(mode, 3);
  COMPDATA::ResetRawDataManager();
}

TEST(PolynomialFit, LeastSquaresAgainstHandValues) {
  // Three points with order 3 asked: the order drops to 2 and the parabola passes through them.
  std::vector<double> x{0, 0, 1, 2}, y{0, 1, 3, 7};  // y = 1 + x + x^2
  std::vector<double> c;
  std::int32_t order = 3;
  // Points count from 1, so index 0 of x and y is padding and the count passed is 3. The order
  // goes in as a wish and comes back as the one used: n points carry at most order n - 1.
  ASSERT_TRUE(COMPDATA::FitPolynomialLeastSquares(x, y, 3, order, c));
  EXPECT_EQ(order, 2);
  EXPECT_NEAR(c[0], 1.0, 1e-12);
  EXPECT_NEAR(c[1], 1.0, 1e-12);
  EXPECT_NEAR(c[2], 1.0, 1e-12);
  // A straight line through (0,0), (1,1), (2,1): slope 0.5, intercept 1/6.
  std::vector<double> x2{0, 0, 1, 2}, y2{0, 0, 1, 1};
  order = 1;
  ASSERT_TRUE(COMPDATA::FitPolynomialLeastSquares(x2, y2, 3, order, c));
  // By hand: the means are 1 and 2/3, the sum of products about them is 1 and the sum of squares
  // in x is 2, so the slope is 1/2 and the intercept 2/3 - 1/2 = 1/6.
  EXPECT_NEAR(c[0], 1.0 / 6.0, 1e-12);
  EXPECT_NEAR(c[1], 0.5, 1e-12);
  // The same x twice cannot carry a line.
  std::vector<double> x3{0, 2, 2}, y3{0, 1, 3};
  order = 1;
  // With both x at 2 the determinant of the normal equations is 2 * 8 - 4 * 4 = 0, so there is no
  // unique line and the fit reports failure.
  EXPECT_FALSE(COMPDATA::FitPolynomialLeastSquares(x3, y3, 2, order, c));
}

TEST_F(ModelEditsTest, PipeSeriesWalksUpstreamToItsStart) {
  // Pipes 1 -> 2 -> 3 joined by junctions 2 and 3 of two pipes each; junction 1 is a reservoir.
  // With pipe 3 returning to junction 1 the pipes form a ring.
  const std::int16_t ends[3][2] = {{1, 2}, {2, 3}, {3, 1}};
  // Slot 0 stays unused, so pipe i sits at index i and takes its ends from row i - 1 of the table.
  GLOBAL::PipeList.resize(1);
  for (std::int16_t i = 1; i <= 3; ++i) {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    CPipe& pipe = *GLOBAL::PipeList.back();
    pipe.PipeIndex = i;
    pipe.UpdateTagOnly(i);
    pipe.UpstreamJctLabel = ends[i - 1][0];
    pipe.DownstreamJctLabel = ends[i - 1][1];
  }
  GLOBAL::NumPipes = 3;
  auto addJct = [](std::int16_t place, std::int16_t type, std::int16_t first, std::int16_t second) {
    GLOBAL::NumJcts = place;
    std::int16_t t = type, status = 0;
    COMPDATA::CreateJctFromDataString("", place, t, 0, status);
    CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(place)];
    jct.SetLoadFlagForObj(true);
    jct.SetNumber(place);
    jct.SetLoadFlagForObj(false);
    jct.AddPipe(first, false, true);
    jct.AddPipe(second, false, true);
  };
  addJct(1, 1, 3, 1);
  addJct(2, 1, 1, 2);
  addJct(3, 1, 2, 3);
  std::int16_t first = 0, jct = 0;
  // Upstream from pipe 1 lie junction 1, pipe 3, junction 3, pipe 2 and junction 2, and then pipe
  // 1 again. The walk must stop there instead of circling; 2 is the last junction passed.
  COMPDATA::GetPipeEndJctLabels(1, first, jct);
  EXPECT_EQ(first, 1);  // a ring comes back to its start
  EXPECT_EQ(jct, 2);

  std::int16_t t = 2, status = 0;
  COMPDATA::CreateJctFromDataString("", 1, t, -1, status);  // junction 1 becomes a reservoir
  // Making junction 1 anew replaces the object, so its number and both of its pipes have to be
  // given again.
  GLOBAL::JctList[1]->SetLoadFlagForObj(true);
  GLOBAL::JctList[1]->SetNumber(1);
  GLOBAL::JctList[1]->AddPipe(3, false, true);
  GLOBAL::JctList[1]->AddPipe(1, false, true);
  // From pipe 3 the walk passes junctions 3 and 2, which join two pipes each, and ends at pipe 1
  // because its upstream junction 1 is now the reservoir.
  COMPDATA::GetPipeEndJctLabels(3, first, jct);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(jct, 1);
  // Pipe 0 does not exist; both results come back as 0, not left at their previous values.
  COMPDATA::GetPipeEndJctLabels(0, first, jct);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(jct, 0);
}

TEST_F(ModelEditsTest, StartScenarioAsksOnlyForALaterSavedScenario) {
  COMPDATA::GeneralPrefs.SaveLastScenario = -1;
  COMPDATA::GeneralPrefs.PromptForScenario = -1;
  ui::test::Harness h;
  // Scenario 4 of 3 cannot be chosen, so the answer falls back to 1, the base scenario.
  EXPECT_EQ(DIALOG::ChooseStartScenario(4, 3, "Base/Four"), 1);  // beyond the list: no question
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Startup Scenario");
    u.click(f.OPT_GeneralOptions[1]);
    u.click(f.BTN_OK);
  });
  EXPECT_EQ(DIALOG::ChooseStartScenario(2, 3, "Base Scenario/High"), 1);
  // OK without touching an option gives 2, so the dialog opens with the saved scenario already
  // selected.
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) { u.click(f.BTN_OK); });
  EXPECT_EQ(DIALOG::ChooseStartScenario(2, 3, "Base Scenario/High"), 2);
  // With this preference at 0 the saved scenario is ignored and no dialog is queued or expected.
  COMPDATA::GeneralPrefs.SaveLastScenario = 0;
  EXPECT_EQ(DIALOG::ChooseStartScenario(2, 3, "Base Scenario/High"), 1);
  h.verifyAllConsumed();
  COMPDATA::GeneralPrefs = GeneralPrefsData();
}
