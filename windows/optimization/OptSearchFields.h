#pragma once
// The search fields that the advanced optimization control, the goal seek manager's numerical
// control page and the goal-seek search control window share: the optimizer iterations, hard
// convergence and gradient calculation frames, and the debug report frame. Each field shows and
// stores one entry of a search control record's gradient parameter table; its Tag holds the
// entry number.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/optimization/OptControl.h"
#include "platform/ui/Controls.h"

namespace OptimizationWindows {

// The value of an entry of a parameter table; an entry missing from an older file's table reads 0.
double EntryValue(const std::vector<Optimization::OptParamLine>& table, std::int16_t line);
// Sets an entry that exists; a missing one is left alone.
void SetEntry(std::vector<Optimization::OptParamLine>& table, std::int16_t line, double value);
// Stores the number of a box into an entry (rounded for an integer entry); an empty box keeps
// the entry's value.
// An empty box leaves the entry as it was, or with emptyIsZero stores 0.
void StoreEntry(std::vector<Optimization::OptParamLine>& table, std::int16_t line, const ui::TextBox& box, bool integer,
                bool emptyIsZero = false);
// "Description: " and the help text of an entry of the gradient or genetic table of a record;
// "Description: " alone for an entry the table does not hold.
std::string EntryDescription(const Optimization::OptControlData& record, std::int16_t line, bool genetic);

class SearchFields {
 public:
  // The frames go into `parent`; the gradient method list offers central difference first when
  // `centralFirst`, else forward difference first.
  SearchFields(ui::Container& parent, bool centralFirst);

  ui::Frame FRM_Iterations;
  ui::Label LBL_MaxIterations;
  ui::TextBox TXT_MaxIterations;
  ui::Label LBL_ConsecutiveIterations;
  ui::TextBox TXT_ConsecutiveIterations;
  ui::Label LBL_MaxSubIterations;
  ui::TextBox TXT_MaxSubIterations;
  ui::Label LBL_ConsecutiveSubIterations;
  ui::TextBox TXT_ConsecutiveSubIterations;
  ui::Frame FRM_HardConvergence;
  ui::Label LBL_AbsoluteObjConvergence;
  ui::TextBox TXT_AbsoluteObjConvergence;
  ui::Label LBL_RelativeObjConvergence;
  ui::TextBox TXT_RelativeObjConvergence;
  ui::Frame FRM_Gradient;
  ui::Label LBL_GradientMethod;
  ui::ComboBox CMB_GradientMethod;
  ui::Label LBL_RelativeFiniteDifference;
  ui::TextBox TXT_RelativeFiniteDifference;
  ui::Label LBL_AbsoluteFiniteDifference;
  ui::TextBox TXT_AbsoluteFiniteDifference;

  struct Entry {
    ui::TextBox* box;
    ui::Label* label;
    std::int16_t line;
    bool integer;
  };
  // The eight number fields in the order they are checked: the four iteration counts, the
  // absolute and relative objective convergence, the relative and absolute difference steps.
  const std::vector<Entry>& Entries() const { return entries_; }
  // A field's label without its access key and closing colon.
  static std::string LabelName(const Entry& entry);

  // Entries 1 to 4, 7 to 10 and the gradient method (entry 20).
  void Show(const Optimization::OptControlData& record);
  void Store(Optimization::OptControlData& record, bool emptyIsZero = false) const;
  // Each number at least 0 with no maximum, named by `name`; false (after the field check's
  // message, the focus on the field) at the first one refused.
  bool Validate(const std::function<std::string(const Entry&)>& name, bool valueRequired) const;
  // A mouse press on a number field calls `describe` with its entry number.
  void DescribeWith(const std::function<void(std::int16_t)>& describe);

 private:
  std::vector<Entry> entries_;
};

class DebugFields {
 public:
  explicit DebugFields(ui::Container& parent);

  ui::Frame FRM_Print;
  ui::CheckBox CHK_IPRINT;
  ui::ComboBox CMB_IPRINT;
  ui::CheckBox CHK_TextDebug;
  ui::ComboBox CMB_DebugSeparator;

  // Entry 18 (the optimizer debug level, offered only while `optimizerOpen`) and entry 19 (the
  // text debug file's separator: 3 tab, 1 comma, 0 none).
  void Show(const Optimization::OptControlData& record, bool optimizerOpen);
  void Store(Optimization::OptControlData& record, bool optimizerOpen) const;
  // A mouse press on a check box or the focus entering a list calls `describe` with its entry.
  void DescribeWith(const std::function<void(std::int16_t)>& describe);
};

}  // namespace OptimizationWindows
