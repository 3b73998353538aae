// Reading the cost sections of cost and energy cost databases into a cost manager, and writing them.
#include <cerrno>
#include <cstdlib>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"
#include "common/units/Units.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "model/optimization/CCostGroup.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/CostKinds.h"

namespace {

// Serves both as the number of the section heading and as the index of the connection field that
// ReadAllScaleTables sets.
constexpr std::int16_t kScaleTableSection = 14;

// Field i (1-based, trimmed) of a split line, "" when missing.
std::string Field(const std::vector<std::string>& fields, std::size_t i) {
  return i < fields.size() ? fields[i] : std::string();
}

// Apply this only to a field that is already split off: a comma restored earlier would be taken
// for a field separator.
std::string Decoded(const std::string& text) { return CommonStrings::DecodeCommas(text, true); }

// A number field of a cost line: false when it holds no number.
bool NumberField(const std::string& text, double& value) {
  // Zero is set first, so a caller that ignores the result still gets a defined number. The whole
  // text must be the number: "12.5" is taken, while "12.5x" and "1e999" give false and 0.
  value = 0.0;
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  if (end == nullptr || *end != '\0' || errno == ERANGE) {
    value = 0.0;
    return false;
  }
  return true;
}

std::int32_t ToLong(double value) {
  // Converting a double outside the target range is undefined in C++, so the range is tested
  // before the cast. An identifier of 3000000000 becomes 0 here.
  if (!(value <= 2147483647.0 && value >= -2147483648.0)) return 0;  // also not a number
  return static_cast<std::int32_t>(value);
}

std::int16_t ToInteger(double value) {
  // The same guard for 16 bits: 40000 becomes 0 and does not wrap to a negative number.
  if (!(value <= 32767.0 && value >= -32768.0)) return 0;  // also not a number
  return static_cast<std::int16_t>(value);
}

// Looks in the section that READMOD::LoadSection loaded last, so the right section must be loaded
// before the call. The present flag tells a key with an empty value from a key that is absent.
std::string SectionValue(const std::string& key, bool& present) {
  int position = 0;
  std::string value;
  std::string message;
  READMOD::GetSectionValue(CommonStrings::ToUpper(key), position, value, message);
  present = position > 0;
  return value;
}

}  // namespace

// Returns false only when the heading or its Number entry is not found; both count as "nothing to
// read" and are not reported. A section that ends early still returns true, with the lines up to
// the break and an entry in readProblems_. A Number of zero or less gives true and no lines.
bool CCostManager::ReadSectionLines(READMOD::KeywordFile& file, const std::string& heading, bool enciphered,
                                    std::vector<std::string>& lines) {
  lines.clear();
  int status = 0;
  READMOD::FindSectionHeading(file, heading, status, false, enciphered);
  if (status != 0) return false;
  std::int16_t count = 0;
  READMOD::ReadNamedInteger(file, "Number", count, status, enciphered);
  if (status != 0) return false;
  // The counter is wider than the 16-bit count, so a count of 32767 cannot make it wrap and loop
  // for ever.
  for (std::int32_t i = 1; i <= count; ++i) {
    int lineStatus = 0;
    std::string line;
    if (enciphered) {
      line = READMOD::ReadEncipheredLine(file, 1, lineStatus);
    } else if (!file.ReadLine(line)) {
      // Any status other than zero ends the section below; 2 makes a failed plain read look like a
      // failed enciphered one.
      lineStatus = 2;
    }
    // The writer puts no empty line inside a section: one, a heading or the end of the file
    // before the count is reached means the section was cut short.
    const std::string trimmed = CommonStrings::TrimBlanks(line);
    if (lineStatus != 0 || trimmed.empty() || trimmed.front() == '[') {
      // The count covers only the lines taken before the break: if the third of 5 lines is empty,
      // the text says that the section holds 2 of its 5 lines.
      readProblems_.push_back(heading + " holds " + std::to_string(i - 1) + " of its " + std::to_string(count) +
                              " lines.");
      break;
    }
    lines.push_back(line);
  }
  return true;
}

// Returns the factor that turns the file's costs into dollars, or 1 when they are to stay as they
// are. It loads [GENERAL] as the current section, which the SectionValue calls depend on.
float CCostManager::ConversionFactor(const std::string& fileName, READMOD::KeywordFile& file, bool enciphered,
                                     bool missingIsMonetary, bool warnNotMonetary) {
  // A file without general data states no currency: its costs are taken as they are.
  if (READMOD::LoadSection(file, "[GENERAL]", false, enciphered) == 0) return 1.0f;
  bool present = false;
  const std::string type = SectionValue("CostType", present);
  // Only cost type 10 leads to a conversion. A file without the key counts as 10 when
  // missingIsMonetary is set, which the energy cost reader does not do.
  const std::int16_t costType = present ? CommonNumbers::ParseIntegerValue(type) : static_cast<std::int16_t>(missingIsMonetary ? 10 : 0);
  const std::string units = SectionValue("MonetaryUnits", present);
  if (costType != 10) return 1.0f;
  // Of the readers here only ReadAllPipeMaterialCosts asks for this check, so reading several
  // sections of one file shows the message once and not once per section.
  if (warnNotMonetary && !Units::IsUnitInFamily(Units::kMonetary, units)) {
    COMMON::ShowMessageBoxTitled("Error opening the following cost database:\r\n\r\n" + fileName +
                                     "\r\n\r\nThe monetary unit of " + units + " was not found in your unit database.",
                                 COMMON::kMsgExclamation, GLOBAL::AppTitle);
    return 1.0f;
  }
  return Units::MonetaryToDollarsFactor(units);
}

namespace {

// The checks every ordinary cost line passes: identifier and value are numbers and the kind has a
// name. A line that fails them is left out (it would price its objects wrongly, a missing value as
// free) and named. A line that ends after its value is taken: the fields it lacks read as empty
// texts and zeros.
bool CheckLine(const std::string& heading, std::size_t lineNumber, const std::vector<std::string>& fields,
               std::size_t idField, bool idIsNumber, std::int32_t costID, std::size_t valueField, bool valueIsNumber,
               std::vector<std::string>& problems) {
  const std::string where = heading + " line " + std::to_string(lineNumber) + " left out: ";
  // Field 0 is a filler, so size() - 1 is the number of the last field. With idField 6, a line of
  // five fields has size 6, fails the test and is reported as ending after field 5, before its
  // cost identifier.
  if (fields.size() <= idField || fields.size() <= valueField) {
    problems.push_back(where + "the line ends after field " + std::to_string(fields.size() == 0 ? 0 : fields.size() - 1) +
                       ", before its cost " + (fields.size() <= idField ? "identifier." : "value."));
    return false;
  }
  // The list may already hold problems of earlier lines, so success is judged by whether it grew
  // here. A line with both a bad identifier and a bad value gets both messages.
  const std::size_t before = problems.size();
  if (!idIsNumber) {
    problems.push_back(where + "the cost identifier is not a number.");
  } else if (CostKinds::GetCostKindName(CostKinds::GetCostKindFromCostID(costID)).empty()) {
    problems.push_back(where + "the cost identifier " + std::to_string(costID) + " names no cost kind.");
  }
  if (!valueIsNumber) problems.push_back(where + "the cost value is not a number.");
  return problems.size() == before;
}

}  // namespace

// Reads one line of an imported cost database into a new ungrouped item. Each call moves position
// past one field, so the calls must stay in the order of the fields; one added or left out shifts
// everything after it.
void CCostManager::ReadImportedLine(const std::string& fileName, const std::string& line, bool junctionReader) {
  std::int32_t position = 1;
  int status = 0;
  std::int16_t skipped = 0;
  std::int16_t refersToType = 0;
  READMOD::ReadNextIntegerField(line, position, 0, skipped, status);
  READMOD::ReadNextIntegerField(line, position, 0, refersToType, status);
  READMOD::ReadNextIntegerField(line, position, 0, skipped, status);
  auto item = std::make_shared<CCostItem>();
  item->IsKBaseCost = true;
  item->RefersToType = refersToType;
  // The junction type field is taken only for type 1 items in the junction section. Reading it for
  // other items would swallow the field that belongs to ObjTag.
  if (refersToType == 1 && junctionReader) READMOD::ReadNextIntegerField(line, position, 0, item->JctType, status);
  READMOD::ReadNextIntegerField(line, position, 0, item->ObjTag, status);
  std::int32_t costID = 0;
  READMOD::ReadNextLongField(line, position, 0, costID, status);
  item->SetCostID(costID);
  std::array<std::string, 3> parts;
  for (std::string& part : parts) READMOD::ReadNextTextField(line, position, 0, part, status, true);
  // The three parts are joined with plain commas; ConvertKBaseToScaleTables later cuts the text at
  // the first one to name the table.
  item->RefersToName = parts[0] + "," + parts[1] + "," + parts[2];
  std::int16_t qualifiers = 0;
  READMOD::ReadNextIntegerField(line, position, 0, qualifiers, status);
  // Each qualifier takes three fields: a count beyond what the line holds reads what is there.
  const std::int32_t room = static_cast<std::int32_t>(line.size()) / 2 + 1;
  for (std::int32_t q = 1; q <= qualifiers && q <= room; ++q) {
    std::int32_t id = 0;
    float value = 0.0f;
    std::string text;
    READMOD::ReadNextLongField(line, position, 0, id, status);
    READMOD::ReadNextSingleField(line, position, 0, value, status);
    READMOD::ReadNextTextField(line, position, 0, text, status, true);
    item->AddQualifier(id, value, text);
  }
  // The second name part decides how the rest of the line is read: "SingleItem" is followed by one
  // price, anything else by a whole data set.
  if (parts[1] == "SingleItem") {
    READMOD::ReadCheckedSingleField(line, position, 0, item->CostValue, status);
    item->TableUsage = 0;
  } else {
    item->KBaseCost().ParseDataSetData(line, position, true);
    // The price lies in the data set, so CostValue holds -9999 and TableUsage 2 sends readers to
    // the table.
    item->CostValue = -9999.0f;
    item->TableUsage = 2;
  }
  item->IndependentUnits = item->KBaseCost().XUnits;
  item->DependentUnits = item->KBaseCost().YUnits(1);
  AddUngroupedItem(item);
  item->CostFileName = fileName;
  item->CostDBDesc = CUSTOM::GetCostDBDescFromFile(fileName);
  // Without a description there is nothing to look up, and the index stays 0.
  item->CostDBIndex = item->CostDBDesc.empty() ? std::int16_t{0} : CUSTOM::FindCostDBIndex(item->CostDBDesc);
}

// Category 2 is a plain cost database, 3 an enciphered one and 4 an imported one, whose lines have
// their own layout and go to ReadImportedLine. With any other category no line is used.
void CCostManager::ReadAllPipeMaterialCosts(const std::vector<std::unique_ptr<CPipeMaterial>>& materials,
                                            std::int16_t numMaterials, const std::string& fileName,
                                            READMOD::KeywordFile& file, bool convert, std::int16_t category) {
  const bool enciphered = category == 3;
  // Imported items are taken as they are.
  const float factor = convert && category != 4 ? ConversionFactor(fileName, file, enciphered, true, true) : 1.0f;
  std::vector<std::string> lines;
  const std::string heading = CDatabaseObject::GetDBSectionHeader(12);
  if (!ReadSectionLines(file, heading, enciphered, lines)) return;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    if (category == 4) {
      ReadImportedLine(fileName, lines[n], false);
      continue;
    }
    if (category != 2 && category != 3) continue;
    // Fields 2 to 4 are the material, size and type, 5 the cost's name, 6 its identifier, 10 the
    // table usage and 11 the value. The other sections hold the same run of fields at shifted
    // positions, so a change of layout has to be made in each reader.
    const std::vector<std::string> f = SplitRecordFields(lines[n]);
    double id = 0.0;
    double value = 0.0;
    const bool idOk = NumberField(Field(f, 6), id);
    const bool valueOk = NumberField(Field(f, 11), value);
    // The check comes before anything is added, so a damaged line leaves no half-filled cost.
    // Lines are counted from 1 in the message.
    if (!CheckLine(heading, n + 1, f, 6, idOk, ToLong(id), 11, valueOk, readProblems_)) continue;
    double usage = 0.0;
    // The usage is not part of the check: a missing or unreadable one counts as 0, which the cost
    // grid treats as a cost without a scale table.
    NumberField(Field(f, 10), usage);
    // The three parts are passed twice, joined as the name of the object and singly as its
    // material data. The value is converted here, so with a factor of 0.5 a stored 200 becomes
    // 100.
    AddPipeMaterialCost(materials, numMaterials, fileName, 2, Field(f, 2) + ", " + Field(f, 3) + ", " + Field(f, 4),
                        Decoded(Field(f, 5)), ToLong(id), Field(f, 2), Field(f, 3), Field(f, 4), Field(f, 7),
                        Field(f, 8), Field(f, 9), ToInteger(usage), static_cast<float>(value) * factor,
                        Decoded(Field(f, 12)), Decoded(Field(f, 13)));
  }
}

// Works like the pipe material reader, but a junction line has two more fields ahead of the
// identifier, which moves the identifier to field 8 and the value to field 13. An unknown monetary
// unit is not reported here.
void CCostManager::ReadAllJctCosts(const std::string& fileName, READMOD::KeywordFile& file, bool convert,
                                   std::int16_t category) {
  const bool enciphered = category == 3;
  const float factor = convert && category != 4 ? ConversionFactor(fileName, file, enciphered, true, false) : 1.0f;
  std::vector<std::string> lines;
  const std::string heading = CDatabaseObject::GetDBSectionHeader(11);
  if (!ReadSectionLines(file, heading, enciphered, lines)) return;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    if (category == 4) {
      ReadImportedLine(fileName, lines[n], true);
      continue;
    }
    if (category != 2 && category != 3) continue;
    // Fields 2 and 3 joined name the junction; 7 is the cost's name and 12 the table usage.
    const std::vector<std::string> f = SplitRecordFields(lines[n]);
    double id = 0.0;
    double value = 0.0;
    const bool idOk = NumberField(Field(f, 8), id);
    const bool valueOk = NumberField(Field(f, 13), value);
    if (!CheckLine(heading, n + 1, f, 8, idOk, ToLong(id), 13, valueOk, readProblems_)) continue;
    double usage = 0.0;
    NumberField(Field(f, 12), usage);
    AddJctCost(fileName, 1, Field(f, 2) + ", " + Field(f, 3), Decoded(Field(f, 7)), ToLong(id), Field(f, 4),
               Field(f, 5), Field(f, 6), Field(f, 9), Field(f, 10), Field(f, 11), ToInteger(usage),
               static_cast<float>(value) * factor, Decoded(Field(f, 14)), Decoded(Field(f, 15)));
  }
}

// Fitting loss costs have no imported form, so a plain enciphered flag takes the place of the
// category, and every line goes through the ordinary check.
void CCostManager::ReadAllAddLossCosts(const std::string& fileName, READMOD::KeywordFile& file, bool convert,
                                       bool enciphered) {
  const float factor = convert ? ConversionFactor(fileName, file, enciphered, true, false) : 1.0f;
  std::vector<std::string> lines;
  const std::string heading = CDatabaseObject::GetDBSectionHeader(13);
  if (!ReadSectionLines(file, heading, enciphered, lines)) return;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    // The object's name is field 2 alone here, which puts the cost's name at 6, the identifier at
    // 7, the usage at 11 and the value at 12.
    const std::vector<std::string> f = SplitRecordFields(lines[n]);
    double id = 0.0;
    double value = 0.0;
    const bool idOk = NumberField(Field(f, 7), id);
    const bool valueOk = NumberField(Field(f, 12), value);
    if (!CheckLine(heading, n + 1, f, 7, idOk, ToLong(id), 12, valueOk, readProblems_)) continue;
    double usage = 0.0;
    NumberField(Field(f, 11), usage);
    AddAddLossCost(fileName, 5, Field(f, 2), Decoded(Field(f, 6)), ToLong(id), Field(f, 3), Field(f, 4), Field(f, 5),
                   Field(f, 8), Field(f, 9), Field(f, 10), ToInteger(usage), static_cast<float>(value) * factor,
                   Decoded(Field(f, 13)), Decoded(Field(f, 14)));
  }
}

// Differs from the other readers in two ways: a file that states no cost type is not converted,
// and each cost carries a format and a start and stop value.
void CCostManager::ReadAllEnergyCosts(const std::string& fileName, READMOD::KeywordFile& file, bool convert,
                                      bool enciphered) {
  const float factor = convert ? ConversionFactor(fileName, file, enciphered, false, false) : 1.0f;
  std::vector<std::string> lines;
  const std::string heading = CDatabaseObject::GetDBSectionHeader(15);
  if (!ReadSectionLines(file, heading, enciphered, lines)) return;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::vector<std::string> f = SplitRecordFields(lines[n]);
    double id = 0.0;
    double value = 0.0;
    const bool idOk = NumberField(Field(f, 6), id);
    const bool valueOk = NumberField(Field(f, 11), value);
    if (!CheckLine(heading, n + 1, f, 6, idOk, ToLong(id), 11, valueOk, readProblems_)) continue;
    double format = 0.0;
    double usage = 0.0;
    double start = -9999.0;
    double stop = -9999.0;
    NumberField(Field(f, 4), format);
    NumberField(Field(f, 10), usage);
    // NumberField sets its result to 0 when it fails, which would wipe out the initial -9999. It
    // is put back so that a missing start differs from a start at 0; the same holds for the stop
    // value.
    if (!NumberField(Field(f, 14), start)) start = -9999.0;
    if (!NumberField(Field(f, 15), stop)) stop = -9999.0;
    AddEnergyCost(fileName, 8, ToInteger(format), Field(f, 2), Decoded(Field(f, 5)), ToLong(id), Field(f, 7),
                  Field(f, 8), Field(f, 9), ToInteger(usage), static_cast<float>(value) * factor,
                  static_cast<float>(start), static_cast<float>(stop), Decoded(Field(f, 12)), Decoded(Field(f, 13)));
  }
}

// The lines are read field by field and not split, because the data set at the end of a line is
// parsed from the position where the leading fields stop.
void CCostManager::ReadAllScaleTables(const std::string& fileName, READMOD::KeywordFile& file, bool enciphered,
                                      std::int16_t connectionIndex) {
  std::vector<std::string> lines;
  const std::string heading = CDatabaseObject::GetDBSectionHeader(kScaleTableSection);
  if (!ReadSectionLines(file, heading, enciphered, lines)) return;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    std::int32_t position = 1;
    int status = 0;
    std::string name;
    std::int16_t type = 0;
    std::int16_t format = 0;
    READMOD::ReadNextTextField(line, position, 0, name, status, true);
    READMOD::ReadNextIntegerField(line, position, 0, type, status);
    READMOD::ReadNextIntegerField(line, position, 0, format, status);
    auto data = std::make_shared<CRawDataSet>();
    // A data set with errors is reported, but its table is still added, so costs that name the
    // table still find it.
    if (!data->ParseDataSetData(line, position, true)) {
      readProblems_.push_back(heading + " line " + std::to_string(n + 1) + ": " + data->ReadError());
    }
    // Format 0 is stored as 1, a multiplier table. A table with the same file and name is
    // replaced, so of two such lines in one file the later one counts.
    AddUpdateScaleTable(fileName, Decoded(name), type, format == 0 ? 1 : format, data);
  }
  if (CDatabaseObject* connection = COMPDATA::Connection(connectionIndex)) {
    // Marks on the connection that scale tables were read. A negative field is left alone, and a
    // field that is already 1 needs no transfer. The temporary fields are set up first, then
    // changed, then transferred, and that order must be kept.
    if (connection->DBField(kScaleTableSection) >= 0 && connection->DBField(kScaleTableSection) != 1) {
      connection->InitTempFields();
      connection->SetTempField(kScaleTableSection, 1);
      connection->TransferTempFields();
    }
  }
}

// Writes the sections that the readers above look for. The items are counted in a first pass
// because the Number entry stands before the lines, and ReadSectionLines trusts it.
void CCostManager::PrintAllCosts(std::ostream& out) const {
  struct Section {
    std::int16_t refersToType;
    std::int16_t heading;
  };
  // Pairs each RefersToType with the number of its section heading. Both numbers must agree with
  // those used in the matching reader, or saved costs would not be found again.
  static constexpr Section kSections[] = {{1, 11}, {2, 12}, {5, 13}, {8, 15}};
  for (const Section& section : kSections) {
    std::int32_t count = 0;
    for (const auto& group : groups_) {
      if (group->RefersToType == section.refersToType) count += group->NumberOfCostItems();
    }
    // A kind without costs gets no heading at all, which the reader accepts as an empty section.
    if (count == 0) continue;
    // The line break in front of the heading leaves an empty line between sections.
    // ReadSectionLines takes an empty line as the end of a section, so the items themselves must
    // not produce one.
    out << "\r\n" << CDatabaseObject::GetDBSectionHeader(section.heading) << "\r\nNumber= " << count << "\r\n";
    for (const auto& group : groups_) {
      if (group->RefersToType == section.refersToType) group->PrintGroupCostItems(out);
    }
  }
}

void CCostManager::PrintAllScaleTables(std::ostream& out) const {
  if (tables_.empty()) return;
  out << "\r\n" << CDatabaseObject::GetDBSectionHeader(kScaleTableSection) << "\r\nNumber= " << tables_.size() << "\r\n";
  // A comma inside a table name would split the line in the wrong place, so it is stored as the
  // field marker, and ReadAllScaleTables decodes the name again.
  const std::string marker(1, CommonStrings::kFieldMarker);
  for (const ScaleTable& table : tables_) {
    out << CommonStrings::ReplaceChars(table.Name, ",", marker, false) << "," << table.Type << "," << table.Format << ","
        << (table.Data ? table.Data->BuildDataSetData(true) : std::string("None,1,0,None,None")) << "\r\n";
  }
}
