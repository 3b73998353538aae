#pragma once
// AnnotationManagerForm: the "Annotation Manager" window, which lists every annotation of the
// model in a grid and lets the user tick annotations and edit them (one, or several at once),
// hide or unhide them, remove them from the current scenario, or delete them. Every command acts
// on the annotations at once.
#include <cstdint>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class AnnotationManagerForm : public ui::Form {
 public:
  explicit AnnotationManagerForm(ui::Backend& backend);

  ui::FlexGrid GRD_Annotations{*this, "GRD_Annotations"};
  ui::ControlArray<ui::CommandButton> BTN_Select{*this, "BTN_Select", {"&All", "&None", "&Invert"}};
  ui::CommandButton BTN_Edit{*this, "BTN_Edit", "&Edit..."};
  ui::CommandButton BTN_Hide{*this, "BTN_Hide", "Hide/&Unhide"};
  ui::CommandButton BTN_RemoveScenario{*this, "BTN_RemoveScenario", "&Remove from Current Scenario"};
  ui::CommandButton BTN_Delete{*this, "BTN_Delete", "&Delete"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The annotations whose rows are ticked, by index.
  std::vector<std::int16_t> Ticked() const;
  // Rebuilds the grid from the annotations.
  void FillGrid();
};
