// The time-series output file: layout, creation and writing; and the output's part of a run
// (its run host).
#include "output/values/CTransientOutput.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "files/CommonFiles.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "optimization/ObjectiveData.h"
#include "output/OUTPUT.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/VisualForm.h"
#include "scenarios/CScenarioManager.h"
#include "solver/CRunHost.h"
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD.h"

namespace {

// Junction type codes that the file lists by kind.
constexpr std::int16_t kTransoutReservoirType = 2;
constexpr std::int16_t kTransoutValveType = 8;
constexpr std::int16_t kTransoutControlValveType = 9;
constexpr std::int16_t kTransoutCheckValveType = 10;
constexpr std::int16_t kTransoutHexType = 15;
constexpr std::int16_t kTransoutPumpType = 17;
constexpr std::int16_t kTransoutReliefValveType = 21;
// A junction of this type takes two places in the valve lists, the second with its number and
// index negated.
constexpr std::int16_t kTransoutThreeWayValveType = 27;

// The three-way type is left out because it counts as two entries; SetupArchiveMaps and
// WriteObjectNumbers both handle it separately and must agree on that.
bool TransoutIsSingleValve(std::int16_t type) {
  return type == kTransoutValveType || type == kTransoutControlValveType || type == kTransoutCheckValveType ||
         type == kTransoutReliefValveType;
}

// Whether a parameter of an archive kind is stored at every step. Junction parameters of kind 4
// (accumulated totals) only in extended-time runs.
bool TransoutStoredEachStep(std::int32_t archive, std::int16_t propertyModel, bool junction, bool extendedTime) {
  // Kind 2 is stored for property models 1 to 3, kind 3 only for 2 and 3, so with model 1 a kind 2
  // parameter is kept and a kind 3 one is not. The run constants (kind -1) are picked out by the
  // caller beforehand; here they would fall to the default and count as not stored.
  switch (archive) {
    case 1: return true;
    case 2: return propertyModel >= 1 && propertyModel <= 3;
    case 3: return propertyModel == 2 || propertyModel == 3;
    case 4: return !junction || extendedTime;
    default: return false;
  }
}

// Today's date and time as days since 30 December 1899 (the fraction the time of day).
double TransoutCreationDate() {
  using namespace std::chrono;
  // The clock counts from 1 January 1970, so 36 hours after that start the result is 25569 + 1.5 =
  // 25570.5.
  const double seconds = duration<double>(system_clock::now().time_since_epoch()).count();
  return 25569.0 + seconds / 86400.0;  // 25569: days from 30 Dec 1899 to 1 Jan 1970
}


}  // namespace

// Only the handle is released; the file stays on disk and the scenario keeps its name.
CTransientOutput::~CTransientOutput() { CloseHandle(); }

// ---- records ----

bool CTransientOutput::OpenHandle(const std::string& path, bool forWriting) {
  // Closing first means the object holds at most one open file, and a failed open leaves it with
  // none.
  CloseHandle();
  if (path.empty()) return false;
  // Writing mode empties an existing file but still allows reading, which the text dump needs
  // while the file is being written. Reading mode fails when the file does not exist.
  file_ = std::fopen(path.c_str(), forWriting ? "w+b" : "rb");
  // The count stays 0 for a file opened for writing, so ReadRecord refuses every record of it
  // unless the count is set by hand, as the text dump does.
  fileRecords_ = 0;
  if (file_ != nullptr && !forWriting) {
    if (std::fseek(file_, 0, SEEK_END) == 0) {
      const long size = std::ftell(file_);
      // The division drops an incomplete record at the end of the file.
      fileRecords_ = size > 0 ? static_cast<std::int64_t>(size) / kRecordLength : 0;
    }
  }
  return file_ != nullptr;
}

void CTransientOutput::CloseHandle() {
  // fclose also writes out what is still buffered. With no file open the call just resets the
  // fields, so it can be repeated.
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  fileRecords_ = 0;
}

void CTransientOutput::WriteRecord(float value) {
  if (file_ == nullptr) return;
  // The bits are copied out and written lowest byte first, so the file is the same whatever the
  // byte order of the machine. 1.0f has the bits 3F800000 and is written as 00 00 80 3F.
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const unsigned char bytes[4] = {static_cast<unsigned char>(bits & 0xFFu), static_cast<unsigned char>((bits >> 8) & 0xFFu),
                                  static_cast<unsigned char>((bits >> 16) & 0xFFu),
                                  static_cast<unsigned char>((bits >> 24) & 0xFFu)};
  // Write errors after a good open are passed over; the run goes on.
  std::fwrite(bytes, 1, 4, file_);
  // nextRecord_ follows the layout and not the result of fwrite, so the record numbers computed
  // from it keep matching the header counts.
  ++nextRecord_;
}

bool CTransientOutput::SeekRecord(std::int32_t record) {
  // Records count from 1, so record 1 is at offset 0. There is no upper limit, because the writer
  // may move to a place past the present end, as the cost report does.
  if (file_ == nullptr || record < 1) return false;
  if (std::fseek(file_, static_cast<long>(record - 1) * kRecordLength, SEEK_SET) != 0) return false;
  // Set only after a successful move; on failure the old write position still stands in
  // nextRecord_.
  nextRecord_ = record;
  return true;
}

bool CTransientOutput::ReadRecord(std::int32_t record, float& value) {
  // Unlike SeekRecord this checks against the size of the file, and it leaves nextRecord_ alone
  // although the file position moves. Whoever writes after reading must call SeekRecord first,
  // which also gives the repositioning that C requires between a read and a write on one stream.
  if (file_ == nullptr || record < 1 || record > fileRecords_) return false;
  if (std::fseek(file_, static_cast<long>(record - 1) * kRecordLength, SEEK_SET) != 0) return false;
  unsigned char bytes[4];
  if (std::fread(bytes, 1, 4, file_) != 4) return false;
  // Puts the bytes together in the order WriteRecord used, lowest first.
  const std::uint32_t bits = static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
                             (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
  std::memcpy(&value, &bits, sizeof value);
  return true;
}

std::int64_t CTransientOutput::FileRecords() const { return fileRecords_; }

// ---- layout ----

void CTransientOutput::ComputePointsPerStep() {
  // One step holds a value for every object and stored parameter: 10 pipes with 5 parameters and
  // 11 junctions with 4 give 50 + 44 = 94 records. The products are formed in 64 bits so that
  // large models cannot overflow before the limit below is applied. Costs are missing from the sum
  // because they are stored once, after the steps.
  const std::int64_t n =
      static_cast<std::int64_t>(numPipes_) * numPipeParams_ + static_cast<std::int64_t>(numJcts_) * numJctParams_ +
      static_cast<std::int64_t>(numPumps_) * numPumpParams_ + static_cast<std::int64_t>(numValves_) * numValveParams_ +
      static_cast<std::int64_t>(numHex_) * numHexParams_ + static_cast<std::int64_t>(numReservoirs_) * numReservoirParams_ +
      numVariables_ + numGoals_ + static_cast<std::int64_t>(numOptPipes_) * numOptPipeParams_ +
      static_cast<std::int64_t>(numOptPumps_) * numOptPumpParams_ + static_cast<std::int64_t>(numOptCVs_) * numOptCVParams_ +
      static_cast<std::int64_t>(numOptGenJcts_) * numOptGenJctParams_ +
      static_cast<std::int64_t>(numPipes_) * (numSlurryParams_ + static_cast<std::int64_t>(numChempakFluids_) * numPipeFluidParams_) +
      static_cast<std::int64_t>(numJcts_) * numChempakFluids_ * numJctFluidParams_;
  // A larger sum is held at the highest 32-bit value instead of wrapping to a negative one.
  NumPointsPerCalculationStep = n > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(n);
}

void CTransientOutput::ComputeStartingRecords() {
  // Needs firstObjectListRecord_ from WriteParamLists and the step numbers from
  // WriteGeneralHeader. Each listed object takes one record: with the lists starting at 101, 10
  // pipes and 11 junctions put the constants at 122.
  startingStaticRecord_ = firstObjectListRecord_ + numPipes_ + numJcts_ + numPumps_ + numValves_ + numHex_ +
                          numReservoirs_ + numVariables_ + numGoals_ + numOptPipes_ + numOptPumps_ + numOptCVs_ +
                          numOptGenJcts_;
  // Each constant is stored once for every pipe or junction. With 3 pipe and 2 junction constants
  // the example goes on to 122 + 30 + 22 = 174 for the first step.
  startingTransRecord_ = startingStaticRecord_ + numPipes_ * numPipeStaticParams_ + numJcts_ * numJctStaticParams_;
  // A run without time steps has one block of results, so the costs follow directly after it.
  if (numTimeSteps_ <= 0 || frequency_ < 1) {
    startingCostReportRecord_ = startingTransRecord_ + NumPointsPerCalculationStep;
  } else {
    // The extra one is the starting step. For 100 steps stored every 10th there are 11 blocks;
    // from record 174 with 94 values each, the costs start at 174 + 1034 = 1208.
    const std::int64_t steps = numTimeSteps_ / frequency_ + 1;
    const std::int64_t record = startingTransRecord_ + steps * NumPointsPerCalculationStep;
    startingCostReportRecord_ = record > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(record);
  }
}

void CTransientOutput::ClearMaps() {
  // Place 0 means "not stored". SetupArchiveMaps sets only the places it gives out, so entries
  // left from an earlier run would otherwise count as stored.
  pipeParamPos_.fill(0);
  pipeStaticPos_.fill(0);
  jctParamPos_.fill(0);
  jctStaticPos_.fill(0);
  pumpParamPos_.fill(0);
  valveParamPos_.fill(0);
  hexParamPos_.fill(0);
  reservoirParamPos_.fill(0);
  optPipeParamPos_.fill(0);
  slurryParamPos_.fill(0);
  pipeCostPos_.fill(0);
  jctCostPos_.fill(0);
}

void CTransientOutput::AssignCostKinds(const std::vector<std::int16_t>& items, std::array<std::int16_t, 15>& pipeCostPos,
                                       std::array<std::int16_t, 15>& jctCostPos) {
  pipeCostPos.fill(0);
  jctCostPos.fill(0);
  std::int16_t pipePlace = 0;
  std::int16_t jctPlace = 0;
  // Places are given in the order of the items, separately for pipes and junctions. Items 3, 9, 3
  // give kind 3 place 1 in both maps and kind 9 place 2 for junctions only; the second 3 finds its
  // place taken and changes nothing.
  for (const std::int16_t item : items) {
    // Skips the zeros that SetupArchiveMaps puts in for unusable items, which would otherwise
    // index outside the maps or use slot 0.
    if (item < 1 || item > kCostKinds) continue;
    // The energy kind (9) belongs to junctions (pumps) only.
    if (item != 9 && pipeCostPos[static_cast<std::size_t>(item)] == 0) pipeCostPos[static_cast<std::size_t>(item)] = ++pipePlace;
    if (jctCostPos[static_cast<std::size_t>(item)] == 0) jctCostPos[static_cast<std::size_t>(item)] = ++jctPlace;
  }
}

// ---- creating ----

namespace {

// The model uses goal seek and control (the main window's goal-seek mode 1).
bool TransoutGoalSeekMode() {
  // Without a main window goal seek counts as off.
  const CMainWindow* main = CMainWindow::Current();
  return main != nullptr && main->vrkAccess == 1;
}

}  // namespace

void CTransientOutput::SetupArchiveMaps() {
  // Everything written later depends on the counts and maps made here, so this has to run before
  // the header, and the model must not gain or lose objects until the file is complete.
  ClearMaps();
  const CJctHost& host = JunctionModel::Host();
  const bool extendedTime = host.AnalysisType() == 0;
  propertyModel_ = COMPDATA::SysProps.PropertyVariation;

  // Gives places, in ascending id order, to the catalogue entries stored at every step (map) and
  // to the constants of the run (staticMap; only pipes and junctions keep constants).
  const auto walk = [&](const std::vector<COutputParam>& catalogue, std::int16_t size, std::int16_t* map,
                        std::int16_t* staticMap, std::int16_t& count, std::int16_t* staticCount, bool junction) {
    // The count is reset even for a catalogue that turns out to be empty, so no number from an
    // earlier run survives.
    count = 0;
    if (staticCount) *staticCount = 0;
    // Slot 0 of a catalogue is not an entry, hence one less than its size.
    const std::size_t available = catalogue.empty() ? 0 : catalogue.size() - 1;
    // The smaller of the two limits keeps the loop inside both the catalogue and the position map.
    const std::int16_t last = static_cast<std::int16_t>(std::min<std::size_t>(static_cast<std::size_t>(size), available));
    for (std::int16_t id = 1; id <= last; ++id) {
      const std::int32_t archive = catalogue[static_cast<std::size_t>(id)].ArchiveTransient;
      if (archive == -1) {
        // Catalogues walked without a static map skip their constants altogether: such entries get
        // no place and are not written.
        if (staticMap && staticCount) staticMap[id] = ++(*staticCount);
      } else if (TransoutStoredEachStep(archive, propertyModel_, junction, extendedTime)) {
        // Constants do not use up a place here. If ids 1 and 3 are stored at every step and id 2
        // is a constant, the map gives 1 and 3 the places 1 and 2, and the static map gives 2 the
        // place 1.
        map[id] = ++count;
      }
    }
  };

  numPipes_ = GLOBAL::NumPipes;
  numJcts_ = GLOBAL::NumJcts;
  walk(COMPDATA::PipeOutputParams, kPipeIds, pipeParamPos_.data(), pipeStaticPos_.data(), numPipeParams_,
       &numPipeStaticParams_, false);
  walk(COMPDATA::JctOutputParams, kJctIds, jctParamPos_.data(), jctStaticPos_.data(), numJctParams_,
       &numJctStaticParams_, true);

  numPumps_ = numValves_ = numHex_ = numReservoirs_ = 0;
  // These tests have to match those in WriteObjectNumbers. The counts go into the header first and
  // the lists are built afterwards, so a difference would shift every later record.
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
    if (jct == nullptr) continue;
    const std::int16_t type = jct->JctType;
    if (type == kTransoutPumpType) ++numPumps_;
    if (TransoutIsSingleValve(type)) ++numValves_;
    // One place for each of the two entries that WriteObjectNumbers adds for such a junction.
    if (type == kTransoutThreeWayValveType) numValves_ += 2;
    if (type == kTransoutHexType) ++numHex_;
    if (type == kTransoutReservoirType) ++numReservoirs_;
  }
  // A kind without objects keeps a parameter count of 0, so it adds no id list to the file. For
  // the kinds below the junction flag is off, so their parameters of kind 4 are stored in steady
  // runs too.
  numPumpParams_ = numValveParams_ = numHexParams_ = numReservoirParams_ = 0;
  if (numPumps_ > 0)
    walk(COMPDATA::PumpSummaryParams, kPumpIds, pumpParamPos_.data(), nullptr, numPumpParams_, nullptr, false);
  if (numValves_ > 0)
    walk(COMPDATA::ValveSummaryParams, kValveIds, valveParamPos_.data(), nullptr, numValveParams_, nullptr, false);
  if (numHex_ > 0)
    walk(COMPDATA::HeatExchangerSummaryParams, kHexIds, hexParamPos_.data(), nullptr, numHexParams_, nullptr, false);
  if (numReservoirs_ > 0)
    walk(COMPDATA::ReservoirSummaryParams, kReservoirIds, reservoirParamPos_.data(), nullptr, numReservoirParams_,
         nullptr, false);

  // Goal seek and control: one value per applied variable and per applied goal while the model
  // uses goal seek and control.
  numVariables_ = 0;
  numGoals_ = 0;
  if (TransoutGoalSeekMode()) {
    // WriteObjectNumbers treats these counts as fixed: it takes no more entries than this and
    // fills up with zeros when it finds fewer.
    numVariables_ = GLOBAL::VrkManager.NumAppliedVariables();
    numGoals_ = GLOBAL::VrkManager.NumAppliedGoals();
  }

  numOptPipes_ = 0;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
    // The same test selects the pipes in WriteObjectNumbers, so count and list agree.
    if (pipe != nullptr && pipe->IsPipeDiscreteOrDependent()) ++numOptPipes_;
  }
  numOptPipeParams_ = 0;
  if (numOptPipes_ > 0)
    walk(COMPDATA::OptPipeOutputParams, kOptPipeIds, optPipeParamPos_.data(), nullptr, numOptPipeParams_, nullptr,
         false);

  // These kinds have no objects in the file. They still stand in the header and in the layout
  // sums, where the zeros keep them from taking up records.
  numOptPumps_ = numOptCVs_ = numOptGenJcts_ = 0;
  numOptPumpParams_ = numOptCVParams_ = numOptGenJctParams_ = 0;
  numChempakFluids_ = numPipeFluidParams_ = numJctFluidParams_ = 0;

  // The mode is kept for the life of the file, so that WriteCurrentOutput can compare it with the
  // model's mode at each step.
  slurryMode_ = WORKMOD::GetSlurryModelMode();
  numSlurryParams_ = 0;
  if (slurryMode_ == 2)
    walk(COMPDATA::SlurryParams, kSlurryIds, slurryParamPos_.data(), nullptr, numSlurryParams_, nullptr, false);

  // Cost kinds come from the objective's items while costs are computed (cost level above 1): the
  // items of the optimization control, which the objective takes over in their order.
  costActive_ = 0;
  numPipeCostParams_ = numJctCostParams_ = 0;
  if (Optimization::Objective.CostLevel > 1) {
    const Optimization::OptControlData& control = Optimization::OptControl;
    // Limits the count to the slots the list really has; slot 0 is not used.
    const std::int32_t count = std::clamp<std::int32_t>(control.NumberOfObjectiveCostTypes, 0,
                                                        static_cast<std::int32_t>(control.ObjectiveCostTypes.size()) - 1);
    std::vector<std::int16_t> items;
    for (std::int32_t i = 1; i <= count; ++i) {
      const std::int32_t item = control.ObjectiveCostTypes[static_cast<std::size_t>(i)];
      // An item outside the known kinds becomes 0, which AssignCostKinds passes over without
      // giving it a place.
      items.push_back(item >= 1 && item <= kCostKinds ? static_cast<std::int16_t>(item) : std::int16_t{0});
    }
    AssignCostKinds(items, pipeCostPos_, jctCostPos_);
    // Places run from 1 without gaps, so the highest one is the number of kinds stored.
    for (const std::int16_t place : pipeCostPos_) numPipeCostParams_ = std::max(numPipeCostParams_, place);
    for (const std::int16_t place : jctCostPos_) numJctCostParams_ = std::max(numJctCostParams_, place);
    costActive_ = 1;
  }

  // Comes last because it multiplies all the counts set above.
  ComputePointsPerStep();
}

void CTransientOutput::WriteGeneralHeader() {
  // Has to equal the length of the header array below. WriteParamLists starts its record sum from
  // it, so a value added to one alone would shift every computed position.
  numGeneralHeaderLines_ = 47;
  const bool extendedTime = JunctionModel::Host().AnalysisType() == 0;
  const TransientControlData& tc = COMPDATA::TransientControl;
  if (extendedTime) {
    // A negative step count is taken as 0 and a frequency below 1 as 1, since the frequency is a
    // divisor here and in ComputeStartingRecords.
    numTimeSteps_ = tc.TotalSteps < 0 ? 0 : tc.TotalSteps;
    frequency_ = tc.Frequency < 1 ? 1 : tc.Frequency;
    // The starting step is not included: 100 steps at frequency 10 give 10 here, while
    // ComputeStartingRecords makes room for 11 blocks. Under the default rounding mode a half goes
    // to the even number, so 25 steps at frequency 10 give 2.
    numDataSets_ = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(numTimeSteps_) / frequency_));
    isTransient_ = 1;
    deltaTime_ = tc.TimeStepSec;
    startTime_ = tc.StartTimeSec;
    stopTime_ = tc.StopTimeSec;
  } else {
    // A steady run has a single block of results. Zero steps is also what makes
    // ComputeStartingRecords place the costs after one block.
    numDataSets_ = 1;
    isTransient_ = 0;
    numTimeSteps_ = 0;
    frequency_ = 1;
    deltaTime_ = 1.0f;
    startTime_ = 0.0f;
    stopTime_ = 0.0f;
  }
  productCode_ = COMMON::GetProductCode();
  programVersion_ = COMMON::VersionCodeToNumber();
  // As a float, a day number around 45000 is accurate only to 1/256 of a day, somewhat over 5
  // minutes.
  creationDate_ = static_cast<float>(TransoutCreationDate());
  atmosphericPressure_ = COMPDATA::SysProps.AtmPressurePsia;
  vrkActive_ = TransoutGoalSeekMode() ? 1 : 0;

  // The position in this list is the record number in the file, so values may not be reordered.
  // Every value is stored as a float, which is exact for whole numbers up to 16777216.
  const float header[47] = {
      static_cast<float>(fileVersion_), static_cast<float>(productCode_), programVersion_, creationDate_,
      static_cast<float>(numPipes_), static_cast<float>(numPipeStaticParams_), static_cast<float>(numPipeParams_),
      static_cast<float>(numJcts_), static_cast<float>(numJctStaticParams_), static_cast<float>(numJctParams_),
      static_cast<float>(numPumps_), static_cast<float>(numPumpParams_), static_cast<float>(numValves_),
      static_cast<float>(numValveParams_), static_cast<float>(numHex_), static_cast<float>(numHexParams_),
      static_cast<float>(numReservoirs_), static_cast<float>(numReservoirParams_), static_cast<float>(numVariables_),
      static_cast<float>(numGoals_), static_cast<float>(numDataSets_), static_cast<float>(propertyModel_),
      atmosphericPressure_, static_cast<float>(isTransient_), static_cast<float>(vrkActive_),
      static_cast<float>(costActive_), static_cast<float>(numTimeSteps_), static_cast<float>(frequency_), deltaTime_,
      startTime_, stopTime_, static_cast<float>(numOptPipes_), static_cast<float>(numOptPipeParams_),
      static_cast<float>(numOptPumps_), static_cast<float>(numOptPumpParams_), static_cast<float>(numOptCVs_),
      static_cast<float>(numOptCVParams_), static_cast<float>(numOptGenJcts_), static_cast<float>(numOptGenJctParams_),
      static_cast<float>(slurryMode_), static_cast<float>(numSlurryParams_), reserved42_,
      static_cast<float>(numChempakFluids_), static_cast<float>(numPipeFluidParams_),
      static_cast<float>(numJctFluidParams_), static_cast<float>(numPipeCostParams_),
      static_cast<float>(numJctCostParams_)};
  for (const float value : header) WriteRecord(value);
}

namespace {

// Writes a position map as its list of ids in position order.
template <std::size_t N>
void TransoutWriteInverted(CTransientOutput& /*self*/, const std::array<std::int16_t, N>& map, std::int16_t count,
                           std::vector<float>& out) {
  // Turns "id to place" into "place to id": a map with id 4 at place 1 and id 7 at place 2 gives
  // the list 4, 7.
  std::vector<std::int16_t> ids(static_cast<std::size_t>(count) + 1, 0);
  for (std::size_t id = 1; id < N; ++id) {
    const std::int16_t pos = map[id];
    // Place 0 (not stored) is left out here. A place that no id claims stays 0 in the list, so the
    // list always has count entries.
    if (pos >= 1 && pos <= count) ids[static_cast<std::size_t>(pos)] = static_cast<std::int16_t>(id);
  }
  for (std::int16_t k = 1; k <= count; ++k) out.push_back(static_cast<float>(ids[static_cast<std::size_t>(k)]));
}

}  // namespace

void CTransientOutput::WriteParamLists() {
  // The lists stand in the same order as their counts in the sum at the end, and each contributes
  // exactly its count of records.
  std::vector<float> records;
  TransoutWriteInverted(*this, pipeParamPos_, numPipeParams_, records);
  TransoutWriteInverted(*this, pipeStaticPos_, numPipeStaticParams_, records);
  TransoutWriteInverted(*this, jctParamPos_, numJctParams_, records);
  TransoutWriteInverted(*this, jctStaticPos_, numJctStaticParams_, records);
  TransoutWriteInverted(*this, pumpParamPos_, numPumpParams_, records);
  TransoutWriteInverted(*this, valveParamPos_, numValveParams_, records);
  TransoutWriteInverted(*this, hexParamPos_, numHexParams_, records);
  TransoutWriteInverted(*this, reservoirParamPos_, numReservoirParams_, records);
  TransoutWriteInverted(*this, optPipeParamPos_, numOptPipeParams_, records);
  // In other modes numSlurryParams_ is 0, so leaving the list out agrees with the sum below.
  if (slurryMode_ == 2) TransoutWriteInverted(*this, slurryParamPos_, numSlurryParams_, records);
  TransoutWriteInverted(*this, pipeCostPos_, numPipeCostParams_, records);
  TransoutWriteInverted(*this, jctCostPos_, numJctCostParams_, records);
  for (const float value : records) WriteRecord(value);
  // The final 1 moves to the record after the lists: 47 header values and 53 ids put the first
  // object number at record 101. The counts that have no list above were set to 0 in
  // SetupArchiveMaps, so they do not move it.
  firstObjectListRecord_ = numGeneralHeaderLines_ + numPipeParams_ + numPipeStaticParams_ + numJctParams_ +
                           numJctStaticParams_ + numPumpParams_ + numValveParams_ + numHexParams_ +
                           numReservoirParams_ + numOptPipeParams_ + numOptPumpParams_ + numOptCVParams_ +
                           numOptGenJctParams_ + numSlurryParams_ + numChempakFluids_ + numPipeFluidParams_ +
                           numJctFluidParams_ + numPipeCostParams_ + numJctCostParams_ + 1;
}

void CTransientOutput::WriteObjectNumbers() {
  // Every list gets a filler in slot 0, so positions count from 1 like those in the model and in
  // the value vectors. Starting afresh also drops the lists of an earlier file.
  pipeNumbers_.assign(1, 0);
  pipeIndices_.assign(1, 0);
  jctNumbers_.assign(1, 0);
  pumpNumbers_.assign(1, 0);
  pumpJctIndices_.assign(1, 0);
  valveNumbers_.assign(1, 0);
  valveJctIndices_.assign(1, 0);
  hexNumbers_.assign(1, 0);
  hexJctIndices_.assign(1, 0);
  reservoirNumbers_.assign(1, 0);
  reservoirJctIndices_.assign(1, 0);
  variableIDs_.assign(1, 0);
  goalIDs_.assign(1, 0);
  optPipeNumbers_.assign(1, 0);
  optPipeIndices_.assign(1, 0);
  variablePos_.assign(1, 0);
  goalPos_.assign(1, 0);

  for (std::int16_t p = 1; p <= numPipes_; ++p) {
    const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
    // A missing pipe is listed as 0 instead of being skipped, because the list must have numPipes_
    // entries.
    pipeNumbers_.push_back(pipe ? pipe->Number() : std::int16_t{0});
    pipeIndices_.push_back(p);
  }
  for (std::int16_t j = 1; j <= numJcts_; ++j) {
    const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
    jctNumbers_.push_back(jct ? jct->Number() : std::int16_t{0});
  }
  // A second pass picks out the junctions that have summary tables of their own. These are in the
  // junction list too, so a pump's number is in the file twice.
  for (std::int16_t j = 1; j <= numJcts_; ++j) {
    const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
    if (jct == nullptr) continue;
    const std::int16_t number = jct->Number();
    switch (jct->JctType) {
      case kTransoutPumpType:
        pumpNumbers_.push_back(number);
        pumpJctIndices_.push_back(j);
        break;
      case kTransoutHexType:
        hexNumbers_.push_back(number);
        hexJctIndices_.push_back(j);
        break;
      case kTransoutReservoirType:
        reservoirNumbers_.push_back(number);
        reservoirJctIndices_.push_back(j);
        break;
      case kTransoutThreeWayValveType:
        valveNumbers_.push_back(number);
        valveJctIndices_.push_back(j);
        // The negated pair marks the second entry of the same junction: number 12 at index 5 gives
        // 12 and -12 in the numbers, 5 and -5 in the indices.
        valveNumbers_.push_back(static_cast<std::int16_t>(-number));
        valveJctIndices_.push_back(static_cast<std::int16_t>(-j));
        break;
      default:
        // Other junction types get no entry beyond the general junction list.
        if (TransoutIsSingleValve(jct->JctType)) {
          valveNumbers_.push_back(number);
          valveJctIndices_.push_back(j);
        }
        break;
    }
  }
  // The applied goal-seek variables and goals by their permanent ids; each of the manager's
  // entries keeps its place in the file (0 when not applied).
  if (numVariables_ > 0 || numGoals_ > 0) {
    const CvrkManager& vrk = GLOBAL::VrkManager;
    // One slot for each entry of the manager, applied or not. WriteCurrentOutput uses it to go
    // from the manager's order to the place in the file.
    variablePos_.assign(static_cast<std::size_t>(vrk.NumVariables()) + 1, 0);
    for (std::int16_t i = 1; i <= vrk.NumVariables(); ++i) {
      const CvrkVariable* variable = vrk.VariableObj(i);
      // The list is full once its size exceeds the header count, because slot 0 is filler: with 2
      // variables it is full at size 3. Entries beyond that are left out to protect the positions
      // after it.
      if (variable == nullptr || !variable->Apply || static_cast<std::int32_t>(variableIDs_.size()) > numVariables_) continue;
      variableIDs_.push_back(variable->VariableID);
      // The filler makes the size one more than the number of entries, so size minus 1 is the
      // place of the id just added.
      variablePos_[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(variableIDs_.size() - 1);
    }
    goalPos_.assign(static_cast<std::size_t>(vrk.NumGoals()) + 1, 0);
    for (std::int16_t i = 1; i <= vrk.NumGoals(); ++i) {
      const CvrkGoal* goal = vrk.GoalObj(i);
      // Goals follow the same rule as variables: only applied ones, and no more than the header
      // promised.
      if (goal == nullptr || !goal->Apply || static_cast<std::int32_t>(goalIDs_.size()) > numGoals_) continue;
      goalIDs_.push_back(goal->GoalID);
      goalPos_[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(goalIDs_.size() - 1);
    }
  }
  // The lists always hold the counts of the header, so that every later record keeps its place.
  while (static_cast<std::int32_t>(variableIDs_.size()) <= numVariables_) variableIDs_.push_back(0);
  while (static_cast<std::int32_t>(goalIDs_.size()) <= numGoals_) goalIDs_.push_back(0);
  for (std::int16_t p = 1; p <= numPipes_; ++p) {
    const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
    if (pipe != nullptr && pipe->IsPipeDiscreteOrDependent()) {
      optPipeNumbers_.push_back(pipe->Number());
      optPipeIndices_.push_back(p);
    }
  }
  // Only the numbers go into the file; the index lists stay in memory, where FetchValues needs
  // them to ask for values. The order of these blocks is the order of the counts in
  // ComputeStartingRecords.
  for (std::size_t i = 1; i < pipeNumbers_.size(); ++i) WriteRecord(pipeNumbers_[i]);
  for (std::size_t i = 1; i < jctNumbers_.size(); ++i) WriteRecord(jctNumbers_[i]);
  for (std::size_t i = 1; i < pumpNumbers_.size(); ++i) WriteRecord(pumpNumbers_[i]);
  for (std::size_t i = 1; i < valveNumbers_.size(); ++i) WriteRecord(valveNumbers_[i]);
  for (std::size_t i = 1; i < hexNumbers_.size(); ++i) WriteRecord(hexNumbers_[i]);
  for (std::size_t i = 1; i < reservoirNumbers_.size(); ++i) WriteRecord(reservoirNumbers_[i]);
  for (std::size_t i = 1; i < variableIDs_.size(); ++i) WriteRecord(static_cast<float>(variableIDs_[i]));
  for (std::size_t i = 1; i < goalIDs_.size(); ++i) WriteRecord(static_cast<float>(goalIDs_[i]));
  for (std::size_t i = 1; i < optPipeNumbers_.size(); ++i) WriteRecord(optPipeNumbers_[i]);
  // The number of records just written plus firstObjectListRecord_ gives the start of the
  // constants, which are written next.
  ComputeStartingRecords();
}

// ---- values ----

void CTransientOutput::FetchValues(std::int32_t tableKind, std::int16_t id, std::int32_t count,
                                   std::vector<double>& values) {
  // Live values of every object of the kind in base units (convert off, no stored step); an
  // object the getter cannot give keeps the not-applicable value.
  values.assign(static_cast<std::size_t>(count < 0 ? 0 : count) + 1,
                COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
  // Pipes and junctions are asked for as whole tables. The other kinds are subsets of the model,
  // so the getter is also given the index list built by WriteObjectNumbers, which therefore must
  // have run before.
  switch (tableKind) {
    case OUTPUT::kPipeTable:
      SOLVMOD::GetPipeOutputValues(values, id, "None", 0, false, false, -1, false, SOLVMOD::kRequesterOutput);
      break;
    case OUTPUT::kJunctionTable:
      SOLVMOD::GetJunctionOutputValues(values, id, "None", 0, false, -1, false, SOLVMOD::kRequesterOutput);
      break;
    case OUTPUT::kPumpTable:
      // The viscosity-corrections flag of the pumps is not known here yet: uncorrected.
      SOLVMOD::GetPumpOutputValues(static_cast<std::int16_t>(numPumps_), pumpJctIndices_, values, id, "None", 0, false,
                                   false, -1, false);
      break;
    case OUTPUT::kValveTable:
      SOLVMOD::GetValveOutputValues(static_cast<std::int16_t>(numValves_), valveJctIndices_, values, id, "None", 0,
                                    false, -1, false);
      break;
    case OUTPUT::kHexTable:
      SOLVMOD::GetHeatExchangerOutputValues(static_cast<std::int16_t>(numHex_), hexJctIndices_, values, id, "None", 0,
                                            false, -1, false);
      break;
    case OUTPUT::kReservoirTable:
      SOLVMOD::GetReservoirOutputValues(static_cast<std::int16_t>(numReservoirs_), reservoirJctIndices_, values, id,
                                        "None", 0, false, -1, false);
      break;
    case OUTPUT::kSlurryTable:
      SOLVMOD::GetPipeSlurryOutputValues(static_cast<std::int16_t>(numPipes_), pipeIndices_, values, id, "None", 0,
                                         false, -1, false);
      break;
    case OUTPUT::kOptPipeTable: {
      std::string units = "None";
      SOLVMOD::GetPipeDesignOutputValues(numOptPipes_, optPipeIndices_, values, id, units, 0, false, false);
      break;
    }
    // An unknown kind leaves the whole vector at the not-applicable value; the caller still writes
    // the expected number of records.
    default:
      break;
  }
}

void CTransientOutput::WriteValues(const std::vector<double>& values, std::int32_t count) {
  for (std::int32_t i = 1; i <= count; ++i) {
    // A vector shorter than count is filled up with zeros, so a block always takes count records
    // and nothing after it moves.
    const double v = static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : 0.0;
    WriteRecord(static_cast<float>(v));
  }
}

void CTransientOutput::WriteStaticData() {
  std::vector<double> values;
  // Ascending id order is the order in which the places were given out, so the blocks here stand
  // in the same order as the ids in the static lists. Each block holds one constant for all
  // objects.
  for (std::int16_t id = 1; id <= kPipeIds; ++id) {
    if (pipeStaticPos_[static_cast<std::size_t>(id)] == 0) continue;
    FetchValues(OUTPUT::kPipeTable, id, numPipes_, values);
    WriteValues(values, numPipes_);
  }
  for (std::int16_t id = 1; id <= kJctIds; ++id) {
    if (jctStaticPos_[static_cast<std::size_t>(id)] == 0) continue;
    FetchValues(OUTPUT::kJunctionTable, id, numJcts_, values);
    WriteValues(values, numJcts_);
  }
  ComputeStartingRecords();
}

void CTransientOutput::WriteReservoirBlock() {
  std::vector<double> values;
  // Has to write the same records as the reservoir block in WriteCurrentOutput, because
  // UpdateReservoirOutput lays it over that block. A change to one without the other would
  // overwrite neighbouring values.
  for (std::int16_t id = 1; id <= kReservoirIds; ++id) {
    if (reservoirParamPos_[static_cast<std::size_t>(id)] == 0) continue;
    FetchValues(OUTPUT::kReservoirTable, id, numReservoirs_, values);
    WriteValues(values, numReservoirs_);
  }
}

void CTransientOutput::WriteCurrentOutput() {
  // CreateAndOpenFile sets FileIsOpen only after the header and constants are complete, so no step
  // can get into a file that is still being set up.
  if (!FileIsOpen || file_ == nullptr) return;
  // Each step follows the one written before it (the first follows the static block).
  if (!SeekRecord(stepEnd_)) return;
  std::vector<double> values;
  // Values are grouped by parameter and then by object. With 10 pipes, the second stored parameter
  // of pipe 3 is the 13th value of the pipe block: 10 for the first parameter and 3 more.
  const auto block = [&](std::int32_t kind, std::int16_t ids, const std::int16_t* map, std::int32_t count) {
    if (count <= 0) return;
    for (std::int16_t id = 1; id <= ids; ++id) {
      if (map[id] == 0) continue;
      FetchValues(kind, id, count, values);
      WriteValues(values, count);
    }
  };
  // The order of the blocks from here on is part of the file layout, and their total has to equal
  // NumPointsPerCalculationStep, from which the start of each later step is computed.
  block(OUTPUT::kPipeTable, kPipeIds, pipeParamPos_.data(), numPipes_);
  block(OUTPUT::kJunctionTable, kJctIds, jctParamPos_.data(), numJcts_);
  block(OUTPUT::kPumpTable, kPumpIds, pumpParamPos_.data(), numPumps_);
  block(OUTPUT::kValveTable, kValveIds, valveParamPos_.data(), numValves_);
  block(OUTPUT::kHexTable, kHexIds, hexParamPos_.data(), numHex_);
  block(OUTPUT::kReservoirTable, kReservoirIds, reservoirParamPos_.data(), numReservoirs_);
  // Goal-seek variables and goals: the value each reached in solver units, in file order.
  if (numVariables_ > 0 || numGoals_ > 0) {
    const CvrkManager& vrk = GLOBAL::VrkManager;
    // Collected first because the manager's order need not be the order in the file. An entry that
    // no variable or goal claims is written as 0.
    std::vector<float> reached(static_cast<std::size_t>(numVariables_) + static_cast<std::size_t>(numGoals_), 0.0f);
    // Limited by the position list as well, since that list was sized when the file was created
    // and the manager's own count is read anew at each step.
    for (std::int16_t i = 1; i <= vrk.NumVariables() && static_cast<std::size_t>(i) < variablePos_.size(); ++i) {
      const std::int16_t pos = variablePos_[static_cast<std::size_t>(i)];
      if (pos >= 1 && pos <= numVariables_) reached[static_cast<std::size_t>(pos - 1)] = vrk.VariableObj(i)->VariableValueSolver();
    }
    for (std::int16_t i = 1; i <= vrk.NumGoals() && static_cast<std::size_t>(i) < goalPos_.size(); ++i) {
      const std::int16_t pos = goalPos_[static_cast<std::size_t>(i)];
      // Goals come after all variables: with 2 variables, the goal at place 1 goes to slot 2 and
      // is the third value written.
      if (pos >= 1 && pos <= numGoals_) reached[static_cast<std::size_t>(numVariables_ + pos - 1)] = vrk.GoalObj(i)->GoalActualSolver();
    }
    for (const float value : reached) WriteRecord(value);
  }
  block(OUTPUT::kOptPipeTable, kOptPipeIds, optPipeParamPos_.data(), numOptPipes_);
  // The mode stored with the file decides whether the layout has room for slurry values, the
  // present one whether the model has any to give.
  if (WORKMOD::GetSlurryModelMode() == 2 && slurryMode_ == 2) {
    block(OUTPUT::kSlurryTable, kSlurryIds, slurryParamPos_.data(), numPipes_);
  }
  // Marks the end of the steps written so far. The next step starts here, and
  // UpdateReservoirOutput refuses to touch anything from here on.
  stepEnd_ = nextRecord_;
  LastRecord = nextRecord_;
}

void CTransientOutput::UpdateReservoirOutput(std::int32_t CurrentTimeStep) {
  if (!FileIsOpen || file_ == nullptr) return;
  // Applies only to extended-time runs with a nonzero difference method; otherwise the values
  // written with the step stand.
  if (JunctionModel::Host().AnalysisType() != 0 || COMPDATA::TransientControl.DifferenceMethod == 0) return;
  if (numReservoirs_ <= 0) return;
  // The whole reservoir block is rewritten from this record, so it has to be the first record of
  // that block in the given step.
  const std::int32_t record = GetRecordNumber(kReservoir, 1, -1, CurrentTimeStep);
  // Only a step that was written may be rewritten.
  if (record < startingTransRecord_ || record >= stepEnd_) return;
  // The write position is put back at the end, so the rewrite leaves nextRecord_ as it was.
  // stepEnd_ is not changed, as no new step was added.
  const std::int32_t keep = nextRecord_;
  if (!SeekRecord(record)) return;
  WriteReservoirBlock();
  SeekRecord(keep);
}

void CTransientOutput::WriteCostReportData() {
  // Without cost kinds the file simply ends after the last step.
  if (file_ == nullptr || numPipeCostParams_ + numJctCostParams_ == 0) return;
  // The place comes from the planned number of steps and not from stepEnd_, so it is the same when
  // a run stopped early.
  if (!SeekRecord(startingCostReportRecord_)) return;
  // Writes one record for each object of each stored kind. partKind matters only for pipes, whose
  // cost is asked for by part; junctions ignore it.
  const auto costs = [&](const std::array<std::int16_t, kCostKinds + 1>& map, bool pipes, std::int16_t partKind) {
    for (std::int16_t kind = 1; kind <= kCostKinds; ++kind) {
      if (map[static_cast<std::size_t>(kind)] == 0) continue;
      const std::int32_t count = pipes ? numPipes_ : numJcts_;
      for (std::int32_t i = 1; i <= count; ++i) {
        // An object that is missing from the list is written with cost 0, which keeps the length
        // of the block fixed.
        float cost = 0.0f;
        if (pipes) {
          const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(i)].get();
          if (pipe) cost = pipe->GetCostForType(kind, partKind);
        } else {
          const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(i)].get();
          if (jct) cost = jct->GetCostForType(kind);
        }
        WriteRecord(cost);
      }
    }
  };
  // Three blocks: pipes for part kind 2, junctions, then the same pipes for part kind 5. With 10
  // pipes, 2 pipe kinds, 11 junctions and 3 junction kinds that is 20 + 33 + 20 = 73 records.
  costs(pipeCostPos_, true, 2);
  costs(jctCostPos_, false, 0);
  costs(pipeCostPos_, true, 5);
  LastRecord = nextRecord_;
}

// ---- opening for writing, closing, deleting ----

void CTransientOutput::CreateAndOpenFile() {
  CScenario* scenario = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->ActiveScenario() : nullptr;
  // Without an active scenario there is nowhere to keep the file name, so no file is made and the
  // run status is not changed.
  if (scenario == nullptr) return;
  const std::string oldPath = scenario->TransientOutputFileNameFullPath();
  // The handle has to be released before the deletion below, since Windows normally does not
  // delete a file that is open.
  if (!oldPath.empty() && CommonFiles::FileExists(oldPath)) CloseFile(false);
  if (!scenario->TransientOutputFileName.empty()) {
    CommonFiles::DeleteFileIfExists(oldPath);
    // The old name is dropped before a new one is asked for, so the scenario never names a file
    // that has just been deleted.
    scenario->TransientOutputFileName.clear();
  }
  scenario->TransientOutputFileName = OUTPUT::GetNewTransientOutputFileName();
  const std::string path = scenario->TransientOutputFileNameFullPath();
  // Also removes a file that happens to be on disk under the new name.
  CommonFiles::DeleteFileIfExists(path);
  if (!OpenHandle(path, true)) {
    // One more attempt is made after a second. If that fails too, the run status is set to -54 and
    // FileIsOpen is not set.
    COMMON::WaitSeconds(1.0);
    if (!OpenHandle(path, true)) {
      SOLVMOD::RunStatus = -54;
      return;
    }
  }
  readError_.clear();
  fileVersion_ = 5;
  ScenarioIndexForFile = COMPDATA::ScenarioManager->CurrentNumber();
  // OpenHandle does not set the write position, and every computed record number assumes that the
  // header starts at record 1.
  nextRecord_ = 1;
  // The order of these five calls is fixed. The maps give the counts for the header, the header
  // sets the steps and its own length, the id lists give the start of the object numbers, and the
  // index lists made with those numbers are needed to fetch the constants.
  SetupArchiveMaps();
  WriteGeneralHeader();
  WriteParamLists();
  WriteObjectNumbers();
  WriteStaticData();
  // The first step goes directly after the constants.
  stepEnd_ = nextRecord_;
  LastRecord = nextRecord_;
  // Passes the finished header to the system, so it can be read through another handle while the
  // run is still in its first step.
  std::fflush(file_);
  FileInfoExists = true;
  // Set last, because it is what allows WriteCurrentOutput to add steps.
  FileIsOpen = true;
}

void CTransientOutput::CloseFile(bool ClearFileInfo) {
  // With no handle open this only resets the flag. Passing false keeps the counts and record
  // positions in memory after the file is closed.
  if (file_ != nullptr) {
    std::fflush(file_);
    CloseHandle();
  }
  FileIsOpen = false;
  if (ClearFileInfo) ClearFileInfoData();
}

void CTransientOutput::CloseAndDeleteFile() {
  // Closed before the deletion for the same reason as in CreateAndOpenFile. The path comes from
  // the scenario that is active now.
  CloseFile(true);
  CScenario* scenario = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->ActiveScenario() : nullptr;
  if (scenario == nullptr) return;
  CommonFiles::DeleteFileIfExists(scenario->TransientOutputFileNameFullPath());
  // With the name gone, RunFileNamed answers false for this scenario.
  scenario->TransientOutputFileName.clear();
}

// ---- text dump ----

void CTransientOutput::dbgConvertFileToASCII() {
  // Writes the layout fields held in memory and then every record of the open file, numbered as in
  // the layout. With no file open only the fields are written.
  const std::string path = CommonFiles::BuildFilePath("transout.asc", CommonFiles::kModelFolder);
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return;
  const auto line = [out](const std::string& label, double value) {
    // Nine significant digits are enough to get back every float exactly.
    std::fprintf(out, "%s%.9g\r\n", label.c_str(), value);
  };
  line("File Version = ", fileVersion_);
  line("# Pipes = ", numPipes_);
  line("# Pipe Params = ", numPipeParams_);
  line("# Pipe Static Params = ", numPipeStaticParams_);
  line("# Jcts = ", numJcts_);
  line("# Jct Params = ", numJctParams_);
  line("# Jct Static Params = ", numJctStaticParams_);
  line("# Pumps = ", numPumps_);
  line("# Pump Params = ", numPumpParams_);
  line("# Valves = ", numValves_);
  line("# Valve Params = ", numValveParams_);
  line("# Hex = ", numHex_);
  line("# Hex Params = ", numHexParams_);
  line("# Reservoirs = ", numReservoirs_);
  line("# Reservoir Params = ", numReservoirParams_);
  line("# Variables = ", numVariables_);
  line("# Goals = ", numGoals_);
  line("# Opt Pipes = ", numOptPipes_);
  line("# Opt Pipes Params = ", numOptPipeParams_);
  line("# Opt Pumps = ", numOptPumps_);
  line("# Opt Pumps Params = ", numOptPumpParams_);
  line("# Opt CVs = ", numOptCVs_);
  line("# Opt CV Params = ", numOptCVParams_);
  line("# Opt Gen Jcts = ", numOptGenJcts_);
  line("# Opt Gen Jct Params = ", numOptGenJctParams_);
  line("# Slurry Params = ", numSlurryParams_);
  line("# Chempak Fluids = ", numChempakFluids_);
  line("# Pipe Fluid Params = ", numPipeFluidParams_);
  line("# Jct Fluid Params = ", numJctFluidParams_);
  line("# Pipe Cost Params = ", numPipeCostParams_);
  line("# Jct Cost Params = ", numJctCostParams_);
  line("NumDataSets = ", numDataSets_);
  line("NumTimeSteps = ", numTimeSteps_);
  line("Frequency = ", frequency_);
  line("DeltaTime = ", deltaTime_);
  line("StartTime = ", startTime_);
  line("StopTime = ", stopTime_);
  line("NumGeneralHeaderLines = ", numGeneralHeaderLines_);
  line("StartingStaticRecord = ", startingStaticRecord_);
  line("StartingTransRecord = ", startingTransRecord_);
  line("StartingCostReportRecord = ", startingCostReportRecord_);
  line("NumPointsPerCalculationStep = ", NumPointsPerCalculationStep);
  std::fprintf(out, "%s\r\n", std::string(41, '=').c_str());
  if (file_ != nullptr) {
    // The records still in the buffer have to reach the file before its size is taken, and C
    // requires a flush or a repositioning between writing and reading.
    std::fflush(file_);
    const std::int32_t keep = nextRecord_;
    if (std::fseek(file_, 0, SEEK_END) == 0) {
      const long size = std::ftell(file_);
      const std::int64_t records = size > 0 ? size / kRecordLength : 0;
      // For a file opened for writing this is 0 and ReadRecord would refuse everything, so the
      // true count is put in for the loop and the old one restored afterwards.
      const std::int64_t saved = fileRecords_;
      fileRecords_ = records;
      for (std::int64_t r = 1; r <= records; ++r) {
        float value = 0.0f;
        if (!ReadRecord(static_cast<std::int32_t>(r), value)) break;
        std::fprintf(out, "Rec %lld: %.9g\r\n", static_cast<long long>(r), static_cast<double>(value));
      }
      fileRecords_ = saved;
    }
    // The reads moved the file position, so it is set back to where the next record belongs;
    // otherwise a run going on after the dump would write in the wrong place.
    if (keep >= 1) SeekRecord(keep);
  }
  std::fclose(out);
}

// The writer of the current scenario's time-series output file (program-wide state, declared in
// common/GLOBAL.h).
namespace GLOBAL {
// Created before main starts, and every run writes through this one object, so only one scenario's
// file is open for writing at a time.
std::unique_ptr<CTransientOutput> TransientOutput = std::make_unique<CTransientOutput>();
}  // namespace GLOBAL

namespace {

// What a run asks of the output: the running scenario's time-series output file, the running
// totals, the Output window's time label and the output filled and sent on after the run.
class OutputRunHost : public CRunHost {
 public:
  void CreateRunFile() override {
    // Closing first also clears FileIsOpen. If the creation then fails, the later step calls find
    // no open file and do nothing.
    GLOBAL::TransientOutput->CloseFile(false);
    GLOBAL::TransientOutput->CreateAndOpenFile();
  }
  void WriteRunFileStep() override { GLOBAL::TransientOutput->WriteCurrentOutput(); }
  void CompleteRunFile() override {
    // The costs need the open handle, so they come before the close. The layout is kept in memory,
    // as the file itself stays.
    GLOBAL::TransientOutput->WriteCostReportData();
    GLOBAL::TransientOutput->CloseFile(false);
  }
  void DeleteRunFile() override { GLOBAL::TransientOutput->CloseAndDeleteFile(); }
  bool RunFileNamed() const override {
    // Tells only whether the scenario has a name stored; it does not look for the file on disk.
    const CScenario* scenario = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->ActiveScenario() : nullptr;
    return scenario != nullptr && !scenario->TransientOutputFileName.empty();
  }
  void DeleteOpenRunFile() override {
    // Differs from DeleteRunFile in that a file already completed and closed is left alone, so the
    // results of a finished run survive.
    if (GLOBAL::TransientOutput && GLOBAL::TransientOutput->FileIsOpen) GLOBAL::TransientOutput->CloseAndDeleteFile();
  }
  void AccumulateTimeStepTotals() override { SOLVMOD::AccumulateTimeStepTotals(); }
  void AddPumpCaution(const std::string& message, std::int16_t jctNumber) override {
    SOLVMOD::AddWarning(SOLVMOD::WarningWord::Caution, SOLVMOD::OutputText(14, message, std::to_string(jctNumber)));
  }
  bool StoredPipeMassFlow(std::int32_t timeStep, std::int16_t pipeIndex, double& flow) override {
    // A negative step or an index outside the pipe list is refused before the list is read.
    if (timeStep < 0 || pipeIndex < 1 || pipeIndex > GLOBAL::NumPipes || !COMPDATA::ScenarioManager) return false;
    // The stored results are looked up by pipe number and not by position in the list, so the
    // index is translated first.
    const std::int16_t number = GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)]->Number();
    flow = SOLVMOD::GetScenarioTransientValue(COMPDATA::ScenarioManager->CurrentNumber(), CTransientOutput::kPipe, number,
                                              4, 0.0f, timeStep);
    // flow is overwritten even when the result is false, and then holds a special value; callers
    // must look at the return value.
    return !COMMON::IsSpecialValue(flow);
  }
  bool ValveOpenFraction(std::int16_t jctIndex, double& fraction) override {
    // Slot 0 is filler in both the values and the index list, so the single valve asked for is
    // entry 1. The value starts as not applicable in case the getter sets nothing.
    std::vector<double> values(2, COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
    SOLVMOD::GetValveOutputValues(1, std::vector<std::int16_t>{0, jctIndex}, values, 9, "Decimal", 1, true, -1, false);
    // A valve without an opening for its Cv gives a scaled special value: no fraction.
    if (COMMON::IsSpecialValue(values[1]) || values[1] < 0.0) return false;
    // Unlike the stored flow above, fraction is changed only on success, so the caller's value
    // stands otherwise.
    fraction = values[1];
    return true;
  }
  // From here on the calls are passed through unchanged, which lets the run code reach the output
  // windows and reports through the CRunHost interface alone.
  void SetTimeStepToolTip(std::int16_t window) override { OUTPUT::SetTimeStepToolTip(window); }
  void ShowCurrentTimeLabel(std::int16_t window) override { OUTPUT::ShowCurrentTimeLabel(window); }
  void ViewResults(bool& scenarioSwitch, bool& newRunResults, bool& fullRefresh, std::int32_t& timeStep) override {
    SOLVMOD::ViewResults(scenarioSwitch, newRunResults, fullRefresh, timeStep);
  }
  void ArrangeOutputWindow() override { OUTPUT::ArrangeOutputWindow(); }
  void ShowResultsOnVisualReport() override { GRAPHICS::ShowRunResultsOnVisualReport(); }
  void SendOutputAfterRun() override { SOLVMOD::SendOutputAfterRun(); }
  void SendBatchOutputAfterRun() override { SOLVMOD::SendBatchOutputAfterRun(); }
  bool WriteTextReport(const std::string& path, const std::string& delimiter, const std::string& qualifier,
                       bool skipJunctionLossTable) override {
    return OUTPUT::WriteTextReport(path, delimiter, qualifier, skipJunctionLossTable);
  }
};

// Has static lifetime, so the pointer handed over below stays valid for the whole run of the
// program. It keeps no data of its own.
OutputRunHost outputRunHost;
// The initializer registers the host while the program starts; the comma expression exists only to
// give the constant a value. Variables of one source file are initialized in order, so this has to
// stay below the object it registers.
[[maybe_unused]] const bool outputRunHostInstalled = (SOLVMOD::SetRunHost(&outputRunHost), true);

}  // namespace
