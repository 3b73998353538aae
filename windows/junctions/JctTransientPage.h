#pragma once
// JctTransientPage: the "Transient" page of every junction window that has one (branch,
// reservoir, spray discharge, assigned pressure, assigned flow, pump and the valves): two tables of time and value (absolute, or
// percent of the steady-state value), each optionally repeating; the start of the transient at a
// time, on one event or on two events (cyclic or sequential) with the two event pages; the
// transient special condition; the table menu and the graph of a table. The owning window says
// what the value column holds and in which unit.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/BarModel.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Layout.h"
#include "windows/junctions/JctFormFields.h"

class CJctTransientData;
class CJctType;

class JctTransientPage {
 public:
  JctTransientPage(ui::Form& form, ui::Container& page);
  ~JctTransientPage();

  ui::Frame FRM_ApplyTransient;
  ui::ControlArray<ui::OptionButton> OPT_ApplyTransient;
  ui::Frame FRM_Event;
  ui::ControlArray<ui::OptionButton> OPT_StartTransient;
  ui::TabbedDialog TAB_Event;
  struct EventPage {
    EventPage(ui::Container& page, int index);
    ui::Label LBL_EventParameter, LBL_Operator, LBL_EventValue, LBL_EventFirstObject, LBL_EventSecondObject;
    ui::ComboBox CMB_EventParameter, CMB_EventOperator;
    ui::TextBox TXT_EventValue;
    ui::ComboBox CMB_EventValueUnits, CMB_EventFirstLocation, CMB_EventFirstObject, CMB_EventSecondLocation,
        CMB_EventSecondObject;
  };
  std::array<std::unique_ptr<EventPage>, 2> Events;
  ui::Frame FRM_TransientData;
  ui::ControlArray<ui::OptionButton> OPT_AbsoluteTransient;
  ui::TabbedDialog TAB_TransientData;
  struct TransientTable {
    TransientTable(ui::Container& page, int index);
    ui::CheckBox CHK_RepeatTransient;
    ui::CommandButton BTN_ShowGraph, BTN_EditTransGrid;
    // The arrow on the blank end of "Edit Table": it opens the table menu as the button does.
    ui::Image PIC_TransientButtonImage;
    ui::FlexGrid GRD_TransientData;
  };
  std::array<std::unique_ptr<TransientTable>, 2> Transients;
  ui::ToolBar ABR_LocalTransient;

  // The value column: its header (two lines) for absolute or relative values, and the unit
  // stored with absolute tables (relative tables store "Percent"). An empty header leaves the
  // column's header as it is.
  std::function<std::string(bool relative)> ValueHeader;
  std::function<std::string()> ValueUnits;
  // Junction number for the graph title.
  std::function<std::int16_t()> JunctionNumber;
  // How the owner heads the tables again after "Clear All Data" or a change between absolute
  // and relative values; SetupGrids when not given.
  std::function<void()> Relayout;
  // True for a window whose second event page starts again from its parameter list on every
  // choice of a dual start, also when switching between the two dual kinds.
  bool ResetSecondEventOnEveryDual = false;

  ui::Layout Arrangement();
  // Headers, row numbers and sizes of both tables, the value header from ValueHeader.
  void SetupGrids();
  // The same with the value header given ("" leaves it as it is).
  void SetupHeadings(const std::string& valueHeader);
  // Enables or disables the three frames with every control inside them; a frame already in that
  // state keeps what its controls hold.
  void SetFramesEnabled(bool enabled);
  bool Relative() { return OPT_AbsoluteTransient.exists(1) && OPT_AbsoluteTransient[1].value(); }
  void Show(CJctTransientData& data, CJctType& type);
  // templateUsage: a global-edit template keeps "ignore transient data" with empty tables.
  void Store(CJctTransientData& data, CJctType& type, bool templateUsage);
  // The same with the unit of the value column given by the owner.
  void Store(CJctTransientData& data, CJctType& type, bool templateUsage, const std::string& valueUnits);
  // Ends a cell edit in progress.
  void EndEdits();
  // The page's tab shows its picture: transient data applied and the first table varies.
  bool Marked();
  int Initiation() { return initiation_; }
  void OnStartTransientClick(int index);
  // Shows on event tab `event` what the event parameter `code` asks: the condition or the valve
  // states, the value with the units of its kind, and the pipes or junctions it watches.
  void SetupEventControls(std::int16_t code, int event);
  void ABR_LocalTransient_Click(int tool);
  void ShowTransientGraph(int table);

 private:
  // Event tab `event` with only its parameter list, filled afresh.
  void ResetEvent(int event);
  ui::Form& form_;
  int initiation_ = 0;
  // The cell of each table whose edit is under way.
  std::array<JctForm::OneClickEdit, 2> editCells_{};
};
