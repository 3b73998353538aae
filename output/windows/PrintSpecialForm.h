#pragma once
// PrintSpecialForm ("Print Preview/Special"): orientation, layout (normal, one page, several
// pages, centring), graphics options and the choice of pipes and junctions for a print or preview
// of the active primary window. As "Copy Graphic" and "Export Graphic" it collects the options
// for copying the Workspace or Visual Report picture or saving it to a file.
#include <cstdint>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

class PrintSpecialForm : public ui::Form {
 public:
  explicit PrintSpecialForm(ui::Backend& backend);

  bool Cancelled = false;
  std::int16_t PrimaryWindow = 0;
  // 0 print, 1 copy the picture, 2 save the picture.
  int DialogMode = 0;
  bool FormatDialogOpen = false;

  ui::Frame FRA_Orientation{*this, "FRA_Orientation", "Orientation"};
  ui::ControlArray<ui::OptionButton> OPT_Orient{FRA_Orientation, "OPT_Orient", {"P&ortrait", "&Landscape"}};
  // A page standing up and a page lying down; only the chosen orientation's is shown.
  ui::ControlArray<ui::Image> imgOrient{FRA_Orientation, "imgOrient", 2};
  ui::Frame FRA_Layout{*this, "FRA_Layout", "Layout"};
  ui::ControlArray<ui::OptionButton> OPT_Type{FRA_Layout, "OPT_Type", {"Print &Normal", "&Fit on One Page", "Fit to &Multiple Pages"}};
  ui::ComboBox CMB_Pages{FRA_Layout, "CMB_Pages", ui::ComboStyle::DropDown};
  ui::Label LBL_Pages{FRA_Layout, "LBL_Pages", "x 1"};
  ui::CheckBox CHK_Horizontal{FRA_Layout, "CHK_Horizontal", "Center Hori&zontal"};
  ui::CheckBox CHK_Vertical{FRA_Layout, "CHK_Vertical", "C&enter Vertical"};
  ui::Frame FRA_Graphics{*this, "FRA_Graphics", "Graphics"};
  ui::CheckBox CHK_PrintGrid{FRA_Graphics, "CHK_PrintGrid", "Print &Grid"};
  ui::CheckBox CHK_BackgroundPicture{FRA_Graphics, "CHK_BackgroundPicture", "Print Bac&kground Picture"};
  ui::CheckBox CHK_Monochrome{FRA_Graphics, "CHK_Monochrome", "&All Graphics Black and White"};
  ui::ControlArray<ui::OptionButton> OPT_PrintIcons{
      FRA_Graphics, "OPT_PrintIcons", {"Icons Same Color as &Workspace", "Icons &Black and White "}};
  ui::Frame FRA_Special{*this, "FRA_Special", "Special"};
  ui::CheckBox CHK_Hidden{FRA_Special, "CHK_Hidden", "Include Hi&dden Pipes and Junctions"};
  ui::CheckBox CHK_Selected{FRA_Special, "CHK_Selected", "Only Print &Selected Pipes and Junctions"};
  ui::CommandButton BTN_PrintFormat{*this, "BTN_PrintFormat", "P&rint Content..."};
  ui::CommandButton BTN_Print{*this, "BTN_Print", "&Print", ui::IsDefault};
  ui::CommandButton BTN_Preview{*this, "BTN_Preview", "Print Pre&view..."};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // Prepare the dialog for the main window's active primary window and show it modal.
  void ShowPrint();
  void ShowCopy();
  void ShowFile();
  // The dialog's choices into the print job and the active window's printer settings.
  void ApplySettings();

 private:
  void PrepareCopyOrFile(int mode);
  void OnLayoutChoice(int index);
  void OnPagesChange();
  void OnOrientationChoice(int index);
};
