#pragma once
// Pump suggestion: the values of a candidate pump configuration at the operating point of a
// basis pump (head, NPSHR and best-efficiency flow), the proximity search over candidates, the
// ranking of the accepted ones, and the import of a pump catalogue transfer file (".iqx", XML
// text) into a pump item with one configuration and one data set.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CCustomJct;
class CJctPump;
class CPumpConfiguration;
class CRawDataSet;

namespace PumpSuggestion {

// The basis pump's operating point from the solution.
struct OperatingPoint {
  float HeadFeet = -1.0f;   // head rise, feet
  float FlowCFS = 0.0f;     // volumetric flow, ft3/sec
  float NPSHAFeet = 0.0f;   // NPSHA, feet; a special value when the solution has none
  float Density = 0.0f;     // lbm/ft3
};

// The proximity criteria as the user typed them (percent).
struct Criteria {
  std::string HeadHigh = "125";
  std::string HeadLow = "100";
  std::string BEPHigh = "110";
  std::string BEPLow = "70";
  std::string NPSHLow = "100";
  bool UseBEP = true;
  bool UseNPSH = true;
};

// The values of one candidate at the operating point.
struct CandidateValues {
  std::string Name;
  float HeadFeet = 0.0f;
  float NPSHRFeet = 0.0f;  // special value kind 3 without NPSHR data
  float BEPFlowCFS = 0.0f; // special value kind 3 without efficiency data
};

// A pump junction of the model offered as basis pump.
struct BasisPumpEntry {
  std::string Text;            // number with the "J" prefix, three blanks and the name
  std::int16_t JctIndex = 0;   // index in the junction list
};
// The model's pump junctions without a special condition, in junction-number order.
std::vector<BasisPumpEntry> BasisPumpEntries();

// ---- the results the pump windows read ----

// The value of an output parameter (catalogue id) of one junction, pipe or pump junction at the
// last solution, converted into units, as the output layer's result getters give it for the
// Output window. The output layer installs each reader; without one the value is 0.
double JunctionResult(std::int16_t paramId, const std::string& units, std::int16_t jctIndex);
double PipeResult(std::int16_t paramId, const std::string& units, std::int16_t pipeIndex);
double PumpResult(std::int32_t paramId, const std::string& units, std::int16_t jctIndex);
void SetJunctionResultReader(std::function<double(std::int16_t, const std::string&, std::int16_t)> reader);
void SetPipeResultReader(std::function<double(std::int16_t, const std::string&, std::int16_t)> reader);
void SetPumpResultReader(std::function<double(std::int32_t, const std::string&, std::int16_t)> reader);

// The number text (first cell) of the selected row of the Output window's pump summary; nothing
// when no row is selected or there is no Output window. The Output window installs the reader.
std::optional<std::string> SelectedSummaryPumpText();
void SetSummaryPumpSelectionReader(std::function<std::optional<std::string>()> reader);

// The operating point of a pump junction from the last solution: its head rise (minus the
// junction's head loss), flow and NPSHA, and the average density in its first connected pipe.
// Index 0 (no basis pump) gives head -1 and zeros.
OperatingPoint ReadOperatingPoint(std::int16_t jctIndex);

// Whether a configuration has NPSHR (efficiency) data: its own flag, else a valid point in Y
// group 2 (3) of the data set.
bool NPSHDataExists(const CPumpConfiguration* config, const CRawDataSet* set);
bool EffDataExists(const CPumpConfiguration* config, const CRawDataSet* set);

// The candidate's values: configuration config of the pump with the item's data set of that
// configuration (may be null).
float GetPumpHeadFeet(const CJctPump& pump, std::int16_t config, CRawDataSet* set, const OperatingPoint& op);
float GetPumpNPSHFeet(const CJctPump& pump, std::int16_t config, CRawDataSet* set, const OperatingPoint& op);
float GetPumpBEP_CFS(CJctPump& pump, std::int16_t config, CRawDataSet* set, const OperatingPoint& op);
CandidateValues EvaluateCandidate(CJctPump& pump, std::int16_t config, CRawDataSet* set, const OperatingPoint& op,
                                  const std::string& name);

// The factor of a percentage field: exactly "100" gives 1.000001 for an upper bound and
// 0.999999 for a lower one; any other text is parsed and divided by 100.
float CriterionFactor(const std::string& text, bool upperBound);

// The candidates (by position) that meet the criteria, in candidate order.
std::vector<std::size_t> Search(const std::vector<CandidateValues>& candidates, const OperatingPoint& op,
                                const Criteria& criteria);

// The display order of the accepted candidates (positions into accepted): 0 by operating point
// proximity, 1 by BEP proximity to 100 %, 2 by name (ordinal). Ties keep acceptance order.
std::vector<std::size_t> DisplayOrder(const std::vector<CandidateValues>& accepted, const OperatingPoint& op,
                                      int sortOption);

// ---- the list of suggested pumps ----

// The header cells (columns 0 to 8), units from the input preferences.
std::vector<std::string> ListHeaderCells();
// The cells of list row `row`: number, name, RPM, impeller diameter and units, head, NPSHR, NPSH
// margin, BEP flow and percent of BEP (heads in the preferred length unit, the BEP flow in the
// preferred volumetric flow unit); "N/A" where a value is missing.
std::vector<std::string> ListRowCells(int row, const CandidateValues& values, const CPumpConfiguration* config,
                                      const OperatingPoint& op);

// What the text report of the list holds besides the list itself.
struct ReportHeading {
  std::string BasisPump;  // the basis pump entry text
  std::string HeadLabel, FlowLabel, NPSHALabel;
  Criteria criteria;
};
// One list row of the report: its cells (columns 0 to 8) and its database name and file (empty
// for the header row).
struct ReportRow {
  std::vector<std::string> Cells;
  std::string DatabaseName, DatabaseFile;
};
// The text of "Copy All" (separator tab) and "Send To File..." (separator comma); the header
// row's line breaks become blanks; the last line has no line break of its own.
std::string TextReport(const ReportHeading& heading, const std::vector<ReportRow>& rows, const std::string& sep);

// ---- candidates from pump databases ----

// The pump items read from pump sections and the candidates they give: one per configuration of
// each item whose pump type is 0 (pump curve).
struct PumpItems {
  struct Candidate {
    std::size_t Item = 0;       // position in Items
    std::int16_t Config = 1;    // configuration number
  };
  std::vector<std::unique_ptr<CCustomJct>> Items;
  std::vector<Candidate> Candidates;
  PumpItems();
  ~PumpItems();
  PumpItems(PumpItems&&) noexcept;
  PumpItems& operator=(PumpItems&&) noexcept;
};

// Reads the "[Pump List]" section of a database file into new items of source number sourceNum
// and appends their candidates. Returns the number of items read (0 for a file without the
// section; a component that cannot be read is passed over).
int LoadPumpItems(const std::string& fileName, std::int16_t sourceNum, PumpItems& items);
// Appends an item (a catalogue import, for example) with its candidates.
void AddPumpItem(std::unique_ptr<CCustomJct> item, PumpItems& items);
// The values of every candidate at the operating point, in candidate order.
std::vector<CandidateValues> EvaluateCandidates(PumpItems& items, const OperatingPoint& op);

// ---- catalogue transfer file ----

struct TransferCurvePoint {
  float Flow = 0.0f;   // m3/hr
  float Value = 0.0f;  // metres or percent
};

// What a transfer text holds of one pump.
struct TransferPump {
  std::string Name;        // product size, "." made regional
  std::string DiameterMM;  // rated impeller diameter, "." made regional; empty when absent
  std::string Speed;       // rated speed, "." made regional; empty when absent
  std::vector<TransferCurvePoint> Head, Efficiency, NPSHR;
};

// Limits of a transfer text: a longer text or a curve with more points is refused.
inline constexpr std::size_t kMaxTransferTextBytes = 16u * 1024u * 1024u;
inline constexpr std::size_t kMaxTransferCurvePoints = 1000;

// Cuts a transfer text into tokens: each line, and within a line at its tags.
std::vector<std::string> TransferTokens(const std::string& text);

// Reads the pump of a transfer text. False, with a message for the user, when the text holds no
// usable pump: too long, no product size, no head curve of two or more points, a point that is
// not a number or lies beyond any pump's range, or a curve with too many points.
bool ReadTransferText(const std::string& text, TransferPump& pump, std::string& message);

// A new pump item from a transfer pump: junction type 17, one configuration interpolating its
// data set 1 (key "IQ" + itemNumber), values in the preferred units.
std::unique_ptr<CCustomJct> MakeTransferPumpItem(const TransferPump& pump, std::int32_t itemNumber);

// ---- applying a suggested pump ----

// Gives the pump junctions at these indices of the junction list the pump data of a pump item:
// every configuration, and for each configuration i whose data set i holds points, that data set
// registered once as a new set of the model, named by the configuration. Each changed junction
// takes customName as its database component name ("None": no link to a component). Junctions
// of other types are left alone. Returns the number of junctions changed.
int ApplyPumpItem(CCustomJct& item, const std::vector<std::int16_t>& jctIndices, const std::string& customName);

}  // namespace PumpSuggestion
