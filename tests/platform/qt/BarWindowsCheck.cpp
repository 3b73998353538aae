// The bar's customisation dialog joins the window check.
#include <memory>

#include "WindowCheck.h"
#include "platform/ui/BarCustomizeForm.h"

namespace {

// A window with a bar of two tool bars for the dialog to customise; it outlives the dialog.
class BarSampleHost : public ui::Form {
 public:
  explicit BarSampleHost(ui::Backend& b) : Form(b, "BarSampleHost", "Bars") {
    ABR_Main.addBand("Common").tools = {1001, 1002, 0, 1004};
    ABR_Main.band("Common")->caption = "Standard";
    ABR_Main.addBand("Workspace").tools = {301, 400};
    ABR_Main.addTool(1001, "&New");
    ABR_Main.addTool(1002, "&Open...");
    ABR_Main.addTool(1004, "&Save");
    ABR_Main.addTool(301, "Select &All");
    ABR_Main.addTool(400, "Show &Grid");
  }
  ui::ToolBar ABR_Main{*this, "ABR_Main"};
};

struct BarSampleHolder {
  std::unique_ptr<BarSampleHost> host;
};
class CustomizeBarSample : private BarSampleHolder, public ui::BarCustomizeForm {
 public:
  explicit CustomizeBarSample(ui::Backend& b)
      : BarSampleHolder{std::make_unique<BarSampleHost>(b)}, BarCustomizeForm(b, host->ABR_Main) {}
};

std::unique_ptr<ui::Form> NewCustomizeBar(ui::Backend& b) {
  auto f = std::make_unique<CustomizeBarSample>(b);
  f->load();
  return f;
}

const WindowRegistration kBarWindows{{
    {"BarCustomizeForm", NewCustomizeBar},
}};

}  // namespace
