#pragma once
// CTransientOutput: the time-series output file of a scenario. A binary file of 4-byte records
// (IEEE single reals, little-endian; whole numbers stored as reals) in six sections: general
// header, parameter lists, object lists, the static block (values written once), the output
// steps from step 0, and the cost block. Every value has a computable record: a reader finds
// any value of any step with one seek and one read.
//
// One object writes the file of the running scenario (GLOBAL::TransientOutput); readers of the
// multiple-scenario output are further objects, each with its own file handle. A file comes from
// outside the program's control once written: every count, list entry and size read back is
// checked against its limit and against the file's length before it is used; a file that fails
// the checks is not opened (ReadError() says why) and its values read as "N/A".
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class CTransientOutput {
 public:
  // Time-series object kinds.
  enum ObjectKind : std::int32_t {
    kPipe = 0, kJunction = 1, kPump = 2, kValve = 3, kHeatExchanger = 4, kReservoir = 5,
    kVariable = 6, kGoal = 7, kOptPipe = 8, kOptPump = 9, kOptControlValve = 10, kOptGeneral = 11,
    kPipeCost = 12, kJctCost = 13, kPipeFittingsCost = 14, kSlurry = 18
  };
  // Catalogue sizes of the stored tables and the number of cost kinds.
  static constexpr std::int16_t kPipeIds = 155, kJctIds = 63, kPumpIds = 41, kValveIds = 21, kHexIds = 22,
                                kReservoirIds = 12, kOptPipeIds = 16, kSlurryIds = 49, kCostKinds = 14;
  static constexpr std::int32_t kRecordLength = 4;

  CTransientOutput() = default;
  ~CTransientOutput();
  CTransientOutput(const CTransientOutput&) = delete;
  CTransientOutput& operator=(const CTransientOutput&) = delete;

  bool FileInfoExists = false;     // header, lists, maps and starting records are held
  std::string OutFileName;         // not used by any operation
  bool FileIsOpen = false;         // a file is open and its information is valid
  std::int16_t ScenarioIndexForFile = 0;
  std::int32_t NumPointsPerCalculationStep = 0;
  std::int32_t LastRecord = 0;     // the record after the last one written

  // ---- writing ----
  // Gives the active scenario a new file name, creates the file and writes every section up to
  // the static block. When the file cannot be opened (twice, one second apart) the run status
  // becomes -54 and nothing is written.
  void CreateAndOpenFile();
  // Appends one output step built from the objects' current solution; nothing unless open.
  void WriteCurrentOutput();
  // Rewrites the reservoir block of the stored step that holds calculation step CurrentTimeStep.
  void UpdateReservoirOutput(std::int32_t CurrentTimeStep);
  // Writes the cost block at its fixed place after the room reserved for every step.
  void WriteCostReportData();
  // Closes the file if one is open; ClearFileInfo also forgets the file's information.
  void CloseFile(bool ClearFileInfo);
  // Closes the file, deletes the active scenario's file and forgets its name.
  void CloseAndDeleteFile();
  // Writes "transout.asc" in the model's folder: the header counts, then every record.
  void dbgConvertFileToASCII();

  // ---- reading ----
  // Opens the file of a scenario (0 or less: the current one). Does nothing when already open.
  void OpenFile(std::int16_t SteadyRun, std::int16_t ScenarioIndex, bool ClearAndRereadFileInfo);
  // One stored value: the not-applicable value when the file does not hold the parameter (or
  // the object or step lies outside it), 0 when no file is open.
  float GetSingleValue(std::int32_t ObjectType, std::int16_t ObjectIndex, std::int16_t ParamType, float Time,
                       std::int32_t TimeStep, const std::string& Units, bool ReturnInBaseUnits);
  // The stored values from one time step to another, every stored step between; RangeValues is
  // 1-based (slot 0 unused). Unchanged when the parameter is not stored or no file is open.
  void GetRangeValues(std::int32_t ObjectType, std::int16_t ObjectIndex, std::int16_t ParamType,
                      std::int32_t& NumPoints, std::vector<float>& RangeValues, float timeStart, float timeEnd,
                      std::int32_t timeStepStart, std::int32_t timeStepEnd, const std::string& Units,
                      bool ReturnInBaseUnits);
  // The largest (MaxMin 1) or smallest (0) value of a range; AllTime takes every stored step and
  // sets the caller's range arguments to it.
  float GetMaxMinValue(std::int32_t ObjectType, std::int16_t ObjectIndex, std::int16_t ParamType,
                       std::int32_t MaxMin, bool AllTime, float& timeStart, float& timeEnd,
                       std::int32_t& timeStepStart, std::int32_t& timeStepEnd, const std::string& Units,
                       bool ReturnInBaseUnits);
  // The time at which that extreme occurs (seconds, or converted into Units).
  float GetMaxMinValueTime(std::int32_t ObjectType, std::int16_t ObjectIndex, std::int16_t ParamType,
                           std::int32_t MaxMin, bool AllTime, float& timeStart, float& timeEnd,
                           std::int32_t& timeStepStart, std::int32_t& timeStepEnd, const std::string& Units,
                           bool ReturnInBaseUnits);
  // Position of an object number in the kind's list (kinds 0 to 5 and 8 to 11); 0 when absent.
  std::int16_t GetObjIndexFromTag(std::int32_t ObjectType, std::int16_t Tag) const;
  // 0 when the file's run control matches; 2 steps, 3 frequency, 4 start time, 5 time step
  // differ (the first that differs).
  std::int32_t CheckMultiScenFile(std::int32_t CheckSteps, std::int32_t CheckFrequency, float CheckStart,
                                  float CheckDeltaTime) const;
  // Forgets the header values and counts of the file.
  void ClearFileInfoData();
  // Whether the file holds a parameter of a kind.
  bool IsParamStored(std::int32_t ObjectType, std::int16_t ObjectIndex, std::int16_t ParamType) const;
  // A value in base units converted into Units (pressure and temperature families by their
  // conversions, the others by factor); unchanged when Units is not specified or unknown.
  static float ConvertFromBaseUnits(std::int32_t ObjectType, float value, const std::string& Units);
  // The record of a value (see the file layout); the first record of the kind's block for a
  // ParamType below 1.
  std::int32_t GetRecordNumber(std::int32_t ObjectType, std::int16_t ObjectIndex, std::int16_t ParamType,
                               std::int32_t TimeStep) const;
  // Why the last OpenFile did not open a file that exists; empty after a good open.
  const std::string& ReadError() const { return readError_; }

  // ---- header values (read-only) ----
  std::int16_t FileVersion() const { return fileVersion_; }
  std::int32_t NumPipes() const { return numPipes_; }
  std::int32_t NumJcts() const { return numJcts_; }
  std::int32_t NumPumps() const { return numPumps_; }
  std::int32_t NumValves() const { return numValves_; }
  std::int32_t NumHex() const { return numHex_; }
  std::int32_t NumReservoirs() const { return numReservoirs_; }
  std::int32_t NumOptPipes() const { return numOptPipes_; }
  std::int32_t NumDataSets() const { return numDataSets_; }
  std::int32_t NumTimeSteps() const { return numTimeSteps_; }
  std::int32_t Frequency() const { return frequency_; }
  float DeltaTime() const { return deltaTime_; }
  float StartTime() const { return startTime_; }
  float StopTime() const { return stopTime_; }
  std::int16_t PropertyModel() const { return propertyModel_; }
  float AtmosphericPressure() const { return atmosphericPressure_; }
  std::int16_t IsTransient() const { return isTransient_; }
  std::int16_t SlurryMode() const { return slurryMode_; }
  std::int16_t NumPipeParams() const { return numPipeParams_; }
  std::int16_t NumPipeStaticParams() const { return numPipeStaticParams_; }
  std::int16_t NumJctParams() const { return numJctParams_; }
  std::int16_t NumJctStaticParams() const { return numJctStaticParams_; }
  std::int16_t NumPipeCostParams() const { return numPipeCostParams_; }
  std::int16_t NumJctCostParams() const { return numJctCostParams_; }
  std::int32_t NumGeneralHeaderLines() const { return numGeneralHeaderLines_; }
  std::int32_t FirstObjectListRecord() const { return firstObjectListRecord_; }
  std::int32_t StartingStaticRecord() const { return startingStaticRecord_; }
  std::int32_t StartingTransRecord() const { return startingTransRecord_; }
  std::int32_t StartingCostReportRecord() const { return startingCostReportRecord_; }
  // Position of a parameter id in a kind's per-step map (static map with staticMap); 0 when the
  // file does not store it. Kinds 12 to 14 map cost kinds.
  std::int16_t ParamPosition(std::int32_t ObjectType, std::int16_t ParamType, bool staticMap = false) const;
  // Object number at a position of a kind's list (1-based); 0 outside it.
  std::int16_t ObjectNumber(std::int32_t ObjectType, std::int16_t position) const;

  // Cost kinds of the objective's items, as the file stores them: each item below 15 other than
  // 9 becomes the next pipe cost kind, each item up to 14 the next junction cost kind.
  static void AssignCostKinds(const std::vector<std::int16_t>& items, std::array<std::int16_t, 15>& pipeCostPos,
                              std::array<std::int16_t, 15>& jctCostPos);

 private:
  // ---- steps of writing ----
  void SetupArchiveMaps();
  void WriteGeneralHeader();
  void WriteParamLists();
  void WriteObjectNumbers();
  void WriteStaticData();
  void ComputeStartingRecords();
  // ---- steps of reading ----
  bool ReadGeneralHeader();
  bool ReadParameterMaps();
  bool ReadObjectLists();
  bool OpenExisting(const std::string& path, std::int16_t scenarioIndex, bool clearAndReread);
  void FailRead(const std::string& path, const std::string& reason);
  // ---- records ----
  bool OpenHandle(const std::string& path, bool forWriting);
  void CloseHandle();
  void WriteRecord(float value);  // at the current write position
  bool SeekRecord(std::int32_t record);
  // One value per object (1 to count) of a catalogue parameter, in base units, from the
  // objects' current solution.
  void FetchValues(std::int32_t tableKind, std::int16_t id, std::int32_t count, std::vector<double>& values);
  void WriteValues(const std::vector<double>& values, std::int32_t count);
  void WriteReservoirBlock();
  bool ReadRecord(std::int32_t record, float& value);
  std::int64_t FileRecords() const;  // records in the open file
  void ComputePointsPerStep();
  void ClearMaps();

  std::FILE* file_ = nullptr;
  std::int64_t fileRecords_ = 0;  // length of the open file in records (reading)
  std::int32_t nextRecord_ = 1;   // record at the write position
  std::int32_t stepEnd_ = 1;      // record after the last output step written
  std::string readError_;

  // ---- header ----
  std::int16_t fileVersion_ = 0;
  std::int16_t productCode_ = 0;
  float programVersion_ = 0.0f;
  float creationDate_ = 0.0f;
  std::int32_t numPipes_ = 0, numJcts_ = 0, numPumps_ = 0, numValves_ = 0, numHex_ = 0, numReservoirs_ = 0;
  std::int32_t numVariables_ = 0, numGoals_ = 0, numOptPipes_ = 0;
  std::int32_t numOptPumps_ = 0, numOptCVs_ = 0, numOptGenJcts_ = 0;
  std::int16_t numPipeParams_ = 0, numPipeStaticParams_ = 0, numJctParams_ = 0, numJctStaticParams_ = 0;
  std::int16_t numPumpParams_ = 0, numValveParams_ = 0, numHexParams_ = 0, numReservoirParams_ = 0;
  std::int16_t numOptPipeParams_ = 0, numOptPumpParams_ = 0, numOptCVParams_ = 0, numOptGenJctParams_ = 0;
  std::int16_t numSlurryParams_ = 0, numChempakFluids_ = 0, numPipeFluidParams_ = 0, numJctFluidParams_ = 0;
  std::int16_t numPipeCostParams_ = 0, numJctCostParams_ = 0;
  std::int32_t numDataSets_ = 0;
  std::int16_t propertyModel_ = 0;
  float atmosphericPressure_ = 0.0f;
  std::int16_t isTransient_ = 0, vrkActive_ = 0, costActive_ = 0;
  std::int32_t numTimeSteps_ = 0, frequency_ = 0;
  float deltaTime_ = 0.0f, startTime_ = 0.0f, stopTime_ = 0.0f;
  std::int16_t slurryMode_ = 0;
  float reserved42_ = 0.0f;

  std::int32_t numGeneralHeaderLines_ = 0, firstObjectListRecord_ = 0, startingStaticRecord_ = 0,
               startingTransRecord_ = 0, startingCostReportRecord_ = 0;

  // ---- position maps (index = catalogue id or cost kind; 0 not stored) ----
  std::array<std::int16_t, kPipeIds + 1> pipeParamPos_{}, pipeStaticPos_{};
  std::array<std::int16_t, kJctIds + 1> jctParamPos_{}, jctStaticPos_{};
  std::array<std::int16_t, kPumpIds + 1> pumpParamPos_{};
  std::array<std::int16_t, kValveIds + 1> valveParamPos_{};
  std::array<std::int16_t, kHexIds + 1> hexParamPos_{};
  std::array<std::int16_t, kReservoirIds + 1> reservoirParamPos_{};
  std::array<std::int16_t, kOptPipeIds + 1> optPipeParamPos_{};
  std::array<std::int16_t, kSlurryIds + 1> slurryParamPos_{};
  std::array<std::int16_t, kCostKinds + 1> pipeCostPos_{}, jctCostPos_{};
  std::vector<std::int16_t> variablePos_{0}, goalPos_{0};

  // ---- object lists (1-based; indices only while writing) ----
  std::vector<std::int16_t> pipeNumbers_{0}, pipeIndices_{0}, jctNumbers_{0};
  std::vector<std::int16_t> pumpNumbers_{0}, pumpJctIndices_{0};
  std::vector<std::int16_t> valveNumbers_{0}, valveJctIndices_{0};
  std::vector<std::int16_t> hexNumbers_{0}, hexJctIndices_{0};
  std::vector<std::int16_t> reservoirNumbers_{0}, reservoirJctIndices_{0};
  std::vector<std::int32_t> variableIDs_{0}, goalIDs_{0};
  std::vector<std::int16_t> optPipeNumbers_{0}, optPipeIndices_{0};
};
