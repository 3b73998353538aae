// The shared windows arranged as an engineer reads them: each label on the line of its own box and
// left of it, lists that belong together side by side (headless metrics).
#include <gtest/gtest.h>

#include <vector>

#include "common/CommonMessages.h"
#include "common/units/Units.h"
#include "common/windows/CustomUnitForm.h"
#include "model/COMPDATA.h"
#include "platform/ui/Harness.h"
#include "platform/ui/Layout.h"
#include "windows/GeneralPreferenceForm.h"
#include "windows/ParameterPreferenceForm.h"

namespace {

struct Beside {
  const ui::Control* left;
  const ui::Control* right;
};

// The left control stands on the line of the right one and ends before it begins (both in the
// same container).
void ExpectBeside(const std::vector<Beside>& pairs) {
  for (const Beside& p : pairs) {
    SCOPED_TRACE(p.left->name() + " / " + p.right->name());
    EXPECT_NEAR(p.left->top() + p.left->height() / 2, p.right->top() + p.right->height() / 2, 1.0);
    EXPECT_LT(p.left->left() + p.left->width(), p.right->left());
  }
}

class WindowArrangement : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::RouteCommonMessageBoxes();
    Units::InitUnitFamilies();
    COMPDATA::ResetDefaultUnits();
  }
  void TearDown() override { Units::InitUnitFamilies(); }
  ui::test::Harness h;
};

}  // namespace

TEST_F(WindowArrangement, CustomUnitLabelsStandBesideTheirOwnBoxes) {
  CustomUnitForm f(h);
  f.load();
  f.FamilyType = Units::kMonetary;
  f.show();
  ExpectBeside({{&f.LBL_UnitTypeHeader, &f.LBL_UnitType},
                {&f.LBL_BaseUnitHeader, &f.LBL_BaseUnit},
                {&f.LBL_CustomUnit, &f.TXT_UnitName},
                {&f.LBL_Description, &f.TXT_Description},
                {&f.LBL_UnitSystem, &f.OPT_UnitSystem[0]},
                {&f.LBL_ConvertMultiply, &f.TXT_ConvertMultiply},
                {&f.LBL_ConvertAdd, &f.TXT_ConvertAdd}});
  // The header of the conversion stands above its boxes, the example below them.
  EXPECT_LT(f.LBL_ConvertHeader.top(), f.TXT_ConvertMultiply.top());
  EXPECT_GT(f.LBL_Example.top(), f.TXT_ConvertAdd.top() + f.TXT_ConvertAdd.height());
  f.unload();
}

TEST_F(WindowArrangement, UnitFamiliesStandBesideTheirUnitsAndValuesBesideTheirOptions) {
  ParameterPreferenceForm f(h);
  f.show();
  ExpectBeside({{&f.LST_UnitFamily, &f.LST_UnitsUsed},
                {&f.LBL_UnitFamily, &f.LBL_PreferredHeader},
                {&f.OPT_ElevationSpecified[1], &f.TXT_DefaultElevation},
                {&f.TXT_DefaultElevation, &f.CMB_DefaultElevationUnits},
                {&f.LBL_RoughnessType, &f.CMB_RoughnessType},
                {&f.LBL_DesignFactorPump, &f.TXT_DesignFactorPump},
                {&f.FRM_HeadPressure, &f.FRM_FlowRate}});
  EXPECT_EQ(f.LST_UnitFamily.top(), f.LST_UnitsUsed.top());
  EXPECT_LE(f.height(), ui::kMaxWindowHeight);
  f.unload();
}

TEST_F(WindowArrangement, GeneralPreferencesBoxesBesideTheirChoicesAndEveryTabInTheWidth) {
  GeneralPreferenceForm f(h);
  f.show();
  ExpectBeside({{&f.CHK_AutoSave, &f.CMB_AutoSaveTime},
                {&f.CMB_AutoSaveTime, &f.LBL_Mins},
                {&f.LBL_NumBackups, &f.CMB_NumBackups},
                {&f.LBL_MaxTablePoints, &f.TXT_MaxTablePoints},
                {&f.LBL_Flash, &f.TXT_Flash}});
  // The folder commands stand at the right of their list, from its top.
  EXPECT_EQ(f.BTN_BrowseFileLocations.top(), f.LST_DefaultFileLocations.top());
  EXPECT_LT(f.LST_DefaultFileLocations.left() + f.LST_DefaultFileLocations.width(), f.BTN_BrowseFileLocations.left());
  // The tab captions side by side fit in the tabbed dialog.
  double captions = 0;
  for (int i = 0; i < f.TAB_Main.tabs(); ++i) captions += f.textWidth(f.TAB_Main.tabCaption(i));
  EXPECT_GE(f.TAB_Main.width(), captions);
  EXPECT_LE(f.width(), ui::kMaxWindowWidth);
  EXPECT_LE(f.height(), ui::kMaxWindowHeight);
  f.unload();
}
