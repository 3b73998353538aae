#pragma once
// The published data of the two-loop network (Alperovits and Shamir, 1977) that the optimization
// tests check against: the catalogue diameters with their prices and the least-cost sizes.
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

}  // namespace two_loop
