/*
 * Declares a four-tab settings window whose controls are data members, built and destroyed
 * together with the form object. LoadControls carries the record into the controls and
 * StoreControls carries them back, so the two must stay in step: a setting handled in one and not
 * in the other is lost on the way. Colours are held in colors_ as well, which outside code reads
 * through Colors(). The handlers and the state they share are private, while the controls
 * themselves are public and can be reached from outside the class.
 */
#pragma once
// WorkspacePreferenceForm ("Workspace Preferences"): edits how the Workspace draws and behaves
// (COMPDATA::WorkspacePrefs): pipes and junctions, display options, colours and the label font,
// with a sample drawing; the application and user defaults, and preference files of their own
// (".dat") saved and loaded. OK stores the controls into the record; Cancel leaves `Cancelled`
// set and the opener puts the record back.
#include <array>
#include <cstdint>

#include "model/COMPDATA.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

// Members are constructed in declaration order, and each control is handed its parent as the first
// argument. A frame must therefore stay above the controls inside it, and TAB_ParamPreferences
// above the frames on its pages; moving a child up would pass it a parent that is not built yet.
// Destruction runs in reverse, so children go before their containers.
class WorkspacePreferenceForm : public ui::Form {
 public:
  // By the time the constructor body runs, every control and private field is initialised, so work
  // that touches controls belongs there.
  explicit WorkspacePreferenceForm(ui::Backend& backend);

  // Shows the window over the main window and applies what it changed to the Workspace (the
  // Options menu's Workspace Preferences command).
  static void ShowWorkspacePreferences(ui::Backend& backend, ui::Form* owner);

  // Starts false, so a new form reads as not cancelled until something sets the flag.
  bool Cancelled = false;

  // Pages are addressed by position in this caption list, from page(0) for pipes and junctions to
  // page(3) for the sample. Inserting a tab in the middle means renumbering the page() calls of
  // the frames after it.
  ui::TabbedDialog TAB_ParamPreferences{*this, "TAB_ParamPreferences",
                                        {"  &Pipes and Junctions  ", "  Displa&y Options  ",
                                         "  &Colors and Fonts  ", "  Sample &Workspace  "}};
  // ---- pipes and junctions ----
  ui::Frame FRM_Behavior{TAB_ParamPreferences.page(0), "FRM_Behavior", "Pipes and Junctions"};
  ui::CheckBox CHK_PipeAdjust{FRM_Behavior, "CHK_PipeAdjust", "Automatically Adjust Pipe Endpoints to Junction Centers"};
  // Going by the caption, checked means that an item lying partly inside the selection box is
  // picked as well.
  ui::CheckBox CHK_ReverseSelectionBehavior{FRM_Behavior, "CHK_ReverseSelectionBehavior",
                                            "Select Items Completely and Partially In Selection Box"};
  ui::Frame FRM_Numbering{TAB_ParamPreferences.page(0), "FRM_Numbering", "Automatic Numbering Increment"};
  ui::Label LBL_PipeAutoInc{FRM_Numbering, "LBL_PipeAutoInc", "Pipes:"};
  ui::ComboBox CMB_PipeAutoInc{FRM_Numbering, "CMB_PipeAutoInc"};
  ui::Label LBL_JctAutoInc{FRM_Numbering, "LBL_JctAutoInc", "Junctions:"};
  ui::ComboBox CMB_JctAutoInc{FRM_Numbering, "CMB_JctAutoInc"};
  ui::Frame FRM_IconSource{TAB_ParamPreferences.page(0), "FRM_IconSource", "Junction Icon Source"};
  ui::ComboBox CMB_IconSource{FRM_IconSource, "CMB_IconSource"};
  ui::Label LBL_IconSource{FRM_IconSource, "LBL_IconSource"};
  ui::Frame FRM_JunctionDrag{TAB_ParamPreferences.page(0), "FRM_JunctionDrag", "Dragging Junctions"};
  ui::ControlArray<ui::OptionButton> OPT_JunctionDrag{
      FRM_JunctionDrag, "OPT_JunctionDrag", {"&Move Pipes Connected with Junction", "Leave Co&nnected Pipes in Place"}};
  ui::Frame FRM_ClosedStyle{TAB_ParamPreferences.page(0), "FRM_ClosedStyle", "Closed Pipe Line Style"};
  ui::ComboBox CMB_ClosedStyle{FRM_ClosedStyle, "CMB_ClosedStyle"};
  ui::PictureBox LIN_ClosedStyle{FRM_ClosedStyle, "LIN_ClosedStyle"};
  ui::Frame FRM_Thickness{TAB_ParamPreferences.page(0), "FRM_Thickness", "Pipe Line Thickness"};
  // The third choice is the one that goes with a further selection, made in CMB_PipeThickness.
  ui::ControlArray<ui::OptionButton> OPT_PipeThickness{
      FRM_Thickness,
      "OPT_PipeThickness",
      {"&All PipesThe Same Thickness", "&Vary Thickness With Pipe Diameter ", "Vary &Thickness Using:"}};
  ui::ComboBox CMB_PipeThickness{FRM_Thickness, "CMB_PipeThickness"};
  ui::PictureBox LIN_Sample{FRM_Thickness, "LIN_Sample"};
  ui::Label LBL_Minimum{FRM_Thickness, "LBL_Minimum", "Minimum"};
  ui::Label LBL_Maximum{FRM_Thickness, "LBL_Maximum", "Maximum"};
  ui::Label LBL_Diameter{FRM_Thickness, "LBL_Diameter", "D&iameter"};
  // The limits are typed as text, so convert them to numbers before comparing a minimum with a
  // maximum: as text, "9" sorts after "10".
  ui::TextBox TXT_MinDia{FRM_Thickness, "TXT_MinDia"};
  ui::TextBox TXT_MaxDia{FRM_Thickness, "TXT_MaxDia"};
  ui::ComboBox CMB_Units{FRM_Thickness, "CMB_Units"};
  ui::Label LBL_Thickness{FRM_Thickness, "LBL_Thickness", "Thickn&ess"};
  ui::TextBox TXT_MinThick{FRM_Thickness, "TXT_MinThick"};
  ui::TextBox TXT_MaxThick{FRM_Thickness, "TXT_MaxThick"};
  ui::Label LBL_Pixels{FRM_Thickness, "LBL_Pixels", "pixels"};
  ui::Frame FRM_IconSize{TAB_ParamPreferences.page(0), "FRM_IconSize", "Junction Icon Size"};
  // Captions fall by 25 points per position: counting from 0, position 2 is 100 - 2 * 25 = 50%.
  ui::ControlArray<ui::OptionButton> OPT_IconSize{FRM_IconSize, "OPT_IconSize", {"&100%", "&75%", "&50%", "&25%"}};
  ui::Image IMG_IconSize{FRM_IconSize, "IMG_IconSize"};
  // ---- display options ----
  ui::Frame FRM_Grid{TAB_ParamPreferences.page(1), "FRM_Grid", "Grid"};
  ui::CheckBox CHK_SnapToGrid{FRM_Grid, "CHK_SnapToGrid", "Snap To Grid"};
  ui::CheckBox CHK_Orthogonal{FRM_Grid, "CHK_Orthogonal", "Orthogonal"};
  ui::ControlArray<ui::OptionButton> OPT_Grid{FRM_Grid, "OPT_Grid", {"&None", "&Fine", "&Medium", "Coa&rse"}};
  ui::CheckBox CHK_ShowGrid{FRM_Grid, "CHK_ShowGrid", "Show Grid"};
  // A frame nested in FRM_Grid, so the style list and its sample line sit one level deeper than
  // the other grid controls.
  ui::Frame FRM_GridStyle{FRM_Grid, "FRM_GridStyle"};
  ui::ComboBox CMB_GridStyle{FRM_GridStyle, "CMB_GridStyle"};
  ui::PictureBox LIN_GridStyle{FRM_GridStyle, "LIN_GridStyle"};
  ui::Frame FRM_Popup{TAB_ParamPreferences.page(1), "FRM_Popup", "Popup Menu (Right Mouse)"};
  ui::CheckBox CHK_Popup{FRM_Popup, "CHK_Popup", "Enabled"};
  ui::Frame FRM_ClosedOutline{TAB_ParamPreferences.page(1), "FRM_ClosedOutline", "Closed Junctions"};
  ui::CheckBox CHK_ClosedJctOutline{FRM_ClosedOutline, "CHK_ClosedJctOutline", "Display Outline Around Closed Junctions"};
  ui::Frame FRM_Background{TAB_ParamPreferences.page(1), "FRM_Background", "Background Picture"};
  ui::Label LBL_BackgroundScaling{FRM_Background, "LBL_BackgroundScaling", "Scale Multiplier:"};
  ui::TextBox TXT_BackgroundScaling{FRM_Background, "TXT_BackgroundScaling"};
  ui::Frame FRM_PipeArrow{TAB_ParamPreferences.page(1), "FRM_PipeArrow", "Pipe Flow Direction"};
  ui::ControlArray<ui::OptionButton> OPT_PipeArrow{FRM_PipeArrow, "OPT_PipeArrow", {"Show With Pipe Label", "Show On Pipe"}};
  ui::ComboBox CMB_PipeArrow{FRM_PipeArrow, "CMB_PipeArrow"};
  ui::Frame FRM_LabelDrag{TAB_ParamPreferences.page(1), "FRM_LabelDrag", "Dragging Labels"};
  ui::ControlArray<ui::OptionButton> OPT_LabelDrag{FRM_LabelDrag, "OPT_LabelDrag", {"&Always", "Only When Holdin&g Shift Key"}};
  ui::Frame FRM_JctLabLoc{TAB_ParamPreferences.page(1), "FRM_JctLabLoc", "Junction Label Location"};
  // The captions run clockwise from Above in steps of 45 degrees. Counting from 0, Below Right is
  // 3, or 135 degrees, and the opposite side is four positions on: (3 + 4) % 8 = 7, Above Left.
  ui::ControlArray<ui::OptionButton> OPT_JctLabLoc{
      FRM_JctLabLoc, "OPT_JctLabLoc", {"Above", "Above Right", "Right", "Below Right", "Below", "Below Left", "Left", "Above Left"}};
  ui::Image IMG_JctLab{FRM_JctLabLoc, "IMG_JctLab"};
  ui::Frame FRM_ShowNameNum{TAB_ParamPreferences.page(1), "FRM_ShowNameNum", "New Pipe and Junction Labels"};
  ui::ControlArray<ui::OptionButton> OPT_ShowNameNum{
      FRM_ShowNameNum, "OPT_ShowNameNum", {"Show Nu&mber Only", "Show &Name Only", "Show Both Name and Numbe&r"}};
  ui::Frame FRM_Symbols{TAB_ParamPreferences.page(1), "FRM_Symbols", "Symbols"};
  ui::FlexGrid GRD_Symbols{FRM_Symbols, "GRD_Symbols"};
  // ---- colours and fonts ----
  ui::Frame FRM_Colors{TAB_ParamPreferences.page(2), "FRM_Colors", "Colors"};
  ui::FlexGrid GRD_ColorsDefined{FRM_Colors, "GRD_ColorsDefined"};
  ui::CommandButton BTN_SetColors{FRM_Colors, "BTN_SetColors", "S&et Color..."};
  ui::CommandButton BTN_SetBackgroundSame{FRM_Colors, "BTN_SetBackgroundSame", "Set All Background Colors to Base Color"};
  ui::Frame FRM_Font{TAB_ParamPreferences.page(2), "FRM_Font", "Font for Junction and Pipe Numbers:"};
  ui::Label LBL_Font{FRM_Font, "LBL_Font"};
  ui::CommandButton BTN_Fonts{FRM_Font, "BTN_Fonts", "Ch&ange Font..."};
  // ---- sample ----
  ui::PictureBox PIC_SampleWorkspace{TAB_ParamPreferences.page(3), "PIC_SampleWorkspace"};
  // ---- buttons ----
  ui::CheckBox CHK_DB{*this, "CHK_DB", "Data&base"};
  // The buttons are children of the form and not of a tab page, so they do not depend on which tab
  // is showing.
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  // Declared without a caption, unlike its neighbours, so any text on it has to be assigned at run
  // time.
  ui::CommandButton BTN_AppDefaults{*this, "BTN_AppDefaults"};
  // The order matches the first two source codes of RecallPreferences: 0 for the user default, 1
  // for a chosen file.
  ui::ControlArray<ui::CommandButton> BTN_UserDefault{*this, "BTN_UserDefault", {"&User Default", "Load P&references..."}};
  ui::CommandButton BTN_SavePreferences{*this, "BTN_SavePreferences", "Sa&ve Preferences..."};
  ui::CommandButton BTN_SetAsDefault{*this, "BTN_SetAsDefault", "&Set as Default"};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The colour list as the window holds it (index as in the colour rows' data).
  const std::array<std::int32_t, 11>& Colors() const { return colors_; }

 private:
  void Arrange();
  void FillLists();
  // Record into controls; with database, the database box from the connected databases.
  void LoadControls(bool database);
  // Controls into the record; with ok, the database box's choice is carried out first.
  void StoreControls(bool ok);
  void FillSymbolGrid();
  void ShowColorCells();
  void ShowFontLabel();
  void DrawSample();
  // Takes the picture box by reference, so one routine can serve several sample lines.
  void DrawStyleLine(ui::PictureBox& line, int style, int width);
  // Takes a grid row, which is not itself an index into colors_; the index, 0 to 10, comes from
  // the row's data.
  void ChooseColor(int row);
  // 0 the user default file, 1 a preference file chosen by the user, 2 the linked database.
  void RecallPreferences(int source);
  void SavePreferences();
  void OnOk();
  void OnCancel();
  void OnGridSizeClick(int index);
  void OnThicknessOption(int index);
  void OnIconSize(int index);
  void OnIconSourceClick();
  void OnSetAsDefault();
  void FocusOk();
  // The count is passed separately because the option arrays differ in length, from 2 captions in
  // OPT_LabelDrag to 8 in OPT_JctLabLoc. It has to follow the array when a caption is added or
  // removed.
  int CheckedOption(const ui::ControlArray<ui::OptionButton>& options, int count) const;

  // The braces zero all eleven entries, so Colors() yields zeros until the array is filled. Its
  // return type repeats the size, and changing just one of the two will not compile.
  std::array<std::int32_t, 11> colors_{};
  bool filling_ = false;
  bool dbClicked_ = false;
  // Counting the OPT_Grid captions from 0, the starting value 2 is Medium; a caption inserted
  // before it would shift that.
  int previousGrid_ = 2;
};
