#pragma once
// Analysis > Run Model on the open model, as a user runs it: the progress window must end
// converged, and its View Output button shows the results.
#include <gtest/gtest.h>

#include "app/MDI_Form.h"
#include "platform/ui/Harness.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"

namespace test_support {

inline void RunToOutput(ui::test::Harness& h, MDI_Form& main) {
  h.onModal<IterateForm>([](IterateForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Converged");
    u.click(f.BTN_ViewOutput);
  });
  main.Dispatch(1305);
  h.verifyAllConsumed();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
}

}  // namespace test_support
