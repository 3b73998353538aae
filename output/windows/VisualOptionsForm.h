#pragma once
// VisualOptionsForm: the "Visual Report Control" window, in which the user chooses what the visual
// report shows: the display mode, the parameters written beside pipes and junctions, the general
// display options and fonts, which pipes and junctions are drawn and labelled, and the colour map.
// It saves and loads options files and resets the text locations. Show writes the window into
// GRAPHICS::VisualReportPrefs and the objects' display switches and builds the report; Cancel puts
// back the settings it found.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/VisualReportSettings.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class VisualOptionsForm : public ui::Form {
 public:
  explicit VisualOptionsForm(ui::Backend& backend);

  ui::CheckBox CHK_AutoRefresh{*this, "CHK_AutoRefresh", "Automatically Refresh Visual Report After Run"};
  ui::Frame FRM_InputOutputMode{*this, "FRM_InputOutputMode", "Display Mode"};
  ui::ControlArray<ui::OptionButton> OPT_InputOutput{FRM_InputOutputMode, "OPT_InputOutput", {"&Input", "&Output"}};
  ui::TabbedDialog TAB_Output{*this, "TAB_Output",
                              {"  Displa&y Parameters  ", "  &General Display  ", "  Sho&w Selected Pipes/Junctions  ",
                               "  &Color Map  "}};

  // ---- Display Parameters ----
  ui::Label LBL_InOutDescription0{TAB_Output.page(0), "LBL_InOutDescription", "", 0};
  ui::Frame FRM_PipeResults{TAB_Output.page(0), "FRM_PipeResults", "&Pipe Results"};
  ui::ListBox LST_PipeResults{FRM_PipeResults, "LST_PipeResults"};
  ui::ControlArray<ui::CommandButton> BTN_SelectPipeParameters{FRM_PipeResults, "BTN_SelectPipeParameters",
                                                               {"&All", "&None", "Invert"}};
  ui::Frame FRM_JctResults{TAB_Output.page(0), "FRM_JctResults", "&Junction Results"};
  ui::ListBox LST_JctResults{FRM_JctResults, "LST_JctResults"};
  ui::ControlArray<ui::CommandButton> BTN_SelectJctParameters{FRM_JctResults, "BTN_SelectJctParameters",
                                                              {"All", "Non&e", "Invert"}};
  ui::Frame FRM_FilterParams{TAB_Output.page(0), "FRM_FilterParams", "Parameter Filter"};
  ui::ControlArray<ui::OptionButton> OPT_FilterParams{FRM_FilterParams, "OPT_FilterParams",
                                                      {"O&utput Control Parameters", "All Availabl&e Parameters"}};
  ui::PictureBox PIC_ParamDescription{TAB_Output.page(0), "PIC_ParamDescription"};

  // ---- General Display ----
  ui::Label LBL_InOutDescription1{TAB_Output.page(1), "LBL_InOutDescription",
                                  "The features on this tab folder are common to both input and output modes.", 1};
  ui::Frame FRM_TextOptions{TAB_Output.page(1), "FRM_TextOptions", "Te&xt and Graphics Options"};
  ui::ListBox LST_TextOptions{FRM_TextOptions, "LST_TextOptions"};
  ui::Frame FRM_Font{TAB_Output.page(1), "FRM_Font", "Fonts"};
  ui::ControlArray<ui::Label> LBL_FontCaption{FRM_Font, "LBL_FontCaption", {"", "&Data/ Text:", "Titl&e:", "Lege&nd:"}};
  ui::ControlArray<ui::Label> LBL_Font{FRM_Font, "LBL_Font", {"", "Arial 10 Pt", "Arial 10 Pt", "Arial 10 Pt"}};
  ui::ControlArray<ui::CommandButton> BTN_Fonts{FRM_Font, "BTN_Fonts", {"", "Change...", "Change...", "Change..."}};
  ui::Frame FRM_NumberFormat{TAB_Output.page(1), "FRM_NumberFormat", "Numerical Formats"};
  ui::Label LBL_Digits{FRM_NumberFormat, "LBL_Digits", "&Minimum Number of Digits:"};
  ui::ComboBox CMB_Digits{FRM_NumberFormat, "CMB_Digits"};

  // ---- Show Selected Pipes/Junctions ----
  ui::Label LBL_InOutDescription2{TAB_Output.page(2), "LBL_InOutDescription",
                                  "The features on this tab folder are common to both input and output modes.", 2};
  ui::Frame FRA_ShowPipes{TAB_Output.page(2), "FRA_ShowPipes", "Pipe Display Options"};
  ui::CheckBox CHK_Object0{FRA_ShowPipes, "CHK_Object", " &Pipe", 0};
  ui::CheckBox CHK_Number0{FRA_ShowPipes, "CHK_Number", " N&umber", 0};
  ui::CheckBox CHK_Name0{FRA_ShowPipes, "CHK_Name", " Na&me", 0};
  ui::CheckBox CHK_Data0{FRA_ShowPipes, "CHK_Data", " &Data", 0};
  ui::ListBox LST_ShowPipes{FRA_ShowPipes, "LST_ShowPipes"};
  ui::ControlArray<ui::CommandButton> BTN_SelectPipes{FRA_ShowPipes, "BTN_SelectPipes", {"&All", "&None", "Invert", "Workspace"}};
  ui::CommandButton BTN_SelectSpecialPipes{FRA_ShowPipes, "BTN_SelectSpecialPipes", "Special..."};
  ui::CommandButton BTN_WorkSpcPipe{FRA_ShowPipes, "BTN_WorkSpcPipe", "Wor&kspace Settings"};
  ui::Frame FRA_ShowJcts{TAB_Output.page(2), "FRA_ShowJcts", "Junction Display Options"};
  ui::CheckBox CHK_Object1{FRA_ShowJcts, "CHK_Object", " &Junction", 1};
  ui::CheckBox CHK_Number1{FRA_ShowJcts, "CHK_Number", " N&umber", 1};
  ui::CheckBox CHK_Name1{FRA_ShowJcts, "CHK_Name", " Na&me", 1};
  ui::CheckBox CHK_Data1{FRA_ShowJcts, "CHK_Data", " &Data", 1};
  ui::ListBox LST_ShowJcts{FRA_ShowJcts, "LST_ShowJcts"};
  ui::ControlArray<ui::CommandButton> BTN_SelectJcts{FRA_ShowJcts, "BTN_SelectJcts", {"&All", "&None", "Invert", "Workspace"}};
  ui::CommandButton BTN_SelectSpecialJcts{FRA_ShowJcts, "BTN_SelectSpecialJcts", "Special..."};
  ui::CommandButton BTN_WorkSpcJct{FRA_ShowJcts, "BTN_WorkSpcJct", "Wor&kspace Settings"};

  // ---- Color Map ----
  ui::Label LBL_InOutDescription3{TAB_Output.page(3), "LBL_InOutDescription", "", 3};
  ui::Frame FRM_Parameters{TAB_Output.page(3), "FRM_Parameters", "Color Parameter"};
  ui::Label LBL_Parameter{FRM_Parameters, "LBL_Parameter", "Para&meter:"};
  ui::ComboBox CMB_Parameter{FRM_Parameters, "CMB_Parameter"};
  ui::Label LBL_Units{FRM_Parameters, "LBL_Units", "&Units:"};
  ui::ComboBox CMB_Units{FRM_Parameters, "CMB_Units"};
  ui::CheckBox CHK_Absolute{FRM_Parameters, "CHK_Absolute", "Display Absolute Value"};
  ui::Frame FRM_ColorValue{TAB_Output.page(3), "FRM_ColorValue", "Color Whe&n Value Is:"};
  ui::ControlArray<ui::OptionButton> OPT_Operation{FRM_ColorValue, "OPT_Operation", {"<", "<=", "=", ">=", ">"}};
  ui::Label LBL_Operation{FRM_ColorValue, "LBL_Operation", ">"};
  ui::TextBox TXT_Value{FRM_ColorValue, "TXT_Value"};
  ui::Label LBL_ColorMapUnits{FRM_ColorValue, "LBL_ColorMapUnits"};
  ui::CommandButton BTN_SetColors{FRM_ColorValue, "BTN_SetColors", "Se&t Color..."};
  ui::Shape SHP_ColorForMap{FRM_ColorValue, "SHP_ColorForMap"};
  ui::CommandButton BTN_AddColor{FRM_ColorValue, "BTN_AddColor", "&Add to Map"};
  ui::FlexGrid GRD_ColorMap{TAB_Output.page(3), "GRD_ColorMap"};
  ui::ControlArray<ui::CommandButton> BTN_RemoveColor{TAB_Output.page(3), "BTN_RemoveColor", {"Remove Setting", "Clear All"}};
  ui::Frame FRM_MapOptions{TAB_Output.page(3), "FRM_MapOptions", "Color Options"};
  ui::ControlArray<ui::CheckBox> CHK_MapOptions{
      FRM_MapOptions, "CHK_MapOptions", {"Color &Pipes", "Color Pip&e Labels", "&Display in Legend", "Print Blac&k && White"}};

  // ---- commands ----
  ui::CommandButton BTN_SaveOptions{*this, "BTN_SaveOptions", "Sa&ve Options..."};
  ui::ControlArray<ui::CommandButton> BTN_RecallOptions{*this, "BTN_RecallOptions", std::vector<std::string>{}};
  ui::CommandButton BTN_DefaultLocation{*this, "BTN_DefaultLocation", "Reset &Locations"};
  ui::CheckBox CHK_DB{*this, "CHK_DB", "Data&base"};
  // Same As Parent: its menu "Visual Control" takes a part of the settings from the parent
  // scenario (ids 1 pipe parameters, 2 junction parameters, 3 general display, 4 pipe display
  // options, 5 junction display options, 6 colour map, 7 label locations, 8 all of them).
  ui::CommandButton BTN_SameAsParent{*this, "BTN_SameAsParent", "Same As Paren&t    "};
  ui::Image PIC_ButtonImage{*this, "PIC_ButtonImage"};
  ui::ToolBar ABR_Local{*this, "ABR_Local"};
  static constexpr const char* kSameAsParentMenu = "Visual Control";
  ui::CommandButton BTN_Show{*this, "BTN_Show", "&Show", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The mode whose lists and colour map the window shows: 0 input, 1 output.
  std::int16_t WindowMode() const { return mode_; }
  bool Cancelled() const { return cancelled_; }

  // Steps of the window, also used by the tests.
  void SetMode(std::int16_t mode, bool writeBack);
  void WriteToRecord();
  // The colour map's bands as the window holds them.
  struct Band {
    float value = 0;
    std::int16_t operation = 4;
    std::int32_t color = 0;
  };
  const std::vector<Band>& Bands() const { return bands_; }
  // Adds a band with the current operator, value text and colour (the checks of Add to Map).
  void AddBand();
  void SetCurrentColor(std::int32_t color);
  // Saves or loads an options file by name (the file dialogs' part done).
  void SaveOptionsTo(const std::string& path);
  void LoadOptionsFrom(const std::string& path);
  // Runs a command of the Same As Parent menu.
  void SameAsParent(int id);

 private:
  void OnLoad();
  void OnShow();
  void OnCancel();
  void FillParamLists();
  void WriteParamLists();
  void FillTextOptions();
  void SetGeneralControls();
  void WriteGeneralControls();
  void FillShowList(bool pipes);
  void BuildShowRows(bool pipes, bool workspace);
  void UpdateColumnBoxes(bool pipes);
  void ColumnBoxClicked(bool pipes, int column);
  void WriteShowLists();
  void SetColorMapTab();
  void FillColorGrid();
  void SizeColorGridColumns();
  void WriteColorMap();
  void ChooseColorParameter();
  void RefreshFontLabel(int index);
  // The database box: shown for the first connected database that keeps visual report options;
  // on every write of the window a checked box takes those options (when the database was not in
  // use, or the user checked it) and marks the database in use, an unchecked one not in use.
  void SetDatabaseBox();
  void ApplyDatabaseBox();

  VisualReportPrefsData saved_;
  std::int16_t mode_ = 0;
  bool cancelled_ = true;
  bool closing_ = false;  // Show or Cancel has run: the close that follows decides nothing
  bool suppress_ = false;
  bool suppressRows_ = false;
  bool dbClicked_ = false;  // the user clicked the database box since the window opened
  std::array<std::string, 4> fontName_{};
  std::array<float, 4> fontSize_{};
  std::array<bool, 4> fontBold_{}, fontItalic_{};
  std::vector<Band> bands_;
  std::int32_t currentColor_ = -1;
  int selectedBand_ = -1;  // index in bands_ of the band last clicked, -1 for none
  // Fields of LST_TextOptions items by item data.
  std::vector<std::int16_t> textOptionData_;
};

// The View menu's Visual Report Control: opens the window modally (refused with a message when
// the model has no pipes or junctions).
void ShowVisualReportControl(ui::Backend& backend, ui::Form* owner);
