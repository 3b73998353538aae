// CJctCommon: the junction record line. The common part is the same for every junction type and
// ends with "-999"; the type object writes and reads the rest. A line is read in two steps:
// first every common field into a copy of the junction's values and the type part into a new
// type object, and only when both are sound are they taken over, so a refused line changes
// nothing.
#include "model/junctions/CJctCommon.h"

#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/CommonStrings.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctRecordText.h"
#include "model/junctions/JctTypes.h"
#include "model/junctions/OlderJctRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

using JctTypes::kPumpType;
constexpr std::int16_t kMaxPipesAnyType = 25;
constexpr std::int32_t kMaxListEntries = 1000;

using JctRecordText::Flag;

std::string Int(std::int32_t value) { return std::to_string(value); }

bool IsNumberText(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return end != nullptr && *end == '\0';
}

// What the common part of a record holds, read over a copy of the junction's present values.
struct CommonFields {
  std::int16_t jctType = 0;
  std::int16_t number = 0;
  std::int16_t appNum = 0;
  std::int16_t dataVersion = 0;
  std::string name;
  std::vector<std::int16_t> pipes;
  float iconX = 0.0f, iconY = 0.0f, imageSize = -1.0f;
  std::int16_t iconRotation = 0, iconIndex = 1;
  bool defined = false, locked = false;
  float elevation = 0.0f, elevationOut = 0.0f;
  std::string elevationUnits;
  std::int16_t secondElevationUsed = 0;
  float xActual = 0.0f, yActual = 0.0f, zActual = 0.0f;
  std::string actualUnits;
  float designFactor = 1.0f;
  std::int16_t initialPressureType = 0;
  double initialPressure = 0.0;
  std::string initialPressureUnits;
  double initialTemperature = 0.0;
  std::string initialTemperatureUnits;
  std::int16_t numInitialConcentrations = 0;
  std::string customName, rawDataFileName;
  std::int16_t specialCondition = 0, modelStatus = 0;
  std::string jctClosedBy;
  std::int16_t workspaceID = 1;
  float labelX = 0.0f, labelY = 0.0f, vrLabelX = 0.0f, vrLabelY = 0.0f;
  std::int16_t showNameNum = 0, showOnWorkspace = 0, showOnVR = 0;
  bool showInModelData = true, showInOutput = true;
  std::string notes;
  // group 1
  bool haveFont = false;
  bool labelDefaultLocation = true;
  std::string fontName;
  float fontSize = 8.0f;
  std::int16_t fontBold = 0, fontItalic = 0;
  std::int32_t labelColor = 0;
  // group 2
  std::int16_t kbaseComponentType = -1;
  // group 3
  bool haveCosts = false;
  std::vector<std::string> costDBs, energyCostDBs;
  std::string costMultUnits;
  std::vector<std::pair<std::int32_t, float>> costMults;
  std::vector<std::pair<std::int32_t, std::string>> maxCostGroups;
  std::int16_t numService = 2;
  std::string serviceUnits;
  float serviceStart = -9999.0f, serviceEnd = -9999.0f;
};

// One field that kept its default, for the read notes: its field number, name and what it held.
struct FieldNote {
  std::int32_t field = 0;
  std::string text;
};
using FieldNotes = std::vector<FieldNote>;

void NoteField(FieldNotes& notes, std::int32_t field, const std::string& name, const std::string& what) {
  notes.push_back(FieldNote{field, "field " + std::to_string(field) + " (" + name + "): " + what});
}

// Reads a list count and checks it against its limit and the fields left, each entry taking
// fieldsPerEntry fields. A count out of range reads as 0 and is noted; when the rest of the line
// holds its entries they are passed over, so that the fields after them stay in their places.
void ReadCount(JctRecordFields::Reader& in, std::int32_t limit, std::int32_t fieldsPerEntry, const char* what,
               std::int32_t& count, FieldNotes& notes, std::string& refusal) {
  count = 0;
  std::int16_t value = 0;
  const std::int32_t field = in.FieldNumberAt(in.Position());
  in.As(what).Int(value);
  if (in.Status() == 2) return;  // noted as a bad number field
  if (value >= 0 && value <= limit && static_cast<std::int32_t>(value) * fieldsPerEntry <= in.FieldsLeft()) {
    count = value;
    return;
  }
  const std::int32_t entryFields = static_cast<std::int32_t>(value) * fieldsPerEntry;
  const bool passedOver = value > 0 && entryFields <= in.FieldsLeft();
  if (passedOver) in.Skip(entryFields);
  if (refusal.empty()) refusal = "The " + std::string(what) + " " + std::to_string(value) + " is out of range";
  NoteField(notes, field, what,
            "the count " + std::to_string(value) + " is out of range; read as 0" +
                (passedOver ? ", its " + std::to_string(entryFields) + " fields passed over" : std::string()));
}

}  // namespace

namespace {

// Set while a record of an older model file is read (OlderJctRecords::UpgradeRecord): the
// records that other callers hand over with the version of a converted file are of the present
// layout.
bool g_readingOlderRecord = false;
// Set with it for files older than version 5, whose loss curves always carry five constants.
bool g_fiveCurveConstants = false;
// Set with it when the caller has no place for notes (the file converter): a field that cannot be
// read refuses the record instead of keeping its default.
bool g_olderRecordRefusesFaults = false;

// The check valve's type part of the older layout in the order of the first present one: the
// older part begins with the valve's kind, and keeps its re-open option and value (and a second
// value) after the valve state, where the present layout has them after the cost database. The
// line up to the type part is kept; false, and nothing made, when the part is too short to be one.
bool OlderCheckValvePart(const std::string& line, std::int32_t position, std::string& adapted) {
  if (position < 1 || static_cast<std::size_t>(position) > line.size() + 1) return false;
  std::vector<std::string> fields;
  std::size_t start = static_cast<std::size_t>(position) - 1;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // Kind, loss kind, pressure kind and units, flow kind and units, graph limit, fit kind, the
  // constant count n and n constants, the valve state, the option, two values with their units.
  char* end = nullptr;
  const long n = fields.size() > 8 ? std::strtol(fields[8].c_str(), &end, 10) : -1;
  if (fields.size() <= 8 || end == fields[8].c_str() || n < 0 || n > 100) return false;
  const auto count = g_fiveCurveConstants ? std::size_t{5} : static_cast<std::size_t>(n);
  if (fields.size() < 15 + count) return false;
  std::string part;
  auto add = [&part](const std::string& field) { part += ',' + field; };
  for (std::size_t i = 1; i <= 9 + count; ++i) add(fields[i]);               // loss kind .. valve state
  for (std::size_t i = 15 + count; i < fields.size(); ++i) add(fields[i]);  // restricted area .. cost
  for (std::size_t i = 10 + count; i <= 12 + count; ++i) add(fields[i]);    // the re-open option and value
  adapted = line.substr(0, static_cast<std::size_t>(position) - 1) + part.substr(1);
  return true;
}

}  // namespace

// ---- writer -----------------------------------------------------------------------------------------

std::string CJctCommon::BuildData(bool customJctDataOnly) {
  if (customJctDataOnly) return specificJunctionType_ ? specificJunctionType_->BuildJctTypeData(true) : std::string();
  CJctHost& host = JunctionModel::Host();
  std::string s;
  s.reserve(512);
  auto add = [&s](const std::string& field) {
    s += ',';
    s += field;
  };
  s += Int(JctType);
  add(Int(number_));
  add(Int(JctDataAppNum));
  add(Int(JctDataVersion));
  add(CommonStrings::TrimBlanks(name_));
  // Tees and three-way valves keep their pipes by position: the occupied slots are written in
  // slot order, so a gap never pushes a pipe off the end of the list.
  std::vector<std::int16_t> pipes;
  const std::int16_t last = IsSlotLayout() ? 3 : numberOfPipes_;
  for (std::int16_t i = 1; i <= last && static_cast<std::size_t>(i) < pipeNumbers_.size(); ++i) {
    if (pipeNumbers_[i] != 0 || !IsSlotLayout()) pipes.push_back(pipeNumbers_[i]);
  }
  add(Int(static_cast<std::int32_t>(pipes.size())));
  for (std::int16_t p : pipes) add(Int(p));
  // The record holds the icon's centre less 240, whatever its size.
  const float w = host.ToolboxImageWidth();
  const float correction = (w - JctIconSize()) / 2.0f;
  add(JctRecordText::Number(imageLeft_ - correction));
  add(JctRecordText::Number(imageTop_ - correction));
  add(JctRecordText::Number(imageSize_));
  add(Int(IconRotation));
  add(Int(IconIndex));
  add(Flag(Defined));
  add(Flag(Locked));
  add(JctRecordText::Number(elevation_));
  add(JctRecordText::Number(elevationOut_));
  add(CommonStrings::TrimBlanks(elevationUnits_));
  add(Flag(SecondElevationUsed));
  add(JctRecordText::Number(XActual));
  add(JctRecordText::Number(YActual));
  add(JctRecordText::Number(ZActual));
  add(CommonStrings::TrimBlanks(ActualXYZUnits));
  add(JctRecordText::Number(DesignFactor));
  add(Int(InitialPressureType));
  add(JctRecordText::Number(InitialPressure));
  add(CommonStrings::TrimBlanks(InitialPressureUnits));
  add(JctRecordText::Number(InitialTemperature));
  add(CommonStrings::TrimBlanks(InitialTemperatureUnits));
  add(Int(NumInitialConcentrations));
  add(CommonStrings::EncodeCommas(CustomName, "", true));
  add(CommonStrings::TrimBlanks(RawDataFileName));
  add(Int(specialCondition_));
  add(Int(ModelStatus));
  add(CommonStrings::TrimBlanks(JctClosedBy));
  add(Int(WorkspaceID));
  add(JctRecordText::Number(LabelX));
  add(JctRecordText::Number(LabelY));
  add(JctRecordText::Number(VRLabelX));
  add(JctRecordText::Number(VRLabelY));
  add(Int(ShowNameNum));
  add(Int(ShowOnWorkspace));
  add(Flag(ShowInModelData));
  add(Flag(ShowInOutput));
  add(Int(ShowOnVR));
  SetNotes(CommonStrings::TrimBlanks(Notes()));
  add(Int(static_cast<std::int32_t>(Notes().size())));
  add(Notes());
  // Group 1: the label font.
  add("1");
  add(Flag(WSLabelDefaultLocation));
  add(CommonStrings::TrimBlanks(WSLabelFontName));
  add(JctRecordText::Number(WSLabelFontSize));
  add(Flag(WSLabelFontBold));
  add(Flag(WSLabelFontItalic));
  add(Int(WSLabelColor));
  // Group 2: the cost-estimating link.
  add("2");
  add(Int(KbaseComponentType));
  // Group 3: costs.
  add("3");
  add(Int(NumCostDBsUsed()));
  for (std::int16_t i = 1; i <= NumCostDBsUsed(); ++i) add(CommonStrings::EncodeCommas(CostDBDesc(i), "", true));
  if (JctType == kPumpType) {
    add(Int(NumEnergyCostDBsUsed()));
    for (std::int16_t i = 1; i <= NumEnergyCostDBsUsed(); ++i) {
      add(CommonStrings::EncodeCommas(EnergyCostDBDesc(i), "", true));
    }
  }
  add(Int(NumCostMults()));
  add(costMultUnits_);
  for (std::size_t i = 1; i < costMults_.size(); ++i) {
    add(Int(costMults_[i].type));
    add(JctRecordText::Number(costMults_[i].value));
  }
  add(Int(NumMaxCostGroups()));
  const auto& maxCostGroups = Costs().maxGroups;
  for (std::size_t i = 1; i < maxCostGroups.size(); ++i) {
    add(Int(maxCostGroups[i].type));
    add(CommonStrings::EncodeCommas(maxCostGroups[i].name, "", true));
  }
  add(Int(NumService));
  add(ServiceUnits);
  add(JctRecordText::Number(ServiceStart));
  add(JctRecordText::Number(ServiceEnd));
  add("-999");
  if (specificJunctionType_) s += specificJunctionType_->BuildJctTypeData(false);
  return s;
}

// ---- reader -----------------------------------------------------------------------------------------

bool CJctCommon::ParseData(const std::string& dataString, bool commonJctDataOnly, float convertFromVer,
                           std::string* errorText) {
  return ReadRecord(dataString, commonJctDataOnly, convertFromVer, errorText, false);
}

bool CJctCommon::ParseNewData(const std::string& dataString, std::string* errorText) {
  return ReadRecord(dataString, false, 0.0f, errorText, true);
}

bool CJctCommon::ReadRecord(const std::string& dataString, bool commonJctDataOnly, float convertFromVer,
                            std::string* errorText, bool intoBoundType) {
  CJctHost& host = JunctionModel::Host();
  auto refuse = [&](const std::string& reason) {
    if (errorText) *errorText = reason;
    return false;
  };
  if (errorText) errorText->clear();
  readNotes_.clear();
  FieldNotes notes;
  // A record of an older model file read for the converter is converted whole or refused with
  // the first fault (the converter names the records it could not take).
  std::string olderRefusal;

  JctRecordFields::Reader in(dataString);
  CommonFields f;
  // Start from the junction's own values: a field left empty keeps them.
  f.jctType = JctType;
  f.number = number_;
  f.appNum = JctDataAppNum;
  f.dataVersion = JctDataVersion;
  f.name = name_;
  f.imageSize = imageSize_;
  f.iconRotation = IconRotation;
  f.iconIndex = IconIndex;
  f.defined = Defined;
  f.locked = Locked;
  f.elevation = elevation_;
  f.elevationOut = elevationOut_;
  f.elevationUnits = elevationUnits_;
  f.secondElevationUsed = SecondElevationUsed ? -1 : 0;
  f.xActual = XActual;
  f.yActual = YActual;
  f.zActual = ZActual;
  f.actualUnits = ActualXYZUnits;
  f.designFactor = DesignFactor;
  f.initialPressureType = InitialPressureType;
  f.initialPressure = InitialPressure;
  f.initialPressureUnits = InitialPressureUnits;
  f.initialTemperature = InitialTemperature;
  f.initialTemperatureUnits = InitialTemperatureUnits;
  f.numInitialConcentrations = NumInitialConcentrations;
  f.customName = CustomName;
  f.rawDataFileName = RawDataFileName;
  f.specialCondition = specialCondition_;
  f.modelStatus = ModelStatus;
  f.jctClosedBy = JctClosedBy;
  f.workspaceID = WorkspaceID;
  f.labelX = LabelX;
  f.labelY = LabelY;
  f.vrLabelX = VRLabelX;
  f.vrLabelY = VRLabelY;
  f.showNameNum = ShowNameNum;
  f.showOnWorkspace = ShowOnWorkspace;
  f.showInModelData = ShowInModelData;
  f.showInOutput = ShowInOutput;
  f.showOnVR = ShowOnVR;
  f.kbaseComponentType = KbaseComponentType;

  // Fields 1 to 5.
  std::int16_t recordType = -32768;
  in.Int(recordType);
  if (in.Status() != 0 || !JctTypes::IsJctTypeAvailable(recordType)) {
    return refuse("The junction type code \"" + CommonStrings::TrimBlanks(dataString.substr(0, dataString.find(','))) +
                  "\" is not a junction type");
  }
  if (JctType != 0 && recordType != JctType) {
    return refuse("The record is of junction type " + std::to_string(recordType) + ", the junction of type " +
                  std::to_string(JctType));
  }
  f.jctType = recordType;
  // Files of version 5 and earlier have neither the product code nor the layout version: their
  // type parts are of layout 0.
  const bool olderLayout = g_readingOlderRecord && OlderJctRecords::IsOlderLayout(convertFromVer);
  in.As("Number").Int(f.number);
  if (olderLayout) {
    f.dataVersion = 0;
  } else {
    in.As("JctDataAppNum").Int(f.appNum);
    in.As("JctDataVersion").Int(f.dataVersion);
  }
  in.Text(f.name);

  // Pipes: the count is checked before any is read.
  const JctTypes::Descriptor* descriptor = JctTypes::Find(recordType);
  const std::int32_t pipeLimit = maxNumPipes_ > 0 ? maxNumPipes_ : (descriptor ? descriptor->maxNumPipes : kMaxPipesAnyType);
  std::int32_t numPipes = 0;
  ReadCount(in, pipeLimit, 1, "pipe count", numPipes, notes, olderRefusal);
  f.pipes.reserve(static_cast<std::size_t>(numPipes));
  for (std::int32_t i = 0; i < numPipes; ++i) {
    std::int16_t pipe = 0;
    in.As("pipe number").Int(pipe);
    if (pipe != 0) f.pipes.push_back(pipe);
  }

  in.As("icon X").Single(f.iconX);
  in.As("icon Y").Single(f.iconY);
  in.As("ImageSize").Single(f.imageSize);
  in.As("IconRotation").Int(f.iconRotation);
  in.As("IconIndex").Int(f.iconIndex);
  in.As("Defined").Flag(f.defined);
  in.As("Locked").Flag(f.locked);
  // Elevations are places of the junction: a value that is no finite number keeps the default.
  for (const auto& [value, name] : {std::pair<float*, const char*>{&f.elevation, "Elevation"},
                                    std::pair<float*, const char*>{&f.elevationOut, "ElevationOut"}}) {
    const std::int32_t start = in.Position();
    std::string why;
    if (in.Measure(*value, false, why)) continue;
    if (olderRefusal.empty()) olderRefusal = std::string(value == &f.elevation ? "The elevation " : "The outlet elevation ") + why;
    NoteField(notes, in.FieldNumberAt(start), name, why);
    in.Position() = start;
    in.Skip();
  }
  in.Text(f.elevationUnits);
  in.As("SecondElevationUsed").Int(f.secondElevationUsed);
  in.As("XActual").Single(f.xActual);
  in.As("YActual").Single(f.yActual);
  in.As("ZActual").Single(f.zActual);
  in.Text(f.actualUnits);
  in.As("DesignFactor").Single(f.designFactor);
  in.As("InitialPressureType").Int(f.initialPressureType);
  in.As("InitialPressure").Double(f.initialPressure);
  in.Text(f.initialPressureUnits);
  in.As("InitialTemperature").Double(f.initialTemperature);
  in.Text(f.initialTemperatureUnits);
  in.As("NumInitialConcentrations").Int(f.numInitialConcentrations);
  in.Encoded(f.customName);
  in.Text(f.rawDataFileName);
  in.As("SpecialCondition").Int(f.specialCondition);
  in.As("ModelStatus").Int(f.modelStatus);
  in.Text(f.jctClosedBy);
  in.As("WorkspaceID").Int(f.workspaceID);
  in.As("LabelX").Single(f.labelX);
  in.As("LabelY").Single(f.labelY);
  in.As("VRLabelX").Single(f.vrLabelX);
  in.As("VRLabelY").Single(f.vrLabelY);
  in.As("ShowNameNum").Int(f.showNameNum);
  in.As("ShowOnWorkspace").Int(f.showOnWorkspace);
  in.As("ShowInModelData").Flag(f.showInModelData);
  in.As("ShowInOutput").Flag(f.showInOutput);
  in.As("ShowOnVR").Int(f.showOnVR);

  // Notes: their length decides where they end, so they may hold commas.
  std::int16_t notesLength = 0;
  if (in.AtEnd()) {
    // The field after the last one the line holds.
    const bool endsWithSeparator = !dataString.empty() && dataString.back() == ',';
    NoteField(notes, in.FieldNumberAt(in.Position()) + (endsWithSeparator ? 0 : 1), "notes length",
              "the record ends before it");
    if (olderRefusal.empty()) olderRefusal = "The record ends before the notes";
  }
  in.As("notes length").Int(notesLength);
  if (notesLength < 1 || !in.Literal(notesLength, f.notes)) {
    f.notes.clear();
    in.Skip();
  }

  // Groups, until "-999"; a record without groups has four fields here instead. A key that is
  // no number ends the groups.
  {
    auto readKey = [&in](std::int16_t& key) {
      std::string text;
      in.Text(text);
      if (!IsNumberText(text)) return false;
      const double value = std::strtod(text.c_str(), nullptr);
      if (value < -32768.0 || value > 32767.0) return false;
      key = static_cast<std::int16_t>(std::lround(value));
      return true;
    };
    std::int16_t key = 0;
    if (!readKey(key)) {
      in.Skip(4);
    } else {
      while (key != -999) {
        if (key == 1) {
          f.haveFont = true;
          if (olderLayout) {
            // The older layout writes this flag as "True" or "False" as well as a number.
            std::string flag;
            in.Text(flag);
            const std::string upper = CommonStrings::ToUpper(flag);
            if (upper == "TRUE" || upper == "FALSE") {
              f.labelDefaultLocation = upper == "TRUE";
            } else if (IsNumberText(flag)) {
              f.labelDefaultLocation = std::strtod(flag.c_str(), nullptr) != 0.0;
            }
          } else {
            in.As("WSLabelDefaultLocation").Flag(f.labelDefaultLocation);
          }
          in.Text(f.fontName);
          in.As("WSLabelFontSize").Single(f.fontSize);
          in.As("WSLabelFontBold").Int(f.fontBold);
          in.As("WSLabelFontItalic").Int(f.fontItalic);
          in.As("WSLabelColor").Long(f.labelColor);
        } else if (olderLayout) {
          // The older layout has no other group with fields.
        } else if (key == 2) {
          in.As("KbaseComponentType").Int(f.kbaseComponentType);
        } else if (key == 3) {
          f.haveCosts = true;
          std::int32_t count = 0;
          ReadCount(in, kMaxListEntries, 1, "cost database count", count, notes, olderRefusal);
          for (std::int32_t i = 0; i < count; ++i) {
            std::string text;
            in.Encoded(text);
            if (!text.empty()) f.costDBs.push_back(text);
          }
          if (recordType == kPumpType) {
            count = 0;
            ReadCount(in, kMaxListEntries, 1, "energy cost database count", count, notes, olderRefusal);
            for (std::int32_t i = 0; i < count; ++i) {
              std::string text;
              in.Encoded(text);
              if (!text.empty()) f.energyCostDBs.push_back(text);
            }
          }
          count = 0;
          ReadCount(in, 100, 2, "cost multiplier count", count, notes, olderRefusal);
          if (count > 0) {
            std::string units;
            in.Text(units);
            if (!units.empty()) f.costMultUnits = units;
            for (std::int32_t i = 0; i < count; ++i) {
              std::int32_t type = 0;
              float value = 0.0f;
              in.As("cost multiplier type").Long(type);
              in.As("cost multiplier").Single(value);
              f.costMults.emplace_back(type, value);
            }
          }
          count = 0;
          ReadCount(in, 100, 2, "maximum cost group count", count, notes, olderRefusal);
          for (std::int32_t i = 0; i < count; ++i) {
            std::int32_t type = 0;
            std::string group;
            in.As("maximum cost group type").Long(type);
            in.Encoded(group);
            f.maxCostGroups.emplace_back(type, group);
          }
          in.As("NumService").Int(f.numService);
          f.serviceUnits = ServiceUnits;
          in.Text(f.serviceUnits);
          f.serviceStart = ServiceStart;
          f.serviceEnd = ServiceEnd;
          in.As("ServiceStart").Single(f.serviceStart);
          in.As("ServiceEnd").Single(f.serviceEnd);
        }
        if (!readKey(key)) break;
      }
    }
  }
  // Number fields that held no number kept their defaults.
  for (const JctRecordFields::Reader::BadEntry& bad : in.BadFields()) {
    NoteField(notes, bad.field, bad.name.empty() ? std::string("number") : bad.name, "\"" + bad.text + "\" is not a number");
  }
  if (in.BadCount() > static_cast<std::int32_t>(in.BadFields().size())) {
    notes.push_back(FieldNote{std::numeric_limits<std::int32_t>::max(),
                              std::to_string(in.BadCount() - static_cast<std::int32_t>(in.BadFields().size())) +
                                  " further fields that are not numbers"});
  }
  std::stable_sort(notes.begin(), notes.end(), [](const FieldNote& a, const FieldNote& b) { return a.field < b.field; });
  if (g_readingOlderRecord && g_olderRecordRefusesFaults) {
    if (olderRefusal.empty() && in.BadField() != 0) {
      olderRefusal = "Field " + std::to_string(in.BadField()) + " (\"" + in.BadText() + "\") is not a number";
    }
    if (!olderRefusal.empty()) return refuse(olderRefusal);
  }

  // The type part, read into a new object of the type so that a refused line changes nothing;
  // a junction just made for the line reads it into the object it was made with, which holds
  // the type's defaults as a new object would.
  std::shared_ptr<CJctType> newType;
  if (!commonJctDataOnly) {
    CJctType* readInto = nullptr;
    if (intoBoundType && JctType == recordType && specificJunctionType_ &&
        TypeSlot(recordType) == specificJunctionType_ && HeldType(recordType).use_count() == 1) {
      readInto = specificJunctionType_;
    } else {
      newType = JunctionTypes::CreateOrStandIn(recordType);
      if (newType) {
        std::string typeName;
        std::int16_t typePipes = 0;
        std::int16_t typeCondition = -1;
        newType->InitializeJctType(typeName, typePipes, typeCondition);
      }
      readInto = newType.get();
    }
    if (readInto) {
      readInto->ParentJctIndex = jctIndex_;
      readInto->NumJctTypePipes = static_cast<std::int16_t>(f.pipes.size());
      int errFlag = 0;
      std::int32_t position = in.Position();
      std::int16_t typeVersion = f.dataVersion;
      std::string adapted;
      if (olderLayout && recordType == 10 && OlderCheckValvePart(dataString, position, adapted)) typeVersion = 1;
      const std::string& typeLine = adapted.empty() ? dataString : adapted;
      JctRecordFields::TypeFaults typeFaults;
      readInto->ParseJctTypeData(typeLine, position, 0, false, typeVersion, errFlag,
                                 static_cast<std::int16_t>(convertFromVer));
      if ((errFlag != 0 || typeFaults.Count() > 0) && !(g_readingOlderRecord && g_olderRecordRefusesFaults)) {
        // Every field the type reader read on past kept its default: each is named, and the
        // record is taken with them.
        const std::string part = readInto->JctTypeName + " data";
        JctRecordFields::Reader at(typeLine);
        std::int32_t named = 0;
        for (const JctRecordFields::TypeFaults::Entry& fault : typeFaults.Entries()) {
          if (fault.start < 1) {
            notes.push_back(FieldNote{std::numeric_limits<std::int32_t>::max() - 1, part + ": " + fault.what});
          } else {
            const std::int32_t field = at.FieldNumberAt(fault.start);
            std::string what = fault.what;
            if (what.empty()) {
              JctRecordFields::Reader text(typeLine, fault.start);
              std::string held;
              text.Text(held, false);
              what = "\"" + CommonStrings::MessageExcerpt(held) + "\" is not a number";
            }
            NoteField(notes, field, part, what);
          }
          ++named;
        }
        if (typeFaults.Count() > named) {
          notes.push_back(FieldNote{std::numeric_limits<std::int32_t>::max(),
                                    std::to_string(typeFaults.Count() - named) + " further fields of the " + part +
                                        " that cannot be read"});
        } else if (named == 0) {
          notes.push_back(FieldNote{std::numeric_limits<std::int32_t>::max(), "the " + part + " cannot be read whole"});
        }
        // Such data begins with values for each pipe of the record's list: a list that does not
        // match them moves every field after them.
        if (readInto->JctHasPipeValues) {
          notes.push_back(FieldNote{std::numeric_limits<std::int32_t>::max(),
                                    "the " + part + " begins with values for each of the " + std::to_string(f.pipes.size()) +
                                        (f.pipes.size() == 1 ? " pipe" : " pipes") + " the record lists"});
        }
        std::stable_sort(notes.begin(), notes.end(),
                         [](const FieldNote& a, const FieldNote& b) { return a.field < b.field; });
      } else if (errFlag != 0) {
        std::string reason = "The " + readInto->JctTypeName + " data of the record cannot be read";
        if (errFlag > 1) {
          // The first field of the type part that held no number, by its place in the line.
          JctRecordFields::Reader at(typeLine, errFlag);
          std::string text;
          at.Text(text);
          reason += ": field " + std::to_string(at.FieldNumberAt(errFlag)) + " (\"" + CommonStrings::MessageExcerpt(text) +
                    "\") is not a number";
        }
        // Such data begins with values for each pipe of the record's list: a list that does not
        // match them moves every field after them.
        if (readInto->JctHasPipeValues) {
          reason += " (it begins with values for each of the " + std::to_string(f.pipes.size()) +
                    (f.pipes.size() == 1 ? " pipe" : " pipes") + " the record lists)";
        }
        return refuse(reason);
      }
    }
  }

  // ---- the line is sound: take it over ----
  for (FieldNote& note : notes) readNotes_.push_back(std::move(note.text));
  const bool savedLoad = loadFlag_;
  loadFlag_ = true;
  if (JctType != recordType) InitializeJctType(recordType);
  SetNumber(f.number);
  JctDataAppNum = f.appNum;
  JctDataVersion = f.dataVersion;
  SetName(f.name);

  if (newType) {
    newType->ParentJctIndex = jctIndex_;
    std::shared_ptr<CJctType>& held = HeldType(recordType);
    held = std::move(newType);
    specificJunctionType_ = held.get();
  }

  // Pipes.
  pipeNumbers_.assign(std::max(EmptyPipeListSize(), f.pipes.size() + 1), 0);
  pipeIndices_.assign(pipeNumbers_.size(), 0);
  numberOfPipes_ = 0;
  if (specificJunctionType_) specificJunctionType_->NumJctTypePipes = 0;
  if (ThisIsATempObj) {
    for (std::int16_t pipe : f.pipes) AddPipe(pipe, false, true);
  } else if (specificJunctionType_ && specificJunctionType_->JctHasPipeValues && !commonJctDataOnly) {
    // The type part already holds the per-pipe values in record order: the pipes go back in
    // that order without moving them.
    for (std::int16_t pipe : f.pipes) {
      if (numberOfPipes_ >= maxNumPipes_ || PipeConnectedAt(pipe) > 0) continue;
      const auto entry = static_cast<std::int16_t>(numberOfPipes_ + 1);
      pipeNumbers_[entry] = pipe;
      pipeIndices_[entry] = host.GetPipeIndex(pipe);
      SetNumberOfPipes(entry);
    }
  } else {
    for (std::int16_t pipe : f.pipes) AddPipe(pipe, false, false);
  }
  if (specificJunctionType_) specificJunctionType_->NumJctTypePipes = numberOfPipes_;

  // Icon: the record holds the centre less 240; the size is applied last so the centre stays.
  const float w = host.ToolboxImageWidth();
  const float correction = (w - JctIconSize()) / 2.0f;
  imageLeft_ = f.iconX + correction;
  imageTop_ = f.iconY + correction;
  const bool savedTemp = ThisIsATempObj;
  if (convertFromVer > 0.0f) ThisIsATempObj = false;
  SetImageSize(f.imageSize);
  ThisIsATempObj = savedTemp;
  IconRotation = f.iconRotation;
  IconIndex = f.iconIndex <= 1 ? static_cast<std::int16_t>(1) : f.iconIndex;
  if (convertFromVer > 0.0f && convertFromVer <= 5.0f && recordType == 21) IconIndex = COMPDATA::JctIconSettings[21].DefaultIcon;

  Defined = f.defined;
  Locked = f.locked;
  SecondElevationUsed = f.secondElevationUsed != 0;
  SetElevationUnits(f.elevationUnits);
  SetElevation(f.elevation);
  SetElevationOut(f.elevationOut);
  XActual = f.xActual;
  YActual = f.yActual;
  ZActual = f.zActual;
  ActualXYZUnits = f.actualUnits;
  DesignFactor = f.designFactor;
  InitialPressureType = f.initialPressureType;
  InitialPressure = f.initialPressure;
  InitialPressureUnits = f.initialPressureUnits;
  InitialTemperature = f.initialTemperature;
  InitialTemperatureUnits = f.initialTemperatureUnits;
  NumInitialConcentrations = f.numInitialConcentrations;
  CustomName = f.customName;
  RawDataFileName = f.rawDataFileName;
  SetSpecialCondition(recordType == 15 && f.specialCondition == -1 ? static_cast<std::int16_t>(0) : f.specialCondition);
  ModelStatus = f.modelStatus;
  JctClosedBy = f.jctClosedBy == "None" ? std::string() : f.jctClosedBy;
  WorkspaceID = f.workspaceID;
  LabelX = f.labelX;
  LabelY = f.labelY;
  VRLabelX = f.vrLabelX;
  VRLabelY = f.vrLabelY;
  ShowNameNum = f.showNameNum;
  ShowOnWorkspace = f.showOnWorkspace;
  ShowInModelData = f.showInModelData;
  ShowInOutput = f.showInOutput;
  ShowOnVR = f.showOnVR;
  SetNotes(f.notes);

  if (f.haveFont) {
    WSLabelDefaultLocation = f.labelDefaultLocation;
    WSLabelFontName = CommonStrings::IsTextSpecified(f.fontName) && !IsNumberText(f.fontName) ? f.fontName
                                                                                               : COMPDATA::WorkspacePrefs.LabelFontName;
    WSLabelFontSize = f.fontSize;
    WSLabelFontBold = f.fontBold != 0;
    WSLabelFontItalic = f.fontItalic != 0;
    WSLabelColor = f.labelColor < 0 ? COMPDATA::WorkspacePrefs.JctLabelColor : f.labelColor;
  }
  KbaseComponentType = f.kbaseComponentType;
  if (f.haveCosts) {
    ClearAllCostDBs(0);
    for (const std::string& db : f.costDBs) AddCostDB(db, 0);
    if (recordType == kPumpType) {
      ClearAllCostDBs(-1);
      for (const std::string& db : f.energyCostDBs) AddCostDB(db, -1);
    }
    if (!f.costMultUnits.empty()) costMultUnits_ = CommonStrings::TrimBlanks(f.costMultUnits);
    for (const auto& [type, value] : f.costMults) {
      bool found = false;
      for (std::size_t i = 1; i < costMults_.size(); ++i) {
        if (costMults_[i].type == type) {
          costMults_[i].value = value;
          found = true;
          break;
        }
      }
      if (!found) costMults_.push_back(CostMult{type, value});
    }
    for (const auto& [type, group] : f.maxCostGroups) {
      bool found = false;
      auto& maxCostGroups = EditCosts().maxGroups;
      for (std::size_t i = 1; i < maxCostGroups.size(); ++i) {
        if (maxCostGroups[i].type == type) {
          maxCostGroups[i].name = group;
          found = true;
          break;
        }
      }
      if (!found) maxCostGroups.push_back(MaxCostGroup{type, group});
    }
    NumService = f.numService;
    ServiceUnits = f.serviceUnits;
    ServiceStart = f.serviceStart;
    ServiceEnd = f.serviceEnd;
  }

  if (!commonJctDataOnly && specificJunctionType_) {
    // A record read is held in the present layout.
    JctDataAppNum = COMMON::GetProductCode();
    JctDataVersion = specificJunctionType_->JctTypeVerNum;
    // Older layouts kept the junction's cost database in the type part.
    if (specificJunctionType_->JctHasCostData) {
      const std::string old = specificJunctionType_->JctCostDBDesc;
      const bool pump = recordType == kPumpType;
      if (old == "All Cost Databases") {
        AddCostDB("%ALL%", 0);
        if (pump) AddCostDB("%ALL%", -1);
      } else if (old != "NA" && !old.empty()) {
        if (NumCostDBsUsed() >= 1 && CostDBDesc(1) == "%ALL%") {
          RemoveCostDB("%ALL%", 0);
          if (pump) RemoveCostDB("%ALL%", -1);
        }
        AddCostDB(old, 0);
        if (pump) AddCostDB(old, -1);
      }
      specificJunctionType_->JctCostDBDesc = "NA";
    }
  }

  SystemCurveIsFixedFlow = false;
  SystemCurveMdot = 0.0f;
  SystemCurvePipeIndexWithFlow = 0;
  loadFlag_ = savedLoad;
  if (!commonJctDataOnly && specificJunctionType_) specificJunctionType_->CommonPartTakenOver();
  if (!ThisIsATempObj && COMPDATA::JctTagRegister) COMPDATA::JctTagRegister->UpdateTagIndexMap(number_, jctIndex_);
  return true;
}

namespace {

// The older record with its pipe numbers signed by the pipes' ends: fields 1 to 4 are the type,
// the number, the name and the pipe count, the pipes follow. A count out of range is left for the
// reader to refuse.
std::string SignedPipes(const std::string& record, const OlderJctRecords::PipeEnds& ends) {
  std::vector<std::size_t> starts{0};
  for (std::size_t i = 0; i < record.size() && starts.size() <= 4 + static_cast<std::size_t>(kMaxPipesAnyType); ++i) {
    if (record[i] == ',') starts.push_back(i + 1);
  }
  auto field = [&](std::size_t k) {
    const std::size_t end = k + 1 < starts.size() ? starts[k + 1] - 1 : record.size();
    return record.substr(starts[k], end - starts[k]);
  };
  if (starts.size() < 5) return record;
  char* end = nullptr;
  const std::string numberText = field(1), countText = field(3);
  const long number = std::strtol(numberText.c_str(), &end, 10);
  if (end == numberText.c_str()) return record;
  const long count = std::strtol(countText.c_str(), &end, 10);
  if (end == countText.c_str() || count < 1 || count > kMaxPipesAnyType || starts.size() < 5 + static_cast<std::size_t>(count))
    return record;
  std::string out = record.substr(0, starts[4]);
  for (std::size_t k = 4; k < 4 + static_cast<std::size_t>(count); ++k) {
    std::string text = CommonStrings::TrimBlanks(field(k));
    const long pipe = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() && *end == '\0' && pipe >= -32767 && pipe <= 32767) {
      const auto magnitude = static_cast<std::int16_t>(std::labs(pipe));
      const auto found = ends.find(magnitude);
      if (found != ends.end() && found->second.second == number) {
        text = std::to_string(magnitude);
      } else if (found != ends.end() && found->second.first == number) {
        text = std::to_string(-static_cast<std::int32_t>(magnitude));
      }
    }
    out += text + ',';
  }
  // What follows the last pipe, from its separator on.
  const std::size_t next = 4 + static_cast<std::size_t>(count);
  const std::size_t rest = next < starts.size() ? starts[next] - 1 : record.size();
  out.pop_back();
  return out + record.substr(rest);
}

}  // namespace

bool OlderJctRecords::CurveConstantsFixedAtFive() { return g_fiveCurveConstants; }

bool OlderJctRecords::UpgradeRecord(const std::string& olderLine, float fileVersion, std::string& presentLine,
                                    std::string* errorText, const PipeEnds* ends, std::vector<std::string>* notes) {
  presentLine.clear();
  if (notes) notes->clear();
  if (CommonStrings::ToUpper(olderLine.substr(0, 7)) == "DELETED") {
    presentLine = olderLine;
    return true;
  }
  const std::string record = ends ? SignedPipes(olderLine, *ends) : olderLine;
  JctRecordFields::Reader in(record);
  std::int16_t type = 0;
  in.Int(type);
  if (in.Status() != 0 || !JctTypes::IsJctTypeAvailable(type)) {
    if (errorText) {
      *errorText = "The junction type code \"" + CommonStrings::TrimBlanks(record.substr(0, record.find(','))) +
                   "\" is not a junction type";
    }
    return false;
  }
  CJctCommon scratch;
  scratch.ThisIsATempObj = true;
  scratch.InitializeJctType(type);
  g_readingOlderRecord = true;
  g_fiveCurveConstants = fileVersion < 5.0f;
  g_olderRecordRefusesFaults = notes == nullptr;
  const bool read = scratch.ParseData(record, false, fileVersion, errorText);
  g_readingOlderRecord = false;
  g_fiveCurveConstants = false;
  g_olderRecordRefusesFaults = false;
  if (!read) return false;
  if (notes) *notes = scratch.ReadNotes();
  // The older records leave a pump's efficiency units unnamed when it has no efficiency data; an
  // efficiency is a percentage.
  if (CJctPump* pump = type == 17 ? scratch.TypedSlot<CJctPump>(17) : nullptr) {
    if (pump->PowerType == 0 && !CommonStrings::IsTextSpecified(pump->PowerUnits)) pump->PowerUnits = "Percent";
  }
  // A reservoir of the older layout has its surface at the junction's elevation; the scratch
  // junction is no junction of the model, so the reservoir cannot take it from there itself.
  if (CJctReservoir* reservoir = type == 2 ? scratch.TypedSlot<CJctReservoir>(2) : nullptr) {
    reservoir->LiquidElevationUnits = scratch.ElevationUnits();
    reservoir->LiquidElevation = scratch.Elevation();
  }
  presentLine = scratch.BuildData(false);
  return true;
}
