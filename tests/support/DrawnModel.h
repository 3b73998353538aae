#pragma once
// A model built in code has the pipes and junctions of a network but no drawing, while a model
// the program saves always has one: each junction's icon on the Workspace and each pipe drawn
// with its ends on the icons of its end junctions, the junctions listing the pipes drawn to them.
// Opening a model binds the pipe ends to the icons under them, so a test model is drawn before it
// is saved.
#include <cstddef>
#include <cstdint>

#include "common/GLOBAL.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"

namespace test_support {

// Junctions in rows of eight, 2880 twips apart, in list order; every pipe a straight line from
// its upstream junction's icon centre to its downstream one's (a free end a little past the other
// end's icon); then every connection is made from the drawing, as the Workspace makes it.
inline void DrawOnWorkspace() {
  constexpr float kStep = 2880.0f;
  for (std::size_t j = 1; j < GLOBAL::JctList.size(); ++j) {
    CJctCommon* jct = GLOBAL::JctList[j].get();
    if (!jct) continue;
    const float x = kStep / 2.0f + kStep * static_cast<float>((j - 1) % 8);
    const float y = kStep / 2.0f + kStep * static_cast<float>((j - 1) / 8);
    jct->SetImageLeft(x - jct->JctIconSize() / 2.0f);
    jct->SetImageTop(y - jct->JctIconSize() / 2.0f);
    jct->UpdateJctLabel(true);
  }
  const auto centre = [](std::int16_t number, float& x, float& y) {
    for (std::size_t j = 1; j < GLOBAL::JctList.size(); ++j) {
      const CJctCommon* jct = GLOBAL::JctList[j].get();
      if (!jct || number == 0 || jct->Number() != number) continue;
      x = jct->ImageCenterX();
      y = jct->ImageCenterY();
      return true;
    }
    return false;
  };
  for (std::size_t p = 1; p < GLOBAL::PipeList.size(); ++p) {
    CPipe* pipe = GLOBAL::PipeList[p].get();
    if (!pipe) continue;
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
    const bool up = centre(pipe->UpstreamJctLabel, x1, y1);
    const bool down = centre(pipe->DownstreamJctLabel, x2, y2);
    if (!up && !down) continue;
    if (!up) {
      x1 = x2 - kStep / 2.0f;
      y1 = y2 + kStep / 3.0f;
    }
    if (!down) {
      x2 = x1 + kStep / 2.0f;
      y2 = y1 + kStep / 3.0f;
    }
    pipe->SetNumVerticies(0);
    pipe->AddVertex(0, x1, y1, 0.0f);
    pipe->AddVertex(0, x2, y2, 0.0f);
    pipe->UpdateLabel(true);
  }
  COMPDATA::UpdateAllConnections(true);
}

}  // namespace test_support
