// GeneralComponentForm: the loss kinds of a general component.
#include "windows/junctions/GeneralComponentForm.h"

#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctGenComp.h"

namespace {

// Fits the general component into the shared loss window. The constructor hands over the frame and
// the three loss kinds, StoredLossKind and StoreLossKind carry the chosen kind between window and
// junction, and CheckFields runs the entry checks. The kind numbers 1 to 3 are stored in the
// junction, so renumbering them would change what existing data means.
JctWindow::Frame GeneralComponentFrame() {
  JctWindow::Frame f;
  f.name = "GeneralComponentForm";
  f.caption = "General Component Specifications";
  f.jctType = 20;
  f.pages = {"  &Loss Model  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", "  &Status  "};
  f.optionalPage = 1;
  f.notesPage = 3;
  f.statusPage = 4;
  f.specialConditions = {"&None", "Clo&sed"};
  f.helpContext = 518;
  return f;
}

}  // namespace

GeneralComponentForm::GeneralComponentForm(ui::Backend& backend)
    : LossComponentWindow(backend, GeneralComponentFrame(),
                          {{1, "K &Factor (Constant)"}, {2, "K Factor (Variabl&e)"}, {3, "Resistance Cur&ve"}}, "Enter Curve &Data...") {
  BTN_ScaleMultiplier.setCaption("Calculate M&ultipliers");
  using ui::lay::Column;
  using ui::lay::Grid;
  const ui::Layout elevation = Grid({{LBL_ElevationIn, TXT_Elevation, CMB_ElevationUnits}, {LBL_ElevationOut, TXT_ElevationOut, CHK_ElevationSame}});
  ArrangeWindow(elevation, LossPageLayout(Column({})), Column({}));
}

// The slot number must equal the jctType set in the frame.
CJctGenComp& GeneralComponentForm::Component() const { return *FormJctObj->TypedSlot<CJctGenComp>(20); }

// A stored kind below 1 is read as 1, the constant K; the junction keeps its old value until
// StoreLossKind is called.
int GeneralComponentForm::StoredLossKind() const { return Component().LossTypeValue < 1 ? 1 : Component().LossTypeValue; }
void GeneralComponentForm::StoreLossKind(int kind) { Component().LossTypeValue = static_cast<std::int16_t>(kind); }

// The checks share one flag, so a failure in one of them reaches the caller.
void GeneralComponentForm::CheckFields(bool& failed) {
  CheckLossValue(failed, "", false);
  ValidateInitialPressureEntry(failed);
  CheckInitialTemperature(failed);
  CheckDesignFactor(failed);
  CheckUserBaseArea(failed);
}

void GeneralComponentForm::ApplyHighlight(bool on) {
  LossComponentWindow::ApplyHighlight(on);
  PaintLabel(LBL_BaseArea, on);
}
