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

// Q (gal/min) = Cv sqrt(dP / SG), the specific gravity taken against water at 62.375 lbm/ft3. As a
// mass flow through the valve, m = rho Q 0.00222801, so dP = m^2 / (62.375 rho Cv^2 0.00222801^2).
double CvDischargeResistance(double cv, double rho) {
  const double gpmPerCfs = 0.00222801;
  const double denominator = 62.375 * rho * cv * cv * gpmPerCfs * gpmPerCfs;
  return rho > 0.0 && denominator > 0.0 ? 1.0 / denominator : -1.0;
}

double CvOfDischargeResistance(double r, double rho) {
  const double gpmPerCfs = 0.00222801;
  return std::sqrt(1.0 / (62.375 * rho * r * gpmPerCfs * gpmPerCfs));
}

}  // namespace SOLVMOD
