/*
 * Moves numbers between the parameter tables of a search control record and the boxes, lists and
 * check boxes that edit them. SearchFields builds one list of fields in its constructor, and
 * showing, storing, checking and describing all walk that list. DebugFields handles entries 18 and
 * 19 by hand, because each is spread over a check box and a list. Store does no range check of its
 * own, so numbers are held to their limits only when Validate has run first.
 */
#include "windows/optimization/OptSearchFields.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "model/optimization/OptimizationNames.h"
#include "platform/ui/Layout.h"

namespace OptimizationWindows {

// Entry numbers are used directly as table indices and slot 0 is never read, so entry 20 needs a
// table of at least 21 elements.
double EntryValue(const std::vector<Optimization::OptParamLine>& table, std::int16_t line) {
  return line > 0 && static_cast<std::size_t>(line) < table.size() ? table[static_cast<std::size_t>(line)].Value : 0.0;
}

// The table is never grown, so a record with a short table keeps its length. Only Value changes;
// ParamIndex and ParamKind stay, and EntryDescription depends on them.
void SetEntry(std::vector<Optimization::OptParamLine>& table, std::int16_t line, double value) {
  if (line > 0 && static_cast<std::size_t>(line) < table.size()) table[static_cast<std::size_t>(line)].Value = value;
}

void StoreEntry(std::vector<Optimization::OptParamLine>& table, std::int16_t line, const ui::TextBox& box, bool integer,
                bool emptyIsZero) {
  // A box holding only blanks counts as empty.
  const bool empty = CommonStrings::TrimBlanks(box.text()).empty();
  if (empty && !emptyIsZero) return;
  const double value = empty ? 0.0 : CommonNumbers::ParseDoubleValue(box.text());
  // std::round takes halves away from zero, so 2.5 is stored as 3. The table holds doubles for
  // whole numbers too.
  SetEntry(table, line, integer ? std::round(value) : value);
}

// The entry number only picks the table row; the help text is looked up by the ParamIndex and
// ParamKind stored in that row.
std::string EntryDescription(const Optimization::OptControlData& record, std::int16_t line, bool genetic) {
  const auto& table = genetic ? record.GeneticInfo : record.GradientInfo;
  std::string text;
  if (line > 0 && static_cast<std::size_t>(line) < table.size()) {
    const Optimization::OptParamLine& entry = table[static_cast<std::size_t>(line)];
    text = genetic ? Optimization::GetGeneticParameterDescription(entry.ParamIndex, entry.ParamKind)
                   : Optimization::GetOptimizationParameterDescription(entry.ParamIndex, entry.ParamKind, false);
  }
  return "Description: " + text;
}

// ---- iterations, convergence and gradient ----

SearchFields::SearchFields(ui::Container& parent, bool centralFirst)
    : FRM_Iterations(parent, "FRM_Iterations", "Optimizer Iterations"),
      LBL_MaxIterations(FRM_Iterations, "LBL_MaxIterations", "&Maximum Iterations:"),
      TXT_MaxIterations(FRM_Iterations, "TXT_MaxIterations"),
      LBL_ConsecutiveIterations(FRM_Iterations, "LBL_ConsecutiveIterations", "&Consecutive Iterations for Convergence:"),
      TXT_ConsecutiveIterations(FRM_Iterations, "TXT_ConsecutiveIterations"),
      LBL_MaxSubIterations(FRM_Iterations, "LBL_MaxSubIterations", "Maxim&um Sub-Problem Iterations:"),
      TXT_MaxSubIterations(FRM_Iterations, "TXT_MaxSubIterations"),
      LBL_ConsecutiveSubIterations(FRM_Iterations, "LBL_ConsecutiveSubIterations",
                                   "Consecutive Sub-&Problem Iterations for Convergence:"),
      TXT_ConsecutiveSubIterations(FRM_Iterations, "TXT_ConsecutiveSubIterations"),
      FRM_HardConvergence(parent, "FRM_HardConvergence", "Hard Convergence"),
      LBL_AbsoluteObjConvergence(FRM_HardConvergence, "LBL_AbsoluteObjConvergence", "Absolute Objective Conver&gence:"),
      TXT_AbsoluteObjConvergence(FRM_HardConvergence, "TXT_AbsoluteObjConvergence"),
      LBL_RelativeObjConvergence(FRM_HardConvergence, "LBL_RelativeObjConvergence", "Relative Ob&jective Convergence:"),
      TXT_RelativeObjConvergence(FRM_HardConvergence, "TXT_RelativeObjConvergence"),
      FRM_Gradient(parent, "FRM_Gradient", "Gradient Calculation"),
      LBL_GradientMethod(FRM_Gradient, "LBL_GradientMethod", "Me&thod:"),
      CMB_GradientMethod(FRM_Gradient, "CMB_GradientMethod"),
      LBL_RelativeFiniteDifference(FRM_Gradient, "LBL_RelativeFiniteDifference", "Rela&tive Finite Difference Step Size:"),
      TXT_RelativeFiniteDifference(FRM_Gradient, "TXT_RelativeFiniteDifference"),
      LBL_AbsoluteFiniteDifference(FRM_Gradient, "LBL_AbsoluteFiniteDifference", "A&bsolute Finite Difference Step Size:"),
      TXT_AbsoluteFiniteDifference(FRM_Gradient, "TXT_AbsoluteFiniteDifference") {
  using namespace ui::lay;
  FRM_Iterations.setLayout(Grid({{LBL_MaxIterations, TXT_MaxIterations},
                                 {LBL_ConsecutiveIterations, TXT_ConsecutiveIterations},
                                 {LBL_MaxSubIterations, TXT_MaxSubIterations},
                                 {LBL_ConsecutiveSubIterations, TXT_ConsecutiveSubIterations}}));
  FRM_HardConvergence.setLayout(Grid({{LBL_AbsoluteObjConvergence, TXT_AbsoluteObjConvergence},
                                      {LBL_RelativeObjConvergence, TXT_RelativeObjConvergence}}));
  FRM_Gradient.setLayout(Grid({{LBL_GradientMethod, CMB_GradientMethod},
                               {LBL_RelativeFiniteDifference, TXT_RelativeFiniteDifference},
                               {LBL_AbsoluteFiniteDifference, TXT_AbsoluteFiniteDifference}}));
  // Item data -1 is central and 0 is forward difference. Only the list position depends on
  // centralFirst, so code must go through the item data and never through the list index.
  for (const std::int32_t method : centralFirst ? std::vector<std::int32_t>{-1, 0} : std::vector<std::int32_t>{0, -1})
    CMB_GradientMethod.setItemData(CMB_GradientMethod.addItem(Optimization::GetGradientMethodName(method, false)), method);
  // Validate stops at the first refused field, so this order decides which message the user sees.
  // Entries 5 and 6 have no field here. The rows point at this object's own controls, so they are
  // valid only as long as this object stays where it is.
  entries_ = {{&TXT_MaxIterations, &LBL_MaxIterations, 1, true},
              {&TXT_ConsecutiveIterations, &LBL_ConsecutiveIterations, 2, true},
              {&TXT_MaxSubIterations, &LBL_MaxSubIterations, 3, true},
              {&TXT_ConsecutiveSubIterations, &LBL_ConsecutiveSubIterations, 4, true},
              {&TXT_AbsoluteObjConvergence, &LBL_AbsoluteObjConvergence, 7, false},
              {&TXT_RelativeObjConvergence, &LBL_RelativeObjConvergence, 8, false},
              {&TXT_RelativeFiniteDifference, &LBL_RelativeFiniteDifference, 9, false},
              {&TXT_AbsoluteFiniteDifference, &LBL_AbsoluteFiniteDifference, 10, false}};
  for (const Entry& e : entries_) e.box->tag = std::to_string(e.line);
  CMB_GradientMethod.tag = "20";
}

// Turns "Maxim&um Sub-Problem Iterations:" into "Maximum Sub-Problem Iterations". The signature
// fits the name argument of Validate.
std::string SearchFields::LabelName(const Entry& entry) {
  std::string name = CommonStrings::RemoveAll(entry.label->caption(), "&");
  if (!name.empty() && name.back() == ':') name.pop_back();
  return name;
}

void SearchFields::Show(const Optimization::OptControlData& record) {
  const auto& g = record.GradientInfo;
  for (const Entry& e : entries_) {
    const double value = EntryValue(g, e.line);
    // Counts are rounded to a whole number before display, so 49.6 shows as 50; the other values
    // go through the general number text.
    e.box->setText(e.integer ? std::to_string(static_cast<long long>(std::llround(value))) : CommonStrings::VariantToText(value));
  }
  // Any value that does not round to 0 selects central difference: 1 and -1 both give -1, while
  // 0.4 gives 0.
  const std::int32_t method = std::llround(EntryValue(g, 20)) != 0 ? -1 : 0;
  CMB_GradientMethod.setListIndex(CommonControls::FindComboIndexByItemData(CMB_GradientMethod, method));
}

void SearchFields::Store(Optimization::OptControlData& record, bool emptyIsZero) const {
  auto& g = record.GradientInfo;
  // Disabled boxes are stored as well, although Validate skips them.
  for (const Entry& e : entries_) StoreEntry(g, e.line, *e.box, e.integer, emptyIsZero);
  // With nothing selected entry 20 keeps its value. Otherwise -1 or 0 is written, so an entry read
  // as 1 goes back as -1.
  if (CMB_GradientMethod.listIndex() >= 0) SetEntry(g, 20, CMB_GradientMethod.itemData(CMB_GradientMethod.listIndex()));
}

bool SearchFields::Validate(const std::function<std::string(const Entry&)>& name, bool valueRequired) const {
  using namespace CommonControls;
  for (const Entry& e : entries_) {
    // A closed field cannot be corrected by the user, so its content must not block the window.
    if (!e.box->enabled()) continue;
    bool error = false;
    ValidateNumericEntry(*e.box, name(e), 0.0f, kLimitAllowed, 0.0f, kNoMaximum, error, valueRequired);
    if (error) return false;
  }
  return true;
}

// Each handler keeps its own copy of describe, so whatever that function refers to must live as
// long as these controls. A handler assigned earlier to the same event is replaced.
void SearchFields::DescribeWith(const std::function<void(std::int16_t)>& describe) {
  for (const Entry& e : entries_) {
    // The number is copied so that the handler does not depend on the loop variable.
    const std::int16_t line = e.line;
    e.box->MouseDown = [describe, line](int, int, ui::Twips, ui::Twips) { describe(line); };
  }
  CMB_GradientMethod.GotFocus = [describe] { describe(20); };
  CMB_GradientMethod.Click = [describe] { describe(20); };
}

// ---- debug reports ----

DebugFields::DebugFields(ui::Container& parent)
    : FRM_Print(parent, "FRM_Print", "Debug Reports"),
      CHK_IPRINT(FRM_Print, "CHK_IPRINT", "Print Optimi&zer Debug File"),
      CMB_IPRINT(FRM_Print, "CMB_IPRINT"),
      CHK_TextDebug(FRM_Print, "CHK_TextDebug", "Print Te&xt Debug File"),
      CMB_DebugSeparator(FRM_Print, "CMB_DebugSeparator") {
  using namespace ui::lay;
  FRM_Print.setLayout(Grid({{CHK_IPRINT, CMB_IPRINT}, {CHK_TextDebug, CMB_DebugSeparator}}));
  // List index and level are the same number, which lets Show and Store use the index as entry 18
  // without item data.
  for (int level = 0; level <= 7; ++level) CMB_IPRINT.addItem("Level " + std::to_string(level));
  // The separator's item data is one less than the entry it stores.
  CMB_DebugSeparator.setItemData(CMB_DebugSeparator.addItem("Tab Separated"), 2);
  // Tab (2) is stored as 3 and comma (0) as 1, which leaves 0 free to mean no text debug file.
  CMB_DebugSeparator.setItemData(CMB_DebugSeparator.addItem("Comma Separated"), 0);
  CHK_IPRINT.tag = "18";
  CHK_TextDebug.tag = "19";
  CHK_IPRINT.Click = [this] {
    CMB_IPRINT.setEnabled(CHK_IPRINT.value() == 1 && CHK_IPRINT.enabled());
    // Level 0 would be stored like an unchecked box, so checking the box with no level or Level 0
    // selected moves the list to Level 6. A level from 1 to 7 is kept.
    if (CHK_IPRINT.value() == 1 && CMB_IPRINT.listIndex() <= 0) CMB_IPRINT.setListIndex(6);
  };
  CHK_TextDebug.Click = [this] {
    CMB_DebugSeparator.setEnabled(CHK_TextDebug.value() == 1);
    if (CHK_TextDebug.value() == 1 && CMB_DebugSeparator.listIndex() < 0) CMB_DebugSeparator.setListIndex(0);
  };
}

void DebugFields::Show(const Optimization::OptControlData& record, bool optimizerOpen) {
  const auto& g = record.GradientInfo;
  // Both controls start in the off state, which is what remains when the optimizer part is closed
  // or the entry lies outside 1 to 7.
  CMB_IPRINT.setListIndex(0);
  CHK_IPRINT.setValue(0);
  if (optimizerOpen) {
    const long long level = std::llround(EntryValue(g, 18));
    if (level > 0 && level <= 7) {
      // The level is selected before the box is checked, so the Click handler, should it run,
      // finds an index above 0 and does not replace it with 6.
      CMB_IPRINT.setListIndex(static_cast<int>(level));
      CHK_IPRINT.setValue(1);
    }
  }
  CHK_IPRINT.setEnabled(optimizerOpen);
  // The enabled states are set last from the final values, so they hold whether or not setting the
  // box runs its Click handler.
  CMB_IPRINT.setEnabled(optimizerOpen && CHK_IPRINT.value() == 1);
  CMB_DebugSeparator.setListIndex(0);
  const long long separator = std::llround(EntryValue(g, 19));
  if (separator > 0) {
    // Undoes the shift made in Store: entry 3 looks for item data 2 (tab), entry 1 for 0 (comma).
    // If nothing matches, the first item stays selected.
    const int index = CommonControls::FindComboIndexByItemData(CMB_DebugSeparator, static_cast<std::int32_t>(separator - 1));
    if (index >= 0) CMB_DebugSeparator.setListIndex(index);
    CHK_TextDebug.setValue(1);
  } else {
    CHK_TextDebug.setValue(0);
  }
  CMB_DebugSeparator.setEnabled(CHK_TextDebug.value() == 1);
}

void DebugFields::Store(Optimization::OptControlData& record, bool optimizerOpen) const {
  auto& g = record.GradientInfo;
  // Storing while the optimizer part is closed writes 0, which clears a level the record held
  // before.
  SetEntry(g, 18, optimizerOpen && CHK_IPRINT.value() == 1 ? std::max(CMB_IPRINT.listIndex(), 0) : 0);
  SetEntry(g, 19,
           CHK_TextDebug.value() == 1 && CMB_DebugSeparator.listIndex() >= 0
               ? CMB_DebugSeparator.itemData(CMB_DebugSeparator.listIndex()) + 1
               : 0);
}

// The check boxes report through MouseDown because their Click handlers, set in the constructor,
// already drive the lists; assigning Click here would replace them.
void DebugFields::DescribeWith(const std::function<void(std::int16_t)>& describe) {
  CHK_IPRINT.MouseDown = [describe](int, int, ui::Twips, ui::Twips) { describe(18); };
  CHK_TextDebug.MouseDown = [describe](int, int, ui::Twips, ui::Twips) { describe(19); };
  CMB_IPRINT.GotFocus = [describe] { describe(18); };
  CMB_IPRINT.Click = [describe] { describe(18); };
  CMB_DebugSeparator.GotFocus = [describe] { describe(19); };
  CMB_DebugSeparator.Click = [describe] { describe(19); };
}

}  // namespace OptimizationWindows
