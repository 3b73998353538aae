// The windows of the cost-estimating program's link, for the check every window passes
// (WindowCheck.h).
#include <memory>

#include "links/KbaseDeleteForm.h"
#include "tests/platform/qt/WindowCheck.h"

namespace {

const WindowRegistration kCostLinkWindows{{
    {"KbaseDeleteForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<KbaseDeleteForm>(b);
       f->load();
       // Linked objects as a built project leaves them.
       for (const char* line : {"7 (Suction Line)", "8 (Discharge Line)", "12"}) f->LST_Pipes.addItem(line);
       f->LST_Pumps.addItem("4 (Feed Pump)");
       f->LST_Tanks.addItem("6 (Storage Tank)");
       for (int tab = 0; tab < 4; ++tab) f->TAB_Components.setTabVisible(tab, tab != 2);
       f->TAB_Components.setTab(0);
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
}};

}  // namespace
