// The loss correlations of tees and wyes: closed-form factors, an angle factor and the tables of
// the sharp, area-change and rounded tees. Values are single precision, as the tables hold them.
#include "solver/TEEMod.h"

#include "common/CommonNumbers.h"

#include <array>
#include <cstddef>

namespace TEEMod {

namespace {

using CommonNumbers::BilinearInterpolate;
using CommonNumbers::LinearInterpolate;

// A rounded-tee table: rows over r, columns over x.
using TeeGrid = std::array<std::array<float, 5>, 3>;
// These are the grid lines each TeeGrid is read against. ReadTeeGrid repeats the inner values as
// literals in its cell tests, so a changed grid line must change there too.
constexpr std::array<float, 3> kGridR = {0.122f, 0.34f, 1.0f};
constexpr std::array<float, 5> kGridX = {0.0f, 0.1f, 0.3f, 0.6f, 1.0f};

float ReadTeeGrid(const TeeGrid& grid, float x, float r) {
  // Starting at the last cell covers every x from 0.6 up, so c + 1 never passes the fifth column.
  // An x above 1 extends the line from 0.6 to 1, and a negative x that from 0 to 0.1.
  std::size_t c = 3;
  if (x < 0.1f) {
    c = 0;
  } else if (x < 0.3f) {
    c = 1;
  } else if (x < 0.6f) {
    c = 2;
  }
  const std::size_t row = r < 0.34f ? 0 : 1;
  // The corner values go in with r varying fastest: both rows at the left column, then both rows
  // at the right one. Swapping the middle two would mix up the axes without any compile error.
  return BilinearInterpolate(x, r, kGridX[c], kGridX[c + 1], kGridR[row], kGridR[row + 1], grid[row][c],
                             grid[row + 1][c], grid[row][c + 1], grid[row + 1][c + 1]);
}

// Linear in the angle between the 45 and 60 degree values below 60 degrees, else between 60
// and 90.
float InterpolateTeeAngle(float t, float at45, float at60, float at90) {
  // Below 45 degrees the same line is carried on, so t = 30 gives 2 * at45 - at60.
  if (t < 60.0f) return LinearInterpolate(t, 45.0f, 60.0f, at45, at60);
  return LinearInterpolate(t, 60.0f, 90.0f, at60, at90);
}

}  // namespace

// Each row holds values at x = 0, 0.1 and so on to 1. Table 1 at x = 0.25 gives tenths = 2.5 and i
// = 2, so the result lies halfway between 0.7 and 0.8, at 0.75.
float GetTeeCoefficientTable(std::int16_t table, double x) {
  static constexpr float kTables[4][11] = {
      {0.6f, 0.65f, 0.7f, 0.8f, 0.95f, 1.1f, 1.15f, 1.15f, 1.15f, 1.15f, 1.2f},
      {0.6f, 1.0f, 0.77f, 0.77f, 0.81f, 0.84f, 0.86f, 0.88f, 0.93f, 1.3f, 0.9f},
      {0.8f, 0.7f, 0.65f, 0.61f, 0.62f, 0.65f, 0.725f, 0.81f, 0.92f, 1.04f, 1.2f},
      {0.525f, 0.45f, 0.375f, 0.36f, 0.375f, 0.4f, 0.46f, 0.54f, 0.63f, 0.73f, 0.85f}};
  if (table < 1 || table > 4) return 0.0f;
  const float* values = kTables[table - 1];
  if (!(x > 0.0)) x = 0.0;  // also a NaN ratio
  if (x > 1.0) x = 1.0;
  const double tenths = 10.0 * x;
  // At x = 1 the index would be 10 and values[i + 1] would lie past the row's end, so the last
  // entry is returned directly.
  if (tenths >= 10.0) return values[10];
  const auto i = static_cast<std::size_t>(tenths);
  return LinearInterpolate(static_cast<float>(x), static_cast<float>(i) / 10.0f, static_cast<float>(i + 1) / 10.0f,
                           values[i], values[i + 1]);
}

// The end segments have no limit: below 15 degrees the factor falls 0.008 per degree, reaching 0
// at 10 and going negative below, and above 90 it rises past 1 by 0.012 per degree.
float GetTeeAngleFactor(float t) {
  if (t < 30.0f) return LinearInterpolate(t, 15.0f, 30.0f, 0.04f, 0.16f);
  if (t < 45.0f) return LinearInterpolate(t, 30.0f, 45.0f, 0.16f, 0.36f);
  if (t < 60.0f) return LinearInterpolate(t, 45.0f, 60.0f, 0.36f, 0.64f);
  return LinearInterpolate(t, 60.0f, 90.0f, 0.64f, 1.0f);
}

float GetTeeCombiningBranchFactor(float x, float r) {
  if (r <= 0.35f) return 1.0f;
  return x <= 0.4f ? 0.9f * (1.0f - x) : 0.55f;
}

float GetTeeDividingRunFactor(float x, float r) {
  if (r <= 0.4f) return 0.4f;
  // Both expressions are zero at x = 0.5, so the pieces meet there. Below it the factor is
  // negative, down to -2 at x = 0; above it, it rises to 0.3 at x = 1.
  return x <= 0.5f ? 2.0f * (2.0f * x - 1.0f) : 0.3f * (2.0f * x - 1.0f);
}

float GetTeeDividingBranchFactor(float x, float r) {
  if (r <= 0.35f) return x <= 0.4f ? 1.1f - 0.7f * x : 0.85f;
  return x <= 0.6f ? 1.0f - 0.6f * x : 0.6f;
}

float GetTeeCombiningBranchAreaTerm(float r, float t) {
  if (r < 0.2f) return 0.0f;
  if (r < 0.33f) {
    if (t < 60.0f) return 0.0f;
    // The corners run with t fastest. At r = 0.265 and t = 75, the 60 degree side is 0 and the 90
    // degree side 0.15, giving 0.075.
    return BilinearInterpolate(r, t, 0.2f, 0.33f, 60.0f, 90.0f, 0.0f, 0.1f, 0.0f, 0.2f);
  }
  if (t < 45.0f) return 0.0f;
  if (t < 60.0f) return BilinearInterpolate(r, t, 0.33f, 0.5f, 45.0f, 60.0f, 0.0f, 0.0f, 0.0f, 0.1f);
  // At r = 0.33 this cell has the same 0 and 0.2 as the one below it, so the term is continuous
  // there. An r above 0.5 extends this cell.
  return BilinearInterpolate(r, t, 0.33f, 0.5f, 60.0f, 90.0f, 0.0f, 0.2f, 0.1f, 0.25f);
}

float GetTeeFactorByAngle(float r, float t) {
  static constexpr float kRows[4] = {0.1f, 0.2f, 0.33f, 0.5f};
  static constexpr float kCols[5] = {15.0f, 30.0f, 45.0f, 60.0f, 90.0f};
  static constexpr float kValues[4][5] = {{0.0f, 0.0f, 0.05f, 0.0f, 0.0f},
                                          {0.0f, 0.0f, 0.14f, 0.0f, 0.1f},
                                          {0.14f, 0.14f, 0.14f, 0.1f, 0.2f},
                                          {0.4f, 0.4f, 0.3f, 0.25f, 0.25f}};
  // All four corners of this cell are zero in kValues, so the shortcut agrees with the table.
  if (r < 0.2f && t < 30.0f) return 0.0f;
  const std::size_t i = r < 0.2f ? 0 : (r < 0.33f ? 1 : 2);
  std::size_t j = 3;
  if (t < 30.0f) {
    j = 0;
  } else if (t < 45.0f) {
    j = 1;
  } else if (t < 60.0f) {
    j = 2;
  }
  // Here r is the first axis, so the corners go in with the angle varying fastest. For r = 0.415
  // and t = 75 the rows give 0.15 and 0.25, and the result is 0.2.
  return BilinearInterpolate(r, t, kRows[i], kRows[i + 1], kCols[j], kCols[j + 1], kValues[i][j], kValues[i][j + 1],
                             kValues[i + 1][j], kValues[i + 1][j + 1]);
}

float GetTeeFactorByRatio(float x, float r, float t) {
  static constexpr std::size_t kNumRows = 14;
  static constexpr float kZ[kNumRows] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f,
                                         0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f};
  static constexpr float kR[5] = {0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
  static constexpr float kValues[kNumRows][5] = {
      {1.0f, 1.0f, 1.0f, 1.0f, 1.0f},       {0.81f, 0.81f, 0.81f, 0.81f, 0.81f}, {0.64f, 0.64f, 0.64f, 0.64f, 0.64f},
      {0.5f, 0.52f, 0.52f, 0.5f, 0.5f},     {0.36f, 0.4f, 0.38f, 0.37f, 0.36f},  {0.25f, 0.3f, 0.28f, 0.27f, 0.25f},
      {0.16f, 0.23f, 0.2f, 0.18f, 0.16f},   {0.04f, 0.17f, 0.1f, 0.07f, 0.04f},  {0.0f, 0.2f, 0.1f, 0.05f, 0.0f},
      {0.07f, 0.36f, 0.21f, 0.14f, 0.07f},  {0.39f, 0.79f, 0.59f, 0.39f, 0.14f}, {0.9f, 1.4f, 1.16f, 0.64f, 0.21f},
      {1.78f, 2.44f, 1.73f, 0.89f, 0.28f},  {3.2f, 4.0f, 2.3f, 1.14f, 0.35f}};
  // A zero area ratio reads the table at z = 0, where every column holds 1, instead of dividing by
  // zero.
  const float z = r != 0.0f ? x / r : 0.0f;
  // Finds the upper row of the pair around z. It stops at the last row, so z above 2 extends the
  // final segment, and a negative z extends the first.
  std::size_t row = 1;
  while (row < kNumRows - 1 && z >= kZ[row]) ++row;
  const std::size_t lo = row - 1;
  auto column = [&](std::size_t c) { return LinearInterpolate(z, kZ[lo], kZ[row], kValues[lo][c], kValues[row][c]); };
  auto between = [&](std::size_t c) {
    return BilinearInterpolate(z, r, kZ[lo], kZ[row], kR[c], kR[c + 1], kValues[lo][c], kValues[lo][c + 1],
                               kValues[row][c], kValues[row][c + 1]);
  };
  // The 60 degree value is the r = 0.4 column whatever r is; only the 90 degree value depends on r
  // beyond its part in z.
  const float k60 = column(0);
  float k90 = k60;
  if (r <= 0.4f) {
    k90 = k60;
  } else if (r <= 0.5f) {
    k90 = between(0);
  } else if (r <= 0.6f) {
    k90 = between(1);
  } else if (r <= 0.7f) {
    k90 = between(2);
  } else if (r < 0.8f) {
    k90 = between(3);
  } else {
    // From r = 0.8 up the last column is held, not extrapolated in r.
    k90 = column(4);
  }
  if (t <= 60.0f) return k60;
  if (t == 90.0f) return k90;
  return LinearInterpolate(t, 60.0f, 90.0f, k60, k90);
}

float TeeCombiningRunLoss45(float x, float r) {
  static constexpr TeeGrid kGrid = {{{0.3f, 0.1f, -0.5f, -3.2f, -9.7f},
                                     {0.1f, 0.1f, 0.0f, 0.0f, -2.9f},
                                     {0.1f, 0.14f, 0.19f, 0.19f, -0.58f}}};
  return ReadTeeGrid(kGrid, x, r);
}

float TeeCombiningRunLoss60(float x, float r) {
  static constexpr TeeGrid kGrid = {{{0.12f, 0.1f, -0.1f, -1.45f, -6.14f},
                                     {0.05f, 0.15f, 0.19f, -0.26f, -1.65f},
                                     {0.05f, 0.13f, 0.23f, 0.14f, 0.3f}}};
  return ReadTeeGrid(kGrid, x, r);
}

// The three rows are alike, so r has no effect at 90 degrees.
float TeeCombiningRunLoss90(float x, float r) {
  static constexpr TeeGrid kGrid = {{{0.0f, 0.12f, 0.29f, 0.36f, 0.35f},
                                     {0.0f, 0.12f, 0.29f, 0.36f, 0.35f},
                                     {0.0f, 0.12f, 0.29f, 0.36f, 0.35f}}};
  return ReadTeeGrid(kGrid, x, r);
}

float TeeDividingBranchLoss45(float x, float r) {
  static constexpr TeeGrid kGrid = {{{0.9f, 0.4f, 1.9f, 9.6f, 30.6f},
                                     {0.9f, 0.62f, 0.35f, 0.9f, 3.55f},
                                     {0.9f, 0.77f, 0.56f, 0.32f, 0.32f}}};
  return ReadTeeGrid(kGrid, x, r);
}

float TeeDividingBranchLoss60(float x, float r) {
  static constexpr TeeGrid kGrid = {{{1.0f, 0.9f, 2.7f, 12.0f, 36.7f},
                                     {1.0f, 0.77f, 0.6f, 1.1f, 3.16f},
                                     {1.0f, 0.84f, 0.67f, 0.53f, 0.62f}}};
  return ReadTeeGrid(kGrid, x, r);
}

float TeeDividingBranchLoss90(float x, float r) {
  static constexpr TeeGrid kGrid = {{{1.0f, 1.2f, 4.0f, 17.8f, 53.0f},
                                     {1.1f, 1.15f, 1.42f, 2.65f, 6.3f},
                                     {1.0f, 0.85f, 0.77f, 0.78f, 1.0f}}};
  return ReadTeeGrid(kGrid, x, r);
}

float TeeCombiningBranchLoss45(float x, float r) {
  static constexpr TeeGrid kGrid = {{{-1.1f, 0.0f, 4.3f, 19.5f, 53.7f},
                                     {-0.9f, -0.47f, 0.3f, 2.1f, 5.4f},
                                     {-1.0f, -0.62f, -0.17f, 0.22f, 0.3f}}};
  return ReadTeeGrid(kGrid, x, r);
}

float TeeCombiningBranchLoss60(float x, float r) {
  static constexpr TeeGrid kGrid = {{{-0.9f, 0.0f, 5.5f, 21.9f, 60.0f},
                                     {-0.9f, -0.43f, 0.42f, 2.3f, 6.18f},
                                     {-0.9f, -0.6f, -0.14f, 0.3f, 0.53f}}};
  return ReadTeeGrid(kGrid, x, r);
}

float TeeCombiningBranchLoss90(float x, float r) {
  // The value at r = 0.122, x = 1 is 29, lower than the 45 and 60 degree tables hold there.
  static constexpr TeeGrid kGrid = {{{-0.9f, -0.5f, 4.6f, 23.6f, 29.0f},
                                     {-0.9f, -0.36f, 0.54f, 2.62f, 7.11f},
                                     {-0.9f, -0.6f, -0.1f, 0.43f, 0.87f}}};
  return ReadTeeGrid(kGrid, x, r);
}

// This is the run loss for combining flow, though the name does not say so. All three tables are
// read on each call, whatever the angle.
float GetTeeLossByAngle(float x, float r, float t) {
  return InterpolateTeeAngle(t, TeeCombiningRunLoss45(x, r), TeeCombiningRunLoss60(x, r), TeeCombiningRunLoss90(x, r));
}

float GetTeeDividingBranchLossByAngle(float x, float r, float t) {
  return InterpolateTeeAngle(t, TeeDividingBranchLoss45(x, r), TeeDividingBranchLoss60(x, r),
                             TeeDividingBranchLoss90(x, r));
}

float GetTeeCombiningBranchLossByAngle(float x, float r, float t) {
  return InterpolateTeeAngle(t, TeeCombiningBranchLoss45(x, r), TeeCombiningBranchLoss60(x, r),
                             TeeCombiningBranchLoss90(x, r));
}

float GetTeeVelocityRatioFactor(float v) {
  static constexpr std::size_t kPoints = 11;
  // The points are unevenly spaced, with steps of 0.1, 0.2 and finally 0.4, so the segment is
  // searched for instead of computed from v. Both arrays must keep the same length and order.
  static constexpr float kV[kPoints] = {0.0f, 0.1f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 2.0f};
  static constexpr float kF[kPoints] = {1.0f, 1.0f, 1.01f, 1.05f, 1.11f, 1.19f, 1.3f, 1.43f, 1.59f, 1.77f, 2.2f};
  // Written as a negation so that a NaN, like zero or a negative ratio, gives 1.
  if (!(v > 0.0f)) return 1.0f;
  std::size_t i = 1;
  while (i < kPoints - 1 && v > kV[i]) ++i;
  // For v = 0.9 this is halfway between 1.19 and 1.3, or 1.245. Past 2 the slope stays at 1.075,
  // so v = 3 gives 3.275.
  return LinearInterpolate(v, kV[i - 1], kV[i], kF[i - 1], kF[i]);
}

}  // namespace TEEMod
