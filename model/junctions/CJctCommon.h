#pragma once
// CJctCommon: one junction of the model. It holds what every junction has whatever its type
// (identity, elevations, connected pipes, initial guesses, status, display settings, costs,
// archived results, events and run messages) and one object of its junction type, through
// which everything type-specific is reached. Flags stored in records are 16-bit 0 / -1.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "common/InlineList.h"
#include "common/LazyText.h"
#include "common/SharedText.h"
#include "common/SlotList.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctType.h"
#include "model/junctions/JctDataOrigins.h"
#include "model/junctions/JctDefinedItems.h"
#include "platform/memory/ObjectPool.h"

class CCostItem;
class CJctHost;
class CCustomJct;
class CRawDataSet;

class CJctCommon {
  // ---- the values the run's set-up and the solution read or write for every junction ----
  // Their passes over all junctions (the pipe entries and legs, the type object, the statuses
  // and closures, the fluids, the elevations, the known flows and the results) use these and
  // little else. They are held together at the start of the record, so that in a large model
  // such a pass loads the same few lines of each junction rather than a line for each value.
  // Each value keeps its meaning and its accessors with its own group below.
  // connections: [entry], as many entries as the pipes take (a tee's three slots always); a
  // junction with up to seven pipes holds them in the record. [leg], the signed leg indices; up
  // to seven in the record (a grid junction has four).
  InlineList<std::int16_t, 8> pipeNumbers_{0};
  InlineList<std::int16_t, 8> pipeIndices_{0};
  InlineList<std::int16_t, 8> legs_{0};
  // The type objects held, by type code (shared with a library component): the first in the
  // record (heldCode_ 0 when none), any others apart. A junction mostly holds one.
  std::shared_ptr<CJctType> held_;
  std::unique_ptr<std::vector<std::pair<std::int16_t, std::shared_ptr<CJctType>>>> moreHeld_;
  CJctType* specificJunctionType_ = nullptr;

 public:
  // results and solver values
  double OutputPressureStag = 0.0;
  double OutputTemperatureStag = 0.0;
  double FlowJct = 0.0;
  // status
  LazyText JctClosedBy;

 private:
  // elevations
  SharedText elevationUnits_ = "None";
  float elevationFeet_ = 0.0f;
  float elevationOutFeet_ = 0.0f;
  float fluidDensity_ = 0.0f;

 public:
  float PipeAreaForLossSqFt = 0.0f;
  float VaporPressure = 0.0f;
  std::int16_t JctType = 0;

 private:
  // Small counts and flags together, so that the record holds no gaps between them.
  std::int16_t number_ = 0;
  std::int16_t jctIndex_ = 0;
  std::int16_t specialCondition_ = -1;
  std::int16_t maxNumPipes_ = 0;
  std::int16_t numberOfPipes_ = 0;
  std::int16_t numLegsAtJct_ = 0;
  std::int16_t numCostTypeAmounts_ = 0;
  std::int16_t maxParams_ = 0;
  std::int16_t initialSpecialCondition_ = -1;
  std::int16_t numErrors_ = 0;
  std::int16_t heldCode_ = 0;
  bool loadFlag_ = false;
  // The cost type lists are as ResetCostTypeAmounts left them (for numCostTypeAmounts_ types):
  // cleared by every change of the cost lists (EditCosts) and of the cost total.
  bool costTypesAsReset_ = false;
  // What parts not made read as: bits 1 and 2 event 0 and 1 as not set (else as a new
  // junction's), bit 4 the cost total as not applicable (else 0).
  std::uint8_t partDefaults_ = 0;
  static constexpr std::uint8_t kCostTotalNotApplicable = 4;

 public:
  // status, legs, fluid and system curve
  std::int16_t SpecialConditionSolver = 0;
  std::int16_t ModelStatus = 0;
  std::int16_t SolutionStatus = 0;
  std::int16_t NumClosedLegsAtJct = 0;
  std::int16_t JctInWhichLeg = 0;
  std::int16_t JctEqnNumber = 0;
  std::int16_t FluidIndex = 0;
  std::int16_t FluidGroup = 0;
  std::int16_t FluidPipeIndex = 0;
  std::int16_t SystemCurvePipeIndexWithFlow = 0;
  bool SystemCurveIsFixedFlow = false;
  bool SecondElevationUsed = false;

  CJctCommon();
  ~CJctCommon();
  CJctCommon(const CJctCommon&) = delete;
  CJctCommon& operator=(const CJctCommon&) = delete;
  // A large model's junctions lie together in large pages: the run's set-up passes over all of
  // them.
  static void* operator new(std::size_t bytes) { return ObjectPool::Allocate(bytes, alignof(CJctCommon)); }
  static void operator delete(void* memory, std::size_t bytes) noexcept {
    ObjectPool::Release(memory, bytes, alignof(CJctCommon));
  }

  // ---- identity and type ---------------------------------------------------------------------
  // Texts shared by many junctions, each held once (see SharedText).
  SharedText CustomName = "None";
  SharedText RawDataFileName = "None";
  SharedText ScenarioName;
  // (JctType: with the set-up's values at the top.)
  std::int16_t JctTypeIndex = 0;
  std::int16_t JctDataAppNum = 11;
  std::int16_t JctDataVersion = -1;
  std::int16_t SourceJctNumber = 0;
  bool ThisIsATempObj = false;

  std::int16_t Number() const { return number_; }
  void SetNumber(std::int16_t newTag);
  void UpdateTagOnly(std::int16_t newTag);
  const std::string& Name() const { return name_; }
  void SetName(const std::string& text);
  std::int16_t JctIndex() const { return jctIndex_; }
  void SetJctIndex(std::int16_t value);
  const std::string& Notes() const;
  void SetNotes(const std::string& text);
  std::string NumberAndName(bool showJ, std::int16_t numSpaces, bool hideNameIfDefaultName) const;
  bool ModifiedDescendantsExist() const { return false; }
  std::int16_t NumberOfMultipleLosses() const { return 0; }
  void SetLoadFlagForObj(std::int16_t loadFlagValue) { loadFlag_ = loadFlagValue != 0; }
  bool LoadFlag() const { return loadFlag_; }

  // ---- elevations and location ---------------------------------------------------------------
  float Elevation() const { return elevation_; }
  void SetElevation(float value);               // user value in ElevationUnits
  float ElevationOut() const { return elevationOut_; }
  void SetElevationOut(float value);
  const std::string& ElevationUnits() const { return elevationUnits_; }
  // The same unit as the shared text the junction holds (see SharedText).
  const SharedText& ElevationUnitsText() const { return elevationUnits_; }
  void SetElevationUnits(const std::string& text);
  void SetElevationFeet(double newValue);       // goal seek / optimizer: both feet values
  float JctElevation(std::int16_t location) const {
    return SecondElevationUsed && location == 2 ? elevationOutFeet_ : elevationFeet_;
  }
  // Where the elevations in feet lie, for passes over many junctions that fetch them ahead.
  const void* PlaceOfElevations() const { return &elevationFeet_; }
  void SetReservoirElevation();
  float XActual = 0.0f;
  float YActual = 0.0f;
  float ZActual = 0.0f;
  float DesignFactor = 1.0f;
  // (SecondElevationUsed: with the set-up's values at the top.)
  SharedText ActualXYZUnits = "None";

  // ---- initial guesses ---------------------------------------------------------------------
  double InitialPressure = 0.0;
  SharedText InitialPressureUnits = "None";
  double InitialTemperature = 0.0;
  SharedText InitialTemperatureUnits = "None";
  std::int16_t InitialPressureType = 0;
  std::int16_t NumInitialConcentrations = 0;

  // ---- status ------------------------------------------------------------------------------
  std::int16_t SpecialCondition() const { return specialCondition_; }
  void SetSpecialCondition(std::int16_t value);
  // (SpecialConditionSolver, JctClosedBy, ModelStatus and SolutionStatus: with the set-up's
  // values at the top.)
  std::int16_t SpecialConditionForTimeStep = 0;
  bool JctSupportsSpecialConditions() const;
  std::int16_t CustomJctStatusFlag = 0;
  std::int16_t OutputGridRow = 0;
  bool Defined = false;
  bool Locked = false;
  std::int16_t MaxNumPipes() const { return maxNumPipes_; }

  // ---- display (workspace and visual report) ----------------------------------------------------
  SharedText WSLabelFontName;
  // Short texts nearly every junction has, held in the string itself.
  std::string LabelText;
  std::string FirstNameLine;
  // Mostly empty.
  LazyText SecondNameLine;
  LazyText SPDrawingID;
  float LabelX = -999999.0f;
  float LabelY = -999999.0f;
  float VRLabelX = -999999.0f;
  float VRLabelY = -999999.0f;
  float WSLabelFontSize = 8.0f;
  std::int32_t WSLabelColor = 0;
  float SPImageCenterX = 0.0f;
  float SPImageCenterY = 0.0f;
  std::int16_t IconIndex = 1;
  std::int16_t IconRotation = 0;
  std::int16_t WorkspaceID = 1;
  std::int16_t ShowNameNum = 1;
  std::int16_t ShowOnWorkspace = 5;
  std::int16_t ShowOnVR = 0;
  std::int16_t VRIndex = 0;
  std::int16_t WSLabelIndex = 0;
  std::int16_t NumPopUpLines = 0;
  // Element of the workspace's junction image array that shows the junction; 0 none.
  std::int16_t ImageIndex = 0;
  bool ShowInModelData = true;
  bool ShowInOutput = true;
  bool WSLabelDefaultLocation = true;
  bool WSLabelFontBold = false;
  bool WSLabelFontItalic = false;
  bool Selected = false;

  float ImageLeft() const { return imageLeft_ + iconOffset_; }
  void SetImageLeft(float value) { imageLeft_ = value - iconOffset_; }
  float ImageTop() const { return imageTop_ + iconOffset_; }
  void SetImageTop(float value) { imageTop_ = value - iconOffset_; }
  float ImageSize() const { return imageSize_; }
  void SetImageSize(float value);
  float JctIconSize() const;
  float ImageCenterX() const { return ImageLeft() + JctIconSize() / 2.0f; }
  float ImageCenterY() const { return ImageTop() + JctIconSize() / 2.0f; }
  void SPInitializeCoordinates();
  float AbsoluteLabelX() const { return LabelX + ImageLeft(); }
  float AbsoluteLabelY() const { return LabelY + ImageTop(); }
  float AbsoluteLabelX_VR() const;
  float AbsoluteLabelY_VR() const;
  std::string JctLabelText() const;
  bool IsTextShownOnWksp(std::int16_t textType) const;
  void UpdateJctLabel(bool updateLocation);
  bool SpecialSymbolsExist() const;

  // ---- connections: pipes and legs --------------------------------------------------------------
  std::int16_t NumberOfPipes() const { return numberOfPipes_; }
  // Entry i's signed pipe number and pipe list index, 0 outside the entries. Inline: the
  // solver's set-up reads every junction's entries several times in each run.
  std::int16_t PipeNumber(std::int16_t i) const {
    const std::int16_t last = IsSlotLayout() ? 3 : numberOfPipes_;
    if (i < 1 || i > last || static_cast<std::size_t>(i) >= pipeNumbers_.size()) return 0;
    return pipeNumbers_[static_cast<std::size_t>(i)];
  }
  std::int16_t PipeIndex(std::int16_t i) const {
    const std::int16_t last = IsSlotLayout() ? 3 : numberOfPipes_;
    if (i < 1 || i > last || static_cast<std::size_t>(i) >= pipeIndices_.size()) return 0;
    return pipeIndices_[static_cast<std::size_t>(i)];
  }
  void SetPipeIndex(std::int16_t i, std::int16_t value);
  // Every entry's pipe list index by its number (as SetPipeIndex(0, 0) and then SetPipeIndex of
  // each entry), the list sized once: an index held where the model's pipe has the entry's number
  // is kept, the host looks up the others.
  void TakePipeIndexes(const CJctHost& host);
  // The entries as PipeIndexSigned reads them, its bounds taken once: Signed(i) is
  // PipeIndexSigned(i) while the junction's entries are not changed, for passes over the entries
  // of every junction whose stores would otherwise have the bounds read again after each one.
  struct SignedEntries {
    const std::int16_t* indexes;
    const std::int16_t* numbers;
    std::size_t indexCount;
    std::size_t numberCount;
    std::int16_t last;

    [[gnu::always_inline]] std::int16_t Signed(std::int16_t i) const {
      const auto at = static_cast<std::size_t>(i);
      if (i < 1 || i > last || at >= indexCount) return 0;
      const std::int16_t index = indexes[at];
      if (index <= 0) return index;
      return at < numberCount && numbers[at] < 0 ? static_cast<std::int16_t>(-index) : index;
    }
    // Signed(i) for i from 1 to count, put from out on; the end of what was put. The bounds are
    // taken once for the whole run of entries: the entries with a number, those with an index
    // only, and those past the list or the last entry, which hold no pipe.
    std::int16_t* Put(std::int16_t* out, std::int16_t count) const {
      if (count < 1) return out;
      const auto wanted = static_cast<std::size_t>(count);
      const std::size_t lastEntry = last > 0 ? static_cast<std::size_t>(last) : 0;
      std::size_t withIndex = std::min(wanted, lastEntry);
      withIndex = indexCount == 0 ? 0 : std::min(withIndex, indexCount - 1);
      const std::size_t withNumber = numberCount == 0 ? 0 : std::min(withIndex, numberCount - 1);
      std::size_t i = 1;
      for (; i <= withNumber; ++i) {
        const std::int16_t index = indexes[i];
        *out++ = index > 0 && numbers[i] < 0 ? static_cast<std::int16_t>(-index) : index;
      }
      for (; i <= withIndex; ++i) *out++ = indexes[i];
      for (; i <= wanted; ++i) *out++ = 0;
      return out;
    }
  };
  [[gnu::always_inline]] SignedEntries SignedPipeEntries() const {
    return SignedEntries{pipeIndices_.data(), pipeNumbers_.data(), pipeIndices_.size(), pipeNumbers_.size(),
                         IsSlotLayout() ? std::int16_t{3} : numberOfPipes_};
  }
  // The pipe index, negative for a pipe that leaves the junction (inline in every pass of the
  // set-up over the junctions' pipes).
  [[gnu::always_inline]] std::int16_t PipeIndexSigned(std::int16_t i) const { return SignedPipeEntries().Signed(i); }
  // The entries' pipe list indexes, PipeIndex(i) at [i], with held set to the last entry that
  // holds one: PipeIndex is 0 past it.
  const std::int16_t* PipeIndexEntries(std::int16_t& held) const {
    const std::int16_t last = IsSlotLayout() ? 3 : numberOfPipes_;
    const std::size_t size = pipeIndices_.size();
    held = size == 0 || last < 1 ? std::int16_t{0}
                                 : static_cast<std::int16_t>(std::min<std::size_t>(static_cast<std::size_t>(last), size - 1));
    return pipeIndices_.data();
  }
  // PipeIndexSigned of entries 1 to count, put from out on (never into the junction's own lists);
  // the end of what was put.
  std::int16_t* PutPipeIndexesSigned(std::int16_t* out, std::int16_t count) const {
    return SignedPipeEntries().Put(out, count);
  }
  std::int16_t PipeConnectedAt(std::int16_t pipeTag) const;
  // The entry that holds the tag's pipe (of either sign), 0 without one: the entries' numbers
  // and count are read once for the search, inline where a pipe's elevation is read.
  [[gnu::always_inline]] std::int16_t EntryOfPipe(std::int16_t pipeTag) const {
    const std::int16_t last = IsSlotLayout() ? 3 : numberOfPipes_;
    const std::int16_t* const entries = pipeNumbers_.data();
    const std::size_t size = pipeNumbers_.size();
    const auto magnitude = [](std::int16_t value) {
      return static_cast<std::int16_t>(value < 0 ? -value : value);
    };
    const std::int16_t wanted = magnitude(pipeTag);
    for (std::int16_t i = 1; i <= last && static_cast<std::size_t>(i) < size; ++i) {
      if (magnitude(entries[i]) == wanted) return i;
    }
    return 0;
  }
  std::int16_t GetUpstreamPipeIndex() const;
  std::int16_t GetDownstreamPipeIndex() const;
  float PipeElevationFeet(std::int16_t pipeTag) const;
  // PipeElevationFeet of a reservoir (a junction of type 2), inline for the readers that know
  // the junction is one: a pipe's end at a reservoir is read twice a set-up.
  [[gnu::always_inline]] float ReservoirPipeElevationFeet(std::int16_t pipeTag) const {
    const std::int16_t entry = pipeTag == 0 ? std::int16_t{0} : EntryOfPipe(pipeTag);
    if (entry == 0) return elevationFeet_;
    // A reservoir of its own class answers inline.
    const CJctType* type = specificJunctionType_;
    if (const CJctReservoir* reservoir = AsOwnClass<CJctReservoir>(type)) {
      return reservoir->EntryPipeElevFt(entry);
    }
    return type ? type->PipeElevFt(entry, -1, false) : elevationFeet_;
  }
  // True where PipeElevationFeet gives every pipe the junction's elevation in feet, connected or
  // not: a branch, assigned pressure or spray whose type holds no rise at any pipe (and whose
  // elevation is not -0, which a connected pipe takes as +0), a tee or three-way valve, or a
  // junction of any other type but a reservoir that uses no second elevation. Inline for the
  // pass that reads both ends of every pipe.
  [[gnu::always_inline]] bool GivesEveryPipeItsElevation() const {
    switch (JctType) {
      case 1: return TypeGivesEveryPipeItsElevation<CJctBranch>();
      case 4: return TypeGivesEveryPipeItsElevation<CJctPressureKnown>();
      case 16: return TypeGivesEveryPipeItsElevation<CJctSpray>();
      case 7:
      case 27: return true;
      case 2: return false;
      default: return !SecondElevationUsed;
    }
  }
  // GivesEveryPipeItsElevation of a branch, assigned pressure or spray, whose type object is
  // expected to be of class T: one of that class itself (AsOwnClass) is asked for its per-pipe
  // values inline, any other through its table.
  template <class T>
  [[gnu::always_inline]] bool TypeGivesEveryPipeItsElevation() const {
    const CJctType* type = specificJunctionType_;
    if (!type) return true;
    const T* own = AsOwnClass<T>(type);
    const bool mayHaveDeltas = own ? own->HoldsPipeValues() : type->MayHaveElevationDeltas();
    return !mayHaveDeltas && std::bit_cast<std::uint32_t>(elevationFeet_) != 0x80000000u;
  }
  float ElevationFeet() const { return elevationFeet_; }
  std::int16_t AddPipe(std::int16_t pipeTag, bool updatePipeTags, bool forcePipeAdd);
  bool RemovePipe(std::int16_t pipeTag);
  void RemoveAllPipes();
  bool ReversePipeTag(std::int16_t pipeTag);
  bool ChangePipeTag(std::int16_t oldPipeTag, std::int16_t newPipeTag);
  // pipeTagOrder is 1-based (slot 0 unused).
  bool ReorderPipes(std::int16_t numPipeTagOrder, const std::vector<std::int16_t>& pipeTagOrder);

  // Brings the pipe list into line with the drawing: a pipe whose outlet end lies on the icon
  // (edges included) flows in (+), else one whose inlet end lies on it flows out (-). Pipes no
  // longer on the icon are removed, new ones added; fastCheck lets a two-pipe junction whose
  // two pipes are unchanged stop early, and leaves a pipe end that is bound to another junction
  // whose icon still holds it where it is (icons that overlap do not take each other's pipes).
  // The result is that of the last pipe removal.
  bool SetConnectedPipes(bool fastCheck);
  // Re-aligns the type's per-pipe values after the workspace copied or renumbered pipes;
  // oldPipeNumber is indexed by pipe index (the source pipe's number of each new pipe).
  void ResetJctTypePipeValues(std::int16_t oldJctIndex, std::int16_t oldNumPipes,
                              const std::vector<std::int16_t>& oldPipeNumber);

  void AddLegToJct(std::int16_t legIndex, bool clearAllLegs);
  // Inline: the solver reads the legs at every junction in each solution.
  std::int16_t LegsAtJct(std::int16_t i) const {
    const std::int16_t leg = LegsAtJctSigned(i);
    return static_cast<std::int16_t>(leg < 0 ? -leg : leg);
  }
  std::int16_t LegsAtJctSigned(std::int16_t i) const {
    return i >= 1 && i <= numLegsAtJct_ ? legs_[static_cast<std::size_t>(i)] : 0;
  }
  std::int16_t NumLegsAtJct() const { return numLegsAtJct_; }
  // The signed indexes of the legs at the junction, LegsAtJctSigned(i) at [i] for i from 1 to
  // NumLegsAtJct.
  const std::int16_t* LegsAtJctEntries() const { return legs_.data(); }
  std::int16_t NumOpenLegsAtJct() const { return static_cast<std::int16_t>(numLegsAtJct_ - NumClosedLegsAtJct); }
  // (NumClosedLegsAtJct and JctInWhichLeg: with the set-up's values at the top.)

  // ---- costs ------------------------------------------------------------------------------------
  // Removes (or with checkOnly only finds) cost databases that are no longer connected; an
  // emptied list selects every database again. True when any was found.
  bool RemoveDisconnectedDBs(bool checkOnly);
  void AddCostDB(const std::string& dbDesc, std::int16_t isEnergyCost);
  void RemoveCostDB(const std::string& dbDesc, std::int16_t isEnergyCost);
  void ClearAllCostDBs(std::int16_t isEnergyCost);
  bool IsAllCostDBsSelected(std::int16_t isEnergyCost) const;
  bool IsCostDBUsed(const std::string& dbDesc, std::int16_t isEnergyCost) const;
  std::string CostDBDesc(std::int16_t i) const;
  std::string EnergyCostDBDesc(std::int16_t i) const;
  std::int16_t NumCostDBsUsed() const { return static_cast<std::int16_t>(costDBs_.size() - 1); }
  std::int16_t NumEnergyCostDBsUsed() const { return static_cast<std::int16_t>(Costs().energyDBs.size() - 1); }

  void AddCost(const std::shared_ptr<CCostItem>& item, bool allowOnlyUniqueCosts);
  std::shared_ptr<CCostItem> CostItem(std::int16_t i) const;
  void SetCostItem(std::int16_t i, const std::shared_ptr<CCostItem>& item);
  void RemoveAllCostItems();
  std::int16_t NumCostItems() const { return static_cast<std::int16_t>(Costs().items.size() - 1); }

  void SetCostMult(std::int32_t costMultType, float costMultValue);
  float GetCostMult(std::int32_t costMultType) const;
  const std::string& CostMultUnits() const { return costMultUnits_; }
  void SetCostMultUnits(const std::string& text);
  std::int16_t NumCostMults() const { return static_cast<std::int16_t>(costMults_.size() - 1); }
  std::string GetMaxCostGroup(std::int32_t maxCostGrpType) const;
  void SetMaxCostGroup(std::int32_t maxCostGrpType, const std::string& groupName);
  std::int16_t NumMaxCostGroups() const { return static_cast<std::int16_t>(Costs().maxGroups.size() - 1); }

  void ResetCostTypeAmounts(std::int16_t numCostTypes);
  std::int16_t CostType(std::int16_t i) const;
  void SetCostType(std::int16_t i, std::int16_t value);
  double CostTypeAmount(std::int16_t i) const;
  void SetCostTypeAmount(std::int16_t i, double value);
  std::string CostTypeDBDesc(std::int16_t i) const;
  void SetCostTypeDBDesc(std::int16_t i, const std::string& text);
  std::int16_t NumCostTypeAmounts() const { return numCostTypeAmounts_; }
  float GetCostForType(std::int16_t localCostType) const;
  void AddDiscreteCostInfo(std::int16_t dcType, double dcAmount, double dcSize,
                           const std::string& dcDBDesc, const std::string& dcTable);
  void ClearDiscreteCostInfo();
  std::int16_t NumDiscreteCostInfo = 0;
  void AddKBaseCostIndex(std::int16_t value);
  void ClearAllKBaseCostIndexes();
  std::int16_t KBaseCostIndex(std::int16_t i) const;
  std::int16_t NumKBaseCosts() const { return static_cast<std::int16_t>(Costs().kBase.size() - 1); }
  std::string ArchiveCostOutput() const;
  void UnarchiveCostOutput(const std::string& archiveString);
  void CopyCostDataFrom(const CJctCommon& other);

  SharedText ServiceUnits;
  double SolverCost = 0.0;
  double InitialCost = 0.0;
  float ServiceStart = -9999.0f;
  float ServiceEnd = -9999.0f;
  std::int16_t NumService = 2;
  std::int16_t KbaseComponentType = -1;
  bool CostNeeded = false;
  bool CostDataAvailable = false;
  bool IsKBaseJct = false;
  bool ZeroCostIfOptIsInitial = false;

  // ---- events, time steps and run messages ---------------------------------------------------
  bool RepeatTransient(std::int16_t i) const { return RunEventAt(i).repeat != 0; }
  std::int16_t EventParameter(std::int16_t i) const { return RunEventAt(i).parameter; }
  std::int16_t EventOperator(std::int16_t i) const { return RunEventAt(i).op; }
  float EventValueSolver(std::int16_t i) const { return RunEventAt(i).valueSolver; }
  std::int16_t EventFirstLocation(std::int16_t i) const { return RunEventAt(i).firstLocation; }
  std::int16_t EventFirstObject(std::int16_t i) const { return RunEventAt(i).firstObject; }
  std::int16_t EventFirstObjectIndex(std::int16_t i) const { return RunEventAt(i).firstObjectIndex; }
  std::int16_t EventSecondLocation(std::int16_t i) const { return RunEventAt(i).secondLocation; }
  std::int16_t EventSecondObject(std::int16_t i) const { return RunEventAt(i).secondObject; }
  std::int16_t EventSecondObjectIndex(std::int16_t i) const { return RunEventAt(i).secondObjectIndex; }
  // Run set-up: stores one event's settings in solver form (event 0 or 1).
  void SetEvent(std::int16_t i, std::int16_t repeat, std::int16_t parameter, std::int16_t op,
                float valueSolver, std::int16_t firstLocation, std::int16_t firstObject,
                std::int16_t firstObjectIndex, std::int16_t secondLocation,
                std::int16_t secondObject, std::int16_t secondObjectIndex);
  bool TransientDataExists() const;
  void TransientUpdate();
  void SetupTransientData() {}
  // Run set-up of the junction: special condition, fluid density and vapour pressure, elevations
  // in feet, and before a run (solverType 0) the starting pressure, curve data, events and time
  // tables in solver units; then the type's own set-up.
  void SetupInitialSolverData(std::int32_t solverType, bool clearMessagesFlag);
  // The system fluid's vapour pressure and density in solver units, as the first junction of a
  // set-up works them out: the set-up's junctions all read the same system values, so the others
  // take them from here. A value whose units the tables do not know is not held, so that each
  // junction reports them as before. Start one afresh for every set-up.
  struct SystemFluidHeld {
    bool asked = false;
    bool vaporGiven = false;
    bool densityGiven = false;
    bool vaporHeld = false;
    bool densityHeld = false;
    float vaporPsia = 0.0f;
    float density = 0.0f;
  };
  void SetupInitialSolverData(std::int32_t solverType, bool clearMessagesFlag, SystemFluidHeld& fluid);
  void AddTransientMessage(const std::string& newMessage, float currentTime);
  void ClearTransientMessages();
  std::string TransientMessages(std::int32_t i) const;
  float TransientMessageTime(std::int32_t i) const;
  std::int32_t NumTransientMessages = 0;

  float EventStartTime = 0.0f;
  float AbsoluteTime = 0.0f;
  std::int16_t TransEventFlag = 0;  // -1 time-based, 0 waiting, 1 or 2 the event started
  std::int16_t StartIndex = 0;
  std::int16_t TransientSpecialCondition = 0;
  bool TransientDataExtrapolated = false;
  bool PctDependentValues = false;
  CRawDataSet* TransientData0 = nullptr;  // the type's time-varying data sets (not owned)
  CRawDataSet* TransientData1 = nullptr;
  double TransientData2 = 0.0;
  float TimeLastEvent = 0.0f;
  bool TransientExists = false;
  bool JctHasEvents = false;
  bool JctSupportsTransientData = false;

  // ---- results, solver values and optimization status ------------------------------------------
  std::string ArchiveOutput() const;
  void UnarchiveOutput(const std::string& archiveString);
  void SaveRecentOutputToTempVars();
  void LoadRecentOutputFromTempVars();
  void ClearOutput();
  float GetSolverValueInUserUnits(std::int16_t solverValueType, std::int16_t vrkParameter,
                                  std::string& returnUnits, float& solverValue);
  void TransferSolverValuesToUser(std::int16_t solverValueType, std::int16_t vrkParameter, bool resetFlag);
  void TransferPLDAndVRKValuesToSolver(std::int16_t solverValueType, std::int16_t vrkParameter,
                                       float valueToSet);
  // Whether an applied goal-seek variable of the type refers to this junction, as the host tells.
  // Inline: a run's set-up asks it of every junction with an imposed flow.
  bool IsVRKVariableTypeUsed(std::int16_t vrkVarType) const {
    return JunctionModel::Host().IsVrkVariableUsed(number_, vrkVarType);
  }
  // Multiplies the solver-side bounds that the user gave of this junction's goal-seek variable of
  // the type by factor (a volumetric bound becomes a mass flow); nothing without goal seek.
  void ScaleGoalSeekBounds(std::int16_t vrkVarType, double factor) const;
  std::int32_t JctOptimizationLevel() const;
  double OptLinking() const;
  bool JctUsesGeneralConstraints() const;
  void ResetContinousConstraintStatus(std::int16_t maxParams);
  std::int16_t ContinousConstraintStatus(std::int16_t nConst, std::int16_t nParam) const;
  void SetContinousConstraintStatus(std::int16_t nConst, std::int16_t nParam, std::int16_t value);
  double FluidDensity() const { return fluidDensity_; }
  void SetFluidDensity(float value) { fluidDensity_ = value; }

  // (OutputPressureStag, OutputTemperatureStag, FlowJct, PipeAreaForLossSqFt, VaporPressure,
  // JctEqnNumber, FluidIndex, FluidGroup, FluidPipeIndex, SystemCurvePipeIndexWithFlow and
  // SystemCurveIsFixedFlow: with the set-up's values at the top.)
  double OutputMassFlowAcc = 0.0;
  double OutputVolFlowAcc = 0.0;
  double OutputMassFlowThruAcc = 0.0;
  double OutputVolFlowThruAcc = 0.0;
  double TransientJctPressure = 0.0;
  float SystemCurveMdot = 0.0f;
  bool VRKDesignVariableDirty = false;
  bool VRKDesignVariableElevation = false;
  bool IsVRKGoal = false;
  bool IsVRKVariable = false;

  // ---- type object: binding and forwarding --------------------------------------------------
  // The active type object; null while no type is bound.
  CJctType* SpecificJunctionType() const { return specificJunctionType_; }
  // The object in the slot of a type code (null when empty or not a type code).
  // Inline for the slot held first: the set-up asks for a type's slot for every junction it walks.
  CJctType* TypeSlot(std::int16_t typeCode) const {
    if (!JunctionTypes::IsTypeCode(typeCode)) return nullptr;
    if (heldCode_ == typeCode) [[likely]] return held_.get();
    return moreHeld_ ? MoreHeldSlot(typeCode) : nullptr;
  }
  // A type object as the class T where it is of T itself, told by its type information's address
  // (the one object of that class's information, one comparison without the classes' names);
  // null otherwise, and for a T whose information is told by name alone, which callers take by
  // their general steps.
  template <class T>
  [[gnu::always_inline]] static const T* AsOwnClass(const CJctType* type) {
    return type != nullptr && &typeid(*type) == &typeid(T) ? static_cast<const T*>(type) : nullptr;
  }
  // The slot's object as its class, for code that knows the type. A slot holds an object of its
  // type's own class, which is told at once (AsOwnClass); the cast searches the bases otherwise,
  // and finds the same object for a class told by name alone.
  template <class T>
  T* TypedSlot(std::int16_t typeCode) const {
    CJctType* slot = TypeSlot(typeCode);
    if (AsOwnClass<T>(slot) != nullptr) return static_cast<T*>(slot);
    return dynamic_cast<T*>(slot);
  }
  // Releases the current type object and binds a new object of the type's class.
  void InitializeJctType(std::int16_t typeCode);
  bool SetInteralToJctType(std::int16_t localJctType, bool initJctType);
  void SetObjWithAllJctTypes();
  std::int16_t GetJctTypeVerNum(std::int16_t localJctType) const;
  void UpdateRawDataRefs();
  std::int16_t GetRawDataConfigIndex(const std::string& rawDataRef) const;
  std::int16_t GetJctState() const;
  void PutJctState(std::int16_t stateValue);
  std::string GetCustomHeader(std::int16_t localJctType) const;
  void ClearAllMDParams(std::int16_t localJctType);
  void MakeTempMDSettings(std::int16_t localJctType);
  void ResetMDToTempSettings(std::int16_t localJctType, bool clearTempOnly);
  void SetMDParam(std::int16_t localJctType, std::int16_t param, bool selected);
  void SetMDDefaults();
  std::string BuildMDParams(std::int16_t localJctType);
  void SetDataOrigin(std::int16_t slotNumber, const std::string& scenarioName);
  // Listing parameter origins of the common record fields (indexed by listing parameter).
  std::string DataOrigin(std::int16_t listingParam) const;
  // The origin recorded for a record slot of the common fields ("" when none).
  std::string GetDataOrigin(std::int16_t slotNumber) const;
  // Copies another junction's data by copy level: 0 full copy into a junction of the model
  // (its pipes told), 1 full copy, 2 all but the pipes, 3 all but number and pipes, 4 change of
  // type (the shared data, then loss data, restricted area, optimization level and constraint
  // names where both types have them), 5 and 7 data only, 6 and 8 the type part only, 9 type
  // code, number, name and costs.
  void CopyMeFrom(const CJctCommon& other, std::int16_t copyLevel);
  // Carries the other junction's loss data over to this junction's type object.
  void CopyPressureDropData(const CJctCommon& other);
  // Makes the junction use the component's own type object (shared, not copied); keeps the
  // junction's optimization settings when the component is of the same type. Returns 0.
  std::int16_t SetInternalToCustomJct(CCustomJct& customJct);
  // Before the junction takes a component of its own type: the junction's data that a component
  // does not define go over to the component's type object (a branch's per-pipe values).
  void TransferNonCustomInfo(CCustomJct& customJct) const;

  // ---- definition check, grid errors and parameter changes -----------------------------------
  std::int16_t IsJctDefined(bool allowExtendedResults, bool updateTheCheckList);
  void GetPropertyDefinedString(std::int16_t& prevLineNumber, std::int16_t returnStatus,
                                bool definitionOnly, std::string& definedString);
  // The Status page lines: " 1)   Elevation" ... or "   All Items Defined".
  std::vector<std::string> ShowSpecWindowStatus();
  void AddStringToErrorArray(const std::string& newErrorString);
  std::int16_t GetNumErrorArray() const { return numErrors_; }
  std::string GetErrorArray(std::int16_t i) const;
  void ClearErrorArray();
  std::int32_t ChangeJctParams(std::int16_t parameterID, std::int16_t changeCode, float newSingleParam,
                               std::int16_t newIntParam, const std::string& newStringParam);

  // ---- loss base area ---------------------------------------------------------------------------
  // The loss area from the present pipe sizes, -1 for a junction whose type has no base area
  // (inline for those: the loss data pass meets them at most junctions).
  void UpdatePipeAreaForLoss(std::int16_t diaChangeType) {
    if (!TypeHasBaseArea(JctType) || !specificJunctionType_) {
      PipeAreaForLossSqFt = -1.0f;
      return;
    }
    UpdatePipeAreaForLossOfType(diaChangeType);
  }
  float BaseAreaRatio() const;
  void ConvertReduceBaseArea();
  static bool TypeHasBaseArea(std::int16_t jctType) {
    switch (jctType) {
      case 5:
      case 6:
      case 8:
      case 10:
      case 12:
      case 13:
      case 14:
      case 15:
      case 20:
      case 21:
        return true;
      default:
        return false;
    }
  }

  // ---- model-data listing ---------------------------------------------------------------------------
  // The column selection list of a type: the common entries, the type's own after "Database
  // Source"; numCommon is the count of common entries.
  void FillMDSelection(ui::ListBox& list, std::int16_t jctType, std::int16_t& numCommon);
  // The header row of a type's table (on the template junction).
  void LoadMDHeader(std::int16_t jctType, ui::FlexGrid& grid);
  // Row gridRow of the type's table for this junction, its index as the row's data.
  void FillMDGrid(std::int16_t jctType, int gridRow, ui::FlexGrid& grid, const std::string& scenarioName);

  // ---- global junction edit grid and pop-up text ---------------------------------------------------
  // Empties the grid and fills it with this (template) junction's rows: "General Data", the
  // type's rows, the cost rows and "Notes".
  void FillEditGrid(ui::FlexGrid& grid);
  // The optional common rows of the junction parent; commonJctData starts a new grid with the
  // "Common Data" section and the elevation. Returns 0.
  std::int16_t FillEditGridJctCommon(ui::FlexGrid& grid, const CJctCommon& parent, bool commonJctData) const;
  // Copies the ticked rows of the grid from the template junction source into this junction;
  // true when a value could not be applied and a message was added to the error list.
  bool CopyDataFromGrid(const CJctCommon& source, const ui::FlexGrid& grid);
  // True when an action kind of the parameter grid offers only its first action ("Replace With"):
  // this junction has nothing of its own to add to or remove from (row: the grid row edited).
  bool IsEditActionRestricted(int kind, const ui::FlexGrid& grid, int row) const;
  // The pop-up lines (typeFlag 0 the short pop-up, 2 the full listing); sets NumPopUpLines.
  std::vector<std::string> FillPopUp(std::int16_t typeFlag);

  // ---- record line ------------------------------------------------------------------------------
  // The junction's record: the common part, ended by "-999", then the type part. With
  // customJctDataOnly the type part alone, as a library component stores it. The notes are
  // stored back trimmed.
  std::string BuildData(bool customJctDataOnly);
  // Reads a record (the caller has given the junction the type of field 1). commonJctDataOnly
  // reads the common part alone; convertFromVer is the file version of a converted file, 0 for
  // the present format. A field of the common part that holds no number, a pipe or list count
  // out of range or an elevation that is no finite number keeps its default and is named in
  // ReadNotes(); the rest of the line is read on (a record of an older model file converted for
  // the file converter is refused with the first of them instead). A line that cannot be a record of this junction
  // (another type code, a type part its type object cannot read) is refused: false, the reason
  // in errorText, and nothing of the junction changed.
  bool ParseData(const std::string& dataString, bool commonJctDataOnly, float convertFromVer,
                 std::string* errorText = nullptr);
  // Reads the record of the present format into a junction just made for it (given the type of
  // field 1 and nothing else since): the type part goes straight into the junction's own type
  // object. A refused line may leave the junction partly read, for the caller to drop.
  bool ParseNewData(const std::string& dataString, std::string* errorText = nullptr);
  // The fields of the record read last that kept their defaults, each as "field N (name): what
  // it held" in line order; empty when every field was read.
  const std::vector<std::string>& ReadNotes() const { return readNotes_; }

 private:
  // The signed numbers of the pipes with an end on the icon, in pipe-list order (only those of
  // the list given when one is given). With keepBound, an end bound to another junction whose
  // icon also holds it is not counted.
  std::vector<std::int16_t> PipesOnIcon(const std::vector<std::int16_t>* onlyThese, bool keepBound = false) const;
  // Empties the pipe list and adds the pipes on the icon in pipe-list order.
  void RebuildPipesFromIcon();
  void SetNumberOfPipes(std::int16_t count);
  void SwapEntries(std::int16_t a, std::int16_t b);
  bool IsSlotLayout() const { return JctType == 7 || JctType == 27; }
  void ReleaseJctTypeObject();
  void SetVisualReportFlags();
  void SplitNameIntoLines();
  bool ReadRecord(const std::string& dataString, bool commonJctDataOnly, float convertFromVer,
                  std::string* errorText, bool intoBoundType);
  // SetupInitialSolverData's parts for fluid properties that vary by pipe, and for an
  // extended-time run from the type's events on.
  void SetFluidFromPipes();
  void SetupTransientSolverData(bool clearMessagesFlag);
  // Pipe of connection entry 1 ("upstream") or entry 2, entry 1 when fewer than two pipes.
  std::int16_t BaseAreaPipeIndex(bool downstream) const;
  // UpdatePipeAreaForLoss of a junction whose type has a base area.
  void UpdatePipeAreaForLossOfType(std::int16_t diaChangeType);
  // BaseAreaRatio of a downstream-pipe or given base area (baseType 1, 2, 3 or 5).
  float BaseAreaRatioOfType(std::int32_t baseType) const;

  std::string name_;
  std::vector<std::string> readNotes_;
  std::unique_ptr<std::string> notes_;  // null: no notes (most junctions)
  float elevation_ = 0.0f;
  float elevationOut_ = 1.0e31f;
  // (elevationUnits_, elevationFeet_ and elevationOutFeet_ at the top)
  float imageLeft_ = 0.0f;
  float imageTop_ = 0.0f;
  float iconOffset_ = 0.0f;
  float imageSize_ = -1.0f;
  // (the counts and flags number_ to partDefaults_, the pipe entries pipeNumbers_ and
  // pipeIndices_, and the legs, legs_, at the top)
  // The entry count of an emptied pipe list.
  std::size_t EmptyPipeListSize() const {
    return IsSlotLayout() ? static_cast<std::size_t>(std::max<std::int16_t>(maxNumPipes_, 3)) + 1 : 1;
  }

  // [1..n]; most junctions use every database ("%ALL%"), held in the record. Only pumps have
  // energy cost databases.
  InlineList<SharedText, 2> costDBs_{SharedText()};
  struct CostMult {
    std::int32_t type = 0;
    float value = 0.0f;
    bool operator==(const CostMult&) const = default;
  };
  // The multipliers in record order, [1..n]: types 1 to 3, which every junction has, held in
  // the record; then any others (a pump's 9), held apart only when there are some.
  class CostMultList {
   public:
    std::size_t size() const { return 1 + first_.size() + (more_.size() - 1); }
    const CostMult& operator[](std::size_t i) const {
      return i <= first_.size() ? first_[i - 1] : more_[i - first_.size()];
    }
    CostMult& operator[](std::size_t i) { return i <= first_.size() ? first_[i - 1] : more_[i - first_.size()]; }
    void push_back(const CostMult& value) { more_.push_back(value); }
    // Keeps the first count - 1 multipliers (never fewer than the first three).
    void resize(std::size_t count) { more_.resize(count > first_.size() ? count - first_.size() : 1); }

   private:
    std::array<CostMult, 3> first_{CostMult{1, 1.0f}, CostMult{2, 1.0f}, CostMult{3, 1.0f}};
    SlotList<CostMult> more_;
  };
  CostMultList costMults_;
  SharedText costMultUnits_;
  struct MaxCostGroup {
    std::int32_t type = 0;
    std::string name;
  };
  struct DiscreteCost {
    std::int16_t type = 0;
    double amount = 0.0;
    double size = 0.0;
    std::string dbDesc;
    std::string table;
  };
  // The cost lists most junctions never fill, made by the first entry: [1..n] each (the cost
  // type lists [0..n]).
  struct CostLists {
    SlotList<SharedText> energyDBs;
    SlotList<std::shared_ptr<CCostItem>> items;
    SlotList<MaxCostGroup> maxGroups;
    SlotList<std::int16_t> types;
    SlotList<double> typeAmounts;
    SlotList<std::string> typeDBDescs;
    SlotList<DiscreteCost> discrete;
    SlotList<std::int16_t> kBase;
  };
  std::unique_ptr<CostLists> costLists_;
  // The lists as read (empty while not made) and for writing (made now).
  const CostLists& Costs() const;
  CostLists& EditCosts();

  struct RunMessage {
    std::string text;
    float time = 0.0f;
    bool operator==(const RunMessage&) const = default;
  };
  SlotList<RunMessage> transientMessages_;  // [1..n]
  // One event's settings in solver form, as the run set-up stores them.
  struct RunEvent {
    std::int16_t repeat = 0;
    std::int16_t parameter = 0;
    std::int16_t op = 0;
    float valueSolver = 0.0f;
    std::int16_t firstLocation = 0;
    std::int16_t firstObject = 0;
    std::int16_t firstObjectIndex = 0;
    std::int16_t secondLocation = 0;
    std::int16_t secondObject = 0;
    std::int16_t secondObjectIndex = 0;
    bool operator==(const RunEvent&) const = default;
  };
  // What the run set-up stores for an event not set (no parameter, operator or objects).
  static const RunEvent& EventNotSet();
  // Event i (0 or 1) as stored: held apart only when an event differs from both a new
  // junction's (all 0) and the not-set form; partDefaults_ tells which of the two it reads as.
  const RunEvent& RunEventAt(std::int16_t i) const;
  std::unique_ptr<std::array<RunEvent, 2>> runEvents_;
  // (fluidDensity_ at the top)

  double savedTemperature_ = 0.0;
  double savedPressure_ = 0.0;
  SlotList<std::vector<std::int16_t>> constraintStatus_;  // [param][constraint], 1-based

  // (The type objects held, held_ and moreHeld_, and the active one, specificJunctionType_, at
  // the top.)
  std::shared_ptr<CJctType>& HeldType(std::int16_t typeCode);  // adds an empty entry if absent
  CJctType* MoreHeldSlot(std::int16_t typeCode) const;          // TypeSlot among the others
  void DropHeldType(std::int16_t typeCode);
  JctDataOrigins dataOrigin_;  // [listing parameter]

  JctDefinedItems definedItems_;  // the common items of the last definition check
  SlotList<std::string> errors_;
};
