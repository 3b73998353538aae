// Lumping a pipe into another of the same diameter: design factors, length segments, fittings
// and the drawn path are combined into the source pipe.
#include "common/units/Units.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeAddLoss.h"
#include "model/pipes/PipeText.h"

// Merges another pipe into this one and leaves the other unchanged. The diameter and length checks
// come first and return with a message before anything is modified, so a failed call leaves this
// pipe as it was; an empty message means success. The design factors are averaged next, while the
// lengths and losses are still those of the separate pipes. Then the segments, the fittings and
// finally the drawn vertices are joined.
void CPipe::LumpData(const CPipe& other, std::string& errorMessage) {
  using PipeText::AreValuesClose;
  using PipeText::IsSpecified;
  constexpr double kRatio = 0.99999;
  errorMessage.clear();
  if (!AreValuesClose(id_, other.id_, kRatio)) {
    errorMessage = "Cannot lump pipes. Diameters are different.";
    return;
  }
  if (!IsSpecified(lengthUnits_)) {
    errorMessage = "Cannot lump pipes. Length not defined for source pipe.";
    return;
  }
  if (!IsSpecified(other.lengthUnits_)) {
    errorMessage = "Cannot lump pipes. Length not defined for lumped pipe.";
    return;
  }
  const double ls = lengthTotalFeet_, ll = other.lengthTotalFeet_;
  // The average is weighted by length: 1.0 over 100 feet and 1.2 over 300 feet give (100 + 360) /
  // 400 = 1.15. A total of zero would divide by zero, so the factor is then kept.
  if (DesignFactor != other.DesignFactor && ls + ll != 0.0)
    DesignFactor = static_cast<float>((DesignFactor * ls + other.DesignFactor * ll) / (ls + ll));
  if (DesignFactorLosses != other.DesignFactorLosses) {
    const double ks = addLoss_.CalcTotalK(false, -1, IDFeet(0), 0.0);
    const double kl = other.addLoss_.CalcTotalK(false, -1, other.IDFeet(0), 0.0);
    if ((ks > 0.0 || kl > 0.0) && ks + kl != 0.0)
      DesignFactorLosses =
          static_cast<float>((DesignFactorLosses * ks + other.DesignFactorLosses * kl) / (ks + kl));
  }

  // Equality is tested first, so two elevations of zero match without relying on the ratio test.
  const auto close = [](float a, float b) { return a == b || AreValuesClose(a, b, kRatio); };
  const bool level =
      numLengthSegments_ < 2 && other.numLengthSegments_ < 2 &&
      close(LengthSegmentEndElevFeet(1), other.LengthSegmentEndElevFeet(1)) &&
      close(beginElevFeet_, other.LengthSegmentEndElevFeet(1)) &&
      close(LengthSegmentEndElevFeet(1), other.beginElevFeet_) &&
      close(beginElevFeet_, other.beginElevFeet_);
  if (level && numLengthSegments_ == 1) {
    const float added = other.LengthSegmentLength(1) *
                        Units::GetUnitConversionFactor(Units::kLength, other.lengthUnits_, lengthUnits_);
    segLength(1) += added;
    // The length is held in the pipe's own units and in feet; both must change together before the
    // total is updated.
    segLengthFeet(1) = segLength(1) * Units::LengthToFeetFactor(lengthUnits_);
    UpdateLengthTotalFeet();
  } else {
    const float lengthFactor =
        Units::GetUnitConversionFactor(Units::kLength, other.lengthUnits_, lengthUnits_);
    const float elevFactor =
        Units::GetUnitConversionFactor(Units::kLength, other.elevationUnits_, elevationUnits_);
    for (std::int16_t i = 1; i <= other.numLengthSegments_; ++i)
      AddLengthSegment(other.segLength(i) * lengthFactor, other.segEndElev(i) * elevFactor);
  }

  addLoss_.ParseLossString(other.addLoss_.BuildLossString(), true);
  // Rebuilt from the merged losses, so the stored text and the total K computed next agree with
  // addLoss_.
  pipeLossString_ = addLoss_.BuildLossString();
  UpdateTotalK(0);

  const std::int16_t ns = numVerticies_, nl = other.numVerticies_;
  const auto meet = [](float xa, float ya, float xb, float yb) { return xa == xb && ya == yb; };
  // Joining at a shared vertex adds nl - 1 points, so a sum of 101 yields at most 100. Beyond that
  // only the other pipe's last point is used: with 60 and 50 vertices, one is appended.
  if (ns + nl > 101) {
    if (ns > 99) {
      vx(ns) = other.vx(nl);
      vy(ns) = other.vy(nl);
    } else {
      AddVertex(0, other.vx(nl), other.vy(nl), other.vz(nl));
    }
  } else if (ns >= 1 && nl >= 1 && meet(vx(1), vy(1), other.vx(nl), other.vy(nl))) {
    vx(1) = other.vx(1);
    vy(1) = other.vy(1);
    // Each point goes in at position 1, so the loop runs backwards to leave the other pipe's
    // points in forward order ahead of this pipe's.
    for (std::int16_t i = nl; i >= 2; --i) AddVertex(1, other.vx(i), other.vy(i), other.vz(i));
  } else if (ns >= 1 && nl >= 1 && meet(vx(ns), vy(ns), other.vx(1), other.vy(1))) {
    for (std::int16_t i = 2; i <= nl; ++i) AddVertex(0, other.vx(i), other.vy(i), other.vz(i));
  } else if (ns >= 1 && nl >= 1 && meet(vx(1), vy(1), other.vx(1), other.vy(1))) {
    vx(1) = other.vx(nl);
    vy(1) = other.vy(nl);
    for (std::int16_t i = 1; i <= nl - 1; ++i) AddVertex(1, other.vx(i), other.vy(i), other.vz(i));
  } else if (ns >= 1 && nl >= 1 && meet(vx(ns), vy(ns), other.vx(nl), other.vy(nl))) {
    // Both paths end at the same point, so the other is appended in reverse, skipping the shared
    // vertex.
    for (std::int16_t i = static_cast<std::int16_t>(nl - 1); i >= 1; --i)
      AddVertex(0, other.vx(i), other.vy(i), other.vz(i));
  }
  RemoveRedundantVertices();
}
