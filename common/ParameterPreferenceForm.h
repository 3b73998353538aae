#pragma once
// ParameterPreferenceForm: the "Parameter and Unit Preferences" window, which edits the working
// input preferences and the unit family table.
#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/Form.h"

class ParameterPreferenceForm : public ui::Form {
 public:
  explicit ParameterPreferenceForm(ui::Backend& backend);

  // Set while the unit list is refilled (the unit description is not refreshed meanwhile).
  bool LoadingForm = false;

  // ---- units still used by the model ----
  // Checks one unit named by the model's data against its family: 0 for "None", for the
  // family's last unit of this walk and for a unit already offered; 1 when a hidden unit was
  // offered again; -1 for a name the family lacks or holds as deleted. A unit found offered or
  // hidden becomes the family's last unit.
  static std::int16_t CheckUnitInUse(const std::string& unit, int family, std::string& lastUnit);

  // Offers again every hidden unit that the model's data names and returns the places where
  // it did so, each entry after a line break ("" when nothing was hidden).
  std::string RestoreUnitsUsedByModel();

  // One entry of the walk: checks the unit and, when it was offered again, appends the entry's
  // text to the result. Numbers are written with their sign position (" 12").
  enum class EntryKind { System, Junction, JunctionPair, Pipe };
  void CheckEntry(EntryKind kind, std::int32_t number, const std::string& label, int family,
                  const std::string& unit);
  // The loss-model pair of a junction: the pressure units when lossModel is above 2, the flow
  // units when it is above 1. A pump given by a curve passes pumpCurve (its model counts as 99).
  void CheckLossModelPair(std::int32_t number, std::int16_t lossModel, std::int16_t pressureKind,
                          const std::string& pressureUnits, std::int16_t flowKind,
                          const std::string& flowUnits, bool pumpCurve);
  // The family of a pressure kind (0 head: length, 1 pressure) or of a flow kind (0 volumetric,
  // 1 mass, 2 velocity); -1 for kinds that are not checked.
  static int FamilyOfPressureKind(std::int16_t kind);
  static int FamilyOfFlowKind(std::int16_t kind);

  // Starts a walk: no last units, an empty result.
  void StartUnitsWalk();
  const std::string& UnitsWalkResult() const { return walkResult_; }

 private:
  std::array<std::string, 40> lastUnits_;
  std::string walkResult_;
};
