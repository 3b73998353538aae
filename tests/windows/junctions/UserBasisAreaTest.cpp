// The basis area of the loss-component windows on the road a user takes: a tank, a loss component
// and a tank dropped on the Workspace and joined by two pipes, the component opened by a double
// click, "User Specified Area" chosen with its unit and an area typed, OK pressed and the
// window opened again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/CommonControls.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctGenComp.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctReliefValve.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "tests/support/WorkspaceFixture.h"
#include "windows/junctions/CheckValveForm.h"
#include "windows/junctions/GeneralComponentForm.h"
#include "windows/junctions/HexForm.h"
#include "windows/junctions/ReliefValveForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WorkspaceForm.h"

using ui::test::User;

namespace {

class LossWindowsUserBasisArea : public WorkspaceFixture {
 public:
  static CJctCommon& Jct(std::int16_t number) { return *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(number))]; }

  // Tank, a junction of the type, tank, joined by two pipes, on the line at height y; the
  // component's number is kept.
  void BuildLine(std::int16_t type, float y = 1000) {
    const std::int16_t before = GLOBAL::NumJcts;
    Drop(2, 1000, y);
    Drop(type, 3000, y);
    Drop(2, 5000, y);
    DrawPipe(1000, y, 2900, y + 10);
    DrawPipe(2900, y - 50, 4850, y);
    ASSERT_EQ(GLOBAL::NumJcts, before + 3);
    component_ = GLOBAL::JctList[static_cast<std::size_t>(before + 2)]->Number();
    lineY_ = y;
    ASSERT_EQ(Jct(component_).JctType, type);
  }
  std::int16_t component_ = 0;
  float lineY_ = 1000;

  // The component's window: "User Specified Area" with the unit and the text given, OK; then the
  // stored kind, value and unit, and the window opened again.
  template <class F, class T>
  void AreaKeptByOk(std::int16_t type, const std::string& units, const std::string& text, float value,
                    const std::string& storedUnits) {
    h.onModal<F>([&](F& f, User& u) {
      u.select(f.CMB_BaseAreaType, "User Specified Area");
      u.select(f.CMB_UserBaseAreaUnits, units);
      u.type(f.TXT_UserBaseArea, text);
      u.click(f.BTN_OK);
      EXPECT_FALSE(f.visible());
    });
    h.router().dblClick(ws->PIC_Workspace, 3000, lineY_);
    h.verifyAllConsumed();
    const T& stored = *Jct(component_).TypedSlot<T>(type);
    EXPECT_EQ(stored.BaseAreaType(), 2);
    EXPECT_FLOAT_EQ(stored.BaseAreaValue(), value);
    EXPECT_EQ(stored.BaseAreaUnits(), storedUnits);
    h.onModal<F>([&](F& f, User& u) {
      EXPECT_EQ(CommonControls::GetComboSelectedItemData(f.CMB_BaseAreaType), 2);
      EXPECT_EQ(f.CMB_UserBaseAreaUnits.text(), units);
      EXPECT_EQ(f.TXT_UserBaseArea.text(), text);
      u.click(f.BTN_Cancel);
    });
    h.router().dblClick(ws->PIC_Workspace, 3000, lineY_);
    h.verifyAllConsumed();
  }
};

// A first user area typed in each window that shares the basis-area transfer.
TEST_F(LossWindowsUserBasisArea, AFirstUserAreaIsKeptInEachWindow) {
  struct Case {
    const char* window;
    std::int16_t type;
    std::function<void(LossWindowsUserBasisArea&)> run;
  };
  const Case cases[] = {
      {"general component", 20, [](LossWindowsUserBasisArea& t) { t.AreaKeptByOk<GeneralComponentForm, CJctGenComp>(20, "inches2", "30", 30.0f, "inches2"); }},
      {"heat exchanger", 15, [](LossWindowsUserBasisArea& t) { t.AreaKeptByOk<HexForm, CJctHeatExch>(15, "inches2", "30", 30.0f, "inches2"); }},
      {"check valve", 10, [](LossWindowsUserBasisArea& t) { t.AreaKeptByOk<CheckValveForm, CJctCheckValve>(10, "inches2", "30", 30.0f, "inches2"); }},
      {"relief valve", 21, [](LossWindowsUserBasisArea& t) { t.AreaKeptByOk<ReliefValveForm, CJctReliefValve>(21, "inches2", "30", 30.0f, "inches2"); }},
  };
  float y = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    BuildLine(c.type, y);
    if (HasFatalFailure()) return;
    c.run(*this);
    y += 1920;
  }
}

}  // namespace
