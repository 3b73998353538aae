// A model file whose record holds a number field without a number ("abc"): File > Open reads the
// field as 0 and goes on with the next field, so the model opens whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "model/VisualReportSettings.h"
#include "output/VisualReport.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "tests/support/RunningProgramFixture.h"

namespace fs = std::filesystem;

namespace {

class DamagedNumberFields : public RunningProgramFixture {
 protected:
  DamagedNumberFields() : RunningProgramFixture("damaged-fields") {}

  // File > Open of the tee model (tests/fixtures/windows: reservoirs 1, 3 and 4 and a tee 2 on
  // pipes 1 to 3) with one text of it replaced.
  void OpenTee(const std::string& from, const std::string& to) {
    std::ifstream in(fs::path(RUREVUV_FIXTURES_DIR) / "windows" / "Tee Of Three Pipes.qrl", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    const fs::path model = scratch / "tee.qrl";
    std::ofstream(model, std::ios::binary) << text;
    if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
    h.onFileDialog(ui::OpenDialog).returns(model.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
  }
};

struct DamagedCase {
  const char* what;
  const char* from;  // a text of the saved model
  const char* to;    // the same with a number field damaged
  enum Check { kOpensWhole, kPipeDiameterZero, kBandValueTwelve } check;
  // What File > Open tells of the field: the caption of the information window that names it
  // and the line it holds there, or a message box ("" for neither).
  const char* noticeCaption;
  const char* noticeLine;
  const char* message;
};

class DamagedNumberField : public DamagedNumberFields, public ::testing::WithParamInterface<DamagedCase> {};

// Pipe 1's inner diameter (read as 0 and named), reservoir 1's surface pressure in the type
// part of its record (the first reservoir line holds the first "-999,...,feet,14.7,psia," of the
// file; the junction keeps its default and names the field), and the value of the input
// preferences' default elevation; and the band value of an output colour map, given with a unit
// after its number (its leading number is the value). The default elevation is a value with its
// units: a value that holds no number reads as 0, without a word.
const DamagedCase kDamagedCases[] = {
    {"PipeDiameter", ",None,-1,0,1,2,0.5,feet,", ",None,-1,0,1,2,abc,feet,", DamagedCase::kPipeDiameterZero,
     "Pipe Data Read As Zero", "Pipe 1 of scenario \"Base Scenario\", field 22: \"abc\" is not a number", ""},
    {"ReservoirPressure", "-999,0,0,0,0,0,0,feet,14.7,psia,", "-999,0,0,0,0,0,0,feet,abc,psia,", DamagedCase::kOpensWhole,
     "Junction Data Read With Defaults", "Junction 1 of scenario \"Base Scenario\", field 80", ""},
    {"DefaultElevation", "Default Elevation= 0, None", "Default Elevation= abc, None", DamagedCase::kOpensWhole, "", "", ""},
    {"ColourMapBandValue", "VRNumColorMaps1= 0\r\n",
     "VRNumColorMaps1= 1\r\nVRColorMapParam1= 3, feet/sec\r\nVRColorMapAbsolute1= 0\r\nVRColorMapValue1= 12 ft\r\n"
     "VRColorMapOperation1= 3\r\nVRColorMapColor1= 255\r\n",
     DamagedCase::kBandValueTwelve, "", "", ""},
};

TEST_P(DamagedNumberField, ReadsAsZeroAndTheModelOpensWhole) {
  const DamagedCase& c = GetParam();
  std::vector<std::string> lines;
  if (*c.noticeCaption) {
    h.onModal<InfoForm>([&](InfoForm& form, ui::test::User& user) {
      EXPECT_EQ(form.caption(), c.noticeCaption);
      for (int i = 0; i < form.LST_Info.listCount(); ++i) lines.push_back(form.LST_Info.list(i));
      user.click(form.BTN_Close);
    });
  }
  if (*c.message) h.expectMessage(c.message, ui::MsgOK);
  ASSERT_NO_FATAL_FAILURE(OpenTee(c.from, c.to));
  if (*c.noticeLine) {
    const std::string wanted = c.noticeLine;
    EXPECT_NE(std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(wanted, 0) == 0; }),
              lines.end())
        << wanted;
  }
  EXPECT_EQ(GLOBAL::NumPipes, 3);
  EXPECT_EQ(GLOBAL::NumJcts, 4);
  if (c.check == DamagedCase::kPipeDiameterZero && GLOBAL::NumPipes >= 1) {
    EXPECT_EQ(GLOBAL::PipeList[1]->ID(), 0.0f);
  }
  if (c.check == DamagedCase::kBandValueTwelve) {
    ASSERT_EQ(GRAPHICS::VisualReportPrefs.NumColorMaps[1], 1);
    EXPECT_EQ(GRAPHICS::VisualReportPrefs.ColorMapValue[1][1], 12.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Records, DamagedNumberField, ::testing::ValuesIn(kDamagedCases),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.what); });

}  // namespace
