#pragma once
// frmVUDConverter: the converter's one main window. The user picks the application and version
// that wrote the files, the kind of file and the format to convert to, lists one file or every
// matching file of a folder, chooses whether and where backups are made, and converts the list;
// the outcome of each file shows in the window and the messages of the run in MessageForm.
#include <cstdint>
#include <string>

#include "convert/ConvertState.h"
#include "platform/ui/Form.h"

namespace cvt {

class frmVUDConverter : public ui::Form, public ConverterHost {
 public:
  explicit frmVUDConverter(ui::Backend& backend);
  ~frmVUDConverter() override;

  ui::Frame fraConvertFrom{*this, "fraConvertFrom", "File Types"};
  ui::Label lblCvtFromHdr{fraConvertFrom, "lblCvtFromHdr", "Convert From:"};
  ui::Label lblCvtFromAppType{fraConvertFrom, "lblCvtFromAppType", "Application Type:"};
  ui::ComboBox cboConvertFromApp{fraConvertFrom, "cboConvertFromApp"};
  ui::Label lblCvtFromType{fraConvertFrom, "lblCvtFromType", "File Type:"};
  ui::ComboBox cboConvertFrom{fraConvertFrom, "cboConvertFrom"};
  ui::Label lblCvtToType{fraConvertFrom, "lblCvtToType", "Convert To Application T&ype:"};
  ui::ComboBox cboConvertTo{fraConvertFrom, "cboConvertTo"};

  ui::Frame fraBackup{*this, "fraBackup", "Create Backup"};
  ui::CheckBox chkCreateBackup{fraBackup, "chkCreateBackup", "Create Back&up Copies of the Files"};
  ui::ControlArray<ui::OptionButton> opt_BackupLocation{
      fraBackup, "opt_BackupLocation", {"Rename with .ba&k in Same Directory", "&Make Copy in Different Directory"}};
  ui::CommandButton cmdBrowseBackup{fraBackup, "cmdBrowseBackup", "Bro&wse..."};
  ui::Label lblBackupPath{fraBackup, "lblBackupPath", "No Backup Path Specified"};

  ui::Frame FRM_SelectFile{*this, "FRM_SelectFile", "Select File(s) to Convert"};
  ui::ControlArray<ui::OptionButton> optFileDir{FRM_SelectFile, "optFileDir", {"&Single File", "All Files in &Directory"}};
  ui::CommandButton cmdPickInputFile{FRM_SelectFile, "cmdPickInputFile", "&Browse to File..."};
  ui::ListBox lstFileList{FRM_SelectFile, "lstFileList"};
  ui::CommandButton cmdRemoveFile{FRM_SelectFile, "cmdRemoveFile", "&Remove File"};
  ui::CommandButton cmdClearList{FRM_SelectFile, "cmdClearList", "C&lear List"};

  ui::Frame frmFileInfo{*this, "frmFileInfo", "File Information"};
  ui::Label lblInputFileInfo{frmFileInfo, "lblInputFileInfo", "Please choose a file to convert"};
  ui::Label lblOutputFileInfo{frmFileInfo, "lblOutputFileInfo", "Please choose a file to convert"};

  ui::Label lblNowConverting{*this, "lblNowConverting", "Now Converting: "};
  ui::CommandButton cmdSaveFile{*this, "cmdSaveFile", "&Convert the File List"};
  ui::CommandButton cmdExit{*this, "cmdExit", "&Exit"};
  ui::Label LBL_DefaultFont{*this, "LBL_DefaultFont", "DefaultFontLabel"};

  // The runs of the window, as its buttons start them.
  void CheckConversionNeeded();
  void UpdateListButtons();
  void ConvertFileList();
  int ShowConverterMessage(const std::string& text, int buttons);

  // What the converters ask of the window.
  void ShowProgress(const std::string& text) override;
  void HideProgress() override;
  int ShowMessage(const std::string& text, int style, const std::string& title) override;
  void Beep() override;
  std::string DefaultFontName() override;
  float DefaultFontSize() override;

 private:
  void FormLoad();
  void ConvertFromAppClick();
  void ConvertFromClick();
  void CreateBackupClick();
  void BackupLocationClick(int index);
  void BrowseBackup();
  void PickInputFile();
  void RemoveFile();
  void ClearList();
  void EnableFrameControls(ui::Frame& frame, bool enabled);
  // Converts the current file of the run; false when it failed (its message added).
  bool ConvertOneFile(const std::string& outputPath, int& errorNumber);
  std::string ChooseFolder(const std::string& caption, const std::string& heading, bool& cancelled);
};

// Full path of an output name: a bare name lies in CurrentFolder.
std::string ResolveOutputPath(const std::string& name);
// The name MakeBackupFileName gives: the path with ".bak" (or its own extension), then "_1",
// "_2" ... before the extension while a file of that name exists.
std::string MakeBackupFileName(const std::string& path, bool useBak);
// Puts the converted file in the original's place. Empty when done; otherwise why not, with the
// original unchanged and the converted file kept under keptAs (empty when it could not be kept).
std::string ReplaceWithConverted(const std::string& converted, const std::string& original, std::string& keptAs);

}  // namespace cvt
