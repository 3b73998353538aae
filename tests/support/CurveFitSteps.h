#pragma once
// Steps in the curve-fit window that junction window tests share.
#include <gtest/gtest.h>

#include <string>

#include "model/curves/CurveFitConfigurationForm.h"
#include "platform/ui/Harness.h"

namespace test_support {

// Queues the curve-fit window's steps: pressure loss in psid against mass flow in lbm/sec, three
// points 0, 20 and 40 lbm/sec of 0.002 m^2, fitted with a second-order polynomial, OK.
inline void FitResistanceCurve(ui::test::Harness& h) {
  h.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& w, ui::test::User& u) {
    u.selectTab(w.TAB_Data, 0);
    EXPECT_TRUE(u.pickCell(w.GRD_Data, 1, 1, "Mass"));
    EXPECT_TRUE(u.pickCell(w.GRD_Data, 2, 1, "lbm/sec"));
    EXPECT_TRUE(u.pickCell(w.GRD_Data, 1, 2, "Pressure"));
    EXPECT_TRUE(u.pickCell(w.GRD_Data, 2, 2, "psid"));
    const int m[] = {0, 20, 40};
    for (int i = 0; i < 3; ++i) {
      u.editCell(w.GRD_Data, i + 3, 1, std::to_string(m[i]));
      u.editCell(w.GRD_Data, i + 3, 2, std::to_string(0.002 * m[i] * m[i]));
    }
    u.select(w.CMB_CurveOrder, "2");
    u.click(w.BTN_PerformCurveFit);
    u.click(w.BTN_OK);
  });
}

}  // namespace test_support
