#pragma once
// The published data of the two-loop network (Alperovits and Shamir, 1977) that the optimization
// tests check against and the benchmark runs: the catalogue diameters with their prices, the
// least-cost sizes, the nodes and the pipes.
#include <cmath>
#include <cstdint>

namespace two_loop {

constexpr int kSizes = 14;
inline constexpr int kInches[kSizes] = {1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};
inline constexpr int kPrice[kSizes] = {2, 5, 8, 11, 16, 23, 32, 50, 60, 90, 130, 170, 300, 550};  // $/m
// The published least-cost diameters of pipes 1 to 8 (inches), $419,000.
inline constexpr double kPublished[8] = {18, 10, 16, 4, 16, 10, 10, 1};
inline constexpr double kMetre = 3.280839895;  // feet
inline constexpr double kRhoWater = 62.4;      // lbm/ft3
// The cost identifier of pipe purchase.
inline constexpr std::int32_t kPipePurchase = 10010301;
// The demand nodes (the reservoir is junction 1, at a head of 210 m) and the pipes, each 1000 m,
// from junction to junction.
struct Node {
  std::int16_t number;
  float elevation;  // m
  float demand;     // m3/h
};
inline constexpr Node kNodes[] = {{2, 150, 100}, {3, 160, 100}, {4, 155, 120}, {5, 150, 270}, {6, 165, 330}, {7, 160, 200}};
inline constexpr std::int16_t kLinks[8][2] = {{1, 2}, {2, 3}, {2, 4}, {4, 5}, {4, 6}, {6, 7}, {3, 5}, {5, 7}};

// The catalogue cost of the sizes of pipes 1 to 8 over 1000 m each, taking a pipe's inside
// diameter in inches from `inches(p)`; -1 when a pipe is off the catalogue.
template <class InchesOf>
double CatalogueCostOf(InchesOf inches) {
  double total = 0.0;
  for (std::int16_t p = 1; p <= 8; ++p) {
    int found = -1;
    for (int i = 0; i < kSizes; ++i)
      if (std::abs(inches(p) - kInches[i]) < 1e-3) found = i;
    if (found < 0) return -1.0;
    total += kPrice[found] * 1000.0;
  }
  return total;
}

}  // namespace two_loop
