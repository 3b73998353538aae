#pragma once
// LinkPipesForm: the "Link Pipes" window, which makes one pipe the link basis of every selected
// pipe. The basis is chosen among the selected pipes or among the model's link basis pipes; on
// OK every other selected pipe (and, when the user agrees, the followers of a selected pipe that
// was a basis) is linked to it and takes its material, size and size range set.
#include <cstdint>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class LinkPipesForm : public ui::Form {
 public:
  explicit LinkPipesForm(ui::Backend& backend);

  // The work of OK; false when the user declined relinking the followers of another basis (the
  // window then stays open).
  bool ApplyLinks();

  ui::Frame FRM_LinkBasis{*this, "FRM_LinkBasis", "Link Basis Pipe"};
  ui::ControlArray<ui::OptionButton> OPT_LinkSource{
      FRM_LinkBasis, "OPT_LinkSource", {"Choose From Currently Selected Pipes", "All Link Basis Pipes in Model"}};
  ui::ComboBox CMB_LinkBasis{FRM_LinkBasis, "CMB_LinkBasis"};
  ui::Label LBL_LinkBasis{FRM_LinkBasis, "LBL_LinkBasis", "Information:"};
  ui::Label LBL_Header{*this, "LBL_Header", "Linked Pipes:"};
  ui::FlexGrid GRD_LinkedGroup{*this, "GRD_LinkedGroup"};
  ui::Label LBL_Comment{*this, "LBL_Comment",
                        "Note: When setting a new link basis pipe, the linked pipes will automatically have their Size "
                        "Range Set and pipe material data updated to that of the link basis pipe."};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

 private:
  void OnLoad();
  void FillGrid();
  void OnSource(int index);
  void OnCandidate();
  // The grid's pipes (their numbers, in order of number).
  std::vector<std::int16_t> gridPipes_;
};
