// The input highlighting of the junction windows (F2): a junction dropped alone on the Workspace,
// its window opened, choices made as a user makes them and F2 pressed; the fields the choices
// require take the highlight colour, fields that do not apply the button face, the others the
// window colour.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "model/COMPDATA.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "tests/support/WorkspaceFixture.h"
#include "windows/junctions/ControlValveForm.h"
#include "windows/junctions/GeneralComponentForm.h"
#include "windows/junctions/HexForm.h"
#include "windows/junctions/JctTransientPage.h"
#include "windows/junctions/OrificeForm.h"
#include "windows/junctions/PumpForm.h"
#include "windows/junctions/ReliefValveForm.h"
#include "windows/junctions/ScreenForm.h"
#include "windows/junctions/ThreeWayValveForm.h"
#include "windows/junctions/ValveForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WorkspaceForm.h"

using ui::test::User;

namespace {

enum class Shade { Highlight, Window, Face };

Shade ShadeOf(const ui::Control& c) {
  if (c.backColor() == Junction::GetHighlightColor()) return Shade::Highlight;
  return c.backColor() == ui::kButtonFace ? Shade::Face : Shade::Window;
}

const char* Name(Shade s) { return s == Shade::Highlight ? "highlight" : s == Shade::Face ? "face" : "window"; }

#define EXPECT_SHADE(control, shade) EXPECT_STREQ(Name(ShadeOf(control)), Name(shade)) << (control).name()

// F2 until the highlighting is in the state asked for, then once off and on again so that the
// rules see the present choices.
void Highlight(JctWindow& f, User& u, bool on) {
  if (f.HighlightOn()) u.pressKey(f, ui::Key::F2);
  u.pressKey(f, ui::Key::F2);
  if (!on) u.pressKey(f, ui::Key::F2);
}

int ItemWithData(const ui::ComboBox& combo, std::int32_t data) {
  for (int k = 0; k < combo.listCount(); ++k)
    if (combo.itemData(k) == data) return k;
  return -1;
}

struct HighlightCase {
  const char* name;
  std::int16_t type;
  bool heatTransfer;
  std::function<void(JctWindow&, User&)> steps;
  // A second junction of this type dropped beside the first (0 none).
  std::int16_t partnerType = 0;
};

void PrintTo(const HighlightCase& c, std::ostream* os) { *os << c.name; }

class JunctionHighlight : public WorkspaceFixture, public ::testing::WithParamInterface<HighlightCase> {
 protected:
  void TearDown() override {
    COMPDATA::SysProps.PropertyVariation = 0;
    WorkspaceFixture::TearDown();
  }
};

TEST_P(JunctionHighlight, RequiredFieldsFollowTheChoices) {
  const HighlightCase& c = GetParam();
  COMPDATA::SysProps.PropertyVariation = c.heatTransfer ? 2 : 0;
  Drop(c.type, 3000, 1000);
  if (c.partnerType != 0) Drop(c.partnerType, 7000, 3000);
  ASSERT_EQ(GLOBAL::NumJcts, c.partnerType != 0 ? 2 : 1);
  // A three-way valve opens only with its three pipes.
  if (c.type == 27) {
    DrawPipe(1000, 1000, 2900, 1010);
    DrawPipe(3100, 1000, 5000, 1000);
    DrawPipe(3000, 1100, 3000, 3000);
    ASSERT_EQ(GLOBAL::NumPipes, 3);
  }
  bool shown = false;
  h.onModal<JctWindow>([&](JctWindow& f, User& u) {
    shown = true;
    c.steps(f, u);
    u.click(f.BTN_Cancel);
  });
  h.router().dblClick(ws->PIC_Workspace, 3000, 1000);
  h.verifyAllConsumed();
  EXPECT_TRUE(shown);
}

template <class W>
std::function<void(JctWindow&, User&)> In(std::function<void(W&, User&)> steps) {
  return [steps](JctWindow& f, User& u) { steps(dynamic_cast<W&>(f), u); };
}

INSTANTIATE_TEST_SUITE_P(
    Windows, JunctionHighlight,
    ::testing::Values(
        // A round-edged orifice asks for r/D; once sharp-edged it no longer does.
        HighlightCase{"OrificeRadiusRatio", 12, false, In<OrificeForm>([](OrificeForm& f, User& u) {
                        u.click(f.OPT_OrificeType[1]);
                        Highlight(f, u, true);
                        EXPECT_SHADE(f.TXT_R_D, Shade::Highlight);
                        EXPECT_SHADE(f.TXT_FlowArea, Shade::Highlight);
                        // Without pipes the ratios and the pipe geometry are undefined.
                        EXPECT_SHADE(f.LBL_PipeGeometry, Shade::Highlight);
                        EXPECT_SHADE(f.LBL_AreaRatioDownstream, Shade::Highlight);
                        u.click(f.OPT_OrificeType[0]);
                        Highlight(f, u, true);
                        EXPECT_NE(ShadeOf(f.TXT_R_D), Shade::Highlight);
                        Highlight(f, u, false);
                        EXPECT_SHADE(f.TXT_FlowArea, Shade::Window);
                      })},
        // An exit valve has no downstream pipe but needs its exit pressure; a single event needs
        // its first value only.
        HighlightCase{"ExitValveAndEvent", 8, false, In<ValveForm>([](ValveForm& f, User& u) {
                        u.click(f.CHK_ExitValve);
                        u.selectTab(f.TAB_Specs, 1);
                        u.click(f.Transient.OPT_StartTransient[1]);
                        Highlight(f, u, true);
                        EXPECT_SHADE(f.LBL_ConnectedPipe[0], Shade::Highlight);
                        EXPECT_SHADE(f.LBL_ConnectedPipe[1], Shade::Face);
                        EXPECT_SHADE(f.TXT_BackPressure, Shade::Highlight);
                        EXPECT_SHADE(f.Transient.Events[0]->TXT_EventValue, Shade::Highlight);
                        EXPECT_NE(ShadeOf(f.Transient.Events[1]->TXT_EventValue), Shade::Highlight);
                        // A second event asks for its value at once.
                        u.click(f.Transient.OPT_StartTransient[2]);
                        EXPECT_SHADE(f.Transient.Events[1]->TXT_EventValue, Shade::Highlight);
                      })},
        // A pump curve asks for its speed and impeller configuration; an impeller trimmed to a
        // size of its own needs no impeller of the curves. A fixed flow leaves them as they were.
        HighlightCase{"PumpCurveConfiguration", 17, false, In<PumpForm>([](PumpForm& f, User& u) {
                        Highlight(f, u, true);
                        EXPECT_SHADE(f.CMB_PumpConfig[0], Shade::Highlight);
                        EXPECT_SHADE(f.CMB_PumpConfig[1], Shade::Highlight);
                        EXPECT_SHADE(f.TXT_ImpellerRatio, Shade::Face);
                        Highlight(f, u, false);
                        EXPECT_SHADE(f.CMB_PumpConfig[0], Shade::Window);
                        EXPECT_SHADE(f.CMB_PumpConfig[1], Shade::Window);
                        u.click(f.OPT_Type[1]);
                        Highlight(f, u, true);
                        EXPECT_SHADE(f.CMB_PumpConfig[0], Shade::Window);
                        EXPECT_SHADE(f.TXT_AssignedFlowHead, Shade::Highlight);
                      })},
        // A PDCV asks for its set point but no fully open loss.
        HighlightCase{"PressureDropControlValve", 9, false, In<ControlValveForm>([](ControlValveForm& f, User& u) {
                        u.click(f.OPT_ValveType[3]);
                        f.TXT_Loss.setText("");
                        Highlight(f, u, true);
                        EXPECT_SHADE(f.TXT_Control, Shade::Highlight);
                        EXPECT_NE(ShadeOf(f.TXT_Loss), Shade::Highlight);
                      })},
        // The three-way valve names no upstream or downstream pipe; it needs its open percentage.
        HighlightCase{"ThreeWayValve", 27, false, In<ThreeWayForm>([](ThreeWayForm& f, User& u) {
                        f.CMB_PctOpen.setText("");
                        Highlight(f, u, true);
                        EXPECT_SHADE(f.CMB_PctOpen, Shade::Highlight);
                        EXPECT_SHADE(f.TXT_Elevation, Shade::Highlight);
                        // Its legs are chosen on the loss model page: the pipe labels are left as they are.
                        EXPECT_NE(ShadeOf(f.LBL_ConnectedPipe[0]), Shade::Highlight);
                        EXPECT_NE(ShadeOf(f.LBL_ConnectedPipe[1]), Shade::Highlight);
                      })},
        // A user-specified screen has no flow area or r/D to give, whether highlighting is on or off.
        HighlightCase{"UserScreen", 14, false, In<ScreenForm>([](ScreenForm& f, User& u) {
                        u.click(f.OPT_ScreenType[1]);
                        for (bool on : {true, false}) {
                          Highlight(f, u, on);
                          EXPECT_SHADE(f.TXT_FlowArea, Shade::Face);
                          EXPECT_SHADE(f.TXT_R_D, Shade::Face);
                        }
                      })},
        // An internal relief valve needs its opening pressure; its back pressure does not apply.
        HighlightCase{"InternalReliefValve", 21, false, In<ReliefValveForm>([](ReliefValveForm& f, User& u) {
                        u.click(f.OPT_ValveType[1]);
                        Highlight(f, u, true);
                        EXPECT_SHADE(f.TXT_Pressure, Shade::Highlight);
                        EXPECT_SHADE(f.TXT_BackPressure, Shade::Face);
                      })},
        // A heat exchanger linked to the model's other one asks only for its area and coefficient.
        HighlightCase{"LinkedHeatExchanger", 15, true, In<HexForm>([](HexForm& f, User& u) {
                        u.selectTab(f.TAB_Specs, 1);
                        u.select(f.CMB_HeatExchangerType, ItemWithData(f.CMB_HeatExchangerType, 2));
                        u.click(f.CHK_HeatTransferSecondary);
                        Highlight(f, u, true);
                        for (int i = 0; i <= 6; ++i) {
                          SCOPED_TRACE(i);
                          EXPECT_SHADE(f.TXT_Thermal[i], i == 1 || i == 2 ? Shade::Highlight : Shade::Face);
                        }
                      }),
                      15},
        // Without heat transfer no thermal field is painted.
        HighlightCase{"HeatExchangerWithoutHeatTransfer", 15, false, In<HexForm>([](HexForm& f, User& u) {
                        Highlight(f, u, true);
                        for (int i = 0; i <= 6; ++i) EXPECT_NE(ShadeOf(f.TXT_Thermal[i]), Shade::Highlight) << i;
                      })},
        // With highlighting off the basis area box is window-coloured when it can be typed into
        // and face-coloured when not.
        HighlightCase{"BasisAreaOff", 20, false, In<GeneralComponentForm>([](GeneralComponentForm& f, User& u) {
                        Highlight(f, u, false);
                        EXPECT_SHADE(f.TXT_UserBaseArea, Shade::Face);
                        u.select(f.CMB_BaseAreaType, ItemWithData(f.CMB_BaseAreaType, 2));
                        ASSERT_TRUE(f.TXT_UserBaseArea.enabled());
                        Highlight(f, u, true);
                        EXPECT_SHADE(f.TXT_UserBaseArea, Shade::Highlight);
                        EXPECT_SHADE(f.LBL_BaseArea, Shade::Highlight);
                        Highlight(f, u, false);
                        EXPECT_SHADE(f.TXT_UserBaseArea, Shade::Window);
                        EXPECT_SHADE(f.LBL_BaseArea, Shade::Face);
                      })}),
    [](const ::testing::TestParamInfo<HighlightCase>& info) { return std::string(info.param.name); });

}  // namespace
