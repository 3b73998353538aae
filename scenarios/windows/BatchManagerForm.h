#pragma once
// BatchManagerForm ("Batch Run"): the modal window in which the user lists what a batch run
// solves one after another without questions: scenarios of the open model or model files. It
// keeps the list, loads and saves a list of model files as a batch list file, chooses where the
// results of each run go (printer, file, PDF) and starts the batch run.
#include <string>
#include <vector>

#include "platform/ui/Form.h"

class BatchManagerForm : public ui::Form {
 public:
  explicit BatchManagerForm(ui::Backend& backend);

  ui::Frame FRM_RunType{*this, "FRM_RunType", "Batch Run Type"};
  ui::ControlArray<ui::OptionButton> OPT_BatchRunType{
      FRM_RunType, "OPT_BatchRunType", {"Sc&enarios In Current Model", "&Models in Different Files"}};
  ui::Label LBL_ItemsToRun{*this, "LBL_ItemsToRun", "Scenarios to &Run:"};
  ui::ListBox LST_Files{*this, "LST_Files"};
  ui::CommandButton BTN_Add{*this, "BTN_Add", "&Add Scenarios..."};
  ui::CommandButton BTN_Remove{*this, "BTN_Remove", "Remove Selec&tions"};
  ui::CommandButton BTN_ClearList{*this, "BTN_ClearList", "&Clear List"};
  ui::CommandButton BTN_LoadListFile{*this, "BTN_LoadListFile", "&Load Existing Batch File..."};
  ui::Label LBL_ListFile{*this, "LBL_ListFile", "Batch List File: "};
  ui::CommandButton BTN_SaveListFile{*this, "BTN_SaveListFile", "Sa&ve List To File..."};
  ui::Frame FRM_PrintOptions{*this, "FRM_PrintOptions", "Output Options"};
  ui::CheckBox CHK_Printer{FRM_PrintOptions, "CHK_Printer", "Send All Results to &Printer"};
  ui::CheckBox CHK_File{FRM_PrintOptions, "CHK_File", "Save All Results to &File"};
  ui::CheckBox CHK_PDFFile{FRM_PrintOptions, "CHK_PDFFile", "Save All Results to P&DF"};
  ui::CommandButton BTN_PrintFormat{FRM_PrintOptions, "BTN_PrintFormat", "Print &Format..."};
  ui::CheckBox CHK_CloseWindow{*this, "CHK_CloseWindow", "Close &Window When Batch Run Is Finished"};
  ui::CommandButton BTN_Start{*this, "BTN_Start", "&Start Run", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The list entries in list order.
  std::vector<std::string> Entries() const;
  // Adds every line of a batch list file as an entry (asking first whether to clear a list that
  // has entries); false when the file cannot be read (the lines read so far stay).
  bool ReadListFile(const std::string& path);
  // Writes the entries as a batch list file, one a line; false with a message when it fails.
  bool WriteListFile(const std::string& path) const;
  // The batch globals: the entries in list order.
  void CopyListToBatchGlobals() const;

 private:
  void OnRunType(int type);
  void OnAdd();
  void OnRemove();
  void OnClearList();
  void OnLoadListFile();
  void OnSaveListFile();
  void OnPrintFormat();
  void OnStart();
  // The buttons and output options follow the list; withSave enables Save List To File.
  void FollowList(bool withSave);
  int RunType() { return OPT_BatchRunType[1].value() ? 1 : 0; }
};
