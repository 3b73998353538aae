#pragma once
// A fluid of solids, 20 % by volume and 40 % by mass, added to the model's fluids for the length of
// a test: the model's fluid list and the slurry modules' access (which the test may set case by
// case) are as they were once the scope ends.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "workspace/WORKMOD.h"

namespace test_support {

class SlurryFluidScope {
 public:
  SlurryFluidScope()
      : access_(WORKMOD::SlurryModulesAccess),
        fluids_(COMPDATA::SysProps.NumFluids),
        size_(COMPDATA::SysProps.Fluids.size()) {
    auto fluid = std::make_unique<CFluid>();
    fluid->SolidVolFraction = 0.2f;
    fluid->SolidMassFraction = 0.4f;
    index_ = COMPDATA::SysProps.AddFluid(std::move(fluid));
  }
  ~SlurryFluidScope() {
    WORKMOD::SlurryModulesAccess = access_;
    COMPDATA::SysProps.Fluids.resize(size_);
    COMPDATA::SysProps.NumFluids = fluids_;
  }
  SlurryFluidScope(const SlurryFluidScope&) = delete;
  SlurryFluidScope& operator=(const SlurryFluidScope&) = delete;

  // The fluid's index in the model's fluids.
  std::int16_t Index() const { return index_; }

 private:
  std::int16_t access_;
  std::int16_t fluids_;
  std::size_t size_;
  std::int16_t index_ = 0;
};

}  // namespace test_support
