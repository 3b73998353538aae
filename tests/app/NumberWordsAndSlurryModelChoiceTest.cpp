// A value with units whose number is a word, read from a saved model, and the model chosen in
// the advanced slurry input's Slurry Model list, stored by OK and shown again on reopening.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/MDI_Form.h"
#include "common/COMPDATA_Prefs.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "model/COMPDATA.h"
#include "model/VisualReportSettings.h"
#include "model/fluids/CViscosityModel.h"
#include "platform/ui/Harness.h"
#include "tests/support/RunningProgramFixture.h"
#include "windows/SystemPropertiesForm.h"

namespace fs = std::filesystem;
using ui::test::User;

namespace {

class NumberWordsAndSlurryModel : public RunningProgramFixture {
 protected:
  NumberWordsAndSlurryModel() : RunningProgramFixture("number-words-slurry-model") {}
};

// A value with units or a pair of numbers whose first number is a word reads that number as 0,
// as every number field without a number does: no message, and the keys after it keep the
// model's values.
struct WordCase {
  const char* what;
  const char* from;  // a text of the saved model
  const char* to;    // the same with the first number a word
};

class NumberWordField : public NumberWordsAndSlurryModel, public ::testing::WithParamInterface<WordCase> {};

const WordCase kWordCases[] = {
    {"DefaultElevation", "Default Elevation= 0, None\r\nPipeDesign= 1\r\n",
     "Default Elevation= abc, meters\r\nPipeDesign= 1.5\r\n"},
    {"TitleLocation", "VRTitleLocation= -1,-1\r\nVRLegendLocation= -1,-1\r\n",
     "VRTitleLocation= abc,5\r\nVRLegendLocation= 7,8\r\n"},
};

TEST_P(NumberWordField, ReadsAsZeroAndTheSectionGoesOn) {
  const WordCase& c = GetParam();
  std::ifstream in(fs::path(RUREVUV_FIXTURES_DIR) / "windows" / "Tee Of Three Pipes.qrl", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string from = c.from;
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), c.to);
  const fs::path model = scratch / "tee.qrl";
  std::ofstream(model, std::ios::binary) << text;
  if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
  h.onFileDialog(ui::OpenDialog).returns(model.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  EXPECT_EQ(GLOBAL::NumPipes, 3);
  if (std::string(c.what) == "DefaultElevation") {
    EXPECT_EQ(COMPDATA::InputPrefs.DefaultElevation, 0.0f);
    EXPECT_EQ(COMPDATA::InputPrefs.DefaultElevationUnits, "meters");
    EXPECT_EQ(COMPDATA::InputPrefs.PipeDesign, 1.5f) << "the keys after the value with units were not read";
  } else {
    EXPECT_EQ(GRAPHICS::VisualReportPrefs.TitleX, 0.0f);
    EXPECT_EQ(GRAPHICS::VisualReportPrefs.TitleY, 5.0f);
    EXPECT_EQ(GRAPHICS::VisualReportPrefs.LegendX, 7.0f) << "the keys after the pair were not read";
  }
}

INSTANTIATE_TEST_SUITE_P(Records, NumberWordField, ::testing::ValuesIn(kWordCases),
                         [](const ::testing::TestParamInfo<WordCase>& info) { return std::string(info.param.what); });

// Sand in the advanced input of a shipped example, then "Newtonian" chosen in the Slurry Model
// list: OK stores the Newtonian model and the list shows it when the window opens again.
TEST_F(NumberWordsAndSlurryModel, NewtonianChosenInTheAdvancedSlurryModelListIsStoredAndShownAgain) {
  OpenShippedExample("Gravity Fed Network.qrl");
  ASSERT_EQ(WORKMOD::GetSlurryModelMode(), 2);
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    ASSERT_TRUE(f.OPT_SlurryType[2].value());
    u.click(f.OPT_Database[SystemPropertiesForm::kLibrary]);
    u.click(f.BTN_Add);
    u.select(f.CMB_TemperatureUnits, "deg. F");
    u.type(f.TXT_Temperature, "70");
    u.selectTab(f.SSTab, 1);
    u.click(f.OPT_SlurryCalcMethod[1]);
    u.click(f.OPT_SolidSource[1]);
    u.select(f.CMB_SlurryConcType, "Volume Fraction");
    u.select(f.CMB_SolidConcentrationUnits, "Percent");
    u.type(f.TXT_SolidAmount, "10");
    u.select(f.CMB_SolidDensityUnits, "kg/m3");
    u.type(f.TXT_SolidDensity, "2650");
    u.select(f.CMB_SolidD50Units, "mm");
    u.type(f.TXT_SolidD50, "0.2");
    u.type(f.TXT_SolidM, "1");
    ASSERT_TRUE(f.CMB_SlurryModel.visible());
    u.select(f.CMB_SlurryModel, "Newtonian");
    u.click(f.BTN_OK);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  ASSERT_TRUE(COMPDATA::SysProps.ViscosityModel);
  EXPECT_EQ(COMPDATA::SysProps.ViscosityModel->ViscosityModel(), 0);
  int shown = -1;
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    shown = static_cast<int>(f.CMB_SlurryModel.itemData(f.CMB_SlurryModel.listIndex()));
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  EXPECT_EQ(shown, 0);
}

}  // namespace
