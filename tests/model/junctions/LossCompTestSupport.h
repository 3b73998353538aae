#pragma once
// A fixture with loss-component junctions in the junction list, pipes whose areas the tests
// choose (the host halves an area for the reduced selectors 2 and 3), and the real type
// classes registered.
#include "model/junctions/CJctOrifice.h"
#include "tests/model/junctions/JctTestSupport.h"

class LossCompFixture : public JunctionFixture {
 protected:
  void SetUp() override {
    JunctionFixture::SetUp();
    JunctionTypes::RegisterBuiltInTypes();
    Units::InitUnitFamilies();
  }
  // A junction of the type joined to pipes by signed pipe number (the pipe's index is its
  // number; area in square feet for the plain selectors).
  CJctCommon& AddLossJct(std::int16_t type, std::int16_t number, std::vector<std::pair<std::int16_t, float>> pipes) {
    auto jct = std::make_unique<CJctCommon>();
    jct->SetLoadFlagForObj(1);
    jct->SetNumber(number);
    jct->SetLoadFlagForObj(0);
    jct->InitializeJctType(type);
    GLOBAL::JctList.push_back(std::move(jct));
    GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
    CJctCommon& added = *GLOBAL::JctList.back();
    added.SetJctIndex(GLOBAL::NumJcts);
    for (const auto& [pipe, area] : pipes) {
      const std::int16_t index = static_cast<std::int16_t>(pipe < 0 ? -pipe : pipe);
      host.Areas[index] = area;
      if (index > host.PipeCount) host.PipeCount = index;
      added.AddPipe(pipe, false, true);
    }
    return added;
  }
  template <class T>
  static T& Type(CJctCommon& jct) {
    return *dynamic_cast<T*>(jct.SpecificJunctionType());
  }
};
