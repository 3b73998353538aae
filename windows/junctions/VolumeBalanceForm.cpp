/*
 * Shows and checks the few settings of a volume balance junction on top of the common junction
 * window. The constructor hides the controls that do not apply and lays out the common pages, and
 * its Load handler starts the base class's loading of the form. ShowDataOnForm fills the pipe
 * captions that ApplyHighlight later reads, so the highlight is right only after the data has been
 * shown.
 */
#include "windows/junctions/VolumeBalanceForm.h"

#include <string>

#include "common/CommonStrings.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionWindowCommon.h"

namespace {

JctWindow::Frame VolumeBalanceFrame() {
  JctWindow::Frame f;
  f.name = "VolumeBalanceForm";
  f.caption = "Volume Balance Specifications";
  f.jctType = 19;
  // No page of its own comes before the common ones, so the optional page has index 0; the three
  // indices below must follow this order.
  f.pages = {"  O&ptional  ", "  No&tes  ", "  &Status  "};
  f.optionalPage = 0;
  f.notesPage = 1;
  f.statusPage = 2;
  f.helpContext = 558;
  f.traceSteps = false;
  return f;
}

}  // namespace

VolumeBalanceForm::VolumeBalanceForm(ui::Backend& backend) : JctWindow(backend, VolumeBalanceFrame()) {
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  using ui::lay::Stretch;
  BTN_Cancel.setCaption("&Cancel");
  LBL_Note.wordWrap = true;
  OPT_InitialHead[0].setCaption("Hea&d");
  // A volume balance takes no database component and copies no other junction.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_SameAs, &CMB_SameAs, &LBL_CustomList, &CMB_CustomList, &FRM_Design,
                                                            &FRM_SpecialCondition})
    c->setVisible(false);
  const ui::Layout common = CommonOptionalFrames();
  TAB_Specs.page(0).setLayout(Row({Column({common, Stretch()}), Stretch()}));
  setLayout(Column({HeaderLayout(Row({TXT_Elevation, CMB_ElevationUnits})), ui::Layout(LBL_Note).minWidth(7000), ui::Layout(TAB_Specs).grow(),
                    CommandRow()}));
  Load = [this] { LoadFormFromJct(); };
}

void VolumeBalanceForm::ShowDataOnForm() {
  Junction::FillJctNameCombo(CMB_Name, FormJctObj->Name());
  InitJctWindowCommon();
  // With no current junction the pipe captions are left as they are.
  if (CurrentJctIndex > 0) {
    const auto texts = Junction::ConnectedPipeTexts(*FormJctObj);
    LBL_ConnectedPipe[0].setCaption(texts.first);
    LBL_ConnectedPipe[1].setCaption(texts.second);
  }
}

bool VolumeBalanceForm::CheckFormData() {
  bool failed = false;
  if (CurrentJctIndex > 0) {
    // An emptied number is not an error: the box gets the junction's present number back. Only
    // typed text goes through validation.
    if (CommonStrings::TrimBlanks(TXT_JctNumber.text()).empty()) TXT_JctNumber.setText(std::to_string(FormJctObj->Number()));
    else ValidateJctNumberEntry(failed);
  }
  ValidateInitialPressureEntry(failed);
  return !failed;
}

void VolumeBalanceForm::ApplyHighlight(bool on) {
  // The pipe labels call for attention only while the junction has no pipe at all.
  const bool none = LBL_ConnectedPipe[0].caption() == "None" && LBL_ConnectedPipe[1].caption() == "None";
  for (int i = 0; i <= 1; ++i) LBL_ConnectedPipe[i].setBackColor(on && none ? Junction::GetHighlightColor() : ui::kButtonFace);
}

void VolumeBalanceForm::ShowCustomJctEdit(ui::Form* parent, std::int16_t index) {
  (void)index;
  // The index is ignored; the window simply opens modally over the parent.
  show(ui::Modal, parent);
}
