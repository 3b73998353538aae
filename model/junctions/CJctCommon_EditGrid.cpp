// CJctCommon: the rows of the global junction edit grid that every junction has (general data,
// optional common data, costs and notes), the copy of ticked rows from the template junction,
// and the workspace pop-up lines.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/CGroupManager.h"
#include "model/CIconManager.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctValve.h"
#include "model/junctions/JctGridRows.h"
#include "model/optimization/CostKinds.h"
#include "platform/ui/Grid.h"

namespace {

using JctGridRows::Num;
using JctGridRows::Row;
using JctGridRows::Section;
using JctGridRows::ValueUnits;

// The position gives the grid row: ids 21, 22, 23 and 24 stand for types 1, 2, 3 and 9.
// CopyDataFromGrid indexes this array with id - 21, so the order and the ids must change together.
constexpr std::int32_t kEditCostMultTypes[] = {1, 2, 3, 9};
// More than a caption: CopyDataFromGrid compares the grid's first cell with this text to recognise
// a grid of common rows.
constexpr const char* kEditCommonData = "Common Data";

// The range test is a negated "inside" test, so NaN fails it too and never reaches the cast to
// int. For example 2 gives "50%", while 2.5 and 7 give an empty string.
std::string EditImageSizeText(float size) {
  // Only the whole codes have a name: a value read from a file may be any number.
  if (!(size >= -1.0f && size <= 5.0f) || size != std::trunc(size)) return std::string();
  switch (static_cast<int>(size)) {
    case -1: return "Default";
    case 0: return "100%";
    case 1: return "75%";
    case 2: return "50%";
    case 3: return "25%";
    case 4: return "200%";
    case 5: return "150%";
    default: return std::string();
  }
}

// "All Connected", "None" or the count and " Selected" (energy: the energy cost databases).
std::string EditCostDBText(const CJctCommon& jct, bool energy) {
  const std::int16_t flag = energy ? static_cast<std::int16_t>(-1) : static_cast<std::int16_t>(0);
  if (jct.IsAllCostDBsSelected(flag)) return "All Connected";
  const std::int16_t count = energy ? jct.NumEnergyCostDBsUsed() : jct.NumCostDBsUsed();
  if (count == 0) return "None";
  return std::to_string(count) + " Selected";
}

std::string EditMultiplierText(const CJctCommon& jct, std::int32_t type) {
  return Num(jct.GetCostMult(type)) + (jct.CostMultUnits() == "Percent" ? "%" : "");
}

std::string EditServiceText(float value, const std::string& units) {
  // -9999 marks a duration that isn't set. It is stored exactly, so comparing floats for equality
  // works here.
  return value == -9999.0f ? std::string("None") : ValueUnits(value, units);
}

// Whether the junction number belongs to the group or one of its sub-groups.
bool EditGroupHoldsJct(CGroupManager& groups, const CGroup& group, std::int16_t number, int depth) {
  for (std::int16_t i = 1; i <= group.NumJcts(); ++i) {
    if (group.JctTag(i) == number) return true;
  }
  // Bounds the recursion when groups contain each other in a ring. The &group test below catches
  // only a group listed directly inside itself.
  if (depth > 32) return false;
  for (std::int16_t i = 1; i <= group.NumSubGroups(); ++i) {
    const CGroup* sub = groups.Group(group.SubGroupNumbers[static_cast<std::size_t>(i)]);
    if (sub != nullptr && sub != &group && EditGroupHoldsJct(groups, *sub, number, depth + 1)) return true;
  }
  return false;
}

bool EditJctInNamedGroup(const std::string& groupName, std::int16_t number) {
  CGroupManager& groups = COMPDATA::GroupManager;
  for (std::int16_t g = 1; g <= groups.NumGroups(); ++g) {
    const CGroup* group = groups.Group(g);
    // The first group with the name settles the answer; a later group of the same name isn't
    // searched.
    if (group != nullptr && group->GroupName == groupName) return EditGroupHoldsJct(groups, *group, number, 0);
  }
  return false;
}

}  // namespace

// ---- filling ---------------------------------------------------------------------------------------

void CJctCommon::FillEditGrid(ui::FlexGrid& grid) {
  // Starts from an empty grid. The number given to each Row below is the id that CopyDataFromGrid
  // switches on, so a new or renumbered row needs its case changed there too.
  grid.setRows(0);
  grid.setFixedRows(0);
  grid.setFixedCols(0);
  grid.setCols(5);
  const ui::Twips widths[] = {100, 100, 1700, 2500, 2000};
  for (int c = 0; c < 5; ++c) grid.setColWidth(c, widths[c]);

  Section(grid, "General Data");
  Row(grid, 2, "Name", name_);
  const bool valve = JctType == 8;
  bool showSource = CommonStrings::IsTextSpecified(CustomName);
  // A valve shows its database source only when ValveSource is 1, even if a custom name is stored.
  // A valve without its type object shows none.
  if (valve && showSource) {
    const CJctValve* type = TypedSlot<CJctValve>(8);
    showSource = type != nullptr && type->ValveSource == 1;
  }
  if (showSource) Row(grid, 3, "Database Source", CustomName);
  if (CommonStrings::IsTextSpecified(elevationUnits_)) {
    Row(grid, 5, "Inlet Elevation", ValueUnits(elevation_, elevationUnits_));
    // Two ids for one caption: 16 copies the template's outlet value, while 17 makes each
    // junction's outlet follow its own inlet.
    if (SecondElevationUsed) {
      Row(grid, 16, "Outlet Elevation", ValueUnits(elevationOut_, elevationUnits_));
    } else {
      Row(grid, 17, "Outlet Elevation", "Set Outlet Elev. Equal To Inlet");
    }
  }
  if (specificJunctionType_) specificJunctionType_->FillJctTypeGrid(grid, *this);

  // The number after the text lines up with the cases of IsEditActionRestricted, here 5 for cost
  // databases, 6 for the energy ones and 2 for notes.
  Row(grid, 19, "Cost Database", EditCostDBText(*this, false), 5, CommonStrings::GetListActionName(0));
  const bool pump = JctType == 17;
  if (pump) Row(grid, 20, "Energy Cost Database", EditCostDBText(*this, true), 6, CommonStrings::GetListActionName(0));
  // Runs from 21 to 24 over the four multiplier types, which leaves 25 to 27 for the group rows
  // below.
  std::int16_t id = 21;
  for (std::int32_t type : kEditCostMultTypes) {
    Row(grid, id++, CostKinds::GetCostKindName(type) + " Cost Multiplier", EditMultiplierText(*this, type));
  }
  if (pump || JctType == 9) {
    for (std::int32_t type = 1; type <= 3; ++type) {
      const std::string group = GetMaxCostGroup(type);
      // Ids 25, 26 and 27 carry group kinds 1, 2 and 3; the copy takes the kind back as id - 24.
      Row(grid, static_cast<std::int16_t>(24 + type), "Max " + CostKinds::GetCostKindName(type) + " Cost From Group",
          CommonStrings::IsTextSpecified(group) ? group : std::string("None"));
    }
  }
  Row(grid, 28, "Service Duration Start", EditServiceText(ServiceStart, ServiceUnits));
  Row(grid, 29, "Service Duration End", EditServiceText(ServiceEnd, ServiceUnits));
  Section(grid, "Notes");
  Row(grid, 8, "Notes", Notes().empty() ? "No Notes" : "New Notes", 2, CommonStrings::GetListActionName(0));
}

// With commonJctData the grid is rebuilt and headed by the common caption; without it the rows are
// added to those already there. The workspace label comes from parent, the other values from this
// junction.
std::int16_t CJctCommon::FillEditGridJctCommon(ui::FlexGrid& grid, const CJctCommon& parent, bool commonJctData) const {
  if (commonJctData) {
    grid.setRows(0);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setCols(5);
    Section(grid, kEditCommonData);
  }
  auto valueOrUnspecified = [](double value, const std::string& units) {
    return JctGridRows::ValueUnitsOrUnspecified(value, units);
  };
  Row(grid, 5, "Elevation", valueOrUnspecified(elevation_, elevationUnits_));
  std::string show = "No Label Text";
  if (parent.ShowNameNum != 0) {
    show.clear();
    // Bit 1 shows the number and bit 2 the name, so 3 reads "Number, Name".
    if ((parent.ShowNameNum & 1) != 0) show = "Number";
    if ((parent.ShowNameNum & 2) != 0) show += std::string(show.empty() ? "" : ", ") + "Name";
  }
  Row(grid, 4, "Show on Workspace", show, 1, CommonStrings::GetListActionName(0));
  Row(grid, 14, "Design Factor", Num(DesignFactor));
  // Types 2 and 4 take no initial guesses of their own, but a common grid still offers the rows
  // because it isn't tied to one type.
  if ((JctType != 4 && JctType != 2) || commonJctData) {
    Row(grid, 6, "Initial Pressure/HGL", valueOrUnspecified(InitialPressure, InitialPressureUnits), 4,
        CommonStrings::GetListActionName(0));
    if (JctGridRows::HeatTransferModel()) {
      Row(grid, 7, "Initial Temperature", valueOrUnspecified(InitialTemperature, InitialTemperatureUnits), 7,
          CommonStrings::GetListActionName(0));
    }
  }
  if (!commonJctData) Row(grid, 15, "Junction Icon", "Apply Selected Junction Icon");
  Row(grid, 18, "Junction Size", EditImageSizeText(imageSize_));
  return 0;
}

// ---- copying ---------------------------------------------------------------------------------------

bool CJctCommon::IsEditActionRestricted(int kind, const ui::FlexGrid& grid, int row) const {
  switch (kind) {
    case 1: return ShowNameNum == 0;
    case 2: return !CommonStrings::IsTextSpecified(Notes());
    case 3: return grid.valueMatrix(row, 4) == 0;
    case 4: return InitialPressure <= 0;
    // "All connected" has no individual names to add or take away, so it is restricted just like
    // an empty list.
    case 5: return IsAllCostDBsSelected(0) || NumCostDBsUsed() == 0;
    // The 1 selects the energy list; the list functions treat any nonzero value that way,
    // including the -1 used elsewhere.
    case 6: return IsAllCostDBsSelected(1) || NumEnergyCostDBsUsed() == 0;
    case 7: return InitialTemperature <= 0;
    default: return false;
  }
}

// Works in two passes over the ticked rows. The first handles only the database source, since that
// can replace the type object; the second copies the remaining values on top of it. Returns true
// when a value couldn't be applied cleanly, with the reason put in the error array for the general
// rows.
bool CJctCommon::CopyDataFromGrid(const CJctCommon& source, const ui::FlexGrid& grid) {
  const std::vector<JctGridRows::TickedRow> ticked = JctGridRows::TickedRows(grid);
  bool problem = false;
  for (const JctGridRows::TickedRow& t : ticked) {
    if (t.id == 3) {
      CustomName = source.CustomName;
      const std::int16_t index = CUSTOM::FindCustomComponentIndex(CustomName);
      CCustomJct* component = index > 0 && static_cast<std::size_t>(index) < COMPDATA::CustomJcts.size()
                                  ? COMPDATA::CustomJcts[static_cast<std::size_t>(index)].get()
                                  : nullptr;
      // A component of another junction type is passed over, as its type object wouldn't fit this
      // junction. The custom name is taken even so.
      if (component && component->JctType == JctType) {
        // A type object of its own for this junction, read afresh from the database.
        std::int16_t err = 0;
        component->SetUpCustomData(err);
        if (err == 0 && component->InternalJctObj()) {
          TransferNonCustomInfo(*component);
          SetInternalToCustomJct(*component);
        }
        // Runs whether or not the set-up succeeded, so that the shared database entry doesn't keep
        // its loaded data.
        component->UnloadCustomData();
      }
      // Drops the messages gathered so far, so what is left afterwards comes from the second pass
      // and the type's own copy.
      ClearErrorArray();
      break;
    }
  }
  // A template of type 2 supplies no elevations or initial values, so those rows are passed over
  // for it.
  const bool sourceIsReservoir = source.JctType == 2;
  for (const JctGridRows::TickedRow& t : ticked) {
    switch (t.id) {
      case 2: SetName(source.Name()); break;
      case 3: CustomName = source.CustomName; break;
      case 4:
        // Actions 0, 2 and 4 mean replace, add and remove here and in the cases below. With own
        // flags 1 and source flags 2, replace gives 2 and add gives 3; with own flags 3, remove
        // gives 1.
        if (t.action == 0) {
          ShowNameNum = source.ShowNameNum;
        } else if (t.action == 2) {
          ShowNameNum = static_cast<std::int16_t>(ShowNameNum | (source.ShowNameNum & 3));
        } else if (t.action == 4) {
          ShowNameNum = static_cast<std::int16_t>(ShowNameNum & ~(source.ShowNameNum & 3));
        }
        break;
      case 5:
        if (!sourceIsReservoir) {
          SetElevation(source.Elevation());
          SetElevationUnits(CommonStrings::TrimBlanks(source.ElevationUnits()));
        }
        break;
      case 16:
        if (!sourceIsReservoir) {
          SecondElevationUsed = source.SecondElevationUsed;
          // Inlet and outlet share one unit text and the value is copied unscaled, so it is right
          // only when both junctions use the same units. A mismatch is reported below.
          SetElevationOut(source.ElevationOut());
          if (source.ElevationUnits() != elevationUnits_) {
            AddStringToErrorArray("There is an inconsistent units for the outlet elevation at junction J" +
                                  std::to_string(number_));
            problem = true;  // the global edit lists what the junctions report
          }
        }
        break;
      case 17:
        if (!sourceIsReservoir) {
          SecondElevationUsed = source.SecondElevationUsed;
          // Takes this junction's own inlet, not the template's. When row 5 is ticked as well, it
          // has to be applied first for the new inlet to be used.
          SetElevationOut(elevation_);
        }
        break;
      case 14: DesignFactor = source.DesignFactor; break;
      case 6:
        if (!sourceIsReservoir && source.JctType != 4) {
          // Add fills a gap: it copies only when this junction has no pressure units, which marks
          // the value as unspecified. Replace always copies.
          if (t.action == 0 || (t.action == 2 && !CommonStrings::IsTextSpecified(InitialPressureUnits))) {
            if (t.action == 0) InitialPressureType = source.InitialPressureType;
            InitialPressure = source.InitialPressure;
            InitialPressureUnits = source.InitialPressureUnits;
          }
        }
        break;
      case 7:
        if (!sourceIsReservoir && source.JctType != 4) {
          if (t.action == 0 || (t.action == 2 && !CommonStrings::IsTextSpecified(InitialTemperatureUnits))) {
            InitialTemperature = source.InitialTemperature;
            InitialTemperatureUnits = source.InitialTemperatureUnits;
          }
        }
        break;
      case 15: {
        // Kept because RemoveJctIcon needs the old index after IconIndex has been overwritten.
        const std::int16_t oldIcon = IconIndex;
        IconIndex = source.IconIndex;
        if (ImageIndex > 0) {
          if (COMPDATA::WorkspacePrefs.IconSource == 2 && oldIcon != IconIndex) {
            COMPDATA::IconManager.RemoveJctIcon(number_, JctType, oldIcon, IconRotation, false);
          }
          WORKMOD::RotateJctIcon(*this, 0, false);
        }
        break;
      }
      case 18:
        SetImageSize(source.ImageSize());
        WORKMOD::InvalidateJctIcon(*this);
        break;
      case 8:
        if (t.action == 0) {
          SetNotes(source.Notes());
        } else if (t.action == 2) {
          // With no notes of its own the junction takes the template's as they are, which avoids
          // two leading blank lines. Otherwise they follow after an empty line.
          if (Notes().empty()) {
            SetNotes(source.Notes());
          } else {
            std::string marker;
            SetNotes(CommonStrings::EncodeLineBreaks(Notes() + "\r\n\r\n" + source.Notes(), marker, false));
          }
        }
        break;
      case 101: SetSpecialCondition(source.SpecialCondition()); break;
      case 19:
      case 20: {
        const std::int16_t energy = t.id == 20 ? static_cast<std::int16_t>(-1) : static_cast<std::int16_t>(0);
        const std::int16_t count = energy ? source.NumEnergyCostDBsUsed() : source.NumCostDBsUsed();
        // Only replace clears first. With own A, B and template B, C, replace gives B, C; add
        // gives A, B, C, since AddCostDB ignores duplicates; remove leaves A.
        if (t.action == 0) ClearAllCostDBs(energy);
        for (std::int16_t i = 1; i <= count; ++i) {
          const std::string desc = energy ? source.EnergyCostDBDesc(i) : source.CostDBDesc(i);
          if (t.action == 4) {
            RemoveCostDB(desc, energy);
          } else if (t.action == 0 || t.action == 2) {
            AddCostDB(desc, energy);
          }
        }
        break;
      }
      case 21:
      case 22:
      case 23:
      case 24: {
        if (source.CostMultUnits() != costMultUnits_) {
          const float own = Units::PercentToDecimalFactor(costMultUnits_);
          const float other = Units::PercentToDecimalFactor(source.CostMultUnits());
          if (own > 0.0f && other > 0.0f) {
            // The units hold for all multipliers, so the rows that weren't ticked must be rescaled
            // too or their meaning would change. With factors 0.01 and 1, 150 percent becomes 150
            // * 0.01 / 1 = 1.5. Type 4 has no row in the grid but is converted with the rest.
            for (std::int32_t type : {1, 2, 3, 4, 9}) SetCostMult(type, GetCostMult(type) * own / other);
          }
          // Once the units agree, further ticked multiplier rows skip this block, so nothing is
          // scaled twice.
          SetCostMultUnits(source.CostMultUnits());
        }
        const std::int32_t type = kEditCostMultTypes[t.id - 21];
        SetCostMult(type, source.GetCostMult(type));
        break;
      }
      case 25:
      case 26:
      case 27: {
        // Turns ids 25 to 27 into kinds 1 to 3. A named group is accepted only if this junction is
        // already in it or in one of its sub-groups.
        const std::int32_t type = t.id - 24;
        const std::string group = source.GetMaxCostGroup(type);
        // A template without a group of the kind clears the junction's: there is no group to
        // be a member of, so that is no failure.
        if (!CommonStrings::IsTextSpecified(group) || EditJctInNamedGroup(group, number_)) {
          SetMaxCostGroup(type, group);
        } else if (type == 1) {
          AddStringToErrorArray("Junction " + std::to_string(number_) + ", error setting Max Cost Group to '" + group +
                                "'. Junction not in specified group.");
          problem = true;
        }
        break;
      }
      case 28:
      case 29: {
        // Start and end share one unit, so taking the template's unit for one means converting the
        // other. An end of 2 hours becomes 2 * 3600 / 60 = 120 when the template uses minutes. The
        // -9999 mark isn't a time and is left unscaled.
        if (source.ServiceUnits != ServiceUnits) {
          float& other = t.id == 28 ? ServiceEnd : ServiceStart;
          const float toSeconds = Units::TimeToSecondsFactor(ServiceUnits);
          const float fromSeconds = Units::TimeToSecondsFactor(source.ServiceUnits);
          if (other != -9999.0f && toSeconds > 0.0f && fromSeconds > 0.0f) other *= toSeconds / fromSeconds;
          ServiceUnits = source.ServiceUnits;
        }
        if (t.id == 28) {
          ServiceStart = source.ServiceStart;
        } else {
          ServiceEnd = source.ServiceEnd;
        }
        break;
      }
      default: break;
    }
  }
  // A common grid has no rows of a particular type, so the type object isn't asked to copy from
  // it.
  const bool commonOnly = grid.rows() > 0 && grid.cols() > 0 && grid.textMatrix(0, 0) == kEditCommonData;
  if (!commonOnly && specificJunctionType_) {
    // Comes after the general rows and works on the type object now in place, which the first pass
    // may have replaced.
    if (specificJunctionType_->CopyJctTypeDataFromGrid(*this, source, grid)) problem = true;
  }
  return problem;
}

// ---- pop-up -------------------------------------------------------------------------------------------

std::vector<std::string> CJctCommon::FillPopUp(std::int16_t typeFlag) {
  const bool full = typeFlag == 2;
  std::vector<std::string> lines;
  if (typeFlag == 0) lines.push_back("Junction Type: " + JunctionModel::Host().JctTypeName(JctType));
  if (!name_.empty() || full) lines.push_back("Name: " + name_);
  if (CommonStrings::IsTextSpecified(CustomName) || full) {
    bool showName = true;
    if (JctType == 8) {
      const CJctValve* valve = TypedSlot<CJctValve>(8);
      showName = valve != nullptr && valve->ValveSource == 1;
    }
    // For a valve whose source isn't 1, the full list keeps the caption but leaves the name blank.
    lines.push_back("Database Source: " + (showName ? CustomName.str() : std::string()));
  }
  if (full) {
    const char* show = "Neither Name nor Number";
    if (ShowNameNum == 1) show = "Number Only";
    if (ShowNameNum == 2) show = "Name Only";
    if (ShowNameNum == 3) show = "Name and Number";
    lines.push_back(std::string("Show on Workspace: ") + show);
  }
  if (JctType != 2 && CommonStrings::IsTextSpecified(elevationUnits_)) {
    if (SecondElevationUsed) {
      lines.push_back("Inlet Elevation= " + ValueUnits(elevation_, elevationUnits_));
      lines.push_back("Outlet Elevation= " + ValueUnits(elevationOut_, elevationUnits_));
    } else {
      lines.push_back("Elevation= " + ValueUnits(elevation_, elevationUnits_));
      if (full) lines.push_back("Set Outlet Elevation Equal Inlet");
    }
  }
  // A factor of 1 changes nothing, so it is left out of the short form.
  if (DesignFactor != 1.0f || full) lines.push_back("Design Factor= " + Num(DesignFactor));
  if (full && JctType != 4 && JctType != 2) {
    lines.push_back("Initial Pressure/HGL= " + JctGridRows::ValueUnitsOrUnspecified(InitialPressure, InitialPressureUnits));
    lines.push_back("Initial Temperature= " +
                    JctGridRows::ValueUnitsOrUnspecified(InitialTemperature, InitialTemperatureUnits));
  }
  if (full) {
    lines.push_back("Junction Icon");
    lines.push_back("Junction Size = " + EditImageSizeText(imageSize_));
  }
  std::int32_t level = 0;
  if (specificJunctionType_) {
    const std::vector<std::string> own = specificJunctionType_->FillJctTypePopUp(typeFlag, *this);
    // Limits the count to between 0 and the number of lines returned, so a negative or too large
    // NumJctTypePopUpLines can't push the copy past the end. With 4 lines and a count of 3, the
    // first 3 are taken.
    const std::size_t count =
        std::min(own.size(), static_cast<std::size_t>(std::max<std::int16_t>(specificJunctionType_->NumJctTypePopUpLines, 0)));
    lines.insert(lines.end(), own.begin(), own.begin() + static_cast<std::ptrdiff_t>(count));
    // The level stays 0 for a type without cost data, which hides the cost lines below unless the
    // full list is wanted.
    if (specificJunctionType_->JctHasCostData) level = specificJunctionType_->OptimizeFlag();
  }
  if (level > 1 || full) {
    lines.push_back("Cost Database= " + EditCostDBText(*this, false));
    if (JctType == 17) lines.push_back("Energy Cost Database= " + EditCostDBText(*this, true));
    for (std::int32_t type : kEditCostMultTypes) {
      const float value = GetCostMult(type);
      // Compares in decimal terms, so a neutral multiplier is hidden in either unit: 100 percent
      // times 0.01 is 1, just like a plain 1.
      if (full || value * Units::PercentToDecimalFactor(costMultUnits_) != 1.0f) {
        lines.push_back(CostKinds::GetCostKindName(type) + " Cost Multiplier= " + EditMultiplierText(*this, type));
      }
    }
    if (JctType == 17 || JctType == 9) {
      for (std::int32_t type = 1; type <= 3; ++type) {
        const std::string group = GetMaxCostGroup(type);
        if (full || CommonStrings::IsTextSpecified(group)) {
          lines.push_back("Max " + CostKinds::GetCostKindName(type) + " Cost From Group= " + group);
        }
      }
    }
    auto service = [&](const std::string& label, float value) {
      if (value != -9999.0f) {
        lines.push_back(label + ValueUnits(value, ServiceUnits));
      } else if (full) {
        // A duration that isn't set gets a line only in the full list; the short form drops it.
        lines.push_back(label + "None");
      }
    };
    service("Service Duration Start= ", ServiceStart);
    service("Service Duration End= ", ServiceEnd);
  }
  if (full) lines.push_back("Notes");
  // Cuts the list to 50 lines before the count is taken, so NumPopUpLines matches what is
  // returned. Lines at the end, such as the service durations, are the first to go.
  if (lines.size() > 50) lines.resize(50);
  NumPopUpLines = static_cast<std::int16_t>(lines.size());
  return lines;
}
