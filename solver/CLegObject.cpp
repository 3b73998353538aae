#include "solver/CLegObject.h"
#include "solver/SOLVMOD_Access.h"

#include <algorithm>
#include <cmath>
#include <utility>

void CLegObject::ReinitializeLeg() {
  numPipes_ = 0;
  numJcts_ = 0;
  pipeTags_.assign(1, 0);
  pipeIndices_.assign(1, 0);
  jctTags_.assign(1, 0);
  jctIndices_.assign(1, 0);
  StartingJctMissing = true;
  PumpDPArray = JetPumpDPArray = LegDP_Hydro = AddedTYPressureInLeg = 0.0;
  PumpSlopeLeg = PumpSlopeFlow = 0.0;
  BackFlowAllowedInLeg = true;
  SmallFlow = 0.000001f;
}

void CLegObject::ResetForReuse() {
  std::vector<std::int16_t> pipeTags = std::move(pipeTags_), pipeIndices = std::move(pipeIndices_);
  std::vector<std::int16_t> jctTags = std::move(jctTags_), jctIndices = std::move(jctIndices_);
  *this = CLegObject(Blank{});
  pipeTags_ = std::move(pipeTags);
  pipeIndices_ = std::move(pipeIndices);
  jctTags_ = std::move(jctTags);
  jctIndices_ = std::move(jctIndices);
  ReinitializeLeg();
}

void CLegObject::AddJct(std::int16_t jctTag, std::int16_t jctIndex, std::int16_t leadingPipeIndex) {
  if (jctTag == 0 || jctIndex == 0) return;
  std::int16_t position = numJcts_;
  if (leadingPipeIndex != 0) {
    if (numPipes_ > 0) {
      for (std::int16_t i = numPipes_; i >= 1; --i) {
        if (SOLVMOD::Magnitude(pipeIndices_[static_cast<std::size_t>(i)]) == SOLVMOD::Magnitude(leadingPipeIndex)) {
          position = i;
          break;
        }
      }
    }
  } else {
    position = numPipes_ == 0 ? 0 : numJcts_;
  }
  ++numJcts_;
  const auto size = static_cast<std::size_t>(std::max(numJcts_, position)) + 1;
  jctTags_.resize(size, 0);
  jctIndices_.resize(size, 0);
  jctTags_[static_cast<std::size_t>(position)] = jctTag;
  jctIndices_[static_cast<std::size_t>(position)] = jctIndex;
  if (position == 0) StartingJctMissing = false;
}

void CLegObject::AddPipe(std::int16_t pipeTag, std::int16_t signedPipeIndex) {
  if (pipeTag == 0 || signedPipeIndex == 0) return;
  ++numPipes_;
  pipeTags_.push_back(pipeTag);
  pipeIndices_.push_back(signedPipeIndex);
}

std::int16_t CLegObject::GetOtherJctIndex(std::int16_t jctIndex) const {
  return jctIndex == FirstJctIndex() ? LastJctIndex() : FirstJctIndex();
}

std::int16_t CLegObject::GetPipeDirectionSign(std::int16_t pipeIndex) const {
  for (std::int16_t i = 1; i <= numPipes_; ++i) {
    const std::int16_t p = pipeIndices_[static_cast<std::size_t>(i)];
    if (SOLVMOD::Magnitude(p) == SOLVMOD::Magnitude(pipeIndex)) return p < 0 ? -1 : 1;
  }
  return 0;
}

std::int16_t CLegObject::JctIndexAtEndPoint(std::int16_t endPoint) const {
  return endPoint == 1 ? FirstJctIndex() : LastJctIndex();
}

std::int16_t CLegObject::LastPipeIndex(bool returnSigned) const {
  if (numPipes_ == 0) return 0;
  return returnSigned ? PipeIndexSigned(numPipes_) : PipeIndex(numPipes_);
}

std::int16_t CLegObject::PipeTag(std::int16_t i) const {
  return i >= 1 && i <= numPipes_ ? pipeTags_[static_cast<std::size_t>(i)] : 0;
}

std::int16_t CLegObject::JctTag(std::int16_t i) const {
  return i >= 0 && i <= numJcts_ && static_cast<std::size_t>(i) < jctTags_.size()
             ? jctTags_[static_cast<std::size_t>(i)]
             : 0;
}

void CLegObject::ReverseLeg() {
  // Pipes: reversed order, every direction turned.
  std::reverse(pipeTags_.begin() + 1, pipeTags_.end());
  std::reverse(pipeIndices_.begin() + 1, pipeIndices_.end());
  for (std::size_t i = 1; i < pipeIndices_.size(); ++i) pipeIndices_[i] = static_cast<std::int16_t>(-pipeIndices_[i]);

  // Junctions: the full run 0..numPipes_ is reversed with the empty places kept as holes, so a
  // missing start becomes a missing far end and the other way round.
  const std::size_t span = static_cast<std::size_t>(numPipes_) + 1;
  std::vector<std::int16_t> tags(span, 0), indices(span, 0);
  for (std::size_t i = 0; i < span && i < jctIndices_.size(); ++i) {
    tags[i] = jctTags_[i];
    indices[i] = jctIndices_[i];
  }
  if (StartingJctMissing) {
    tags[0] = 0;
    indices[0] = 0;
  }
  std::reverse(tags.begin(), tags.end());
  std::reverse(indices.begin(), indices.end());
  jctTags_ = tags;
  jctIndices_ = indices;
  StartingJctMissing = indices[0] == 0;
  // The count is unchanged; lists stay long enough for every position up to it.
  const auto size = static_cast<std::size_t>(std::max<std::int16_t>(numJcts_, numPipes_)) + 1;
  jctTags_.resize(size, 0);
  jctIndices_.resize(size, 0);
}

double CLegObject::FlowLaw(double d, double r, double a, double q0) {
  if (r == 0.0) return 0.0;
  if (!(a > 0.0) || r < 0.0) {
    const double q = std::sqrt(std::fabs(d) / r);
    return d < 0.0 ? -q : q;
  }
  // r Q|Q| + a Q = e: the root of the quadratic written so that it loses no digits for small e.
  const double e = d + a * q0;
  const double ae = std::fabs(e);
  const double q = 2.0 * ae / (a + std::sqrt(a * a + 4.0 * r * ae));
  return e < 0.0 ? -q : q;
}

double CLegObject::FlowLawDerivative(double q, double d, double r, double a) {
  if (r == 0.0) return 0.0;
  if (!(a > 0.0) || r < 0.0) {
    const double ad = std::fabs(d);
    return ad > 0.0 ? 0.5 * std::fabs(q) / ad : 0.0;
  }
  return 1.0 / (2.0 * r * std::fabs(q) + a);
}
