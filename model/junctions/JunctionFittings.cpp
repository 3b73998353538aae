/*
 * Gives junctions three independent calculations: the loss factor of a library fitting scaled to
 * another flow area, the translation of old fitting numbers, and the orifice area that matches a
 * loss factor. The first needs the library manager COMPDATA::AddLossMgr to be loaded and gives 0
 * without it.
 */
#include "model/junctions/JunctionFittings.h"

#include <vector>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/pipes/CAddLoss.h"

namespace Junction {

double GetFittingLossForPipe(std::int32_t listIndex, double diameterFeet, double areaRatio) {
  if (listIndex <= 0 || !COMPDATA::AddLossMgr) return 0.0;
  const CAddLoss* item = COMPDATA::AddLossMgr->AddLossItem(listIndex);
  if (item == nullptr) return 0.0;
  const double noFlow = COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable);
  const double k = item->CalcLossForItem(-1, diameterFeet, noFlow);
  if (k < 0.0) return 0.0;
  // Loss factors scale with the square of the area ratio: a K of 2 at a ratio of 0.5 becomes 0.5.
  return k * areaRatio * areaRatio;
}

std::int32_t ConvertFittingLossId(std::int32_t oldId) {
  struct Range {
    std::int32_t first, last, offset, fixed;  // fixed != 0: every number of the range maps to it
  };
  // The ranges join without gaps or overlaps, both ends included. Old number 141 becomes 200001 by
  // its offset, while 144 to 152 all become 200003, so the conversion cannot be reversed.
  static const Range kRanges[] = {
      {141, 143, 199860, 0}, {144, 152, 0, 200003}, {153, 162, 199860, 0}, {163, 182, 200838, 0},
      {183, 185, 0, 202001}, {186, 231, 201818, 0}, {232, 245, 202769, 0}, {246, 296, 203755, 0},
      {297, 300, 204704, 0}, {301, 309, 0, 205004}, {310, 315, 0, 205014}, {316, 335, 204704, 0},
      {336, 336, 0, 206001}, {337, 354, 206664, 0}, {355, 356, 207646, 0}};
  for (const Range& r : kRanges) {
    if (oldId >= r.first && oldId <= r.last) return r.fixed != 0 ? r.fixed : oldId + r.offset;
  }
  return 0;
}

float SolveCubicForRoot(float p, float q, float r) {
  // The result is a marker, not an area, so callers must test for it before calculating with it.
  if (p <= 0.0f) return static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
  // Coefficients run from the constant term upward. The polynomial is 1 at x = 0 and -r^2 p at x =
  // 1, so with r not 0 a root lies between them. For p = 10 and r = 0.6 the square term is -4.6
  // and x is about 0.38, an area of 0.38 q.
  const std::vector<float> coefficients{1.0f, -1.0f, -(1.0f + r * r * p), 1.0f};
  float x = 0.0f;
  CommonNumbers::SolvePolynomial(coefficients, 3, x, 0.0f, false, 1e-6f);
  return x * q;
}

}  // namespace Junction
