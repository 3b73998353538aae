#include "optimization/windows/BillForm.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/DIALOG_Help.h"
#include "model/COMPDATA.h"
#include "model/optimization/windows/CostWindowCommon.h"
#include "output/PrinterMod.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

constexpr int kBillHelp = 504;

bool IsCounted(BillForm::LineKind kind) {
  return kind == BillForm::LineKind::PipeLength || kind == BillForm::LineKind::Entry;
}

}  // namespace

BillForm::BillForm(ui::Backend& backend) : ui::Form(backend, "BillForm", "Bill of Materials") {
  using namespace ui::lay;  // NOLINT: layout vocabulary inside the constructor only
  helpContextId = kBillHelp;
  // The entry column and the count column of the counted lines.
  LST_Data.tabStops = {20, 160};
  LST_Data.move(0, 0, 7200, 5400);
  setLayout(Column({ui::Layout(LST_Data).minWidth(7200).grow(),
                    Buttons({BTN_Print, BTN_Export, BTN_Cancel, BTN_Help})}));
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    ui::HourglassGuard hourglass(this->backend().services());
    FillBillOfMaterials();
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  BTN_Export.Click = [this] { OnExport(); };
  BTN_Print.Click = [this] { OnPrint(); };
  BTN_Cancel.Click = [this] { unload(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kBillHelp); };
  InstallCostWindowKeys(*this, BTN_Help);
}

std::string BillForm::ListText(const Line& line) {
  return IsCounted(line.kind) ? std::to_string(line.count) + "\t" + line.text + "\t" : line.text;
}

std::string BillForm::FileText(const Line& line) {
  return IsCounted(line.kind) ? std::to_string(line.count) + "," + line.text + "," : line.text;
}

void BillForm::FillBillOfMaterials() {
  LST_Data.clear();
  for (const Line& line : BillLines()) LST_Data.addItem(ListText(line));
}

namespace {

// Writes the bill's lines, each ended by CR LF. A line that fails to be written does not stop
// the ones after it.
void WriteBillLines(std::ofstream& file) {
  for (const BillForm::Line& line : BillForm::BillLines()) {
    file << BillForm::FileText(line) << "\r\n";
    file.clear();
  }
}

}  // namespace

bool BillForm::WriteBill(const std::string& path) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  WriteBillLines(file);
  file.close();
  return !file.fail();
}

void BillForm::OnExport() {
  const ui::FileDialogResult chosen = AskTextFileToSave(backend().services(), "Export As");
  if (chosen.cancelled) return;
  std::ofstream file(chosen.fileName, std::ios::binary | std::ios::trunc);
  if (!file) {
    // A file that cannot be made is reported and the window stays, so that the user can choose
    // another place.
    COMMON::Beep();
    COMMON::ShowMessageBox("The following error occurred while saving to file:\r\n\r\n      Cannot write the file " +
                               chosen.fileName,
                           COMMON::kMsgExclamation);
    return;
  }
  {
    ui::HourglassGuard hourglass(backend().services());
    hide();
    WriteBillLines(file);
    file.close();
  }
  unload();
}

std::unique_ptr<ui::PrintDocument> BillForm::BuildPrintout() {
  std::unique_ptr<ui::PrintDocument> doc = PrinterMod::NewEngineDocument();
  doc->title = "Bill of Materials";
  ui::PrintDocument& d = *doc;
  const ui::Twips margin = d.marginLeft;
  // The page number in parentheses at the foot of each page, in the document's font.
  d.NewPage = [](ui::PrintDocument& page) {
    const ui::Font font = page.font;
    page.font.bold = false;
    const std::string number = "(" + std::to_string(page.pageCount()) + ")";
    const ui::Twips bottom = page.marginBottom > 0 ? page.marginBottom : 720;
    page.textAt((page.pageWidth() - page.textWidth(number)) / 2,
                page.pageHeight() - bottom + (bottom - page.textHeight(number)) / 2, number);
    page.font = font;
  };
  d.startDoc();
  auto paragraph = [&](const std::string& text, bool bold) {
    d.font.bold = bold;
    d.currentX = margin;
    d.paragraph(text);
    d.font.bold = false;
  };
  // A counted line: the entry from two margins, its count in parentheses from seven; a section
  // entry that runs past the count's column puts its count on the next line.
  auto counted = [&](const Line& line) {
    const std::string text = line.text, count = "(" + std::to_string(line.count) + ")";
    const ui::Twips height = d.textHeight(text);
    if (d.currentY + height > d.pageHeight() - d.marginBottom && d.currentY > d.marginTop) d.newPage();
    d.textAt(2 * margin, d.currentY, text);
    if (line.kind == LineKind::Entry && 2 * margin + d.textWidth(text) > 7 * margin) {
      d.currentY += height;
      if (d.currentY + height > d.pageHeight() - d.marginBottom) d.newPage();
    }
    d.textAt(7 * margin, d.currentY, count);
    d.currentY += height;
    d.currentX = margin;
  };
  paragraph("Project: " + COMPDATA::OutputControl.AnalysisTitle, false);
  paragraph(" ", false);
  for (const Line& line : BillLines()) {
    switch (line.kind) {
      case LineKind::Heading:
      case LineKind::BlockHeading: paragraph(line.text, true); break;
      case LineKind::PipeLength:
      case LineKind::Entry: counted(line); break;
      default: paragraph(line.text, false); break;
    }
  }
  d.endDoc();
  return doc;
}

void BillForm::OnPrint() {
  std::unique_ptr<ui::PrintDocument> doc;
  {
    ui::HourglassGuard hourglass(backend().services());
    hide();
    doc = BuildPrintout();
  }
  unload();
  // The pages are printed from the print preview, which builds them again after a page setup.
  PrinterMod::PreviewDocument(std::move(doc), [] { return BuildPrintout(); });
}
