/*
 * Keeps the settings of one graph together with a list of named graph sets, each stored as two
 * texts: the parameters as comma-separated fields and the looks as key=value lines. AddSet copies
 * the working settings in and turns them into these texts; LoadSet parses them back and hands them
 * to the working object and the graph. SaveAllSets and ReadAllSets move the same texts to and from
 * the model file. The parameter fields have no names, so BuildParameterData and ParseParameterData
 * must keep the same order for each graph type.
 */
#include "files/CGraphSet.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "files/READMOD.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Drawing.h"

namespace GLOBAL {

CGraphSet GraphSet;

}  // namespace GLOBAL

namespace {

// Most elements a selection list holds (a 16-bit count).
constexpr std::int32_t kGsMaxList = 32767;

std::string GsReal(float value) { return CommonNumbers::FileNumberText(value); }

// Writes the count before the elements, so the reader knows where the list ends: {3, 7} becomes
// ",2,3,7" and an empty list ",0".
template <typename T>
void GsAppendList(std::string& out, const std::vector<T>& list) {
  out += "," + std::to_string(list.size());
  for (const T& element : list) {
    if constexpr (std::is_same_v<T, std::string>) {
      out += "," + element;
    } else {
      out += "," + std::to_string(element);
    }
  }
}

// The field readers of a parameter data text: integers past the end read 0, empty fields keep
// the value, a text that is no number reads as its leading number.
class GsFieldReader {
 public:
  // Only a reference to the text is kept, so the text must outlive the reader.
  explicit GsFieldReader(const std::string& text) : text_(text) {}
  void Int(std::int16_t& value) {
    std::string field;
    int status = 0;
    READMOD::ReadNextTextField(text_, position_, 0, field, status, true);
    if (status == 1) {
      value = 0;
    } else if (status == 0) {
      value = CommonNumbers::ParseIntegerValue(field);
    }
  }
  // Starts from 0, so an empty field inside a list reads 0, while the form above keeps the
  // caller's value.
  std::int16_t Int() {
    std::int16_t value = 0;
    Int(value);
    return value;
  }
  // Past the end the value is kept too, unlike Int, which sets 0 there.
  void Real(float& value) {
    int status = 0;
    float read = value;
    READMOD::ReadNextSingleField(text_, position_, 0, read, status);
    if (status == 0) value = read;
  }
  void Text(std::string& value) {
    std::string field;
    int status = 0;
    READMOD::ReadNextTextField(text_, position_, 0, field, status, true);
    if (status != 1) value = field;
  }
  void Bool(std::int16_t& value) {
    int status = 0;
    std::int16_t read = value;
    READMOD::ReadNextBooleanField(text_, position_, 0, read, status);
    if (status == 0) value = read;
  }
  void IntList(std::vector<std::int16_t>& list) {
    const std::int16_t count = Int();
    list.clear();
    // The index is 32-bit because a 16-bit one would overflow when stepping past a count of 32767.
    // A zero or negative count leaves the list empty.
    for (std::int32_t i = 1; i <= count && i <= kGsMaxList; ++i) list.push_back(Int());
  }
  void TextList(std::vector<std::string>& list) {
    const std::int16_t count = Int();
    list.clear();
    for (std::int32_t i = 1; i <= count && i <= kGsMaxList; ++i) {
      std::string element;
      Text(element);
      list.push_back(element);
    }
  }

 private:
  const std::string& text_;
  // 1-based and moved on by each read, so the order of the calls decides which field goes where.
  std::int32_t position_ = 1;
};

// The number of the pipe (or junction) at a 1-based position of the model's lists; 0 when none.
std::int16_t GsNumberAtPosition(std::int16_t position, bool junctions) {
  if (junctions) {
    // Checks the model's count and the real size of the list, since the position comes from a file
    // and may fit neither.
    if (position < 1 || position > GLOBAL::NumJcts || static_cast<std::size_t>(position) >= GLOBAL::JctList.size())
      return 0;
    const auto& jct = GLOBAL::JctList[static_cast<std::size_t>(position)];
    return jct ? jct->Number() : std::int16_t{0};
  }
  if (position < 1 || position > GLOBAL::NumPipes || static_cast<std::size_t>(position) >= GLOBAL::PipeList.size())
    return 0;
  const auto& pipe = GLOBAL::PipeList[static_cast<std::size_t>(position)];
  return pipe ? pipe->Number() : std::int16_t{0};
}

std::string GsFlowText(float value) { return CommonNumbers::NumberToText(value); }

}  // namespace

// ---- settings ---------------------------------------------------------------------------------

void CGraphSet::CopyMeTo(CGraphSet& other) const { other.CopyMeFrom(*this); }

// Copies the settings only. The set list, its backup, RecentSet and FilterParamsProfile remain
// those of the receiver, so passing settings between the working object and the one with the list
// cannot lose the sets.
void CGraphSet::CopyMeFrom(const CGraphSet& other) {
  if (&other == this) return;
  const std::string recent = RecentSet;
  const std::int16_t filter = FilterParamsProfile;
  // Moved out to spare a copy; the assignment below fills the members with the other object's
  // lists, which the moves back then replace.
  std::vector<GraphSetRecord> list = std::move(setList_);
  std::vector<GraphSetRecord> backup = std::move(backupList_);
  const bool backedUp = backedUp_;
  *this = other;
  RecentSet = recent;
  FilterParamsProfile = filter;
  setList_ = std::move(list);
  backupList_ = std::move(backup);
  backedUp_ = backedUp;
}

// Unlike CopyMeFrom, this replaces everything, the set list and its backup included.
void CGraphSet::Reset() { *this = CGraphSet(); }

// The graph type comes first and decides which fields follow. For type 5 with pipes {3, 7} and
// parameters {1} the text begins "5,2,3,7,1,1," and goes on with ObjectType. A field added here
// needs its reader at the same place in ParseParameterData.
std::string CGraphSet::BuildParameterData() const {
  std::string out = std::to_string(GraphType);
  auto add = [&out](const std::string& field) { out += "," + field; };
  auto num = [](std::int32_t v) { return std::to_string(v); };
  switch (GraphType) {
    case 0:
      add(num(FlowType));
      add(num(PressureType));
      add(num(PumpCurveType));
      GsAppendList(out, SelectedPumps);
      GsAppendList(out, SelectedControlValves);
      add(GsReal(CommonNumbers::ParseSingleValue(StartCurve)));
      add(GsReal(CommonNumbers::ParseSingleValue(EndCurve)));
      add(num(DataPoints));
      add(num(FlowSplitMethod));
      add(num(ShowIndividualPumpCurves));
      add(num(ShowCompositePumpCurves));
      add(num(ShowCompositeEfficiencyCurve));
      break;
    case 1:
      add(num(FlowType));
      add(num(PressureType));
      add(num(JunctionsSystemCurve));
      // Written as the text stands and read back with Text, whereas types 0 and 6 pass the range
      // through a number in both directions.
      add(StartCurve);
      add(EndCurve);
      add(num(DataPoints));
      add(num(SearchLogicSystem));
      break;
    case 2:
    case 3:
      add(num(FilterParamsProfile));
      GsAppendList(out, SelectedPipes);
      GsAppendList(out, SelectedParameters);
      add(num(ProfileType));
      add(GsReal(ProfileTime));
      add(ProfileTimeUnits);
      add(num(CrossPlot));
      GsAppendList(out, SelectedGroups);
      add(num(PathType));
      add(num(ShowTimeInTitle));
      break;
    case 4:
      add(num(ComponentsSelectedSolutions));
      add(num(FilterParamsSelectedSolutions));
      GsAppendList(out, SelectedPipes);
      GsAppendList(out, SelectedParameters);
      break;
    case 5:
      GsAppendList(out, SelectedPipes);
      GsAppendList(out, SelectedParameters);
      add(num(ObjectType));
      add(num(TimeFrame));
      add(GsReal(StartTime));
      add(GsReal(StopTime));
      add(num(CrossPlot));
      break;
    case 6:
      add(num(FlowType));
      add(num(PressureType));
      add(GsReal(CommonNumbers::ParseSingleValue(StartCurve)));
      add(GsReal(CommonNumbers::ParseSingleValue(EndCurve)));
      add(num(DataPoints));
      add(num(ShowCompositePumpCurves));
      add(num(WaterCurve));
      break;
    default:
      break;
  }
  // These five fields end the text of every type; an unknown type has nothing but them after its
  // number.
  add(XUnits);
  add(YUnits);
  add(num(ShowLegend));
  add(num(ValveStateChangesAllowed));
  add(num(FlowRangePumpSystem));
  return out;
}

// Reads straight into this object's members. Members for which the graph type has no fields keep
// what they held before. converted becomes true only when a list of positions was translated,
// which tells LoadSet to store the text anew.
void CGraphSet::ParseParameterData(const std::string& data, bool& converted) {
  converted = false;
  GsFieldReader read(data);
  read.Int(GraphType);
  // An old list of positions (negative count) becomes the numbers of the objects there.
  auto pipesList = [&](bool positionsAllowed, bool junctions) {
    const std::int16_t count = read.Int();
    SelectedPipes.clear();
    // Where positions are not allowed, a negative count ends here as well and gives an empty list.
    if (count >= 1 || !positionsAllowed) {
      for (std::int32_t i = 1; i <= count && i <= kGsMaxList; ++i) SelectedPipes.push_back(read.Int());
      return;
    }
    if (count == 0) return;
    // Widened before the sign is changed, as 32768 does not fit in 16 bits. A count of -2 followed
    // by 1 and 4 stands for the objects at positions 1 and 4.
    const std::int32_t n = -static_cast<std::int32_t>(count);
    for (std::int32_t i = 1; i <= n && i <= kGsMaxList; ++i) {
      // The field is read even if no object is found, which keeps the fields after the list in
      // step.
      const std::int16_t number = GsNumberAtPosition(read.Int(), junctions);
      // Positions without an object are dropped, so the list can end up shorter than its count.
      if (number > 0) SelectedPipes.push_back(number);
    }
    converted = true;
  };
  // The flow range of the pump and pump-system curves, kept as text in the flow format.
  auto readFlowRange = [&] {
    // The present range serves as the default, because Real leaves it alone when a field is
    // missing.
    float start = CommonNumbers::ParseSingleValue(StartCurve);
    float end = CommonNumbers::ParseSingleValue(EndCurve);
    read.Real(start);
    read.Real(end);
    StartCurve = GsFlowText(start);
    EndCurve = GsFlowText(end);
  };
  switch (GraphType) {
    case 0:
      read.Int(FlowType);
      read.Int(PressureType);
      read.Int(PumpCurveType);
      read.IntList(SelectedPumps);
      read.IntList(SelectedControlValves);
      readFlowRange();
      read.Int(DataPoints);
      read.Int(FlowSplitMethod);
      read.Int(ShowIndividualPumpCurves);
      read.Int(ShowCompositePumpCurves);
      read.Int(ShowCompositeEfficiencyCurve);
      break;
    case 1:
      read.Int(FlowType);
      read.Int(PressureType);
      read.Int(JunctionsSystemCurve);
      read.Text(StartCurve);
      read.Text(EndCurve);
      read.Int(DataPoints);
      read.Int(SearchLogicSystem);
      break;
    case 2:
    case 3:
      read.Int(FilterParamsProfile);
      pipesList(true, false);
      read.IntList(SelectedParameters);
      read.Int(ProfileType);
      // converted stays false for this change, so LoadSet neither shows its message nor rewrites
      // the stored text because of it.
      if (ProfileType == 3) ProfileType = 4;
      read.Real(ProfileTime);
      read.Text(ProfileTimeUnits);
      read.Bool(CrossPlot);
      read.TextList(SelectedGroups);
      // An empty field would otherwise keep the path type of the settings held before.
      PathType = 0;
      read.Int(PathType);
      read.Bool(ShowTimeInTitle);
      break;
    case 4:
      read.Int(ComponentsSelectedSolutions);
      read.Int(FilterParamsSelectedSolutions);
      // The component choice must be read first: it decides whether old positions are looked up
      // among the pipes or the junctions. With junctions chosen, SelectedPipes holds junction
      // numbers.
      pipesList(true, ComponentsSelectedSolutions != 0);
      read.IntList(SelectedParameters);
      break;
    case 5:
      pipesList(false, false);
      read.IntList(SelectedParameters);
      read.Int(ObjectType);
      read.Int(TimeFrame);
      read.Real(StartTime);
      read.Real(StopTime);
      read.Bool(CrossPlot);
      break;
    case 6:
      read.Int(FlowType);
      read.Int(PressureType);
      readFlowRange();
      read.Int(DataPoints);
      read.Int(ShowCompositePumpCurves);
      read.Int(WaterCurve);
      break;
    default:
      break;
  }
  read.Text(XUnits);
  read.Text(YUnits);
  // If the text ends before this point, the two Boolean settings keep their values, while the
  // integer after them becomes 0.
  read.Bool(ShowLegend);
  read.Bool(ValveStateChangesAllowed);
  read.Int(FlowRangePumpSystem);
}

// ---- the graph's appearance -----------------------------------------------------------------

namespace {
// The most curves whose looks a stored template gives back.
constexpr double kGsMaxTemplateSeries = 999;
}  // namespace

// Gives one key=value line for each property, without a break after the last. LoadTemplateData
// knows these keys by their exact spelling, so a key changed here must change there too.
std::string CGraphSet::BuildTemplateData(const ui::GraphModel& graph) {
  std::string out;
  out += "Style=" + std::to_string(graph.style) + "\r\n";
  out += "Background=" + std::to_string(graph.background) + "\r\n";
  out += std::string("YAutomatic=") + (graph.yAutomatic ? "-1" : "0") + "\r\n";
  out += "YMin=" + CommonNumbers::FileNumberText(graph.yMin) + "\r\n";
  out += "YMax=" + CommonNumbers::FileNumberText(graph.yMax) + "\r\n";
  out += "YTicks=" + std::to_string(graph.yTicks) + "\r\n";
  out += "XLabelFormat=" + graph.xLabelFormat;
  // The titles and each curve's legend, colour and thickness, as the user last saw them.
  const auto oneLine = [](std::string text) {
    // A break inside a title would end its line early and turn the rest into a line of its own, so
    // each break character becomes a blank.
    for (char& c : text)
      if (c == '\r' || c == '\n') c = ' ';
    return text;
  };
  out += "\r\nTitle=" + oneLine(graph.title);
  out += "\r\nBottomTitle=" + oneLine(graph.bottomTitle);
  out += "\r\nLeftTitle=" + oneLine(graph.leftTitle);
  // The count has to precede the curve lines: on loading it sizes the list, and lines for curves
  // beyond that size are ignored.
  out += "\r\nSeries=" + std::to_string(graph.series.size());
  for (std::size_t i = 0; i < graph.series.size(); ++i) {
    // Numbered from 1, so the second curve gets Series2Color, Series2Thickness and Series2Legend.
    const std::string at = "Series" + std::to_string(i + 1);
    out += "\r\n" + at + "Color=" + std::to_string(graph.series[i].colorIndex);
    out += "\r\n" + at + "Thickness=" + std::to_string(graph.series[i].thickness);
    out += "\r\n" + at + "Legend=" + oneLine(graph.series[i].legend);
  }
  return out;
}

// Changes only what the stored lines name with a usable value; anything else in the graph stays.
// An unknown set name changes nothing.
void CGraphSet::LoadTemplateData(ui::GraphModel& graph, const std::string& setName) const {
  const GraphSetRecord* record = SetRecord(GetSetIndex(setName));
  if (!record) return;
  std::string text = record->TemplateData;
  std::size_t start = 0;
  // The last line has no break: end is then the text's size, start becomes one more and the loop
  // stops.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    start = end + 1;
    // Splits at the first equals sign only, so a title may contain more of them.
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    const std::string value = line.substr(eq + 1);
    char* stop = nullptr;
    const double number = std::strtod(value.c_str(), &stop);
    // The whole value must be a number: "12abc" stops the parser early and does not count.
    const bool numeric = !value.empty() && stop != nullptr && *stop == '\0';
    // The curve a "SeriesN..." key names (1-based), 0 for other keys.
    std::size_t curve = 0;
    std::string field;
    // The length test keeps the plain Series key, which holds the count, out of this branch.
    if (key.rfind("Series", 0) == 0 && key.size() > 6) {
      std::size_t digits = 6;
      while (digits < key.size() && key[digits] >= '0' && key[digits] <= '9') ++digits;
      // Three digits cover the limit of 999 curves and keep std::stoi within range. For
      // "Series12Color" digits ends at 8, giving curve 12 and the field "Color".
      if (digits > 6 && digits - 6 <= 3) {
        curve = static_cast<std::size_t>(std::stoi(key.substr(6, digits - 6)));
        field = key.substr(digits);
      }
    }
    if (key == "XLabelFormat") {
      graph.xLabelFormat = value;
    } else if (key == "Title") {
      graph.title = value;
    } else if (key == "BottomTitle") {
      graph.bottomTitle = value;
    } else if (key == "LeftTitle") {
      graph.leftTitle = value;
    } else if (key == "Series" && numeric && number >= 0 && number <= kGsMaxTemplateSeries) {
      // Shrinking drops surplus curves; added ones have default looks until their own lines are
      // read. A count above 999 matches no branch and leaves the curves alone.
      graph.series.resize(static_cast<std::size_t>(number));
    } else if (curve >= 1 && curve <= graph.series.size() && !field.empty()) {
      // Handled ahead of the test for numbers, because a legend is free text.
      ui::GraphSeries& series = graph.series[curve - 1];
      if (field == "Legend") series.legend = value;
      else if (field == "Color" && numeric && number >= 0 && number <= 127) series.colorIndex = static_cast<int>(number);
      else if (field == "Thickness" && numeric && number >= 1 && number <= 10) series.thickness = static_cast<int>(number);
    } else if (!numeric) {
      // All keys below need a number; with any other text the graph keeps its present value.
      continue;
    } else if (key == "Style" && number >= 0 && number <= 1) {
      graph.style = static_cast<int>(number);
    } else if (key == "Background" && number >= 0 && number <= 16777215) {
      graph.background = static_cast<ui::Color>(number);
    } else if (key == "YAutomatic") {
      graph.yAutomatic = number != 0;
    } else if (key == "YMin") {
      graph.yMin = number;
    } else if (key == "YMax") {
      graph.yMax = number;
    } else if (key == "YTicks" && number >= 1 && number <= 100) {
      graph.yTicks = static_cast<int>(number);
    }
  }
}

// ---- the set list -----------------------------------------------------------------------------

std::string CGraphSet::GraphSetName(std::int16_t index) const {
  const GraphSetRecord* record = SetRecord(index);
  return record ? record->SetName : std::string();
}

// 0 is also a real graph type, so the result alone does not tell whether the set exists.
std::int16_t CGraphSet::GraphSetType(std::int16_t index) const {
  const GraphSetRecord* record = SetRecord(index);
  return record ? record->SetType : std::int16_t{0};
}

// Takes indices from 1 to NumGraphSets. The pointer leads into the vector, so it must not be kept
// across calls that add, remove or reload sets.
const GraphSetRecord* CGraphSet::SetRecord(std::int16_t index) const {
  if (index < 1 || index > NumGraphSets()) return nullptr;
  return &setList_[static_cast<std::size_t>(index - 1)];
}

// Compares names exactly and returns the first match, 1-based. The 0 for an unknown name makes
// SetRecord return null, so the two can be chained without a check between them.
std::int16_t CGraphSet::GetSetIndex(const std::string& name) const {
  for (std::size_t i = 0; i < setList_.size(); ++i)
    if (setList_[i].SetName == name) return static_cast<std::int16_t>(i + 1);
  return 0;
}

// The name should be new to the list, since lookups by name stop at the first match.
std::int16_t CGraphSet::AddSet(const std::string& name, const CGraphSet& working, const ui::GraphModel& graph) {
  // A full list is left as it is and its unchanged count returned; one more set would not fit a
  // 16-bit index.
  if (NumGraphSets() >= kGsMaxList) return NumGraphSets();
  // Must come before the texts are built, because BuildParameterData reads this object's members
  // and not those of working.
  CopyMeFrom(working);
  GraphSetRecord record;
  record.SetName = name;
  record.SetType = GraphType;
  record.ParameterData = BuildParameterData();
  record.TemplateData = BuildTemplateData(graph);
  setList_.push_back(std::move(record));
  RecentSet = name;
  return NumGraphSets();
}

void CGraphSet::RemoveSet(const std::string& name) {
  const std::int16_t index = GetSetIndex(name);
  if (index < 1) return;
  const std::size_t slot = static_cast<std::size_t>(index - 1);
  // The last set fills the gap, so the order changes: removing B from A, B, C, D leaves A, D, C.
  // Indices fetched earlier may then mean another set.
  setList_[slot] = std::move(setList_.back());
  setList_.pop_back();
  if (RecentSet == name) RecentSet = "None";
}

void CGraphSet::ChangeSetName(const std::string& oldName, const std::string& newName) {
  const std::int16_t index = GetSetIndex(oldName);
  if (index >= 1) setList_[static_cast<std::size_t>(index - 1)].SetName = newName;
}

// Parses into this object first, then passes the result to working, whose own set list and
// RecentSet are untouched. An unknown name changes nothing.
void CGraphSet::LoadSet(const std::string& name, CGraphSet& working, ui::GraphModel& graph) {
  const std::int16_t index = GetSetIndex(name);
  if (index < 1) return;
  bool converted = false;
  ParseParameterData(setList_[static_cast<std::size_t>(index - 1)].ParameterData, converted);
  if (converted) {
    // Stores object numbers in place of the old positions, so loading the set again needs no
    // translation and shows no message.
    setList_[static_cast<std::size_t>(index - 1)].ParameterData = BuildParameterData();
    COMMON::ShowMessageBox(
        "You are trying to load a Graph Set which has been converted from an older version. Please check the "
        "pipes/junctions carefully to insure accurate results.",
        COMMON::kMsgInformation);
  }
  CopyMeTo(working);
  LoadTemplateData(graph, name);
  RecentSet = name;
}

void CGraphSet::BackupGraphSets() {
  // The flag tells a backup of an empty list from no backup at all. A second call replaces the
  // first backup.
  backedUp_ = true;
  backupList_ = setList_;
}

void CGraphSet::RestoreGraphSets() {
  // Without this test, a call with no backup would overwrite the sets with an empty list.
  if (!backedUp_) return;
  setList_ = backupList_;
  // A backup serves once; a second restore does nothing until BackupGraphSets runs again.
  DestoryBackupGraphSets();
}

void CGraphSet::DestoryBackupGraphSets() {
  backupList_.clear();
  backedUp_ = false;
}

// ---- the model file ---------------------------------------------------------------------------

void CGraphSet::SaveAllSets(std::string& out) const {
  out += " \r\n[GRAPH SETS]\r\n";
  out += "Number of Graph Sets=" + std::to_string(setList_.size()) + "\r\n";
  for (std::size_t i = 0; i < setList_.size(); ++i) {
    const GraphSetRecord& record = setList_[i];
    // Numbers follow the present order of the list, so they run without gaps even after sets were
    // removed.
    const std::string n = std::to_string(i + 1);
    std::string marker;
    // Commas in the name are encoded because the name is the first field of a comma-separated
    // line; ReadAllSets decodes them.
    out += "Graph Set #" + n + " Data = " + CommonStrings::EncodeCommas(record.SetName, std::string(), true) + "," +
           record.ParameterData + "\r\n";
    // The template has many lines but must fill just one in the file, hence the encoded breaks.
    out += "Graph Set #" + n + " Template = " + CommonStrings::EncodeLineBreaks(record.TemplateData, marker, false) +
           "\r\n";
  }
  out += "RecentSet = " + RecentSet + "\r\n";
}

// Replaces the whole set list with that of the loaded section. A failed lookup does not end the
// reading, so errorText holds the message of the last failure.
void CGraphSet::ReadAllSets(std::string& errorText, std::int32_t productCode, float fileVersion) {
  errorText.clear();
  setList_.clear();
  int position = 0;
  std::string value;
  std::string message;
  bool failed = false;
  auto lookup = [&](const std::string& key, std::string& found) {
    // A position below 1 means that the key was not found.
    READMOD::GetSectionValue(key, position, found, message);
    if (position >= 1) return true;
    errorText = message;
    failed = true;
    return false;
  };
  std::int16_t count = 0;
  if (lookup("Number of Graph Sets", value)) count = CommonNumbers::ParseIntegerValue(value);
  if (count <= 0) return;
  // Each set has two lines of its own: a count beyond the loaded lines is not searched for.
  const std::int32_t lines = static_cast<std::int32_t>(READMOD::SectionNames.size()) - 1;
  const bool oldFile = (productCode == 1 || productCode == 11) && fileVersion < 7.0f;
  for (std::int32_t i = 1; i <= count; ++i) {
    // Stops a damaged count from causing thousands of vain searches.
    if (i > lines) {
      errorText = "Can't find variable name Graph Set #" + std::to_string(count) + " Data";
      failed = true;
      break;
    }
    const std::string n = std::to_string(i);
    GraphSetRecord record;
    std::string data;
    // A set without its data line is not made.
    if (!lookup("Graph Set #" + n + " Data", data)) continue;
    {
      CommonStrings::TrimBlanksInPlace(data);
      std::int32_t field = 1;
      int status = 0;
      std::string name;
      READMOD::ReadNextTextField(data, field, 0, name, status, true);
      record.SetName = CommonStrings::DecodeCommas(name, true);
      // Remembers where the type field starts, because ParameterData has to begin with the type
      // that ParseParameterData reads first.
      const std::int32_t p = field;
      READMOD::ReadNextIntegerField(data, field, 0, record.SetType, status);
      // Old files give a plain count before a list of positions. The minus sign put in front marks
      // it for ParseParameterData: "A,2,0,3,5,8,9" becomes "A,2,0,-3,5,8,9", so 5, 8 and 9 are
      // read as positions.
      if (oldFile && (record.SetType >= 2 && record.SetType <= 4)) {
        std::int16_t skipped = 0;
        READMOD::ReadNextIntegerField(data, field, 0, skipped, status);
        // Type 4 has two fields before its list, types 2 and 3 only one.
        if (record.SetType == 4) READMOD::ReadNextIntegerField(data, field, 0, skipped, status);
        if (field >= 1 && static_cast<std::size_t>(field) <= data.size()) {
          data.insert(static_cast<std::size_t>(field - 1), "-");
        }
      }
      record.ParameterData = p >= 1 && static_cast<std::size_t>(p) <= data.size()
                                 ? data.substr(static_cast<std::size_t>(p - 1))
                                 : std::string();
    }
    std::string templateText;
    // A set without this line is still kept; its empty template then leaves the graph's looks
    // unchanged on loading.
    if (lookup("Graph Set #" + n + " Template", templateText)) {
      std::string marker;
      record.TemplateData = CommonStrings::DecodeLineBreaks(templateText, marker, false);
    }
    setList_.push_back(std::move(record));
  }
  std::string recent;
  const bool found = lookup("RecentSet", recent);
  // One failure anywhere, even a missing template, gives "None", although the name itself was
  // found.
  RecentSet = found && !failed ? recent : "None";
}
