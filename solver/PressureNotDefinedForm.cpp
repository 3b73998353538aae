/*
 * Lists junctions without a reference pressure in a grid under an explanatory message, and prints
 * that list. The constructor sets the headings, a general message and the handlers; the caller
 * then picks another message if needed and adds the junctions one by one. The grid is the only
 * store of the list: the printout is built from its cells, so rows must be added before printing.
 * Both message setters write the same label, so the last one called with true decides the text.
 */
#include "solver/PressureNotDefinedForm.h"

#include <algorithm>
#include <cmath>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

// Shared by the Help button and F1.
constexpr int kPressureHelp = 536;

}  // namespace

PressureNotDefinedForm::PressureNotDefinedForm(ui::Backend& backend)
    : ui::Form(backend, "PressureNotDefinedForm", "Reference Pressure Needed") {
  LBL_Message.wordWrap = true;
  GRD_PressuresNotDefined.setCols(3);
  // The one starting row holds the headings; junctions are appended below it, so readers of the
  // list begin at row 1.
  GRD_PressuresNotDefined.setRows(1);
  GRD_PressuresNotDefined.setFixedCols(0);
  GRD_PressuresNotDefined.setTextMatrix(0, 0, "Jct");
  GRD_PressuresNotDefined.setTextMatrix(0, 1, "Name");
  GRD_PressuresNotDefined.setTextMatrix(0, 2, "Pressure Not\r\nDefined");
  GRD_PressuresNotDefined.setColWidth(0, 600);
  GRD_PressuresNotDefined.setColWidth(1, 3000);
  GRD_PressuresNotDefined.setColWidth(2, 1800);
  GRD_PressuresNotDefined.setRowHeight(0, 500);
  setLayout(ui::lay::Column({ui::Layout(LBL_Message).minWidth(7200), ui::Layout(GRD_PressuresNotDefined).grow(),
                             ui::lay::Buttons({BTN_OK, BTN_Print, BTN_Help})}));
  // Lets the form's KeyDown see keys while a control has the focus.
  keyPreview = true;
  LBL_Message.setCaption(GLOBAL::AppTitle +
                         " requires a pressure to be defined somewhere in the network to be used as a reference point.  "
                         "Additional reference pressures must also be supplied in certain cases, such as upstream of a "
                         "PRV.  Below is a list of the junctions that do not have a reference pressure defined on the "
                         "upstream side, downstream side or both.  Please click on OK and correct the problems.  Click "
                         "the Help button for additional information.");
  // The handlers capture this, so they are valid only while the form stays at its address.
  Load = [this] { CommonControls::CenterFormInMainWindow(*this); };
  BTN_OK.Click = [this] { unload(); };
  BTN_Print.Click = [this] { PrintList(); };
  BTN_Help.Click = [this] { this->backend().services().showHelp(kPressureHelp); };
  // The main window comes forward again when the window goes.
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = [this](int& key, int shift) {
    if (key == ui::Key::F1) {
      // Zeroing the key through the reference marks it as handled.
      key = 0;
      this->backend().services().showHelp(kPressureHelp);
      return;
    }
    // Only the Ctrl bit is tested, so Ctrl+Shift+K works too.
    if (key == ui::Key::Letter('K') && (shift & ui::CtrlMask)) {
      key = 0;
      WORKMOD::RunWindowsCalculator();
    }
  };
}

void PressureNotDefinedForm::SetIsSystemCurve(bool value) {
  isSystemCurve_ = value;
  // False only records the flag; a message already replaced is not put back.
  if (!value) return;
  LBL_Message.setCaption("The process of making a pump/system curve requires " + GLOBAL::AppTitle +
                         " to change pumps with curves to pumps with assigned flows. Click the Graph Data window "
                         "Information button. The system curve cannot be created because this mode configuration lacks "
                         "a reference pressure. Click the Help button for additional information.");
}

void PressureNotDefinedForm::SetIsAfterSpecialJctChange(bool value) {
  if (!value) return;
  LBL_Message.setCaption(GLOBAL::AppTitle +
                         " has changed a junction state that has isolated part of the system. This can happen, for "
                         "example, when a valve closes or a pump starts operating in a controlled manner. This new model "
                         "configuration now is NOT defined beacuse there is one or more areas that do not have a "
                         "reference pressure defined. Below is a list of the junctions that do not have a reference "
                         "pressure, defined on the upstream side, downstream side or both. Please click OK and change "
                         "the model to include the required reference pressures. Click the Help button for more "
                         "information on this issue.");
}

void PressureNotDefinedForm::AddJunction(std::int16_t number, const std::string& name, const std::string& side) {
  // The tabs split the text into the three cells, so a tab inside name would shift the side out of
  // its column.
  GRD_PressuresNotDefined.addItem(std::to_string(number) + "\t" + name + " \t" + side + " ");
}

void PressureNotDefinedForm::PrintList() {
  ui::Services& services = backend().services();
  // The guard's scope covers both building and printing the page.
  ui::HourglassGuard hourglass(services);
  services.print(BuildPrintout());
}

ui::PrintDocument PressureNotDefinedForm::BuildPrintout() const {
  ui::PrintDocument doc;
  // Set before any measuring, since the column positions and line height below depend on the font.
  doc.font.size = 10;
  doc.startDoc();
  const ui::FlexGrid& g = GRD_PressuresNotDefined;
  ui::Twips nameWidth = 0;
  for (int r = 1; r < g.rows(); ++r) nameWidth = std::max(nameWidth, doc.textWidth(g.textMatrix(r, 1)));
  const ui::Twips x1 = 1440;
  // Five digits are enough for the largest std::int16_t, 32767. The three blanks are the gap to
  // the next column.
  const ui::Twips x2 = x1 + std::round(doc.textWidth("88888")) + std::round(doc.textWidth("   "));
  const ui::Twips x3 = x2 + std::round(nameWidth) + std::round(doc.textWidth("   "));
  ui::Twips y = 1440;
  const ui::Twips lineHeight = doc.textHeight("Ag");
  doc.textAt(x1, y, " Jct");
  doc.textAt(x2, y, " Name");
  doc.textAt(x3, y, " Pressure Not Defined");
  y += lineHeight;
  const double equals = doc.textWidth("=");
  // The rule spans from the first column to the end of the last heading, plus one character: a
  // span of 5000 with "=" 100 wide gives 51. A zero width gives no rule instead of a division by
  // zero.
  const int count = equals > 0 ? static_cast<int>(std::round((x3 + doc.textWidth(" Pressure Not Defined") - x1) / equals + 1)) : 0;
  // Clamped before the cast, because a negative count would turn into a huge unsigned length.
  doc.textAt(x1, y, std::string(static_cast<std::size_t>(std::clamp(count, 0, 1000)), '='));
  for (int r = 1; r < g.rows(); ++r) {
    y += lineHeight;
    doc.textAt(x1, y, " " + g.textMatrix(r, 0));
    doc.textAt(x2, y, g.textMatrix(r, 1));
    doc.textAt(x3, y, g.textMatrix(r, 2));
  }
  doc.endDoc();
  return doc;
}
