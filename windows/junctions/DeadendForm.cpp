/*
 * Builds the dead end's property window on JctWindow. The constructor hands the base a frame
 * description, then fills the pages and sets Load to LoadFormFromJct. ShowDataOnForm copies
 * FormJctObj into the controls, XferDataFromForm writes them back, and CheckFormData tells whether
 * the entries can be accepted. Cost handles its own page in both directions.
 */
#include "windows/junctions/DeadendForm.h"

#include <initializer_list>
#include <string>

#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionWindowCommon.h"

namespace {

JctWindow::Frame DeadendFrame() {
  JctWindow::Frame f;
  f.name = "DeadendForm";
  f.caption = "Dead End Specifications";
  f.jctType = 11;
  f.pages = {"  O&ptional  ", "  Optimi&zation   ", "  No&tes  ", "  &Status  "};
  // These are zero-based positions in pages, so adding or moving a page means changing them too.
  f.optionalPage = 0;
  f.notesPage = 2;
  f.statusPage = 3;
  f.helpContext = 512;
  return f;
}

}  // namespace

DeadendForm::DeadendForm(ui::Backend& backend) : JctWindow(backend, DeadendFrame()) {
  using ui::lay::Column;
  using ui::lay::Row;
  using ui::lay::Stretch;
  OPT_InitialHead[0].setCaption("Hea&d (HGL)");
  LBL_InitialTemperature.setCaption("Initi&al Temperature:");
  // A dead end has no design factor and no special condition.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&FRM_Design, &FRM_SpecialCondition}) c->setVisible(false);
  const ui::Layout common = CommonOptionalFrames();
  TAB_Specs.page(0).setLayout(Row({Column({common, Stretch()}), Stretch()}));
  // Cost is built in the header on page 1 of TAB_Specs, so both numbers must change together.
  TAB_Specs.page(1).setLayout(Cost.Arrangement());
  Cost.LST_CostsInfo.tabStops = {50};
  setLayout(Column({HeaderLayout(Row({TXT_Elevation, CMB_ElevationUnits})), ui::Layout(TAB_Specs).grow(), CommandRow()}));
  Load = [this] { LoadFormFromJct(); };
}

void DeadendForm::ShowDataOnForm() {
  CJctCommon& j = *FormJctObj;
  Junction::FillJctNameCombo(CMB_Name, j.Name());
  if (CurrentJctIndex > 0) {
    const auto texts = Junction::ConnectedPipeTexts(j);
    LBL_ConnectedPipe[0].setCaption(texts.first);
    LBL_ConnectedPipe[1].setCaption(texts.second);
  }
  Cost.Show(j);
  InitJctWindowCommon();
}

void DeadendForm::XferDataFromForm() {
  TransferCommonJctWindowData();
  Cost.Store(*FormJctObj);
}

bool DeadendForm::CheckFormData() {
  bool failed = false;
  if (CurrentJctIndex > 0) {
    // A blank number is not an error: the junction's present number is put back, and only typed
    // text is validated.
    if (JctForm::Text(TXT_JctNumber).empty()) TXT_JctNumber.setText(std::to_string(FormJctObj->Number()));
    else ValidateJctNumberEntry(failed);
  }
  ValidateInitialTemperatureEntry(failed);
  ValidateInitialPressureEntry(failed);
  return !failed;
}

void DeadendForm::ApplyHighlight(bool on) {
  // Only a label that names a pipe takes the highlight.
  for (int i = 0; i <= 1; ++i) {
    const bool named = LBL_ConnectedPipe[i].caption() != "None";
    // Switching off, or a caption of "None", restores the plain button face.
    LBL_ConnectedPipe[i].setBackColor(on && named ? Junction::GetHighlightColor() : ui::kButtonFace);
  }
}
