// CJctCommon: icon geometry and the workspace label (lengths in twips).
#include "model/junctions/CJctCommon.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctHost.h"

#include <cmath>

namespace {

// Serves as a threshold, not as an exact marker: a stored visual report offset at or below it
// counts as not set.
constexpr float kDefaultLabelPosition = -999990.0f;

}  // namespace

// Only switches bits on, so a bit already set in ShowOnVR stays set. The bit numbers are those
// FillMDGrid reads back for parameter 13.
void CJctCommon::SetVisualReportFlags() {
  CommonNumbers::SetBitFlag(1, 4, ShowOnVR);
  if (ShowOnWorkspace == 5) CommonNumbers::SetBitFlag(1, 5, ShowOnVR);
  if (ShowNameNum == 1 || ShowNameNum == 3) CommonNumbers::SetBitFlag(1, 1, ShowOnVR);
  if (ShowNameNum == 2 || ShowNameNum == 3) CommonNumbers::SetBitFlag(1, 2, ShowOnVR);
}

// The size codes scale the toolbox image width, while the preference is a percentage of it: a
// width of 480 with JunctionSize 50 gives 240.
float CJctCommon::JctIconSize() const {
  const CJctHost& host = JunctionModel::Host();
  const float w = std::round(host.ToolboxImageWidth());
  const float preference = w * 0.01f * static_cast<float>(COMPDATA::WorkspacePrefs.JunctionSize);
  // The size code comes from the record line: anything but a whole code of the table (a huge
  // number, a fraction, not a number) takes the preference size.
  if (!(imageSize_ >= 0.0f && imageSize_ <= 5.0f)) return preference;
  // The range test above has to come first, because converting a NaN or a huge float to int is
  // undefined. Comparing the result with the original then rejects fractions: 2.5 becomes 2,
  // differs, and takes the preference size.
  const auto scale = static_cast<int>(imageSize_);
  if (imageSize_ != static_cast<float>(scale)) return preference;
  switch (scale) {
    case 0: return w;
    case 1: return 0.75f * w;
    case 2: return 0.5f * w;
    case 3: return 0.25f * w;
    case 4: return 2.0f * w;
    case 5: return 1.5f * w;
    default: return preference;
  }
}

void CJctCommon::SetImageSize(float value) {
  if (value == imageSize_) return;
  // JctIconSize reads imageSize_, so the old size must be taken before the new code is stored.
  // Moving left and top by half the difference keeps the icon's centre in place: shrinking from
  // 480 to 240 shifts both by +120.
  const float before = JctIconSize();
  imageSize_ = value;
  const float after = JctIconSize();
  if (before != after && !ThisIsATempObj) {
    const float shift = (before - after) / 2.0f;
    imageLeft_ += shift;
    imageTop_ += shift;
  }
}

void CJctCommon::SPInitializeCoordinates() {
  SPImageCenterX = ImageCenterX();
  SPImageCenterY = ImageCenterY();
}

// The stored offset is relative to the icon's left edge: 100 with the icon at 2000 gives 2100, and
// an unset offset gives 2000.
float CJctCommon::AbsoluteLabelX_VR() const {
  return VRLabelX > kDefaultLabelPosition ? VRLabelX + ImageLeft() : ImageLeft();
}

float CJctCommon::AbsoluteLabelY_VR() const {
  return VRLabelY > kDefaultLabelPosition ? VRLabelY + ImageTop() : ImageTop();
}

std::string CJctCommon::JctLabelText() const {
  const CJctHost& host = JunctionModel::Host();
  std::string text = "J" + std::to_string(number_);
  if (!host.UseFlowSymbols() || !specificJunctionType_) return text;
  // A blank symbol is none.
  const auto add = [&text](const std::string& symbol) {
    const std::string first = symbol.substr(0, 1);
    if (!first.empty() && first != " ") text += " " + first;
  };
  // Type 1 picks the symbol by the sign of its flow. Type 3 needs a nonzero flow, but Position
  // alone picks the symbol there.
  if (JctType == 1) {
    const float flow = specificJunctionType_->BoundaryFlow();
    if (flow > 0.0f) add(host.InflowSymbol());
    if (flow < 0.0f) add(host.OutflowSymbol());
  } else if (JctType == 3 && specificJunctionType_->Flow() != 0.0f) {
    add(specificJunctionType_->Position() == 0 ? host.InflowSymbol() : host.OutflowSymbol());
  }
  return text;
}

// ShowNameNum doubles as a bit set: 3 answers true for both text 1 and text 2, while text 0 is
// true only when neither is shown.
bool CJctCommon::IsTextShownOnWksp(std::int16_t textType) const {
  switch (textType) {
    case 0: return ShowNameNum == 0;
    case 1: return CommonNumbers::GetBitFlag(1, ShowNameNum) == 1;
    case 2: return CommonNumbers::GetBitFlag(2, ShowNameNum) == 1;
    default: return false;
  }
}

// Looks for a blank outwards from the middle, the left side first at each distance. "Main Supply
// Valve" has 17 characters, so the search starts at position 8 and finds the blank at 5, giving
// "Main" and "Supply Valve". A name of up to 10 characters, or one without a blank in reach, stays
// on the first line.
void CJctCommon::SplitNameIntoLines() {
  const std::string name = CommonStrings::TrimBlanks(name_);
  FirstNameLine = name;
  SecondNameLine.clear();
  const auto length = static_cast<int>(name.size());
  if (length <= 10) return;
  const int half = length / 2;
  for (int i = 0; i <= half - 2; ++i) {
    for (int position : {half - i, half + i}) {
      if (position >= 1 && position <= length && name[static_cast<std::size_t>(position - 1)] == ' ') {
        // Positions count from 1, so position - 1 characters precede the blank and index position
        // is the character after it; the blank ends up in neither line.
        FirstNameLine = name.substr(0, static_cast<std::size_t>(position - 1));
        SecondNameLine = name.substr(static_cast<std::size_t>(position));
        return;
      }
    }
  }
}

// The text and name lines are refreshed on every call; the label's place is worked out only while
// it is at its default location.
void CJctCommon::UpdateJctLabel(bool /*updateLocation*/) {
  const CJctHost& host = JunctionModel::Host();
  LabelText = ShowNameNum == 2 ? std::string() : JctLabelText();
  SplitNameIntoLines();
  std::string measure = LabelText;
  if (ShowNameNum == 3) measure += "\r\n";
  if (ShowNameNum == 2 || ShowNameNum == 3) {
    measure += FirstNameLine;
    if (!SecondNameLine.empty()) measure += "\r\n" + SecondNameLine;
  }
  std::string symbol;
  if (host.UseClosedSymbols() && (specialCondition_ == 1 || specialCondition_ == 2)) {
    // The symbol widens the measured text but is not part of LabelText.
    symbol = CommonStrings::TrimBlanks(host.ClosedJunctionSymbol());
    measure = symbol + measure;
  }
  if (!WSLabelDefaultLocation) return;
  const float a = host.GetJctIconSize(jctIndex_, 1, false);
  const float W = host.TextWidth(measure);
  const float H = host.TextHeight(measure);
  const float p = host.PixelTwips();
  // Offsets are from the icon's top left corner, and the codes run clockwise from above the
  // centre. With a = 480, W = 200, H = 240 and p = 15, code 0 gives LabelX = 240 - 100 = 140 and
  // LabelY = -240 - 60 = -300.
  switch (host.JunctionLabelLocation()) {
    case 0: LabelX = a / 2 - W / 2; LabelY = -H - 4 * p; break;
    case 1: LabelX = 0.75f * a; LabelY = -H - 4 * p; break;
    case 2: LabelX = a + 3 * p; LabelY = a / 2 - H / 2; break;
    case 3: LabelX = 0.75f * a; LabelY = a + 3 * p; break;
    case 4: LabelX = a / 2 - W / 2; LabelY = a + 3 * p; break;
    case 5: LabelX = 0.25f * a - W; LabelY = a + 3 * p; break;
    case 6: LabelX = -W - 3 * p; LabelY = a / 2 - H / 2; break;
    case 7: LabelX = 0.25f * a - W; LabelY = -H - 4 * p; break;
    default: break;
  }
  // Moves the label right by the symbol's width, which leaves room for the symbol in front of it.
  if (!symbol.empty()) LabelX += host.TextWidth(symbol);
}

// Conditions 0 and -1 do not count as special, and transient data counts only for analysis type 0.
bool CJctCommon::SpecialSymbolsExist() const {
  if (jctIndex_ <= 0) return false;
  if (specialCondition_ > 0 || IsVRKGoal || IsVRKVariable) return true;
  return JunctionModel::Host().AnalysisType() == 0 && TransientDataExists();
}
