#pragma once
// ValveWindows: the pieces the valve, control valve and three-way valve windows share: the
// open-percentage table (Cv and flow area against the percent open) with its menu, graph and
// autofill, the transient page (special condition, start, events and the two time tables) and
// the cost page (cost option, constraint sets, cost information).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/BarModel.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Layout.h"

class CConstraintManager;
class CCustomJct;
class CJctCommon;
class CJctTransientData;
class CJctType;
class JctConstraintList;
class CRawDataSet;

namespace ValveWindows {

// The optional-data tint of the flow-area columns and their legend.
constexpr ui::Color kOptionalColor = 0xC0FFC0;

// One row of an open-percentage table: the percent open and, by column, Cv and flow area (the
// three-way table: Cv #1, area #1, Cv #2, area #2); an empty cell is the not-given special value.
struct PctOpenRow {
  float pct = 0.0f;
  std::array<float, 4> values{};
};

// The frame "Open Percentage Data". threeWay: six columns (both split legs) and no autofill.
class PctOpenTable {
 public:
  PctOpenTable(ui::Form& owner, ui::Container& page, bool threeWay);

  ui::Frame FRM_OpenPct;
  ui::FlexGrid GRD_PctOpen;
  ui::CommandButton BTN_EditPctOpenGrid;
  ui::Image PIC_PctOpenButton;  // the drop-down arrow of the menu button
  ui::CommandButton BTN_ShowCVOpenPctGraph;
  ui::Label LBL_FlowAreaUnits;
  ui::ComboBox CMB_FlowAreaUnits;
  ui::Label LBL_AutofillGrid;
  ui::ComboBox CMB_AutofillGrid;
  ui::CommandButton BTN_AutofillGrid;
  ui::Label LBL_OpenPctOptionalData;
  ui::ToolBar ABR_LocalPctOpen;

  // Row count by the table-size rule, headings, row numbers and the optional-column tint; cell
  // texts within the row count remain. The three-way table takes n data rows (n < 1: the rule).
  void Setup(int dataRows = 0);
  // Shows the table object's points (values at or below the special threshold empty) and selects
  // the flow-area unit of Y group 2.
  void Show(const CRawDataSet* table);
  // The rows whose percent open is a number: valve tables keep rows with a Cv or an area, the
  // three-way table every such row.
  std::vector<PctOpenRow> Rows() const;
  // The Cv of the first row reading 100 percent open with a Cv above 0; -1 when none.
  float FullOpenCv() const;
  // True when the first row's percent open holds text.
  bool HasFirstRow() const;
  // Autofill of the percent-open column by the increment in CMB_AutofillGrid (valve tables), or
  // by a fixed step (three-way table, from its menu).
  void Autofill();
  void AutofillStep(int step);
  // Clears the table and lays it out again.
  void ClearAll();
  // The graph of Cv (and flow area when given) against percent open, titled for the junction.
  void ShowGraph(const CRawDataSet& table, std::int16_t jctNumber);
  void LayOut();
  void FillLists();

  // Called after "Clear All Data" so the window can empty its table object too.
  std::function<void()> Cleared;

 private:
  void OnValidate(int row, int col, bool& cancel);
  void OnMenu(int tool);
  void SetFlowAreaHeadings();
  // Lengthens the table to at least the given number of data rows, numbered and coloured as
  // the rest; a shorter request leaves it alone.
  void EnsureDataRows(int dataRows);
  ui::Form& owner_;
  bool threeWay_;
  int editRow_ = 0, editCol_ = 0;
};

// The cost settings of the Optimization page: cost option, constraint sets and cost information.
class CostPage {
 public:
  // family: 9 for the control valve (its own constraint sets and parameter window), 0 for the
  // valves whose sets are the general junctions'.
  CostPage(ui::Form& owner, ui::Container& page, std::int16_t family = 0);

  ui::Frame FRM_IncludeCost;
  ui::ControlArray<ui::OptionButton> OPT_IncludeCost;
  ui::Label LBL_Constraints;
  ui::ListBox LST_Constraints;
  ui::ControlArray<ui::CommandButton> BTN_SelectConstraint;
  ui::Label LBL_CostsInfo;
  ui::ListBox LST_CostsInfo;
  ui::CommandButton BTN_SetJctCost;
  ui::CommandButton BTN_Constraints;
  ui::CommandButton BTN_OptSummary;
  // Run after the parameter window closed, before the constraint list is refilled (the control
  // valve window refills its list of control valve lists there).
  std::function<void()> ParametersClosed;

  // The model's constraint sets for the junction (the control valve's own sets, else the general
  // junction sets of its type), those in `constraints` selected (a name no set has any more is
  // dropped).
  void Show(const CJctCommon& jct, const CJctType& type, const JctConstraintList& constraints, ui::TabbedDialog& tabs);
  // Constraint sets, and the optimization flag 0, 2 or 3 from the cost option.
  void Xfer(CJctType& type, JctConstraintList& constraints);
  void UpdateTabIcon(ui::TabbedDialog& tabs);
  // "Opt. Parameters...": the family's parameter window, then the constraint list refilled with
  // the selection kept where the sets still exist.
  void EditParameters(ui::TabbedDialog& tabs);

 private:
  const CConstraintManager& Manager() const;
  std::int16_t ListKind(std::int16_t jctType) const;
  ui::Form& owner_;
  std::int16_t family_;
};

// A database component's first curve data set as a window's temporary data (no key; the
// junction then names no set until OK saves it), or none when it has no set.
std::shared_ptr<CRawDataSet> ComponentCurveData(const CCustomJct& component, CJctCommon& jct);

// A number typed into a box (blank-trimmed text); 0 for no number.
float BoxNumber(const ui::TextBox& box);
std::string BoxText(const ui::TextBox& box);
// The index of the option that is on; -1 when none.
int Chosen(ui::ControlArray<ui::OptionButton>& options);
// Clears the options and sets the one of index (none when out of range); its click runs.
void Choose(ui::ControlArray<ui::OptionButton>& options, int index);
// Selects the entry of that text (a unit, a component name) when it is specified and in the list;
// false, with the selection left as it was, when the list lacks it.
bool SelectUnit(ui::ComboBox& combo, const std::string& unit);
// A value as shown in a box or cell; empty for the not-given special values.
std::string Shown(float value);

}  // namespace ValveWindows
