#include "model/SOLVMOD_Model.h"

#include "common/COMMON.h"
#include "model/junctions/CJctHost.h"

#include <cmath>

namespace SOLVMOD {

float ConvertKToCv(std::int16_t pipeIndex, float k, std::int16_t areaKind) {
  if (k == 0.0f) return static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
  if (k < 0.0f) return 0.0f;
  // The pipe's flow area in square feet, from the pipe list through the model's host.
  const double area = JunctionModel::Host().PipeArea(pipeIndex, areaKind);
  const double g = 32.17404;
  const double gpmPerCfs = 0.00222801;
  return static_cast<float>(
      std::sqrt(2.0 * g * area * area / (62.375 * gpmPerCfs * gpmPerCfs * 0.0069444438888889 * k)));
}

float ConvertCvToK(std::int16_t pipeIndex, float cv) {
  if (!(cv > 0.0f)) return -1.0f;
  const double area = JunctionModel::Host().PipeArea(pipeIndex, 3);
  const double g = 32.17404;
  const double gpmPerCfs = 0.00222801;
  return static_cast<float>(2.0 * g * area * area /
                            (62.375 * gpmPerCfs * gpmPerCfs * 0.0069444438888889 * double(cv) * double(cv)));
}

}  // namespace SOLVMOD
