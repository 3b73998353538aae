#pragma once
// RenumberForm: the "Renumber" window. It gives new numbers to the selected pipes and junctions
// in one go, walking each run of pipes joined by two-pipe junctions from its upstream end, so
// that numbers grow along the flow. Pipes and junctions count from two counters that start alike
// and advance by one increment; numbers held by other objects are passed over or, when asked,
// swapped. A finished renumbering cannot be undone.
#include <cstdint>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

class RenumberForm : public ui::Form {
 public:
  explicit RenumberForm(ui::Backend& backend);

  ui::Frame FRM_Objects{*this, "FRM_Objects", "Renumber Selected"};
  ui::ControlArray<ui::OptionButton> OPT_Objects{FRM_Objects, "OPT_Objects", {"&Pipes", "&Junctions", "&Both"}};
  ui::Frame FRM_StartWith{*this, "FRM_StartWith", "Starting Point"};
  ui::ControlArray<ui::OptionButton> OPT_StartWith{
      FRM_StartWith, "OPT_StartWith", {"Start with &Lowest Number in Selection", "Start with &Number"}};
  ui::TextBox TXT_StartNum{FRM_StartWith, "TXT_StartNum"};
  ui::Label LBL_Increment{*this, "LBL_Increment", "&Increment:"};
  ui::ComboBox CMB_Increment{*this, "CMB_Increment", ui::ComboStyle::DropDown};
  ui::CheckBox CHK_Force{*this, "CHK_Force", "&Force Sequential by Renumbering Non-Selected Objects"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The lowest-numbered pending selected pipe (junction) below 30000; 0 when there is none.
  std::int16_t GetLowestSelectedPipe() const;
  std::int16_t GetLowestSelectedJct() const;
  // Renumbers one pipe (junction) from the counter, which advances past every number tried.
  void RenumberPipe(std::int16_t pipeIndex, std::int32_t& counter, std::int32_t increment);
  void RenumberJct(std::int16_t jctIndex, std::int32_t& counter, std::int32_t increment);

 private:
  void OnOK();
  void OnIncrementChange();
  // The numbering itself; false when it stopped without renumbering everything.
  bool RunRenumbering(std::int32_t pipeCounter, std::int32_t jctCounter, std::int32_t increment);
  std::int32_t CountPending();
  std::int16_t FirstPendingJct() const;

  bool Pipes() { return !OPT_Objects[1].value(); }
  bool Jcts() { return !OPT_Objects[0].value(); }

  std::vector<bool> pendingPipes_, pendingJcts_;  // by list index
  bool atLimit_ = false;                          // a counter passed 30000
};
