#pragma once
// JctTransientPage: the "Transient" page shared by the branch, reservoir, spray discharge,
// assigned pressure and assigned flow windows: two tables of time and value (absolute, or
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
    ui::Label LBL_EventParameter, LBL_Operator, LBL_EventValue, LBL_EventFirstObject;
    ui::ComboBox CMB_EventParameter, CMB_EventOperator;
    ui::TextBox TXT_EventValue;
    ui::ComboBox CMB_EventValueUnits, CMB_EventFirstLocation, CMB_EventFirstObject;
  };
  std::array<std::unique_ptr<EventPage>, 2> Events;
  ui::Frame FRM_TransientData;
  ui::ControlArray<ui::OptionButton> OPT_AbsoluteTransient;
  ui::TabbedDialog TAB_TransientData;
  struct Table {
    Table(ui::Container& page, int index);
    ui::CheckBox CHK_RepeatTransient;
    ui::CommandButton BTN_ShowGraph, BTN_EditTransGrid;
    ui::FlexGrid GRD_TransientData;
  };
  std::array<std::unique_ptr<Table>, 2> Tables;
  ui::ToolBar ABR_LocalTransient;

  // The value column: its header (two lines) for absolute or relative values, and the unit
  // stored with absolute tables (relative tables store "Percent"). An empty header leaves the
  // column's header as it is.
  std::function<std::string(bool relative)> ValueHeader;
  std::function<std::string()> ValueUnits;
  // Junction number for the graph title.
  std::function<std::int16_t()> JunctionNumber;

  ui::Layout Arrangement();
  // Headers, row numbers and sizes of both tables.
  void SetupGrids();
  void Show(CJctTransientData& data, CJctType& type);
  // templateUsage: a global-edit template keeps "ignore transient data" with empty tables.
  void Store(CJctTransientData& data, CJctType& type, bool templateUsage);
  // Ends a cell edit in progress.
  void EndEdits();
  // The page's tab shows its picture: transient data applied and the first table varies.
  bool Marked();
  int Initiation() { return initiation_; }
  void OnStartTransientClick(int index);
  void ABR_LocalTransient_Click(int tool);
  void ShowTransientGraph(int table);

 private:
  ui::Form& form_;
  int initiation_ = 0;
};
