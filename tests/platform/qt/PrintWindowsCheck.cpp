// The print windows, in their main states, for the check every window passes (WindowCheck.h):
// the print preview with a report of several pages, Print Preview/Special for the Output and
// the Workspace, the copy mode, Print Range and the print content window.
#include <memory>
#include <string>

#include "common/GLOBAL.h"
#include "output/windows/PrintFormatForm.h"
#include "output/windows/PrintRangeForm.h"
#include "output/windows/PrintSpecialForm.h"
#include "output/windows/PrinterForm.h"
#include "platform/ui/Drawing.h"
#include "tests/platform/qt/WindowCheck.h"

namespace {

// Builds three pages of two heading lines and twelve rows each. A new page is started only after
// pages 1 and 2, so the report does not end with an empty fourth page.
ui::PrintDocument PicturedReport() {
  ui::PrintDocument doc;
  doc.startDoc();
  for (int page = 1; page <= 3; ++page) {
    doc.paragraph("Rurevuv Output");
    doc.paragraph("Pipe Output Table, page " + std::to_string(page));
    for (int r = 0; r < 12; ++r) doc.paragraph(std::to_string(r + 1) + "    1,250.0    5.0127");
    if (page < 3) doc.newPage();
  }
  doc.endDoc();
  return doc;
}

// Each function converts its form to a pointer to the base type on return, so all the entries
// yield the same type whichever window they make.
const WindowRegistration kPrintWindows({
    {"PrinterForm-Report",
     [](ui::Backend& b) {
       auto f = std::make_unique<PrinterForm>(b);
       f->load();
       // The size is in twips, at 15 to the pixel: 12000 by 9000 is 800 by 600 pixels. It is set
       // before the document is shown, so the preview has its room by then.
       f->move(0, 0, 12000, 9000);
       f->ShowDocument(PicturedReport());
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"PrintSpecialForm-Print",
     [](ui::Backend& b) {
       auto f = std::make_unique<PrintSpecialForm>(b);
       f->load();
       // The state is set after load, so that nothing load does can undo it.
       f->BTN_PrintFormat.setVisible(true);
       f->OPT_Type[1].setEnabled(false);
       f->OPT_Type[2].setEnabled(false);
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"PrintSpecialForm-Copy",
     [](ui::Backend& b) {
       auto f = std::make_unique<PrintSpecialForm>(b);
       f->load();
       // The copy mode is the same form with other captions and the preview button disabled. The
       // ampersand marks the letter S as the access key.
       f->setCaption("Copy Graphic");
       f->BTN_Print.setCaption("OK");
       f->BTN_Preview.setEnabled(false);
       f->CHK_Selected.setCaption("Only Copy &Selected Pipes and Junctions");
       f->CHK_Selected.setEnabled(true);
       f->CHK_Selected.setValue(1);
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"PrintRangeForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<PrintRangeForm>(b);
       f->load();
       // Twelve pages give the window a range to choose from without a real document.
       f->FillPages(12);
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"PrintFormatForm-Output",
     [](ui::Backend& b) {
       auto f = std::make_unique<PrintFormatForm>(b);
       f->load();
       // The lists are filled with sample names, some of them in more than one list, in place of
       // what a model would supply.
       for (const char* s : {"Model Reference Information", "General", "Warnings", "Pipe Output Table - Internal"})
         f->LST_General.addItem(s);
       for (const char* s : {"Pipe Output Table", "Pipe Output Table - Internal", "All Junction Table"}) f->LST_Pipes.addItem(s);
       for (const char* s : {"All Junction Table", "Pump Summary"}) f->LST_Junctions.addItem(s);
       for (const char* s : {"Constraint Set Summary", "Cost Database Summary"}) f->LST_Special.addItem(s);
       // Indexes start at 0, so this marks "General", the second entry, and shows a selected row
       // in the picture.
       f->LST_General.setSelected(1, true);
       f->LBL_Font.setCaption("Sans 10 pt.");
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
});

}  // namespace
