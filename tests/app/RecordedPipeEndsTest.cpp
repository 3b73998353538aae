// The junctions a model file's pipe records name at the pipes' ends, as File > Open joins them:
// an end belongs to the junction its record names wherever the file draws it, and an end whose
// record names no junction of the model is reported.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/windows/OutputForm.h"
#include "output/windows/OutputPreferenceForm.h"
#include "solver/SolutionControlForm.h"
#include "tests/support/RunningProgramFixture.h"
#include "windows/SystemPropertiesForm.h"

namespace fs = std::filesystem;

namespace {

class RecordedPipeEnds : public RunningProgramFixture {
 protected:
  RecordedPipeEnds() : RunningProgramFixture("older") {}

  // File > Open of an older file of tests/fixtures/older; the user keeps its name. The pipes' material names no connected
  // database holds: the program lists them as the model loads and the user closes the list. Any
  // other information window (a pipe end left unconnected) fails the test.
  void Open(const std::string& name) {
    const fs::path model = scratch / name;
    fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "older" / name, model, fs::copy_options::overwrite_existing);
    if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
    main->Dispatch(1001);
    h.onFileDialog(ui::OpenDialog).returns(model.string());
    h.expectMessage("When the file is saved it will be in VUD Rurevuv 7.0 format. Do you want to rename the file with "
                    ".QRL extension?",
                    ui::MsgNo);
    h.onModal<InfoForm>(
        [&](InfoForm& f, ui::test::User& u) {
          EXPECT_EQ(f.LBL_Header.caption(), "The material was not found in the databases for the following pipes.");
          u.click(f.BTN_No.visible() ? f.BTN_No : f.BTN_Close);
        },
        2);
    main->Dispatch(1002);
    h.dropUnusedModals();
    h.verifyAllConsumed();
  }

  // The older file's checklist: the user confirms the system properties, the output control and
  // the solution control, and checks the objects; then Run Model.
  void CheckAndRun() {
    h.onModal<SystemPropertiesForm>([](SystemPropertiesForm& f, ui::test::User& u) { u.click(f.BTN_OK); });
    main->Dispatch(1303);
    h.onModal<OutputPreferenceForm>([](OutputPreferenceForm& f, ui::test::User& u) { u.click(f.BTN_OK); });
    main->Dispatch(1302);
    h.expectMessage("All pipe and junction objects are defined.", ui::MsgOK);
    main->Dispatch(1225);
    h.onModal<SolutionControlForm>([](SolutionControlForm& f, ui::test::User& u) { u.click(f.BTN_OK); });
    main->Dispatch(1301);
    h.verifyAllConsumed();
    ASSERT_TRUE(main->ModelReady());
    ASSERT_NO_FATAL_FAILURE(RunToOutput());
  }

  // The volumetric flow the Output window's pipe table shows in a row, in gal/min (the older
  // file's first output unit).
  double FlowShown(int row) const {
    const ui::FlexGrid& pipes = main->OutputWindow()->GRD_PipeOutput;
    for (int col = 1; col < pipes.cols(); ++col) {
      const std::string head = pipes.textMatrix(0, col);
      if (head.rfind("Vol.", 0) == 0 && head.find("(gal/min)") != std::string::npos)
        return std::stod(pipes.textMatrix(row, col));
    }
    ADD_FAILURE() << "no flow column in gal/min";
    return 0.0;
  }

  // File > Open of the tee model (tests/fixtures/windows, saved by the program: two reservoirs,
  // junctions 1 and 3, joined through a tee, junction 2, by pipes 1 and 2, a third reservoir on
  // pipe 3) with its pipe lines replaced as given; the lines of the information window on the pipe
  // ends that did not keep their recorded junction (none when it is not shown).
  std::vector<std::string> OpenTee(const std::vector<std::pair<std::string, std::string>>& edits, bool reported) {
    std::ifstream in(fs::path(RUREVUV_FIXTURES_DIR) / "windows" / "Tee Of Three Pipes.qrl", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const auto& [from, to] : edits) {
      const std::size_t at = text.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    const fs::path model = scratch / "tee.qrl";
    std::ofstream(model, std::ios::binary) << text;
    std::vector<std::string> lines;
    if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
    if (reported) {
      h.onModal<InfoForm>([&](InfoForm& f, ui::test::User& u) {
        EXPECT_EQ(f.LBL_Header.caption().rfind("These pipe ends are not connected to the junction the model file records", 0), 0u);
        for (int i = 0; i < f.LST_Info.listCount(); ++i) lines.push_back(f.LST_Info.list(i));
        u.click(f.BTN_Close.visible() ? f.BTN_Close : f.BTN_OK);
      });
    }
    h.onFileDialog(ui::OpenDialog).returns(model.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
    return lines;
  }

  static const CJctCommon* Junction(std::int16_t number) {
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
      if (jct && jct->Number() == number) return jct;
    }
    return nullptr;
  }

  // Both pipes run from junction n to n + 1, their ends on the centres of those icons.
  static void ExpectEveryEndOnItsJunction() {
    ASSERT_EQ(GLOBAL::NumPipes, 2);
    ASSERT_EQ(GLOBAL::NumJcts, 3);
    for (std::int16_t p = 1; p <= 2; ++p) {
      SCOPED_TRACE("pipe " + std::to_string(p));
      const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
      EXPECT_EQ(pipe.UpstreamJctLabel, p);
      EXPECT_EQ(pipe.DownstreamJctLabel, p + 1);
      const CJctCommon* up = Junction(p);
      const CJctCommon* down = Junction(static_cast<std::int16_t>(p + 1));
      ASSERT_TRUE(up && down);
      EXPECT_FLOAT_EQ(pipe.Xwksp(1), up->ImageCenterX());
      EXPECT_FLOAT_EQ(pipe.Ywksp(1), up->ImageCenterY());
      EXPECT_FLOAT_EQ(pipe.Xwksp(pipe.NumVerticies()), down->ImageCenterX());
      EXPECT_FLOAT_EQ(pipe.Ywksp(pipe.NumVerticies()), down->ImageCenterY());
    }
    EXPECT_EQ(Junction(1)->NumberOfPipes(), 1);
    EXPECT_EQ(Junction(2)->NumberOfPipes(), 2);
    EXPECT_EQ(Junction(3)->NumberOfPipes(), 1);
  }
};

// Older model files that the program opens as they are (a 4.0 and a 5.0 layout file of the sibling
// product): their pipe records name the junction at each end, and they draw the pipe ends at the
// record's icon place, the corner of an icon of the standard size (its centre less 240 twips),
// while their icons are smaller (three quarters and half of that size): no pipe end lies on an
// icon. Each opens with every pipe end on the junction its record names, and runs to the flow
// worked out by hand.
//
// The hand values: water at 62.4 lbm/ft3 and 1.1 centipoise, steel of 0.0018 in roughness, the
// Darcy friction factor from the Colebrook equation, each reservoir's entrance loss K 0.5 and exit
// loss K 1.0, no velocity head left in the reservoirs. At the flow Q the pump's head equals the
// lift and the losses.

// 4.0 layout: a supply at 10 ft, 100 ft of 6.065 in pipe to a pump of head 180 - 0.0001 Q^2 ft
// (Q in gal/min), 300 ft of 4.026 in pipe to a discharge at 60 ft. Q = 693.6 gal/min: V 7.70
// ft/s, Re 3.29e5, f 0.01681 in the suction line, 3.53 ft with its entrance; V 17.48 ft/s, Re
// 4.95e5, f 0.01733 in the discharge line, 78.36 ft with its exit; 50 + 3.53 + 78.36 = 131.89 =
// 180 - 0.0001 x 693.6^2.
TEST_F(RecordedPipeEnds, A40FileWhosePipeEndsLieAtTheIconCornersOpensConnectedAndRuns) {
  Open("booster40.tsd");
  ASSERT_NO_FATAL_FAILURE(ExpectEveryEndOnItsJunction());
  ASSERT_NO_FATAL_FAILURE(CheckAndRun());
  for (int row = 1; row <= 2; ++row) EXPECT_NEAR(FlowShown(row), 693.6, 693.6 * 0.002) << "pipe " << row;
}

// 5.0 layout: a sump at 0 ft, 50 ft of 4.026 in pipe to a pump of head 120 - 0.0005 Q^2 ft, 500 ft
// of 3.068 in pipe to a tank at 40 ft. Q = 219.4 gal/min: V 5.53 ft/s, Re 1.57e5, f 0.01902 in the
// suction line, 1.58 ft with its entrance; V 9.52 ft/s, Re 2.06e5, f 0.01921 in the delivery line,
// 54.34 ft with its exit; 40 + 1.58 + 54.34 = 95.92 = 120 - 0.0005 x 219.4^2.
TEST_F(RecordedPipeEnds, A50FileWhosePipeEndsLieAtTheIconCornersOpensConnectedAndRuns) {
  Open("transfer50.tsd");
  ASSERT_NO_FATAL_FAILURE(ExpectEveryEndOnItsJunction());
  ASSERT_NO_FATAL_FAILURE(CheckAndRun());
  for (int row = 1; row <= 2; ++row) EXPECT_NEAR(FlowShown(row), 219.4, 219.4 * 0.002) << "pipe " << row;
}

// The tee model's first two pipe lines as the file holds them.
constexpr const char* kTeePipe1 = "\r\n1,Pipe,feet,None,0,1,100,0,0,2,960,960,0,3360,960,0,None,-1,0,1,2,";
constexpr const char* kTeePipe2 = "\r\n2,Pipe,feet,None,0,1,100,0,0,2,3360,960,0,5760,960,0,None,-1,0,2,3,";

// The tee model's pipe records edited to name a junction 99 the model does not have: pipe 1's
// inlet end, still drawn on junction 1 (whose list holds the pipe), and pipe 2's outlet end, drawn
// away from every icon. The drawing joins the first to junction 1 and leaves the second free, and
// the information window says so for both as the model opens.
TEST_F(RecordedPipeEnds, AnEndRecordedAtAJunctionTheModelDoesNotHaveIsReported) {
  const std::vector<std::string> lines =
      OpenTee({{kTeePipe1, "\r\n1,Pipe,feet,None,0,1,100,0,0,2,960,960,0,3360,960,0,None,-1,0,99,2,"},
               {kTeePipe2, "\r\n2,Pipe,feet,None,0,1,100,0,0,2,3360,960,0,9000,9000,0,None,-1,0,2,99,"}},
              true);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Pipe 1, inlet end: recorded at junction 99, which is not in the model, joined to junction 1 instead",
                       "Pipe 2, outlet end: recorded at junction 99, which is not in the model, left unconnected"}));
  ASSERT_EQ(GLOBAL::NumPipes, 3);
  EXPECT_EQ(GLOBAL::PipeList[1]->UpstreamJctLabel, 1);
  EXPECT_EQ(GLOBAL::PipeList[2]->DownstreamJctLabel, 0);
  EXPECT_EQ(Junction(3)->NumberOfPipes(), 0);
}

// The tee model with pipe 2's outlet end dragged away from junction 3 in the file, its record
// still naming junction 3: the end goes back onto junction 3's icon as the model opens, unless
// the pipe is locked (its drawing stays, and the end is reported free).
TEST_F(RecordedPipeEnds, AnEndDrawnAwayFromItsRecordedJunctionGoesBackUnlessThePipeIsLocked) {
  for (const bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "locked" : "not locked");
    const std::string line = std::string("\r\n2,Pipe,feet,None,0,1,100,0,0,2,3360,960,0,9000,9000,0,None,-1,") +
                             (locked ? "-1" : "0") + ",2,3,";
    const std::vector<std::string> lines = OpenTee({{kTeePipe2, line}}, locked);
    ASSERT_EQ(GLOBAL::NumPipes, 3);
    const CPipe& pipe = *GLOBAL::PipeList[2];
    const CJctCommon& lower = *Junction(3);
    if (locked) {
      EXPECT_EQ(lines, std::vector<std::string>{"Pipe 2, outlet end: recorded at junction 3, left unconnected"});
      EXPECT_EQ(pipe.DownstreamJctLabel, 0);
      EXPECT_FLOAT_EQ(pipe.Xwksp(2), 9000.0f);
      EXPECT_EQ(lower.NumberOfPipes(), 0);
    } else {
      EXPECT_EQ(pipe.DownstreamJctLabel, 3);
      EXPECT_FLOAT_EQ(pipe.Xwksp(2), lower.ImageCenterX());
      EXPECT_FLOAT_EQ(pipe.Ywksp(2), lower.ImageCenterY());
      EXPECT_EQ(lower.NumberOfPipes(), 1);
    }
    EXPECT_TRUE(pipe.Locked == locked);
  }
}

}  // namespace
