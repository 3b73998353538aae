// The windows of the cost-estimating program's link, for the check every window passes
// (WindowCheck.h).
#include <cstdint>
#include <memory>

#include "links/KbaseBuildForm.h"
#include "links/KbaseDeleteForm.h"
#include "links/KbaseEditForm.h"
#include "links/KbaseReadForm.h"
#include "tests/platform/qt/WindowCheck.h"

namespace {

// The lists and grids are filled by hand with sample rows, so these windows appear filled without
// a cost project to read.
const WindowRegistration kCostLinkWindows{{
    {"KbaseDeleteForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<KbaseDeleteForm>(b);
       f->load();
       // Linked objects as a built project leaves them.
       for (const char* line : {"7 (Suction Line)", "8 (Discharge Line)", "12"}) f->LST_Pipes.addItem(line);
       f->LST_Pumps.addItem("4 (Feed Pump)");
       f->LST_Tanks.addItem("6 (Storage Tank)");
       // Of the four pages, 0, 1 and 3 are shown and page 2 is hidden. The front page is then set
       // to one that is visible.
       for (int tab = 0; tab < 4; ++tab) f->TAB_Components.setTabVisible(tab, tab != 2);
       f->TAB_Components.setTab(0);
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"KbaseBuildForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<KbaseBuildForm>(b);
       f->load();
       // Two costed pipes as the window lists them on its page of component models.
       f->GRD_Pipes.addItem("7\t\tSuction Line\tSteel 6 inch STD\tAbove grade or buried piping\t\t\t");
       // Tabs separate the columns: 7 or 8 goes into column 0, column 1 stays empty for the check
       // box and the name goes into column 2.
       f->GRD_Pipes.addItem("8\t\tDischarge Line\tSteel 4 inch STD\tAbove grade or buried piping\t\t\t");
       // The rows start at 1 below the headings, which supposes that load() left no pipes in the
       // grid.
       for (int r = 1; r <= 2; ++r) f->GRD_Pipes.setCell(ui::CellProp::Checked, r, 1, static_cast<std::int32_t>(ui::CheckChecked));
       // Sized after the rows are in, so the widths fit their texts; the last column is cols() -
       // 1.
       f->GRD_Pipes.autoSize(0, f->GRD_Pipes.cols() - 1);
       f->TAB_Components.setTabVisible(0, true);
       f->TAB_Components.setTabVisible(1, true);
       f->TAB_Components.setTab(0);
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"KbaseReadForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<KbaseReadForm>(b);
       f->load();
       // The same pump appears twice, with a different size and cost in each row, so the page
       // shows several choices for one object.
       f->GRD_Pumps.addItem("1\t4 (Feed Pump)\tJ4\tJ4 - R1 - 5 hp\t4200\t1900");
       f->GRD_Pumps.addItem("2\t4 (Feed Pump)\tJ4\tJ4 - R2 - 7.5 hp\t5100\t2100");
       f->GRD_Pumps.autoSize(0, f->GRD_Pumps.cols() - 1);
       // The page is made visible before it is brought to the front.
       f->TAB_Components.setTabVisible(1, true);
       f->TAB_Components.setTab(1);
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"KbaseEditForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<KbaseEditForm>(b);
       f->load();
       // Only the object list is filled; no object is selected, so the window shows its state
       // before a choice.
       f->LST_Objects.addItem("P7 (Suction Line)");
       f->LST_Objects.addItem("P8 (Discharge Line)");
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
}};

}  // namespace
