#include "solver/SOLVMOD.h"

namespace SOLVMOD {

matrixlib::MatrixLib MatrixLib;

}  // namespace SOLVMOD
