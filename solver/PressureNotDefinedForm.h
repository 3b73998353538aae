#pragma once
// PressureNotDefinedForm ("Reference Pressure Needed"): the junctions that lack a reference
// pressure upstream, downstream or both, with a message by how the problem arose; the list can be
// printed.
#include <cstdint>
#include <string>

#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class PressureNotDefinedForm : public ui::Form {
 public:
  explicit PressureNotDefinedForm(ui::Backend& backend);

  ui::Label LBL_Message{*this, "LBL_Message"};
  ui::FlexGrid GRD_PressuresNotDefined{*this, "GRD_PressuresNotDefined"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Print{*this, "BTN_Print", "&Print"};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // True shows the message of a pump/system curve that lacks a reference pressure.
  bool IsSystemCurve() const { return isSystemCurve_; }
  void SetIsSystemCurve(bool value);
  // True shows the message of a junction state change that isolated part of the system.
  void SetIsAfterSpecialJctChange(bool value);
  // Adds a row: the junction's number, its name and the side that lacks a reference pressure.
  void AddJunction(std::int16_t number, const std::string& name, const std::string& side);
  // Prints the list to the default printer, without a dialog.
  void PrintList();
  // The printed page: header, a rule of "=" under it and one line per junction, in three columns
  // from one inch (the name column after the width of "88888" and three blanks).
  ui::PrintDocument BuildPrintout() const;

 private:
  bool isSystemCurve_ = false;
};
