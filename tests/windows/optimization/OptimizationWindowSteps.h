#pragma once
// Steps the optimization window tests share: answering the next name dialog, and finding a
// constraint type's row in a set-up window's grid.
#include <string>

#include "common/windows/NameForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"
#include "windows/optimization/OptimizationSetupForm.h"

// The next name dialog gets the name and OK.
inline void NameNext(ui::test::Harness& h, const std::string& name) {
  h.onModal<NameForm>([name](NameForm& n, ui::test::User& u) {
    u.type(n.TXT_Name, name);
    u.click(n.BTN_OK);
  });
}

// The row of the constraint type of that name; -1 when the grid has none.
inline int ConstraintRow(ui::FlexGrid& grid, const std::string& name) {
  for (int r = 1; r < grid.rows(); ++r)
    if (grid.textMatrix(r, OptimizationSetupForm::kNameCol) == name) return r;
  return -1;
}
