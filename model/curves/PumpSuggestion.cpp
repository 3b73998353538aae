/*
 * Rates pumps against one operating point of the solved model and turns the suitable ones into a
 * list, a text report or changed junctions. ReadOperatingPoint fetches solver results through
 * installed reader functions, so the readers must be set first. Candidates come from database
 * files through LoadPumpItems, or from catalogue text through ReadTransferText and
 * MakeTransferPumpItem. EvaluateCandidates brings them to feet and ft3/sec, Search filters them
 * and DisplayOrder ranks them. Configurations, data sets and junctions are numbered from 1, and
 * data set n belongs to configuration n; Y groups 1, 2 and 3 hold head, NPSHR and efficiency.
 */
#include "model/curves/PumpSuggestion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CUSTOM.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"

namespace PumpSuggestion {

namespace {

// Marks a quantity that cannot be worked out. Test it with COMMON::IsSpecialValue before doing
// arithmetic, because a scaled marker would no longer be recognised.
float SuggestNotApplicable() { return static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable)); }

// The operating flow in the pump's own flow units.
float SuggestFlowInPumpUnits(const CJctPump& pump, const OperatingPoint& op) {
  // FlowType 1 means the curve runs on mass flow, so the volume flow is first multiplied by
  // density: 2 ft3/sec at 62.4 lbm/ft3 gives 124.8 lbm/sec, which is then converted to FlowUnits.
  if (pump.FlowType == 1)
    return op.FlowCFS * op.Density * Units::GetUnitConversionFactor(Units::kMassFlow, "lbm/sec", pump.FlowUnits);
  return op.FlowCFS * Units::GetUnitConversionFactor(Units::kVolFlow, "ft3/sec", pump.FlowUnits);
}

float SuggestToFeet(const CJctPump& pump, float value) {
  if (pump.PressureType != 0) return value;
  return value * Units::GetUnitConversionFactor(Units::kLength, pump.PressureUnits, "feet");
}

using ResultReader = std::function<double(std::int16_t, const std::string&, std::int16_t)>;
using PumpResultReader = std::function<double(std::int32_t, const std::string&, std::int16_t)>;

// The reader lives in a function-local static, so it exists from the first call, whichever of
// setter or getter comes first. The reference returned is what lets SetJunctionResultReader
// replace the very object JunctionResult calls.
ResultReader& JunctionResultReader() {
  static ResultReader reader;
  return reader;
}

ResultReader& PipeResultReader() {
  static ResultReader reader;
  return reader;
}

PumpResultReader& InstalledPumpResultReader() {
  static PumpResultReader reader;
  return reader;
}

std::function<std::optional<std::string>()>& SummaryPumpSelectionReader() {
  static std::function<std::optional<std::string>()> reader;
  return reader;
}

}  // namespace

// Gives 0.0 while no reader is installed, which a caller cannot tell from a true zero result.
// PipeResult and PumpResult behave the same way.
double JunctionResult(std::int16_t paramId, const std::string& units, std::int16_t jctIndex) {
  const ResultReader& reader = JunctionResultReader();
  return reader ? reader(paramId, units, jctIndex) : 0.0;
}

double PipeResult(std::int16_t paramId, const std::string& units, std::int16_t pipeIndex) {
  const ResultReader& reader = PipeResultReader();
  return reader ? reader(paramId, units, pipeIndex) : 0.0;
}

double PumpResult(std::int32_t paramId, const std::string& units, std::int16_t jctIndex) {
  const PumpResultReader& reader = InstalledPumpResultReader();
  return reader ? reader(paramId, units, jctIndex) : 0.0;
}

void SetJunctionResultReader(std::function<double(std::int16_t, const std::string&, std::int16_t)> reader) {
  JunctionResultReader() = std::move(reader);
}

void SetPipeResultReader(std::function<double(std::int16_t, const std::string&, std::int16_t)> reader) {
  PipeResultReader() = std::move(reader);
}

void SetPumpResultReader(std::function<double(std::int32_t, const std::string&, std::int16_t)> reader) {
  InstalledPumpResultReader() = std::move(reader);
}

std::optional<std::string> SelectedSummaryPumpText() {
  const std::function<std::optional<std::string>()>& reader = SummaryPumpSelectionReader();
  return reader ? reader() : std::nullopt;
}

void SetSummaryPumpSelectionReader(std::function<std::optional<std::string>()> reader) {
  SummaryPumpSelectionReader() = std::move(reader);
}

std::vector<BasisPumpEntry> BasisPumpEntries() {
  std::vector<BasisPumpEntry> entries;
  std::vector<std::pair<std::int16_t, std::int16_t>> numbered;  // number, index
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts && i < static_cast<std::int16_t>(GLOBAL::JctList.size()); ++i) {
    const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(i)].get();
    // Type 17 is the pump junction, the same code ApplyPumpItem uses to reach the CJctPump slot.
    // Pumps with a special condition are left out of the choice.
    if (jct == nullptr || jct->JctType != 17 || jct->SpecialCondition() != 0) continue;
    numbered.emplace_back(jct->Number(), i);
  }
  // The pairs compare by junction number first and by list index second, so junctions sharing a
  // number still come out in a fixed order.
  std::stable_sort(numbered.begin(), numbered.end());
  for (const auto& [number, index] : numbered)
    entries.push_back({GLOBAL::JctList[static_cast<std::size_t>(index)]->NumberAndName(true, 3, false), index});
  return entries;
}

// An index outside the model or an empty slot returns a default OperatingPoint without asking the
// readers for anything.
OperatingPoint ReadOperatingPoint(std::int16_t jctIndex) {
  OperatingPoint op;
  if (jctIndex < 1 || jctIndex > GLOBAL::NumJcts || jctIndex >= static_cast<std::int16_t>(GLOBAL::JctList.size()) ||
      GLOBAL::JctList[static_cast<std::size_t>(jctIndex)] == nullptr)
    return op;
  const std::size_t slot = static_cast<std::size_t>(jctIndex);
  // The sign of the junction result is turned to get a head rise. Search multiplies this head by
  // its percentages, so it has to be positive: with -100 feet and limits of 90 and 110 the window
  // would run from -90 to -110 and accept nothing.
  op.HeadFeet = static_cast<float>(-JunctionResult(11, "feet", jctIndex));
  op.NPSHAFeet = static_cast<float>(PumpResult(10, "feet", jctIndex));
  op.FlowCFS = static_cast<float>(PumpResult(1, "ft3/sec", jctIndex));
  // Density is taken from the pipe the junction lists first. Without a valid pipe it keeps its
  // default, which matters to pumps on mass flow, whose flow and BEP conversions both use it.
  const std::int16_t pipe = GLOBAL::JctList[slot]->PipeIndex(1);
  if (pipe >= 1 && pipe <= GLOBAL::NumPipes) op.Density = static_cast<float>(PipeResult(52, "lbm/ft3", pipe));
  return op;
}

// Data counts as present when either the configuration says so or the raw data set has at least
// one valid point in Y group 2. Both pointers may be null. EffDataExists applies the same rule to
// group 3.
bool NPSHDataExists(const CPumpConfiguration* config, const CRawDataSet* set) {
  if (config != nullptr && config->NPSHDataExists()) return true;
  return set != nullptr && set->NumValidYDataPoints(2) > 0;
}

bool EffDataExists(const CPumpConfiguration* config, const CRawDataSet* set) {
  if (config != nullptr && config->EfficiencyDataExists()) return true;
  return set != nullptr && set->NumValidYDataPoints(3) > 0;
}

// Fit type 1 evaluates the pump's fitted curve and type 2 interpolates the raw data. A missing
// configuration, another fit type or a missing data set gives 0, not the not-applicable marker,
// and a head of 0 falls below any positive lower limit in Search, so such a candidate is dropped
// there.
float GetPumpHeadFeet(const CJctPump& pump, std::int16_t config, CRawDataSet* set, const OperatingPoint& op) {
  const CPumpConfiguration* c = pump.PumpConfig(config);
  if (c == nullptr) return 0.0f;
  const float flow = SuggestFlowInPumpUnits(pump, op);
  float head = 0.0f;
  if (c->CurveFitType == 1)
    head = pump.CalcHeadRise(config, flow, op.Density, 1.0f);
  else if (c->CurveFitType == 2 && set != nullptr)
    head = set->GetInterpolatedValue(flow, 1, true, false);
  return SuggestToFeet(pump, head);
}

float GetPumpNPSHFeet(const CJctPump& pump, std::int16_t config, CRawDataSet* set, const OperatingPoint& op) {
  const CPumpConfiguration* c = pump.PumpConfig(config);
  if (c == nullptr || !NPSHDataExists(c, set)) return SuggestNotApplicable();
  const float flow = SuggestFlowInPumpUnits(pump, op);
  float npshr = SuggestNotApplicable();
  if (c->NPSHCurveFitType == 1)
    npshr = pump.CalcNPSHR(config, flow, op.Density, 1.0f);
  else if (c->NPSHCurveFitType == 2 && set != nullptr)
    npshr = set->GetInterpolatedValue(flow, 2, true, false);
  // The marker is passed on unconverted; multiplying it by a length factor would turn it into an
  // ordinary-looking NPSHR.
  return COMMON::IsSpecialValue(npshr) ? npshr : SuggestToFeet(pump, npshr);
}

float GetPumpBEP_CFS(CJctPump& pump, std::int16_t config, CRawDataSet* set, const OperatingPoint& op) {
  const CPumpConfiguration* c = pump.PumpConfig(config);
  if (c == nullptr || !EffDataExists(c, set)) return SuggestNotApplicable();
  float bep = SuggestNotApplicable();
  if (c->EffCurveFitType == 1) {
    float density = op.Density;
    float maxEfficiency = 0.0f;
    // UpdateBEP has to run directly before BEP_Flow, which takes no configuration argument and so
    // can only report what the pump object currently holds. This is also why the pump is passed
    // here as non-const.
    pump.UpdateBEP(config, 0.0f, density, maxEfficiency);
    bep = pump.BEP_Flow();
  } else if (c->EffCurveFitType == 2 && set != nullptr) {
    // Returns the flow at which efficiency, Y group 3, is highest, not the efficiency itself.
    bep = set->GetIndependentAtMaxValue(3);
  }
  if (COMMON::IsSpecialValue(bep)) return bep;
  if (pump.FlowType == 1) {
    // Mass flow is divided by density to get volume flow, so 124.8 lbm/sec at 62.4 lbm/ft3 becomes
    // 2 ft3/sec. With a density of zero there is no answer, and the marker is returned instead of
    // dividing.
    if (op.Density == 0.0f) return SuggestNotApplicable();
    return bep / op.Density * Units::GetUnitConversionFactor(Units::kMassFlow, pump.FlowUnits, "lbm/sec");
  }
  return bep * Units::GetUnitConversionFactor(Units::kVolFlow, pump.FlowUnits, "ft3/sec");
}

CandidateValues EvaluateCandidate(CJctPump& pump, std::int16_t config, CRawDataSet* set, const OperatingPoint& op,
                                  const std::string& name) {
  CandidateValues values;
  values.Name = name;
  values.HeadFeet = GetPumpHeadFeet(pump, config, set, op);
  values.NPSHRFeet = GetPumpNPSHFeet(pump, config, set, op);
  values.BEPFlowCFS = GetPumpBEP_CFS(pump, config, set, op);
  return values;
}

// A limit typed as exactly "100" is moved outward by one millionth, so that a value equal to the
// reference apart from float rounding still passes. Around 250 feet the limits become about
// 249.99975 and 250.00025. The match is on the text: "100.0" is parsed and gives plain 1.0.
float CriterionFactor(const std::string& text, bool upperBound) {
  if (text == "100") return upperBound ? 1.000001f : 0.999999f;
  return CommonNumbers::ParseSingleValue(text) / 100.0f;
}

// Returns positions in candidates, in their original order. A candidate has to pass the head test
// and each optional test that is switched on; limits of unused criteria are not parsed.
std::vector<std::size_t> Search(const std::vector<CandidateValues>& candidates, const OperatingPoint& op,
                                const Criteria& criteria) {
  const float headHigh = CriterionFactor(criteria.HeadHigh, true);
  const float headLow = CriterionFactor(criteria.HeadLow, false);
  const float bepHigh = criteria.UseBEP ? CriterionFactor(criteria.BEPHigh, true) : 0.0f;
  const float bepLow = criteria.UseBEP ? CriterionFactor(criteria.BEPLow, false) : 0.0f;
  const float npshLow = criteria.UseNPSH ? CriterionFactor(criteria.NPSHLow, false) : 0.0f;
  // A special value (no solution value, no curve data) is not a value: the tests it would take
  // part in are skipped or failed as below.
  std::vector<std::size_t> accepted;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const CandidateValues& c = candidates[i];
    const float lowHead = headLow * op.HeadFeet;
    const float highHead = headHigh * op.HeadFeet;
    // The limits are percentages of the operating head: 90 and 110 at 200 feet keep heads from 180
    // to 220. Written as a negated range test, the condition also rejects a NaN, which would slip
    // through a pair of "outside" comparisons.
    if (!(lowHead <= c.HeadFeet && c.HeadFeet <= highHead)) continue;
    if (criteria.UseBEP) {
      if (COMMON::IsSpecialValue(c.BEPFlowCFS)) continue;  // no efficiency data
      // Here the percentages apply to the candidate's own BEP and the operating flow is what gets
      // tested. With limits of 70 and 120, a pump with its BEP at 2.5 ft3/sec is kept for
      // operating flows from 1.75 to 3.0.
      const float low = bepLow * c.BEPFlowCFS;
      const float high = bepHigh * c.BEPFlowCFS;
      if (!(low <= op.FlowCFS && op.FlowCFS <= high)) continue;
    }
    // An unknown NPSHA or NPSHR skips this test and keeps the candidate, whereas an unknown BEP
    // above rejects it. When both are known, NPSHR may reach the given share of NPSHA: 80 percent
    // of 30 feet allows up to 24.
    if (criteria.UseNPSH && COMMON::IsValuePresent(op.NPSHAFeet) && !COMMON::IsSpecialValue(c.NPSHRFeet)) {
      const float limit = npshLow * op.NPSHAFeet;
      if (!(c.NPSHRFeet <= limit)) continue;
    }
    accepted.push_back(i);
  }
  return accepted;
}

// The result holds positions in the accepted list, not in the full candidate list, so a caller
// must map them through the positions Search returned. Sort option 2 is by name, 0 by head, and
// other values rank by BEP.
std::vector<std::size_t> DisplayOrder(const std::vector<CandidateValues>& accepted, const OperatingPoint& op,
                                      int sortOption) {
  std::vector<std::size_t> order(accepted.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  if (sortOption == 2) {
    // std::string comparison goes by character code, so upper-case letters come before lower-case
    // ones.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return accepted[a].Name < accepted[b].Name; });
    return order;
  }
  std::vector<float> keys(accepted.size(), 0.0f);
  for (std::size_t i = 0; i < accepted.size(); ++i) {
    float key = 0.0f;
    if (sortOption == 0)
      key = op.HeadFeet != 0.0f ? accepted[i].HeadFeet / op.HeadFeet : 0.0f;
    else
      key = accepted[i].BEPFlowCFS != 0.0f ? op.FlowCFS / accepted[i].BEPFlowCFS : 0.0f;
    // Ratios above 1 are inverted so that 1 is a perfect match and overshoot and undershoot
    // compare alike. For an operating head of 100, a pump at 110 scores 0.909 and one at 92 scores
    // 0.92, so the latter ranks first. A zero divisor scores 0.
    if (key > 1.0f) key = 1.0f / key;
    keys[i] = key;
  }
  // Highest score first; the stable sort leaves equal scores in acceptance order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] > keys[b]; });
  return order;
}

// ---- the list of suggested pumps ----

std::vector<std::string> ListHeaderCells() {
  // The nine headings must stay in step with the nine cells ListRowCells builds. The line break
  // puts the unit on a second line in the grid, and TextReport joins the two again. The empty
  // first heading stands over the row number.
  const auto& preferred = COMPDATA::InputPrefs.PreferredUnits;
  const std::string length = "\r\n" + CommonStrings::Parenthesize(preferred[Units::kLength], false);
  const std::string flow = "\r\n" + CommonStrings::Parenthesize(preferred[Units::kVolFlow], false);
  return {std::string(), "Pump Name", "RPM", "Impeller Diameter", "Head" + length, "NPSHR" + length,
          "NPSH Margin" + length, "BEP" + flow, "Percent of BEP"};
}

std::vector<std::string> ListRowCells(int row, const CandidateValues& values, const CPumpConfiguration* config,
                                      const OperatingPoint& op) {
  const std::string na = COMMON::GetNotApplicableText();
  const auto& preferred = COMPDATA::InputPrefs.PreferredUnits;
  const auto out = [](float value) { return COMPDATA::FormatNumberForOutput(value, value, value, -1); };
  const float lengthFactor = Units::FeetToLengthFactor(preferred[Units::kLength]);
  const float flowFactor = Units::CfsToVolFlowFactor(preferred[Units::kVolFlow]);
  // A negative RPM stands for unknown; MakeTransferPumpItem stores -1 in that case.
  const bool rpmKnown = config != nullptr && config->RPM >= 0.0f;
  const bool npshrKnown = !COMMON::IsSpecialValue(values.NPSHRFeet);
  const bool npshaKnown = COMMON::IsValuePresent(op.NPSHAFeet);
  // Asking for a positive BEP also keeps the percentage below from dividing by zero. An operating
  // flow of 2 against a BEP of 2.5 shows as 80.
  const bool bepKnown = values.BEPFlowCFS > 0.0f;
  std::vector<std::string> cells = {std::to_string(row), values.Name};
  cells.push_back(rpmKnown ? CommonNumbers::NumberToText(config->RPM) : na);
  if (rpmKnown && config->ImpellerDia >= 0.0f && CommonStrings::IsTextSpecified(config->ImpellerDiaUnits))
    cells.push_back(COMPDATA::FormatNumberForOutput(config->ImpellerDia, 3, 3, 3) +
                    " " + config->ImpellerDiaUnits);
  else
    cells.push_back(na);
  cells.push_back(out(values.HeadFeet * lengthFactor));
  cells.push_back(npshrKnown ? out(values.NPSHRFeet * lengthFactor) : na);
  // The margin is NPSHA minus NPSHR and needs both values. It is subtracted in feet and converted
  // once; a pump needing more than is available shows a negative margin.
  cells.push_back(npshrKnown && npshaKnown ? out((op.NPSHAFeet - values.NPSHRFeet) * lengthFactor) : na);
  cells.push_back(bepKnown ? out(values.BEPFlowCFS * flowFactor) : na);
  cells.push_back(bepKnown ? out(100.0f * op.FlowCFS / values.BEPFlowCFS) : na);
  return cells;
}

std::string TextReport(const ReportHeading& heading, const std::vector<ReportRow>& rows, const std::string& sep) {
  std::vector<std::string> lines = {"Suggested Pumps", "", heading.BasisPump + " Operating Data:",
                                    "Operating Point Head Rise:" + sep + heading.HeadLabel,
                                    "Flow Rate:" + sep + heading.FlowLabel,
                                    "NPSHA:" + sep + heading.NPSHALabel,
                                    "",
                                    "Pump Head Proximity:",
                                    "At &Most (%):" + sep + heading.criteria.HeadHigh,
                                    "At L&east (%):" + sep + heading.criteria.HeadLow,
                                    "At Least (&%):" + sep + heading.criteria.NPSHLow,
                                    "A&t Most (%):" + sep + heading.criteria.BEPHigh,
                                    "&At Least (%):" + sep + heading.criteria.BEPLow,
                                    ""};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::string line;
    for (std::size_t c = 0; c < rows[r].Cells.size(); ++c) {
      if (c > 0) line += sep;
      // Row 0 is the heading row, whose cells contain line breaks that would otherwise split the
      // report line.
      line += r == 0 ? CommonStrings::JoinLinesWithSpaces(rows[r].Cells[c]) : rows[r].Cells[c];
    }
    line += sep + rows[r].DatabaseName + sep + rows[r].DatabaseFile;
    lines.push_back(line);
  }
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

// ---- candidates from pump databases ----

PumpItems::PumpItems() = default;
// Destruction and moves are defined here because deleting a CCustomJct through unique_ptr needs
// the complete class, which is included above.
PumpItems::~PumpItems() = default;
PumpItems::PumpItems(PumpItems&&) noexcept = default;
PumpItems& PumpItems::operator=(PumpItems&&) noexcept = default;

// Takes ownership of the item and adds one candidate per configuration. Items and Candidates
// therefore have different counts: a third item with two configurations adds the candidates {2, 1}
// and {2, 2}. A null item is ignored.
void AddPumpItem(std::unique_ptr<CCustomJct> item, PumpItems& items) {
  if (!item) return;
  const auto* pump = dynamic_cast<const CJctPump*>(item->InternalJctObj());
  items.Items.push_back(std::move(item));
  // The item is stored before this test, so an item that is no pump, or whose PumpType is not 0,
  // stays in Items without giving a candidate. The pump pointer survives the move because only
  // ownership changes hands.
  if (pump == nullptr || pump->PumpType() != 0) return;
  for (std::int16_t c = 1; c <= pump->NumConfigs(); ++c)
    items.Candidates.push_back({items.Items.size() - 1, c});
}

// Appends to items, so several databases can be gathered into one set by repeated calls. The
// return value counts the items read, including those that yield no candidate.
int LoadPumpItems(const std::string& fileName, std::int16_t sourceNum, PumpItems& items) {
  std::int16_t count = 0, errCode = 0;
  std::vector<std::string> lines, names;
  CUSTOM::ListDatabaseSectionItems(fileName, 2, 17, count, lines, names, errCode);
  int read = 0;
  for (const std::string& name : names) {
    auto item = std::make_unique<CCustomJct>();
    item->CustomName = name;
    item->JctType = 17;
    item->DBSourceNum = sourceNum;
    std::int16_t status = 0;
    // SetUpCustomData is given only the file, so the name and type that say what to look up must
    // be on the item beforehand. An entry that fails is skipped and the rest are still read.
    item->SetUpCustomData(status, fileName);
    if (status != 0 || item->InternalJctObj() == nullptr) continue;
    AddPumpItem(std::move(item), items);
    ++read;
  }
  return read;
}

std::vector<CandidateValues> EvaluateCandidates(PumpItems& items, const OperatingPoint& op) {
  std::vector<CandidateValues> values;
  values.reserve(items.Candidates.size());
  for (const PumpItems::Candidate& c : items.Candidates) {
    CCustomJct& item = *items.Items[c.Item];
    auto* pump = dynamic_cast<CJctPump*>(item.InternalJctObj());
    if (pump == nullptr) {
      // A placeholder is added instead of skipping, because values must line up with
      // items.Candidates position by position.
      values.push_back({item.CustomName, 0.0f, SuggestNotApplicable(), SuggestNotApplicable()});
      continue;
    }
    values.push_back(EvaluateCandidate(*pump, c.Config, item.RawDataSet(c.Config), op, item.CustomName));
  }
  return values;
}

// ---- catalogue transfer file ----

namespace {

// Cuts one line at its tags (a tag directly followed by another opening tag ends a token; an
// element with text runs to the end of its closing tag).
void TransferCutLine(const std::string& line, std::vector<std::string>& tokens) {
  // As an example, "<a><b>12</b></a>" is cut into "<a>", "<b>12</b>" and "</a>". Every branch sets
  // end beyond start, so the loop advances even on malformed text.
  std::size_t start = 0;
  while (start < line.size()) {
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
    if (start >= line.size()) break;
    std::size_t end = line.size();
    const std::size_t close = line.find('>', start + 1);
    if (close != std::string::npos) {
      if (line.compare(start, 2, "</") == 0 || line[close - 1] == '/') {
        end = close + 1;
      } else if (close + 1 < line.size() && line[close + 1] == '<' &&
                 (close + 2 >= line.size() || line[close + 2] != '/')) {
        end = close + 1;
      } else {
        const std::size_t closing = line.find("</", start + 1);
        if (closing != std::string::npos) {
          const std::size_t closingEnd = line.find('>', closing);
          end = closingEnd == std::string::npos ? line.size() : closingEnd + 1;
        }
      }
    }
    std::string token = line.substr(start, end - start);
    while (!token.empty() && (token.back() == ' ' || token.back() == '\t')) token.pop_back();
    if (!token.empty()) tokens.push_back(std::move(token));
    start = end;
  }
}

// A token's tag: its text from the first "<" through the first ">"; "" when it has none.
std::string TransferTag(const std::string& token) {
  const std::size_t open = token.find('<');
  if (open == std::string::npos) return std::string();
  const std::size_t close = token.find('>', open);
  if (close == std::string::npos) return std::string();
  return token.substr(open, close - open + 1);
}

// A token's element text: between its first ">" and its second "<".
std::string TransferElementText(const std::string& token) {
  const std::size_t close = token.find('>');
  if (close == std::string::npos) return std::string();
  const std::size_t firstOpen = token.find('<');
  const std::size_t secondOpen = firstOpen == std::string::npos ? std::string::npos : token.find('<', firstOpen + 1);
  const std::size_t end = secondOpen == std::string::npos ? token.size() : secondOpen;
  // Covers empty elements and also a second "<" that comes before the first ">". Without it the
  // unsigned length in the next line would wrap round to a huge number.
  if (end <= close + 1) return std::string();
  return token.substr(close + 1, end - close - 1);
}

std::string TransferTrim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// A number written with "." as decimal character; false for anything else or a value beyond
// what any pump curve holds.
bool TransferNumber(const std::string& text, float& value) {
  const std::string trimmed = TransferTrim(text);
  if (trimmed.empty()) return false;
  double parsed = 0.0;
  const char* first = trimmed.data();
  const char* last = first + trimmed.size();
  // std::from_chars ignores regional settings, which is why it is used, but it does not accept a
  // leading plus sign.
  if (*first == '+') ++first;
  const auto result = std::from_chars(first, last, parsed);
  // The whole text must be consumed, so "12,5" or "12 m" is refused instead of being read as 12.
  if (result.ec != std::errc() || result.ptr != last) return false;
  // std::from_chars also accepts "inf" and "nan", which must not get into a curve.
  if (!std::isfinite(parsed) || std::fabs(parsed) > 1.0e9) return false;
  value = static_cast<float>(parsed);
  return true;
}

// Reads the points of the curve of one type. Result: 0 found, 1 not in the text, 2 damaged
// (message set).
int TransferReadCurve(const std::vector<std::string>& tokens, const std::string& typeName,
                      std::vector<TransferCurvePoint>& points, std::string& message) {
  // Walks the tokens with two flags: wanted is true inside the curve asked for, seen once it has
  // been met. Points of other curve types are passed over.
  points.clear();
  bool wanted = false;
  bool seen = false;
  static const std::string kCurveStart = "<performanceCurve type=";
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string& token = tokens[i];
    const std::size_t open = token.find('<');
    const std::size_t equals = open == std::string::npos ? std::string::npos : token.find('=', open);
    if (equals != std::string::npos && token.compare(open, equals - open + 1, kCurveStart) == 0) {
      if (seen && wanted) break;  // the wanted curve ended without its closing tag
      const std::size_t q1 = token.find('"');
      const std::size_t q2 = q1 == std::string::npos ? std::string::npos : token.find('"', q1 + 1);
      const std::string type = q2 == std::string::npos ? std::string() : token.substr(q1 + 1, q2 - q1 - 1);
      points.clear();
      wanted = type == typeName;
      seen = seen || wanted;
      continue;
    }
    if (!wanted) continue;
    const std::string tag = TransferTag(token);
    // The end of the point list finishes the read, so a later curve of the same type is not looked
    // at.
    if (tag == "</points>") break;
    if (tag != "<point>" || TransferTrim(token) != "<point>") continue;
    // The two tokens after "<point>" are taken by position as flow and value, without checking
    // their tag names, so both must exist.
    if (i + 2 >= tokens.size()) {
      message = "The transfer file ends inside a point of its " + typeName + " curve.";
      return 2;
    }
    TransferCurvePoint point;
    if (!TransferNumber(TransferElementText(tokens[i + 1]), point.Flow) ||
        !TransferNumber(TransferElementText(tokens[i + 2]), point.Value)) {
      message = "A point of the " + typeName + " curve in the transfer file is not a usable number.";
      return 2;
    }
    // Tested before adding, so a curve with exactly the maximum number of points is still
    // accepted.
    if (points.size() >= kMaxTransferCurvePoints) {
      message = "The " + typeName + " curve in the transfer file has more than " +
                std::to_string(kMaxTransferCurvePoints) + " points.";
      return 2;
    }
    points.push_back(point);
    // Steps over the two tokens just used; the loop's own increment then moves to the next one.
    i += 2;
  }
  // A curve that was found but holds no points also returns 0, so a caller needing points must
  // check their number itself.
  return seen ? 0 : 1;
}

}  // namespace

std::vector<std::string> TransferTokens(const std::string& text) {
  std::vector<std::string> tokens;
  tokens.reserve(2000);
  std::size_t start = 0;
  // The comparison includes the text's end, which gives one harmless empty line after a final line
  // break. Start then passes the size and the loop stops. Both "\n" and "\r\n" endings are
  // handled.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    TransferCutLine(line, tokens);
    start = end + 1;
  }
  return tokens;
}

// Returns false with a message for the user when the text cannot be imported. The pump is reset
// first, so nothing from an earlier read remains, but after a failure it may be partly filled.
bool ReadTransferText(const std::string& text, TransferPump& pump, std::string& message) {
  pump = TransferPump{};
  message.clear();
  // Checked before the text is cut, since the tokens copy its contents.
  if (text.size() > kMaxTransferTextBytes) {
    message = "The transfer file is too large to be a pump transfer file.";
    return false;
  }
  const std::vector<std::string> tokens = TransferTokens(text);

  // Product data: the last value of each tag seen before all three have been found.
  bool haveName = false, haveDia = false, haveSpeed = false;
  for (const std::string& token : tokens) {
    if (haveName && haveDia && haveSpeed) break;
    const std::string tag = TransferTag(token);
    if (tag == "<productSize>") {
      // Product data stays as text with the regional decimal character and is parsed later by
      // MakeTransferPumpItem, while curve numbers are parsed at once by TransferNumber, which
      // expects a point.
      pump.Name = CommonNumbers::ToRegionalDecimal(TransferTrim(TransferElementText(token)));
      haveName = true;
    } else if (tag == "<diaRatedRounded>") {
      pump.DiameterMM = CommonNumbers::ToRegionalDecimal(TransferTrim(TransferElementText(token)));
      haveDia = true;
    } else if (tag == "<speedRated>") {
      pump.Speed = CommonNumbers::ToRegionalDecimal(TransferTrim(TransferElementText(token)));
      haveSpeed = true;
    }
  }
  if (pump.Name.empty()) {
    message = "The transfer file does not name a pump (its product size is missing).";
    return false;
  }
  if (pump.Name.size() > 255) pump.Name.resize(255);

  const int head = TransferReadCurve(tokens, "headCurveWater", pump.Head, message);
  if (head == 2) return false;
  // The head curve is compulsory, and two points are the least that can be interpolated. The
  // efficiency and NPSH curves below may be absent, leaving their lists empty, but a damaged one
  // fails the whole import.
  if (head == 1 || pump.Head.size() < 2) {
    message = "The transfer file holds no water head curve with two or more points. No pump was imported.";
    return false;
  }
  if (TransferReadCurve(tokens, "efficiencyCurveWater", pump.Efficiency, message) == 2) return false;
  if (TransferReadCurve(tokens, "npshCurveRated", pump.NPSHR, message) == 2) return false;
  message.clear();
  return true;
}

// Builds a one-configuration pump from catalogue data, converting flow from m3/hr, heads from
// meters and diameter from mm to the preferred units. Returns nullptr if the item cannot supply
// its data set, pump object or configuration.
std::unique_ptr<CCustomJct> MakeTransferPumpItem(const TransferPump& pump, std::int32_t itemNumber) {
  const auto& preferred = COMPDATA::InputPrefs.PreferredUnits;
  const std::string lengthUnits = preferred[Units::kLength];
  const std::string flowUnits = preferred[Units::kVolFlow];
  const std::string diameterUnits = preferred[Units::kDiameter];
  const float flowFactor = Units::GetUnitConversionFactor(Units::kVolFlow, "m3/hr", flowUnits);
  const float lengthFactor = Units::GetUnitConversionFactor(Units::kLength, "meters", lengthUnits);

  auto item = std::make_unique<CCustomJct>();
  item->JctType = 17;
  item->InitializeJctType();
  item->InitializeRawDataSet();
  item->CustomName = pump.Name;
  CRawDataSet* set = item->RawDataSet(1);
  auto* pumpType = dynamic_cast<CJctPump*>(item->InternalJctObj());
  if (set == nullptr || pumpType == nullptr) return nullptr;
  set->ResetNumYGroups(3);
  // The key comes from itemNumber alone, so the caller must pass a different number for each
  // imported pump to keep the keys distinct.
  set->RefKey = "IQ" + std::to_string(itemNumber);
  for (std::size_t i = 0; i < pump.Head.size(); ++i) {
    const float flow = pump.Head[i].Flow * flowFactor;
    // Each curve point brings its own flow, so the three curves need not share flow values.
    // Efficiency is a percentage and takes no length factor.
    set->AddXYData(flow, pump.Head[i].Value * lengthFactor, 1, -3);
    if (i < pump.NPSHR.size()) set->AddXYData(pump.NPSHR[i].Flow * flowFactor, pump.NPSHR[i].Value * lengthFactor, 2, -3);
    if (i < pump.Efficiency.size()) set->AddXYData(pump.Efficiency[i].Flow * flowFactor, pump.Efficiency[i].Value, 3, -3);
  }
  set->XUnits = flowUnits;
  set->SetYUnits(1, lengthUnits);
  set->SetYUnits(2, lengthUnits);
  set->SetYUnits(3, "Percent");

  pumpType->SetPumpType(0);
  pumpType->ClearConfigs();
  pumpType->AddPumpConfig();
  pumpType->CurrentConfig = 1;
  // These types must agree with the units set below. SuggestToFeet converts only for type 0, so
  // with another type a head stored in meters would be taken as feet; FlowType 0 likewise says
  // volume flow.
  pumpType->PressureType = 0;
  pumpType->FlowType = 0;
  pumpType->PowerType = 0;
  pumpType->PressureUnits = lengthUnits;
  pumpType->FlowUnits = flowUnits;
  pumpType->PowerUnits = "Percent";
  CPumpConfiguration* config = pumpType->PumpConfig(1);
  if (config == nullptr) return nullptr;
  // Type 2 makes the evaluation functions interpolate the points added above instead of using a
  // fitted equation.
  config->CurveFitType = 2;
  config->NPSHCurveFitType = 2;
  config->EffCurveFitType = 2;
  float speed = -1.0f;
  if (!pump.Speed.empty()) {
    speed = CommonNumbers::ParseSingleValue(pump.Speed);
    // Zero, negative, unreadable or implausibly large speeds become -1, which the list shows as
    // not applicable.
    if (!std::isfinite(speed) || speed <= 0.0f || speed > 1.0e7f) speed = -1.0f;
  }
  config->RPM = speed;
  float diameter = -1.0f;
  if (!pump.DiameterMM.empty()) {
    const float mm = CommonNumbers::ParseSingleValue(pump.DiameterMM);
    if (std::isfinite(mm) && mm > 0.0f && mm < 1.0e6f) {
      diameter = mm * Units::GetUnitConversionFactor(Units::kDiameter, "mm", diameterUnits);
      // Rounding goes through the same text format ListRowCells uses, so the stored diameter
      // equals the one shown. If the rounded text gives zero or no number, the unrounded value is
      // kept.
      const float rounded =
          CommonNumbers::ParseSingleValue(COMPDATA::FormatNumberForOutput(diameter, 3, 3, 3));
      if (std::isfinite(rounded) && rounded > 0.0f) diameter = rounded;
    }
  }
  config->ImpellerDia = diameter;
  config->ImpellerDiaUnits = diameter > 0.0f ? diameterUnits : std::string("None");
  // Must follow the loop that adds the points, since it reads the largest flow among them.
  config->MaxGraphX = set->GetMaxXValue();
  return item;
}

// Copies the item's pump data into each listed pump junction and returns how many were changed.
// Invalid indices and other junction types are skipped; an index listed twice is applied and
// counted twice.
int ApplyPumpItem(CCustomJct& item, const std::vector<std::int16_t>& jctIndices, const std::string& customName) {
  if (dynamic_cast<CJctPump*>(item.InternalJctObj()) == nullptr) return 0;
  // The item's data sets join the model's register once; every changed junction names them.
  std::vector<std::string> keys(static_cast<std::size_t>(item.NumRawDataSets()) + 1);
  for (std::int16_t i = 1; i <= item.NumRawDataSets(); ++i) {
    const CRawDataSet* set = item.RawDataSet(i);
    // Slot 0 of keys is unused so that a key has the number of its data set. A set without points
    // leaves its key empty, and the loop below then sets no reference for it.
    if (set != nullptr && set->NumDataPoints() > 0) keys[static_cast<std::size_t>(i)] = COMPDATA::SaveRawDataFromWindow(*set, 1);
  }
  CJctCommon source;
  source.SetInternalToCustomJct(item);
  int changed = 0;
  for (std::int16_t index : jctIndices) {
    if (index < 1 || index > GLOBAL::NumJcts || index >= static_cast<std::int16_t>(GLOBAL::JctList.size())) continue;
    CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(index)].get();
    if (jct == nullptr || jct->JctType != 17) continue;
    CJctPump* pump = jct->TypedSlot<CJctPump>(17);
    if (pump == nullptr) continue;
    pump->CopyJctTypeFrom(source, 0);
    // The number of configurations is read after the copy, so it is the copied pump's count that
    // limits the loop.
    for (std::int16_t i = 1; i <= item.NumRawDataSets() && i <= pump->NumConfigs(); ++i) {
      // A fresh copy is taken for each junction, so whatever UpdateRawDataRefs does to it cannot
      // reach the registered key the next junction starts from.
      std::string key = keys[static_cast<std::size_t>(i)];
      if (key.empty()) continue;
      pump->UpdateRawDataRefs(key, jct->Number());
      pump->SetConfigRawDataFileName(i, key);
    }
    jct->CustomName = customName;
    ++changed;
  }
  return changed;
}

}  // namespace PumpSuggestion
