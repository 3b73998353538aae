#pragma once
// PipeSameAsForm: the window through which a property window copies chosen data from another
// pipe (or junction) into the object it edits. Every parameter of the source is listed in an
// outline grid; the user checks the ones to copy and, for list or layered data, chooses how.
// OK copies the checked parameters into the scratch object in slot 0 of the pipe (junction)
// list, which the caller filled with a copy of what it edits and copies back afterwards. The
// source can also be the pipe or junction as the parent scenario holds it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class CAnnotation;
class CJctCommon;
class CPipe;

class PipeSameAsForm : public ui::Form {
 public:
  explicit PipeSameAsForm(ui::Backend& backend);
  ~PipeSameAsForm() override;

  std::int16_t OtherObjIndex = 0;
  std::int16_t OtherObjTag = 0;
  // The junction type of the junction being edited (copies from the parent scenario).
  std::int16_t OtherJctType = 0;
  bool Cancelled = false;

  // Copies from pipe OtherObjIndex into pipe slot 0.
  void ShowPipeSameAs(ui::Form& owner);
  // Copies from junction OtherObjIndex into junction slot 0.
  void ShowJctSameAs(ui::Form& owner);
  // Copies from the parent scenario's pipe (junction) of parent entry OtherObjIndex.
  void ShowPipeSameAsParent(ui::Form& owner);
  void ShowJctSameAsParent(ui::Form& owner);
  // Lists the properties of a global annotation edit's template; the caller reads the grid's
  // ticks after OK (CAnnotation::CopyDataFromGrid) and unloads the window afterwards.
  void ShowAnnotationSameAs(ui::Form& owner, const CAnnotation& tmpl);
  // Fills the grid from the template (the first part of ShowAnnotationSameAs).
  void PrepareAnnotationGrid(const CAnnotation& tmpl);
  // Fills the grid from pipe OtherObjIndex (the first part of ShowPipeSameAs); false without it.
  bool PrepareGrid();

  ui::ControlArray<ui::CommandButton> BTN_Select{*this, "BTN_Select", {"&All", "&None", "&Invert"}};
  ui::ControlArray<ui::OptionButton> OPT_ShowSameAsParams{
      *this, "OPT_ShowSameAsParams", {"All Parameters", "Selected Parameters", "Collapse All"}};
  ui::FlexGrid GRD_SpecificPipeChanges{*this, "GRD_SpecificPipeChanges"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

 private:
  void OnOk();
  void OnCancel();
  void Prepare();
  // The editing rules of the grid for the mode's family: the pipe's action lists, remembered
  // actions and dependent rows, or the junction's action lists.
  void AttachGridRules();
  // Beside the pipe window, by the size of a junction icon, where the screen has room.
  void PlaceBesidePipeWindow(const ui::Form& owner);
  void ReleaseParents();
  // The parent scenario's record line of parent entry OtherObjIndex ("" when there is none).
  std::string ParentLine(bool junction) const;
  // Caption, selection and placement of a filled grid, then the modal show.
  void ShowFilled(ui::Form& owner, const std::string& caption);
  int mode_ = 0;
  // The parent scenario's version of the object, built from its record line.
  std::unique_ptr<CPipe> parentPipe_;
  std::unique_ptr<CJctCommon> parentJct_;
};
