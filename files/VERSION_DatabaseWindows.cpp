// The database windows the main window's Database menu opens.
#include "files/VERSION.h"
#include "model/database/windows/DatabaseManagerForm.h"
#include "model/database/windows/ShowDBForm.h"
#include "model/optimization/windows/CostDatabaseForm.h"
#include "model/optimization/windows/EnergyCostForm.h"
#include "platform/ui/Services.h"

namespace VERSION {

// Does nothing when there is no user interface backend. The form is a local object that lives for
// this one call, so every opening loads it anew.
void ShowDatabaseManagerForm() {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return;
  backend->services().setMousePointer(ui::MousePointer::Hourglass);
  DatabaseManagerForm f(*backend);
  f.load();
  // The pointer is reset before show, so that the hourglass does not stay on while the user works
  // in the modal window.
  backend->services().setMousePointer(ui::MousePointer::Default);
  f.show(ui::Modal);
  // Unloading follows show and must come before the form goes out of scope.
  f.unload();
}

void ShowDatabaseReviewForm() {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return;
  backend->services().setMousePointer(ui::MousePointer::Hourglass);
  ShowDBForm f(*backend);
  f.load();
  backend->services().setMousePointer(ui::MousePointer::Default);
  f.show(ui::Modal);
  f.unload();
}

void ShowCostDatabaseForm() {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return;
  backend->services().setMousePointer(ui::MousePointer::Hourglass);
  CostDatabaseForm f(*backend);
  f.load();
  backend->services().setMousePointer(ui::MousePointer::Default);
  f.show(ui::Modal);
  f.unload();
}

// Follows the same load, show and unload order as the other windows but leaves the mouse pointer
// alone.
void ShowEnergyCostForm() {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return;
  EnergyCostForm f(*backend);
  f.load();
  f.show(ui::Modal);
  f.unload();
}

}  // namespace VERSION
