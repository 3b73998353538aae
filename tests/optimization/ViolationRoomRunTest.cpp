// The room a continuous search of the saved trunk main network takes from the Violated
// Constraint Tolerance the engineer types in the Advanced parameters: a design is violated only
// when a constraint's value is more positive than that tolerance, so the search's optimum may use
// it, and a tolerance below the solver's precision is not turned into a demand to stay inside the
// constraints.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/optimization/OptimizationNames.h"
#include "optimization/OptimizerEngine.h"
#include "optimization/OptimizerRun.h"
#include "tests/optimization/SavedModelRun.h"
#include "windows/optimization/AdvancedOptControlForm.h"
#include "windows/optimization/OptimizationControlForm.h"

namespace violation_room_run {

class ViolationRoomRunTest : public SavedModelRun {
 protected:
  ViolationRoomRunTest() : SavedModelRun({"Trunk Main.qrl", "TrunkMainPipe.dat", "TrunkMainPrices.cst"}, 34) {}

  // The saved model's continuous search by sequential linear programming with the tolerance
  // typed; the largest constraint value of its optimum.
  double LargestAtTheOptimum(const std::string& typed) {
    Open("Trunk Main.qrl", true);
    ChooseSearch(2, 3, typed);
    Run("Continuous Optimum Obtained");
    double largest = 0.0;
    EXPECT_FALSE(Optimization::IsDesignInfeasible(largest)) << largest;
    return largest;
  }
};

// Each node needs 30 m of head: the cheapest design leaves some node at its limit, and a
// tolerance of 0.00005 lets it go that little beyond; the optimum is not held 0.00005 inside.
TEST_F(ViolationRoomRunTest, ToleranceBelowTheSolversPrecisionGivesRoom) {
  const double largest = LargestAtTheOptimum("0.00005");
  EXPECT_GT(largest, -0.00001) << "cost " << Optimization::ComputeObjective();
}

// The same with 0.0001: the room the tolerance gives grows with it.
TEST_F(ViolationRoomRunTest, ToleranceAtTheSolversPrecisionGivesRoom) {
  const double largest = LargestAtTheOptimum("0.0001");
  EXPECT_GT(largest, -0.00001) << "cost " << Optimization::ComputeObjective();
}

}  // namespace violation_room_run
