// The visual report settings group of a scenario: its lines built from the scenario's record over
// the parent's, applied back onto a record, the same-as-parent copies of the report's options
// window, and its model file section.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/VisualReportSettings.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"

namespace {

// The fifteen fields of "VRShowOptions": four reserved zeros, then the eleven show flags.
std::vector<std::string> VrShowFields(const VisualReportPrefsData& r) {
  // A field's position is its meaning. UpdateCurrentScenarioVRControl compares two of these
  // vectors index by index, and ApplyScenarioVRData joins one as defaults, so the order and the
  // length must stay the same in both uses.
  std::vector<std::string> fields(4, "0");
  for (const std::int16_t flag :
       {r.ShowTitle, r.ShowFileName, r.ReservedOption1, r.ShowLegendUnits, r.ReservedOption2, r.ShowClosedSymbols,
        r.UseClosedStyle, r.ShowBackground, r.ShowGrid, r.ShowScenarioName, r.ShowTime})
    fields.push_back(std::to_string(flag));
  return fields;
}

// An empty field still gets its comma, so the later fields keep their positions: "", "1", "" gives
// ",1,".
std::string VrJoin(const std::vector<std::string>& fields) {
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i) text += (i ? "," : "") + fields[i];
  return text;
}

// Size, bold and italic share one text, so a change in any of the three writes all of them.
std::string VrFontStyle(float size, std::int16_t bold, std::int16_t italic) {
  return CommonNumbers::FileNumberText(size) + "," + std::to_string(bold) + "," + std::to_string(italic);
}

// The count of a parameter list followed by its ids or its units texts.
std::string VrIds(std::int16_t count, const std::vector<std::int16_t>& ids) {
  // The ids start at slot 1 and slot 0 is skipped: count 2 with ids {0, 7, 9} gives "2,7,9". The
  // size test keeps a count larger than the vector from reading past its end.
  std::string text = std::to_string(count);
  for (std::int32_t i = 1; i <= count && static_cast<std::size_t>(i) < ids.size(); ++i)
    text += "," + std::to_string(ids[static_cast<std::size_t>(i)]);
  return text;
}
std::string VrUnits(std::int16_t count, const std::vector<std::string>& units) {
  // Same layout as VrIds, with slot 0 skipped, so unit i belongs to id i.
  std::string text = std::to_string(count);
  for (std::int32_t i = 1; i <= count && static_cast<std::size_t>(i) < units.size(); ++i)
    text += "," + units[static_cast<std::size_t>(i)];
  return text;
}

// The five detail lines of colour map j (its count at least 1).
void VrAddColorMap(CScenarioLineSet& lines, const VisualReportPrefsData& r, std::size_t j) {
  // The count must be at least 1 here, because it is cast to an unsigned size below. The caller
  // tests it for both the scenario's and the parent's map.
  const std::string digit = std::to_string(j);
  // One past the last row to write, since rows start at 1: a count of 3 gives 4, so rows 1 to 3
  // are written, or fewer when the value vector is shorter.
  const std::size_t rows = std::min<std::size_t>(static_cast<std::size_t>(r.NumColorMaps[j]) + 1, r.ColorMapValue[j].size());
  std::string values, operations, colors;
  for (std::size_t i = 1; i < rows; ++i) {
    const std::string comma = i > 1 ? "," : "";
    values += comma + CommonNumbers::FileNumberText(r.ColorMapValue[j][i]);
    // A row without an operation or a colour is written as 0, which keeps the three lists equally
    // long and row i at the same place in each.
    operations += comma + std::to_string(i < r.ColorMapOperation[j].size() ? r.ColorMapOperation[j][i] : 0);
    colors += comma + std::to_string(i < r.ColorMapColor[j].size() ? r.ColorMapColor[j][i] : 0);
  }
  lines.Add("VRColorMapParam" + digit, std::to_string(r.ColorMapParam[j]) + ", " + r.ColorMapUnits[j]);
  lines.Add("VRColorMapAbsolute" + digit, std::to_string(r.ColorMapAbsolute[j]));
  lines.Add("VRColorMapValue" + digit, values);
  lines.Add("VRColorMapOperation" + digit, operations);
  lines.Add("VRColorMapColor" + digit, colors);
}

}  // namespace

// Rebuilds VRLines from nothing out of the scenario's and the parent's settings, so both records
// must be current before the call. Normally a line is written only where the two differ. A full
// build, which is forced or follows from an empty Parent or a set DisconnectedFlag, writes the
// lines even when they equal the parent's, with AutoRefresh as the exception.
void CScenario::UpdateCurrentScenarioVRControl(bool forceFullBuild) {
  const bool full = forceFullBuild || Parent.empty() || DisconnectedFlag != 0;
  const VisualReportPrefsData& s = ScenarioVisualReportPrefs;
  const VisualReportPrefsData& p = ParentVisualReportPrefs;
  CScenarioLineSet& lines = VRLines;
  lines.Clear();
  {
    // Field by field: a field equal to the parent's is left empty.
    const std::vector<std::string> own = VrShowFields(s), parent = VrShowFields(p);
    // If only ShowGrid differs, index 12 alone is filled, and the joined line is twelve commas,
    // the flag's value and two more commas.
    std::vector<std::string> fields(own.size());
    bool any = false;
    for (std::size_t i = 0; i < own.size(); ++i) {
      if (full || own[i] != parent[i]) {
        fields[i] = own[i];
        any = true;
      }
    }
    // Without this test a scenario equal to its parent would get a line of bare commas.
    if (any) lines.Add("VRShowOptions", VrJoin(fields));
  }
  // The comparison is made on the text as it would be written, so two sizes or positions that
  // format alike count as equal and write no line.
  const auto text = [&](const char* key, const std::string& own, const std::string& parent) {
    if (full || own != parent) lines.Add(key, own);
  };
  // Whether a full build writes "AutoRefresh" when it equals the parent's is left open; a
  // missing key keeps the parent's value, so only a difference is written.
  if (s.AutoRefresh != p.AutoRefresh) lines.Add("AutoRefresh", std::to_string(s.AutoRefresh));
  text("VRNumDigits", std::to_string(s.NumDigits), std::to_string(p.NumDigits));
  text("VRFont", s.TextFontName, p.TextFontName);
  text("VRFontStyle", VrFontStyle(s.TextFontSize, s.TextFontBold, s.TextFontItalic),
       VrFontStyle(p.TextFontSize, p.TextFontBold, p.TextFontItalic));
  text("VRTitleFont", s.TitleFontName, p.TitleFontName);
  text("VRTitleFontStyle", VrFontStyle(s.TitleFontSize, s.TitleFontBold, s.TitleFontItalic),
       VrFontStyle(p.TitleFontSize, p.TitleFontBold, p.TitleFontItalic));
  text("VRLegendFont", s.LegendFontName, p.LegendFontName);
  text("VRLegendFontStyle", VrFontStyle(s.LegendFontSize, s.LegendFontBold, s.LegendFontItalic),
       VrFontStyle(p.LegendFontSize, p.LegendFontBold, p.LegendFontItalic));
  text("VRColorMapOptions", std::to_string(s.ColorMapOptions), std::to_string(p.ColorMapOptions));
  for (std::size_t j = 0; j < 2; ++j) {
    // A map is written when its count or any of its details differ (a change of a limit or a
    // colour alone would otherwise be lost when the model is read again); its details are then
    // built from the scenario.
    CScenarioLineSet own, parent;
    // A map with a count below 1 adds no details, so its set stays empty. When the parent has a
    // map and the scenario has none, the counts differ and the count line is written alone.
    if (s.NumColorMaps[j] >= 1) VrAddColorMap(own, s, j);
    if (p.NumColorMaps[j] >= 1) VrAddColorMap(parent, p, j);
    // Comparing the values is enough: with equal counts both sets are either empty or hold the
    // same five names in the same order.
    if (!full && s.NumColorMaps[j] == p.NumColorMaps[j] && own.Values == parent.Values) continue;
    lines.Add("VRNumColorMaps" + std::to_string(j), std::to_string(s.NumColorMaps[j]));
    // Line sets are read from slot 1 up to and including Count().
    for (std::int32_t i = 1; i <= own.Count(); ++i)
      lines.Add(own.Names[static_cast<std::size_t>(i)], own.Values[static_cast<std::size_t>(i)]);
  }
  // In the paired arrays slot 1 holds the output settings and slot 0 the input settings.
  // SetVRDataSameAsParent picks its side by the same rule.
  text("VROutputFilter", std::to_string(s.ParamFilter[1]), std::to_string(p.ParamFilter[1]));
  // Writes a parameter list and, for the output lists, its units. Both units pointers must be set
  // or both null, because the parent's is followed whenever the scenario's is set. The input lists
  // pass null, so their empty units key is never used.
  const auto list = [&](const char* key, const char* unitsKey, std::int16_t ownCount, const std::vector<std::int16_t>& ownIds,
                        const std::vector<std::string>* ownUnits, std::int16_t parentCount,
                        const std::vector<std::int16_t>& parentIds, const std::vector<std::string>* parentUnits) {
    const std::string ids = VrIds(ownCount, ownIds);
    bool differs = full || ids != VrIds(parentCount, parentIds);
    // A changed unit alone also counts as a difference, and the ids are then written again with
    // the units, so the two lines go together.
    if (ownUnits && !differs) differs = VrUnits(ownCount, *ownUnits) != VrUnits(parentCount, *parentUnits);
    if (!differs) return;
    lines.Add(key, ids);
    if (ownUnits) lines.Add(unitsKey, VrUnits(ownCount, *ownUnits));
  };
  list("VRPipeOutput", "VRPipeOutputUnits", s.NumPipeParams[1], s.PipeParams[1], &s.PipeParamUnits[1], p.NumPipeParams[1],
       p.PipeParams[1], &p.PipeParamUnits[1]);
  list("VRJctOutput", "VRJctOutputUnits", s.NumJctParams[1], s.JctParams[1], &s.JctParamUnits[1], p.NumJctParams[1],
       p.JctParams[1], &p.JctParamUnits[1]);
  text("VRInputFilter", std::to_string(s.ParamFilter[0]), std::to_string(p.ParamFilter[0]));
  list("VRPipeInput", "", s.NumPipeParams[0], s.PipeParams[0], nullptr, p.NumPipeParams[0], p.PipeParams[0], nullptr);
  list("VRJctInput", "", s.NumJctParams[0], s.JctParams[0], nullptr, p.NumJctParams[0], p.JctParams[0], nullptr);
  const auto place = [](float x, float y) { return CommonNumbers::FileNumberText(x) + "," + CommonNumbers::FileNumberText(y); };
  text("VRTitleLocation", place(s.TitleX, s.TitleY), place(p.TitleX, p.TitleY));
  text("VRLegendLocation", place(s.LegendX, s.LegendY), place(p.LegendX, p.LegendY));
}

// Puts the lines built in the source scenario onto the given record. The lines are not an argument
// of VisualReportSettingsData, so they are loaded as section entries first.
void CScenario::ApplyScenarioVRData(const CScenario& source, VisualReportPrefsData& record, std::string& errText) const {
  errText.clear();
  READMOD::LoadSectionEntries(source.VRLines.Count(), source.VRLines.Names, source.VRLines.Values);
  // An empty field of the show options takes the value of the record the lines go onto.
  std::string message;
  // The defaults text is built before the call starts, so it holds the record's flags as they were
  // before any line was applied. errText stays empty unless the call reports failure.
  if (!IOFILES::VisualReportSettingsData(0, record, VrJoin(VrShowFields(record)), message)) errText = message;
}

// Copies the parent's settings into the shared GRAPHICS record, not into the scenario's own.
// copyLevel selects the part: 0 everything, 1 pipe parameters, 2 junction parameters, 3 display
// options, 4 pipe show flags, 5 junction show flags, 6 colour map, 7 label positions. Levels 0, 4,
// 5 and 7 also write straight to the model's pipes and junctions.
void CScenario::SetVRDataSameAsParent(int copyLevel, int inOutFlag) const {
  VisualReportPrefsData& w = GRAPHICS::VisualReportPrefs;
  const VisualReportPrefsData& p = ParentVisualReportPrefs;
  const auto side = static_cast<std::size_t>(inOutFlag == 1 ? 1 : 0);
  const bool all = copyLevel == 0;
  if (all || copyLevel == 1) {
    w.ParamFilter[side] = p.ParamFilter[side];
    w.NumPipeParams[side] = p.NumPipeParams[side];
    // The whole vector is walked so that ids left over beyond the parent's count become 0: with a
    // parent count of 2, slots 1 and 2 are copied and slot 3 onwards cleared. A negative count is
    // taken as 0 before the unsigned cast.
    for (std::size_t i = 1; i < w.PipeParams[side].size(); ++i)
      w.PipeParams[side][i] = i <= static_cast<std::size_t>(std::max<std::int16_t>(0, p.NumPipeParams[side])) && i < p.PipeParams[side].size()
                                  ? p.PipeParams[side][i]
                                  : 0;
  }
  if (all || copyLevel == 2) {
    // Pipes and junctions share one filter per side, so copying either list also sets the filter
    // for the other.
    w.ParamFilter[side] = p.ParamFilter[side];
    w.NumJctParams[side] = p.NumJctParams[side];
    for (std::size_t i = 1; i < w.JctParams[side].size(); ++i)
      w.JctParams[side][i] = i <= static_cast<std::size_t>(std::max<std::int16_t>(0, p.NumJctParams[side])) && i < p.JctParams[side].size()
                                 ? p.JctParams[side][i]
                                 : 0;
  }
  // These options exist once, so inOutFlag plays no part here.
  if (all || copyLevel == 3) {
    w.ShowTitle = p.ShowTitle;
    w.ShowFileName = p.ShowFileName;
    w.ReservedOption1 = p.ReservedOption1;
    w.ShowLegendUnits = p.ShowLegendUnits;
    w.ReservedOption2 = p.ReservedOption2;
    w.ShowClosedSymbols = p.ShowClosedSymbols;
    w.UseClosedStyle = p.UseClosedStyle;
    w.ShowBackground = p.ShowBackground;
    w.ShowGrid = p.ShowGrid;
    w.ShowScenarioName = p.ShowScenarioName;
    w.ShowTime = p.ShowTime;
    w.NumDigits = p.NumDigits;
    w.TextFontName = p.TextFontName;
    w.TextFontSize = p.TextFontSize;
    w.TextFontBold = p.TextFontBold;
    w.TextFontItalic = p.TextFontItalic;
    w.TitleFontName = p.TitleFontName;
    w.TitleFontSize = p.TitleFontSize;
    w.TitleFontBold = p.TitleFontBold;
    w.TitleFontItalic = p.TitleFontItalic;
    w.LegendFontName = p.LegendFontName;
    w.LegendFontSize = p.LegendFontSize;
    w.LegendFontBold = p.LegendFontBold;
    w.LegendFontItalic = p.LegendFontItalic;
    w.TitleX = p.TitleX;
    w.TitleY = p.TitleY;
    w.LegendX = p.LegendX;
    w.LegendY = p.LegendY;
    w.AutoRefresh = p.AutoRefresh;
  }
  if (all || copyLevel == 6) {
    w.ColorMapOptions = p.ColorMapOptions;
    w.NumColorMaps[side] = p.NumColorMaps[side];
    w.ColorMapParam[side] = p.ColorMapParam[side];
    w.ColorMapUnits[side] = p.ColorMapUnits[side];
    w.ColorMapAbsolute[side] = p.ColorMapAbsolute[side];
    // The loop below stops at the end of the window's vectors and never grows them, so they are
    // sized after the new count is set and before the rows are copied.
    w.SizeColorMaps();
    const auto count = static_cast<std::size_t>(std::max<std::int16_t>(0, p.NumColorMaps[side]));
    for (std::size_t i = 1; i <= count && i < w.ColorMapValue[side].size() && i < p.ColorMapValue[side].size(); ++i) {
      w.ColorMapValue[side][i] = p.ColorMapValue[side][i];
      w.ColorMapOperation[side][i] = p.ColorMapOperation[side][i];
      w.ColorMapColor[side][i] = p.ColorMapColor[side][i];
    }
  }
  // Level 4 reaches only the pipes' show flags and level 5 only the junctions', while level 7
  // moves the labels of both and leaves the flags alone.
  const bool pipes = all || copyLevel == 4 || copyLevel == 7;
  const bool jcts = all || copyLevel == 5 || copyLevel == 7;
  const bool flags = copyLevel != 7, places = all || copyLevel == 7;
  // The values below come from the parent's object lines held by the scenario manager, so without
  // it the pipes and junctions stay as they are. Levels 1, 2, 3 and 6 end here.
  if (!COMPDATA::ScenarioManager || (!pipes && !jcts)) return;
  const CScenarioManager& manager = *COMPDATA::ScenarioManager;
  if (pipes) {
    // The parent's line is parsed into a separate pipe, so only the show flag and the label
    // position reach the real one.
    CPipe scratch;
    for (std::int32_t i = 1; i <= GLOBAL::NumPipes && static_cast<std::size_t>(i) < GLOBAL::PipeList.size(); ++i) {
      CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(i)].get();
      if (!pipe) continue;
      const std::int16_t at = manager.FindParentArrayIndex(2, pipe->Number());
      // A pipe the parent does not have keeps its own values. Kind 2 looks up pipes, kind 1
      // junctions.
      if (at == 0) continue;
      std::int16_t tag = 0;
      std::string line;
      manager.GetParentPipeInfo(at, tag, line);
      if (!scratch.ParseData(line)) continue;
      if (flags && (all || copyLevel == 4)) pipe->ShowOnVR = scratch.ShowOnVR;
      if (places) {
        pipe->VRLabelX = scratch.VRLabelX;
        pipe->VRLabelY = scratch.VRLabelY;
      }
    }
  }
  if (jcts) {
    // A junction of every type, into which a parent's junction line is read.
    CJctCommon scratch;
    scratch.SetObjWithAllJctTypes();
    scratch.ThisIsATempObj = true;
    for (std::int32_t i = 1; i <= GLOBAL::NumJcts && static_cast<std::size_t>(i) < GLOBAL::JctList.size(); ++i) {
      CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(i)].get();
      if (!jct) continue;
      const std::int16_t at = manager.FindParentArrayIndex(1, jct->Number());
      if (at == 0) continue;
      std::int16_t tag = 0;
      std::string line;
      manager.GetParentJctInfo(at, tag, line);
      // One scratch junction serves every line, so it is switched to the type found in the line
      // before each parse.
      scratch.SetInteralToJctType(COMPDATA::FindScenarioLineItem(line), true);
      if (!scratch.ParseData(line, false, 0.0f, nullptr)) continue;
      if (flags && (all || copyLevel == 5)) jct->ShowOnVR = scratch.ShowOnVR;
      if (places) {
        jct->VRLabelX = scratch.VRLabelX;
        jct->VRLabelY = scratch.VRLabelY;
      }
    }
  }
}
