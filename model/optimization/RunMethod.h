#pragma once
// The method an optimization run searches by, after the substitutions for its size.
#include <cstdint>

#include "model/optimization/OptControl.h"

namespace Optimization {

// The method a run of the record searches by with that many design variables: a discrete run
// with more variables than the branch-and-bound limit (parameter line 13) takes the penalty method
// (4) in place of methods 1 to 3; a continuous run takes method 1 in place of a genetic one.
std::int16_t MethodOfRun(const OptControlData& record, std::int32_t numDesignVariables);

}  // namespace Optimization
