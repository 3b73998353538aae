/*
 * Edits the optimization control record through text boxes, each tied to a numbered line of the
 * record's gradient or genetic table. The caller's MethodChosen and TypeChosen must be set before
 * the window loads, because ShowParameters derives from them which parts are open, and filling,
 * validation and saving all follow those flags. OK validates, writes the boxes to the shared
 * Optimization::OptControl and hides the window; Cancel hides it without writing. Lines of a
 * closed part keep their stored values.
 */
#include "windows/optimization/AdvancedOptControlForm.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/WORKMOD_Common.h"
#include "model/optimization/OptimizationNames.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "windows/optimization/OptimizationWindowSupport.h"

namespace {

constexpr int kHelpTopic = 2512;
// A field's part decides whether it takes part at all: PartOpen turns it into one of the window's
// flags, and kAlways is open for every method.
enum Part { kAlways = 0, kGradient = 1, kDiscrete = 2, kPenalty = 3, kGenetic = 4 };
// The limits a box is held to: kNotNegative accepts 0, kPositive refuses it, kScale takes values
// above 0 up to and including 1, and kNone is not checked.
enum Rule { kNone = 0, kNotNegative = 1, kPositive = 2, kScale = 3 };

using OptimizationWindows::EntryValue;
using OptimizationWindows::SetEntry;

bool IntegerLine(const std::vector<Optimization::OptParamLine>& table, std::int16_t line) {
  if (line < 1 || static_cast<std::size_t>(line) >= table.size()) return false;
  const std::int16_t kind = table[static_cast<std::size_t>(line)].ParamKind;
  return kind == 0 || kind == 2;
}
// Whole-number lines are rounded to the nearest integer, so a stored 99.9999 shows as 100; other
// lines keep their decimals.
std::string LineText(const std::vector<Optimization::OptParamLine>& table, std::int16_t line) {
  const double value = EntryValue(table, line);
  if (IntegerLine(table, line)) return std::to_string(static_cast<long long>(std::llround(value)));
  return CommonStrings::VariantToText(value);
}
std::string LineName(const std::vector<Optimization::OptParamLine>& table, std::int16_t line) {
  return line > 0 && static_cast<std::size_t>(line) < table.size() ? std::string(table[static_cast<std::size_t>(line)].Name)
                                                                   : std::string();
}
// A box left empty keeps the line's value: 0 is no value for most lines (a seed of 0 is refused).
void StoreBox(std::vector<Optimization::OptParamLine>& table, std::int16_t line, const ui::TextBox& box) {
  // An emptied box reads as 0.
  OptimizationWindows::StoreEntry(table, line, box, IntegerLine(table, line), true);
}
int ComboNumber(const ui::ComboBox& combo) { return CommonNumbers::ParseIntegerValue(combo.text()); }

}  // namespace

AdvancedOptControlForm::AdvancedOptControlForm(ui::Backend& backend)
    : Form(backend, "AdvancedOptControlForm", "Advanced Optimization Control") {
  keyPreview = true;
  using namespace ui::lay;
  LBL_Description.wordWrap = true;
  FRM_TabFolder0.border = false;
  FRM_TabFolder1.border = false;
  FRM_Scaling.setLayout(Grid({{LBL_ObjScaledValue, TXT_ObjScaledValue},
                              {LBL_ConstraintScaleFactor, TXT_ConstraintScaleFactor},
                              {LBL_ConstraintTolScaleFactor, TXT_ConstraintTolScaleFactor}}));
  FRM_Penalty.setLayout(Grid({{LBL_DiscretesAroundPenalty, CMB_DiscretesAroundPenalty},
                              {LBL_InitialPenaltyMultiplier, TXT_InitialPenaltyMultiplier},
                              {LBL_PenaltyParameterMultiplier, TXT_PenaltyParameterMultiplier}}));
  FRM_Discrete.setLayout(Column({Row({LBL_MaxBranchAndBoundDesignVars, TXT_MaxBranchAndBoundDesignVars}), FRM_Penalty}));
  FRM_TabFolder0.setLayout(Row({Column({Search.FRM_Iterations, Search.FRM_HardConvergence, Search.FRM_Gradient}),
                                Column({FRM_Scaling, FRM_Discrete, Stretch()})}));
  FRM_Population.setLayout(Column({Grid({{OPT_GAPopulation[0], TXT_GAPopulationMultiplier},
                                         {OPT_GAPopulation[1], TXT_GAPopulation},
                                         {OPT_GAPopulation[2], Skip()}}),
                                   Row({LBL_GANumDiscreteAboveOptimum, CMB_GANumDiscreteAboveOptimum})}));
  FRM_Generations.setLayout(Grid({{OPT_GAGenerations[0], TXT_GenerationsConsecutive},
                                  {OPT_GAGenerations[1], TXT_Generations}}));
  FRM_GAControl.setLayout(Grid({{LBL_GARandomNumberSeed, TXT_GARandomNumberSeed},
                                {LBL_GACrossoverRate, TXT_GACrossoverRate},
                                {LBL_GAMutationRate, TXT_GAMutationRate},
                                {LBL_GAPenaltyFactor, TXT_GAPenaltyFactor},
                                {LBL_GABonusFactor, TXT_GABonusFactor}}));
  FRM_TabFolder1.setLayout(Row({Column({FRM_Population, FRM_Generations, Stretch()}), Column({FRM_GAControl, Stretch()})}));
  FRM_Constraints.setLayout(Grid({{LBL_ActiveConstraintTol, TXT_ActiveConstraintTol},
                                  {LBL_ViolatedConstraintTol, TXT_ViolatedConstraintTol}}));
  setLayout(Column({TAB_Specs, Row({FRM_Constraints, Debug.FRM_Print}), ui::Layout(LBL_Description).minWidth(6000),
                    Buttons({BTN_Defaults, BTN_OK, BTN_Cancel, BTN_Help})}));

  // Each row gives the box, its line, whether that line is in the genetic table, its part and its
  // rule. Line numbers repeat between the two tables: 5 is the active constraint tolerance in one
  // and the consecutive generations in the other, so the flag must match the line.
  fields_ = {
      {&TXT_ActiveConstraintTol, 5, false, kAlways, kNone},
      {&TXT_ViolatedConstraintTol, 6, false, kAlways, kNone},
      {&TXT_ObjScaledValue, 17, false, kGradient, kNone},
      {&TXT_ConstraintScaleFactor, 15, false, kGradient, kScale},
      {&TXT_ConstraintTolScaleFactor, 16, false, kGradient, kScale},
      {&TXT_MaxBranchAndBoundDesignVars, 13, false, kDiscrete, kPositive},
      {&TXT_InitialPenaltyMultiplier, 11, false, kPenalty, kNotNegative},
      {&TXT_PenaltyParameterMultiplier, 12, false, kPenalty, kNotNegative},
      {&TXT_GAPopulationMultiplier, 1, true, kGenetic, kNotNegative},
      {&TXT_GAPopulation, 2, true, kGenetic, kNotNegative},
      {&TXT_GenerationsConsecutive, 5, true, kGenetic, kNotNegative},
      {&TXT_Generations, 3, true, kGenetic, kPositive},
      {&TXT_GARandomNumberSeed, 4, true, kGenetic, kPositive},
      {&TXT_GACrossoverRate, 7, true, kGenetic, kNotNegative},
      {&TXT_GAMutationRate, 9, true, kGenetic, kNotNegative},
      {&TXT_GAPenaltyFactor, 10, true, kGenetic, kNotNegative},
      {&TXT_GABonusFactor, 11, true, kGenetic, kNotNegative},
  };
  for (const Field& f : fields_) {
    const std::int16_t line = f.line;
    const bool genetic = f.genetic;
    f.box->tag = std::to_string(line);
    f.box->MouseDown = [this, line, genetic](int, int, ui::Twips, ui::Twips) { Describe(line, genetic); };
  }
  Search.DescribeWith([this](std::int16_t line) { Describe(line, false); });
  Debug.DescribeWith([this](std::int16_t line) { Describe(line, false); });
  CMB_DiscretesAroundPenalty.GotFocus = [this] { Describe(14, false); };
  CMB_GANumDiscreteAboveOptimum.GotFocus = [this] { Describe(6, true); };

  // Number i lands at list index i - 1, which ShowParameters relies on when it selects a stored
  // value: 4 is selected as index 3.
  for (int i = 1; i <= 6; ++i) {
    CMB_DiscretesAroundPenalty.addItem(std::to_string(i));
    CMB_GANumDiscreteAboveOptimum.addItem(std::to_string(i));
  }

  Load = [this] {
    ui::HourglassGuard hourglass(this->backend().services());
    // While this flag is on, the option handlers neither put default numbers into empty boxes nor
    // move the focus.
    loading_ = true;
    CommonControls::CenterFormInMainWindow(*this);
    ShowParameters(Optimization::OptControl);
    loading_ = false;
  };
  Activate = [this] {
    if (BTN_OK.enabled() && BTN_OK.visible()) BTN_OK.setFocus();
  };
  TAB_Specs.Click = [this](int) {
    // Only the page in front is enabled, so the controls of the page behind it cannot be used.
    FRM_TabFolder0.setEnabled(TAB_Specs.tab() == 0);
    FRM_TabFolder1.setEnabled(TAB_Specs.tab() == 1);
  };
  OPT_GAPopulation.Click = [this](int i) { OnPopulation(i); };
  OPT_GAGenerations.Click = [this](int i) { OnGenerations(i); };
  BTN_OK.Click = [this] { OnOk(); };
  BTN_Cancel.Click = [this] {
    Cancelled = true;
    hide();
  };
  BTN_Defaults.Click = [this] { OnDefaults(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kHelpTopic); };
  KeyDown = [](int& key, int shift) { OptimizationWindows::HandleWindowKeys(key, shift, kHelpTopic); };
  QueryUnload = [this](int mode, bool&) {
    // Closing the window by any means other than code counts as Cancel.
    if (mode != ui::FromCode) Cancelled = true;
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
}

AdvancedOptControlForm::~AdvancedOptControlForm() = default;

bool AdvancedOptControlForm::PartOpen(int part) const {
  switch (part) {
    case kGradient: return GradientActive;
    case kDiscrete: return DiscreteActive;
    case kPenalty: return PenaltyActive;
    case kGenetic: return GeneticActive;
    default: return true;
  }
}

// Everything is opened and enabled first because the method branches below only close parts;
// without that, a second call would keep what an earlier method had closed.
void AdvancedOptControlForm::ShowParameters(const Optimization::OptControlData& record) {
  GeneticActive = GradientActive = DiscreteActive = PenaltyActive = true;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&FRM_TabFolder0, &FRM_TabFolder1, &FRM_Discrete, &FRM_Penalty,
                                                            &TXT_MaxBranchAndBoundDesignVars, &LBL_MaxBranchAndBoundDesignVars,
                                                            &CMB_DiscretesAroundPenalty, &LBL_DiscretesAroundPenalty,
                                                            &CMB_GANumDiscreteAboveOptimum, &LBL_GANumDiscreteAboveOptimum})
    c->setEnabled(true);
  const std::int16_t m = MethodChosen;
  int page = 0;
  // Methods 1 to 4 use the first page without the genetic part, 5 the genetic page without the
  // gradient part, and 6 to 9 the genetic page with both. Any other number closes nothing and
  // shows the first page.
  if (m >= 1 && m <= 4) {
    GeneticActive = false;
    if (TypeChosen == 2) {
      DiscreteActive = false;
      // Method 4 keeps the penalty part open. FRM_Penalty is laid out inside FRM_Discrete, so only
      // the single controls are disabled here; the other methods close the whole frame.
      if (m == 4) {
        for (ui::Control* c : std::initializer_list<ui::Control*>{&TXT_MaxBranchAndBoundDesignVars, &LBL_MaxBranchAndBoundDesignVars,
                                                                  &CMB_DiscretesAroundPenalty, &LBL_DiscretesAroundPenalty})
          c->setEnabled(false);
      } else {
        PenaltyActive = false;
        FRM_Discrete.setEnabled(false);
      }
    }
  } else if (m == 5) {
    page = 1;
    GradientActive = PenaltyActive = false;
    // This number is shown and stored only while the genetic and gradient parts are both open, so
    // it is disabled when the genetic part runs alone.
    CMB_GANumDiscreteAboveOptimum.setEnabled(false);
    LBL_GANumDiscreteAboveOptimum.setEnabled(false);
  } else if (m >= 6 && m <= 8) {
    page = 1;
    DiscreteActive = PenaltyActive = false;
    FRM_Discrete.setEnabled(false);
  } else if (m == 9) {
    page = 1;
    // The frame itself stays enabled because the penalty boxes inside it are still in use; only
    // the branch and bound and discrete controls are turned off.
    DiscreteActive = false;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&TXT_MaxBranchAndBoundDesignVars, &LBL_MaxBranchAndBoundDesignVars,
                                                              &CMB_DiscretesAroundPenalty, &LBL_DiscretesAroundPenalty})
      c->setEnabled(false);
  }
  TAB_Specs.setTab(page);
  FRM_TabFolder0.setEnabled(page == 0);
  FRM_TabFolder1.setEnabled(page == 1);

  const auto& g = record.GradientInfo;
  const auto& ga = record.GeneticInfo;
  for (const Field& f : fields_) {
    // Genetic lines are skipped here, since which population and generation boxes get a value
    // depends on the option chosen further down.
    if (!PartOpen(f.part) || f.part == kGenetic) continue;
    f.box->setText(LineText(g, f.line));
  }
  if (GradientActive) Search.Show(record);
  if (DiscreteActive) {
    const int around = static_cast<int>(std::llround(EntryValue(g, 14)));
    // A stored value outside 1 to 6 has no list entry and leaves the selection as it was.
    if (around >= 1 && around <= 6) CMB_DiscretesAroundPenalty.setListIndex(around - 1);
  }
  if (GeneticActive) {
    if (GradientActive) {
      const int above = static_cast<int>(std::llround(EntryValue(ga, 6)));
      if (above >= 1 && above <= 6) CMB_GANumDiscreteAboveOptimum.setListIndex(above - 1);
    }
    CommonControls::ClearOptionButtons(OPT_GAPopulation);
    if (EntryValue(ga, 1) > 0) {
      OPT_GAPopulation[0].setValue(true);
      TXT_GAPopulationMultiplier.setText(LineText(ga, 1));
    } else if (EntryValue(ga, 2) > 0) {
      OPT_GAPopulation[1].setValue(true);
      TXT_GAPopulation.setText(LineText(ga, 2));
    } else {
      OPT_GAPopulation[2].setValue(true);
    }
    CommonControls::ClearOptionButtons(OPT_GAGenerations);
    if (EntryValue(ga, 5) > 0) {
      OPT_GAGenerations[0].setValue(true);
      TXT_GenerationsConsecutive.setText(LineText(ga, 5));
    } else if (EntryValue(ga, 3) > 0) {
      OPT_GAGenerations[1].setValue(true);
      TXT_Generations.setText(LineText(ga, 3));
    } else {
      OPT_GAGenerations[0].setValue(true);
      TXT_GenerationsConsecutive.setText("10");
    }
    for (const Field& f : fields_)
      if (f.part == kGenetic && (f.line == 4 || f.line >= 7)) f.box->setText(LineText(ga, f.line));
  }
  Debug.Show(record, GradientActive);
}

// Stops at the first entry refused, so the user deals with one at a time. The record is read only
// for the parameter names; nothing is written to it here.
bool AdvancedOptControlForm::ValidateParameters() {
  const auto& g = Optimization::OptControl.GradientInfo;
  const auto& ga = Optimization::OptControl.GeneticInfo;
  // kAlways is not in this list, as both of its fields carry the rule kNone.
  for (int part : {kGenetic, kGradient, kDiscrete, kPenalty}) {
    if (!PartOpen(part)) continue;
    if (part == kGradient &&
        !Search.Validate([&](const OptimizationWindows::SearchFields::Entry& e) { return LineName(g, e.line); }, false))
      return false;
    bool error = false;
    for (const Field& f : fields_) {
      // A disabled box is passed over, so the population or generation box whose option is off
      // cannot hold up OK.
      if (f.part != part || f.rule == kNone || !f.box->enabled()) continue;
      const std::string name = LineName(f.genetic ? ga : g, f.line);
      using namespace CommonControls;
      // Boxes with the rule kNotNegative do not come in here when empty, because 0 is a value they
      // accept.
      if (CommonStrings::TrimBlanks(f.box->text()).empty() && (f.rule == kPositive || f.rule == kScale)) {
        // An empty box is stored as 0, which these parameters do not allow.
        std::string unused;
        // The text "0" is checked in place of the empty box, so the refusal is reported under the
        // parameter's name. The upper limit of 1 counts only for kScale.
        CheckValueLimits("0", name, 0.0f, kLimitExcluded, 1.0f, f.rule == kScale ? kLimitAllowed : kNoMaximum, true, unused, error);
        // The box may be on the page behind or in a disabled frame, where it cannot take the
        // focus; validation fails either way.
        if (f.box->effectivelyVisible() && f.box->effectivelyEnabled()) f.box->setFocus();
        return false;
      }
      switch (f.rule) {
        case kNotNegative: ValidateNumericEntry(*f.box, name, 0.0f, kLimitAllowed, 0.0f, kNoMaximum, error, false); break;
        case kPositive: ValidateNumericEntry(*f.box, name, 0.0f, kLimitExcluded, 0.0f, kNoMaximum, error, false); break;
        // For example, 0 and 1.2 are refused, while 0.5 and 1 pass.
        case kScale: ValidateNumericEntry(*f.box, name, 0.0f, kLimitExcluded, 1.0f, kLimitAllowed, error, false); break;
        default: break;
      }
      if (error) return false;
    }
  }
  return true;
}

// Mirrors ShowParameters, with the same part flags and line numbers, so that what is stored
// selects the same options when shown again. It checks nothing itself; OnOk validates first.
void AdvancedOptControlForm::SaveParameters(Optimization::OptControlData& record) {
  auto& g = record.GradientInfo;
  auto& ga = record.GeneticInfo;
  for (const Field& f : fields_) {
    if (!PartOpen(f.part) || f.part == kGenetic) continue;
    StoreBox(g, f.line, *f.box);
  }
  if (GradientActive) Search.Store(record, true);
  if (DiscreteActive && CMB_DiscretesAroundPenalty.listIndex() >= 0) SetEntry(g, 14, ComboNumber(CMB_DiscretesAroundPenalty));
  if (GeneticActive) {
    if (GradientActive && CMB_GANumDiscreteAboveOptimum.listIndex() >= 0)
      SetEntry(ga, 6, ComboNumber(CMB_GANumDiscreteAboveOptimum));
    // Both lines go to 0, the pair that ShowParameters reads back as the third option.
    if (OPT_GAPopulation[2].value()) {
      SetEntry(ga, 1, 0);
      SetEntry(ga, 2, 0);
    } else if (OPT_GAPopulation[0].value()) {
      StoreBox(ga, 1, TXT_GAPopulationMultiplier);
    } else {
      SetEntry(ga, 1, 0);
      StoreBox(ga, 2, TXT_GAPopulation);
    }
    if (OPT_GAGenerations[0].value()) {
      StoreBox(ga, 5, TXT_GenerationsConsecutive);
      SetEntry(ga, 3, 100000);
    } else {
      StoreBox(ga, 3, TXT_Generations);
      SetEntry(ga, 5, 0);
    }
    for (const Field& f : fields_)
      if (f.part == kGenetic && (f.line == 4 || f.line >= 7)) StoreBox(ga, f.line, *f.box);
  }
  Debug.Store(record, GradientActive);
}

void AdvancedOptControlForm::OnOk() {
  // A refused entry leaves the window open and the record unchanged.
  if (!ValidateParameters()) return;
  SaveParameters(Optimization::OptControl);
  hide();
}

// The defaults are put into the shared record only long enough to be shown, then the copy is
// restored. They stay in the boxes until OK stores them, so Cancel still leaves the record as it
// was.
void AdvancedOptControlForm::OnDefaults() {
  const Optimization::OptControlData copy = Optimization::OptControl;
  Optimization::InitOptimizationControl(Optimization::OptControl, true, false);
  ShowParameters(Optimization::OptControl);
  // The restore must follow ShowParameters, which reads the shared record by reference and would
  // otherwise show the old values.
  Optimization::OptControl = copy;
}

// Enables only the box that belongs to the chosen option; index 2 has no box, so both are disabled
// and nothing is filled in.
void AdvancedOptControlForm::OnPopulation(int index) {
  LBL_Description.setCaption("Description:");
  const bool multiplier = index == 0, population = index == 1;
  CommonControls::SetTextBoxEnabled(TXT_GAPopulationMultiplier, multiplier, true, !multiplier);
  CommonControls::SetTextBoxEnabled(TXT_GAPopulation, population, true, !population);
  ui::TextBox* box = multiplier ? &TXT_GAPopulationMultiplier : population ? &TXT_GAPopulation : nullptr;
  // An empty box gets a starting number when the user picks its option, 3 for the multiplier or
  // 100 for the population, while a number already there is kept. The focus moves only once the
  // window is visible.
  if (box && !loading_ && CommonStrings::TrimBlanks(box->text()).empty()) {
    box->setText(multiplier ? "3" : "100");
    if (visible()) box->setFocus();
  }
}

// Works like OnPopulation but with two options, so one box is always in use; an index other than 0
// means the plain generations box. An empty box starts at 10 consecutive or 100 plain generations.
void AdvancedOptControlForm::OnGenerations(int index) {
  LBL_Description.setCaption("Description:");
  const bool consecutive = index == 0;
  CommonControls::SetTextBoxEnabled(TXT_GenerationsConsecutive, consecutive, true, !consecutive);
  CommonControls::SetTextBoxEnabled(TXT_Generations, !consecutive, true, consecutive);
  ui::TextBox& box = consecutive ? TXT_GenerationsConsecutive : TXT_Generations;
  if (!loading_ && CommonStrings::TrimBlanks(box.text()).empty()) {
    box.setText(consecutive ? "10" : "100");
    if (visible()) box.setFocus();
  }
}

// The genetic flag is needed beside the line, since the same number names different parameters in
// the two tables.
void AdvancedOptControlForm::Describe(std::int16_t line, bool genetic) {
  LBL_Description.setCaption(OptimizationWindows::EntryDescription(Optimization::OptControl, line, genetic));
}
