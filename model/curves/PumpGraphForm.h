#pragma once
// PumpGraphForm ("Pump Curve"): the curves of a candidate pump found by the pump suggestion
// (head, NPSHR and efficiency or power against flow) with the operating point asked for marked on
// the head curve. The caller sets the public fields and calls ShowForm.
#include <cstdint>
#include <string>

#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"

class CJctCommon;
class CCustomJct;

class PumpGraphForm : public ui::Form {
 public:
  explicit PumpGraphForm(ui::Backend& backend);

  // Set by the caller before ShowForm.
  CJctCommon* FormJctObj = nullptr;          // the candidate pump
  CCustomJct* LocalCustomJctObj = nullptr;   // its database entry: one data set per configuration
  float OperatingHead = 0;                   // default length unit of the input preferences
  float OperatingFlow = 0;                   // default volumetric flow unit of the input preferences
  // The model's pump the candidate is meant for: its index in the junction list (0 none).
  std::int16_t BasisPumpJctIndex = 0;

  ui::Graph GRA_Curve{*this, "GRA_Curve"};
  ui::CommandButton BTN_CustomGraph{*this, "BTN_CustomGraph", "Customize Graph..."};
  ui::CommandButton BTN_PrintGraph{*this, "BTN_PrintGraph", "&Print"};
  ui::CommandButton BTN_Copy{*this, "BTN_Copy", "Cop&y"};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "&Close", ui::IsCancel};

  // Builds the graph and shows the window modally.
  void ShowForm();
  // Fills the graph from the public fields (what ShowForm draws).
  void DrawGraph();
};
