#pragma once
// CommonControls: stateless helpers every window uses on its controls: placing windows,
// unloading them, the look of active and inactive fields, check boxes and option buttons, the
// check of numbers typed into text boxes, the data grids, and lists, combo boxes, tree views and
// tabs.
//
// An inactive field keeps its value visible: it gets the button-face background (text boxes also
// turn read-only) instead of being disabled, unless the caller asks for a real disable.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace ui {
class FlexGrid;
class Graph;
class ToolBar;
}  // namespace ui

namespace CommonControls {

// ---- window placement -----------------------------------------------------------------------
// The main window is the loaded MDI frame; without one the whole screen stands in for it.
void CenterForm(ui::Form& window);
void CenterFormOnMainWindowClamped(ui::Form& window);
void CenterFormInMainWindow(ui::Form& window);
void CenterFormOnParent(ui::Form& parent, ui::Form& window);

// ---- windows ------------------------------------------------------------------------------------
// Unloads the window with the trace lines of trace levels 1 and 2; never fails.
void UnloadFormTraced(ui::Form* window);
// Unloads the window and lets go of it (the pointer is reset).
template <class F>
void UnloadFormAndSetNothing(std::unique_ptr<F>& window) {
  UnloadFormTraced(window.get());
  if (window) window->release();
  window.reset();
}
// When the window's Cancelled is true: unloads it, lets go of it and returns true.
template <class F>
bool UnloadIfCancelled(std::unique_ptr<F>& window) {
  if (!window || !window->Cancelled) return false;
  window->unload();
  window->release();
  window.reset();
  return true;
}
bool IsFormLoaded(const std::string& caption);
void HideAllControls(ui::Form& window);
void HideContainerControls(ui::Form& window, ui::Control& frame);
// Switches every control inside the container (frames and tabbed dialogs within it too) to the
// active or inactive look, then the container itself. Only the container's name is compared, so
// all members of a container array are treated alike.
void EnableContainerControls(ui::Form& window, ui::Control& container, bool enabled,
                             bool skipWhenUnchanged = false, bool clearText = false);
void ClearFormOptionButtons(ui::Form& window);
// There is no development environment to detect here: always false.
bool IsRunningInDevEnvironment();
// Shows band `band` (0-based) of the bar as a pop-up menu at a point of the window's client area
// (twips); returns the chosen tool id, or 0.
int ShowPopupMenuAtPoint(ui::Form& window, ui::ToolBar& bar, ui::Twips x, ui::Twips y, int band);
// The number of lines a word-wrapped label needs for its caption in the window's font. A word
// wider than the label takes a line of its own.
std::int16_t CountWrappedLabelLines(ui::Form& window, ui::Label& label);

// ---- check boxes and option buttons --------------------------------------------------------
bool IsCheckBoxChecked(const ui::CheckBox& box);
void SetCheckBox(ui::CheckBox& box, int flag);
void SetOptionButtonsEnabled(ui::ControlArray<ui::OptionButton>& buttons, bool enabled);
void ClearOptionButtons(ui::ControlArray<ui::OptionButton>& buttons);
// The index of the first member that is on; the default (0 when empty or not a number) when none.
std::int16_t GetSelectedOptionIndex(ui::ControlArray<ui::OptionButton>& buttons,
                                    const ui::Value& defaultIndex = {});

// ---- active and inactive look ------------------------------------------------------------------
void SetTextBoxEnabled(ui::TextBox& box, bool enabled, bool reallyDisable = false,
                       bool clearText = false);
void SetTextBoxReadOnly(bool active, ui::TextBox& box);
void SetComboEnabled(ui::ComboBox& combo, bool enabled, bool reallyDisable = false);
void SetListBoxEnabled(ui::ListBox& list, bool enabled, bool reallyDisable = false, bool clear = false);
void SetGraphEnabled(ui::Graph& graph, bool enabled);
// True when the graph's overlay series holds a non-zero value.
bool HasNonZeroGraphValues(const ui::Graph& graph);

// ---- fonts -------------------------------------------------------------------------------------
// "Arial 9.5 pt. Bold Italic".
std::string GetFontDescription(const ui::Font& font);

// ---- numeric checks ----------------------------------------------------------------------------
// Minimum mode: 0 the minimum is allowed, 1 it is not. Maximum mode: 0 allowed, 1 not allowed,
// any other value no maximum.
constexpr int kLimitAllowed = 0;
constexpr int kLimitExcluded = 1;
constexpr int kNoMaximum = 2;
// Checks the number typed into a text box. A passing text is rewritten as the number's text; a
// failing one gives its warning box, loses its minus sign, takes the focus and sets errorFlag.
// errorFlag is only ever set, never cleared.
void ValidateNumericEntry(ui::TextBox& box, const std::string& name, float minimum, int minimumMode,
                          float maximum, int maximumMode, bool& errorFlag, bool valueRequired = true);
// The same limit test on a value that is not in a control. With showMessage the warning box is
// shown; otherwise the warning is returned in messageText.
void CheckValueLimits(const std::string& value, const std::string& name, float minimum,
                      int minimumMode, float maximum, int maximumMode, bool showMessage,
                      std::string& messageText, bool& errorFlag);

// ---- grids ---------------------------------------------------------------------------------------
// The picture of a drop-down button in a grid cell (the workspace's combo picture) and its height.
extern const char* const kComboPicture;
ui::Twips ComboPictureHeight();

std::int32_t FindGridRowByRowData(const ui::FlexGrid& grid, const ui::Value& value, std::int32_t firstRow);
void DeleteCurrentGridColumn(ui::FlexGrid& grid);
void RemoveGridColumnsByData(ui::FlexGrid& grid, const ui::Value& value);
void CollapseAllGridRows(ui::FlexGrid& grid);
void ExpandAllGridRows(ui::FlexGrid& grid);
void MakeGridOutlineRow(ui::FlexGrid& grid, std::int32_t row, int level);
void SetOutlineSubRowsState(int state, ui::FlexGrid& grid, std::int32_t row);
void UncheckGridColumn(ui::FlexGrid& grid, std::int32_t column);
std::int32_t CountGridCheckedCells(const ui::FlexGrid& grid, std::int32_t column);
void SetUncheckedGridRowsHidden(ui::FlexGrid& grid, std::int32_t column, bool hide);
// flags[row] for rows 0 .. Rows - 1.
void SaveGridCheckState(const ui::FlexGrid& grid, std::int32_t column, std::int32_t& count,
                        std::vector<bool>& flags, bool skipRow0);
bool HasGridCheckStateChanged(const ui::FlexGrid& grid, std::int32_t column, std::int32_t savedCount,
                              const std::vector<bool>& savedFlags, bool skipRow0);
// Modes: -1 check (and expand every collapsed row), 0 uncheck, 1 invert.
void SetGridCheckCells(int mode, ui::FlexGrid& grid);
void SetGridColumnChecks(int mode, ui::FlexGrid& grid, std::int32_t column, bool skipRow0);
bool AreGridCellsFilled(const ui::FlexGrid& grid, std::int32_t row, std::int32_t firstColumn,
                        std::int32_t lastColumn, bool allRequired);
void ReplaceGridCellText(ui::FlexGrid& grid, const std::string& oldText, const std::string& newText);
// A row or column outside the grid means all non-fixed rows or columns.
void ClearNonNumericGridCells(ui::FlexGrid& grid, std::int32_t row, std::int32_t column);
std::int32_t GetGridColumnAtX(const ui::FlexGrid& grid, ui::Twips x);
std::int32_t GetGridRowAtY(const ui::FlexGrid& grid, ui::Twips y);
void SetGridEnabled(ui::FlexGrid& grid, bool enabled, bool clearText = false);
// Rows of the five-column global edit grids.
std::int32_t AddGridSectionRow(ui::FlexGrid& grid, const std::string& title, const ui::Value& cellValue,
                               const ui::Value& rowValue);
void AddGridDataRow(ui::FlexGrid& grid, const std::string& label, const std::string& valueText,
                    const ui::Value& cellValue, const ui::Value& rowValue,
                    const std::string& secondColumnText = {});
void ShowGridComboArrows(ui::FlexGrid& grid);
void RefreshGridComboArrows(ui::FlexGrid& grid);
void RefreshGridComboButtons(ui::FlexGrid& grid, std::int32_t column, std::int32_t row);
// Modes: 1 checked rows of the column, 2 rows whose RowData begins with the text and whose
// column holds a number above 0, 3 rows whose cell value the text contains.
void FilterOutlineGrid(ui::FlexGrid& grid, int mode, std::int32_t column, const std::string& text,
                       int length);
int TestOutlineGridRow(const ui::FlexGrid& grid, std::int32_t row, int mode, std::int32_t column,
                       const std::string& text, int length);
void FitGridColumnWidths(ui::FlexGrid& grid, bool fitHeight, ui::Twips maximumWidth = 0,
                         ui::Twips maximumHeight = 0, bool addScrollWidth = false,
                         bool addScrollHeight = false);
void HighlightChangedGridCells(ui::FlexGrid& grid, std::int32_t row, ui::Color restoreColour);

// ---- lists and combo boxes ---------------------------------------------------------------------
// Item index, -1 when not found.
int FindComboItem(const ui::ComboBox& combo, const std::string& text, bool contains = false,
                  bool scheduleWords = false);
int FindListItem(const ui::ListControl& list, const std::string& text, bool contains = false,
                 bool scheduleWords = false);
int FindComboIndexByItemData(const ui::ListControl& combo, std::int32_t value);
int FindListIndexByItemData(const ui::ListControl& list, std::int32_t value);
bool ListBoxHasItem(const ui::ListControl& list, const std::string& text);
bool ListContainsText(const ui::Control& control, const std::string& text);
int GetFirstSelectedListIndex(const ui::ListBox& list);
std::int32_t GetComboSelectedItemData(const ui::ListControl& combo);
std::int32_t GetListSelectedItemData(const ui::ListControl& list);
int FindTreeNodeIndexByKey(ui::TreeView& tree, const std::string& key);
int FindTabIndexByKey(ui::TabStrip& strip, const std::string& key);
int FindTabIndexByCaption(const ui::TabbedDialog& tabs, const std::string& text, bool contains = false,
                          bool removeMarks = false);

bool SelectComboItemByText(ui::ComboBox& combo, const std::string& text, bool contains = false,
                           bool clearFirst = false, bool scheduleWords = false);
bool SelectListItem(ui::ListControl& list, const std::string& text, bool contains = false,
                    bool clearFirst = false, bool scheduleWords = false);
void SetListItemSelected(ui::ListBox& list, const std::string& text, std::int32_t value, bool selected);
void SelectAllListItems(ui::ListBox& list, bool selected);
// values[1..count] (1-based).
void SelectListItemsByItemData(ui::ListBox& list, const std::vector<std::int32_t>& values, int count,
                               bool includeAll);
void RemoveUnselectedListItems(ui::ListBox& list);
void SelectTreeNodeByKey(ui::TreeView& tree, const std::string& key);
void RemoveTabByKey(ui::TabStrip& strip, const std::string& key);

bool IsMultiSelectList(const ui::ListBox& list);
int CountListSelected(const ui::ListBox& list);
bool IsListSelectionEmpty(const ui::ListBox& list);
bool IsAnyListItemSelected(const ui::ListBox& list);
bool IsListItemSelected(const ui::ListBox& list, std::int32_t value, const std::string& text);
// flags[i] for items 0 .. ListCount - 1.
void SaveListSelection(const ui::ListBox& list, int& count, std::vector<bool>& flags);
bool HasListSelectionChanged(const ui::ListBox& list, int savedCount, const std::vector<bool>& savedFlags);
// values[i] for items 0 .. ListCount - 1; an unselected item's value is negated when marking.
void GetListItemDataArray(const ui::ListBox& list, std::vector<std::int32_t>& values, bool& markUnselected);

void FillComboWithNumbers(ui::ComboBox& combo, std::int16_t first, std::int16_t last, std::int16_t step,
                          const std::string& prefix = {}, bool clear = true);
void FillListWithLines(ui::ListControl& list, const std::string& text, bool keepBlankLines = false);
void SortListBoxItems(ui::ListControl& list);
std::string JoinWithBars(const std::vector<std::string>& texts, int first, int last);
void FillListFromTreeView(ui::TreeView& tree, ui::ListControl& list);

// ---- tree expansion ------------------------------------------------------------------------------
void SetTreeNodeExpandedRecursive(bool expanded, ui::TreeView& tree, int nodeIndex);
void SetSelectedTreeNodeExpanded(bool expanded, ui::TreeView& tree);
void SetAllTreeNodesExpanded(bool expanded, ui::TreeView& tree);

}  // namespace CommonControls
