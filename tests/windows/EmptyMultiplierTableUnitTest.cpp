// The diameter unit chosen for a loss multiplier table left empty is part of the model: after
// OK, File > Save As, File > New and File > Open the junction's window shows it again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "common/GLOBAL.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "platform/ui/Harness.h"
#include "tests/support/WorkspaceFixture.h"
#include "windows/junctions/GeneralComponentForm.h"
#include "windows/junctions/ValveForm.h"

using ui::test::User;

namespace {

class EmptyMultiplierTableUnitTest : public WorkspaceFixture {
 protected:
  void OpenWindow() {
    h.router().dblClick(ws->PIC_Workspace, 3000, 1000);
    h.verifyAllConsumed();
  }
  void SaveAndReopen(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(std::getenv("RUREVUV_HOME")) / name;
    h.onFileDialog(ui::SaveDialog).returns(file.string());
    main->Dispatch(1005);
    main->Dispatch(1001);
    h.onFileDialog(ui::OpenDialog).returns(file.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
  }
  // The junction of the type dropped alone, its window given `fill` and a unit for the empty
  // table other than the list's first, accepted, the model saved and opened again.
  template <class F>
  void ChooseSaveAndReopen(std::int16_t type, const std::string& model, const std::function<void(F&, User&)>& fill) {
    Drop(type, 3000, 1000);
    ASSERT_EQ(GLOBAL::NumJcts, 1);
    h.onModal<F>([&](F& f, User& u) {
      fill(f, u);
      ASSERT_NE(f.CMB_MultiplierDiameterUnits.list(0), "inches");
      u.select(f.CMB_MultiplierDiameterUnits, "inches");
      u.click(f.BTN_OK);
      EXPECT_FALSE(f.visible());
    });
    OpenWindow();
    SaveAndReopen(model);
    ASSERT_EQ(GLOBAL::NumJcts, 1);
    h.onModal<F>([&](F& f, User& u) {
      EXPECT_EQ(f.CMB_MultiplierDiameterUnits.text(), "inches");
      EXPECT_EQ(f.GRD_LossMultiplier.textMatrix(1, 1), "");
      u.click(f.BTN_Cancel);
    });
    OpenWindow();
  }
};

TEST_F(EmptyMultiplierTableUnitTest, GeneralComponentKeepsTheUnitThroughSaveAndOpen) {
  ChooseSaveAndReopen<GeneralComponentForm>(20, "Empty Table Component.qrl", [](GeneralComponentForm& f, User& u) {
    u.click(f.OPT_Loss[1]);
    u.type(f.TXT_Loss, "4");
  });
}

TEST_F(EmptyMultiplierTableUnitTest, ValveKeepsTheUnitThroughSaveAndOpen) {
  ChooseSaveAndReopen<ValveForm>(8, "Empty Table Valve.qrl", [](ValveForm&, User&) {});
}

}  // namespace
