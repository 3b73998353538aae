/*
 * Runs the converter's main window: the user picks a source application, a kind, a target and a
 * list of files, and each file is then converted in turn. A choice in one combo box refills the
 * next, and a new kind empties the file list, because one target serves the whole run.
 * ConvertFileList takes the list through naming, backup, ConvertOneFile and, where the output is
 * to take the input's place, ReplaceWithConverted. The steps hand over through shared state such
 * as InputFileName, SourceKind, OutputFileName and UseTempOutput, so these must be set before
 * ConvertOneFile is called. Problems found on the way are gathered in Messages and shown together
 * at the end of the run.
 */
#include "convert/frmVUDConverter.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "convert/CommonNumbers.h"
#include "convert/Convert.h"
#include "convert/FileKinds.h"
#include "convert/MessageForm.h"
#include "convert/PathNameForm.h"
#include "convert/Units.h"
#include "platform/shell/FileReplace.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace cvt {

namespace fs = std::filesystem;

namespace {

constexpr ui::Color kRed = 0x0000FF;
constexpr ui::Color kBlack = 0x000000;
// Working name for output that will replace its own input. It has no folder, so ResolveOutputPath
// puts it in CurrentFolder.
const char* const kTempName = "VUDCvt.tmp";

// Follows the Linux link to the running executable and takes its folder. If the link cannot be
// read, the process's current folder is used, and the result is empty if that fails too, since
// both calls report through ec instead of throwing.
std::string ProgramFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && exe.has_parent_path()) return exe.parent_path().string();
  return fs::current_path(ec).string();
}

// One slash anywhere counts as a folder, so a relative name such as sub/a.vud is also taken as
// already placed.
bool HasFolder(const std::string& name) { return name.find('/') != std::string::npos; }

std::string Lower(const std::string& s) {
  std::string r = s;
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char can hold for bytes above 127.
  std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return r;
}

}  // namespace

// Puts CurrentFolder in front of a bare name; with CurrentFolder /data, a.vud becomes /data/a.vud.
// Empty names and names with a slash come back unchanged, and an empty CurrentFolder counts as the
// process's current folder.
std::string ResolveOutputPath(const std::string& name) {
  if (name.empty() || HasFolder(name)) return name;
  return (fs::path(CurrentFolder.empty() ? "." : CurrentFolder) / name).string();
}

// Finds a backup name not yet taken by putting _1, _2 and so on before the extension. With useBak,
// /d/a.vud gives /d/a.bak, then /d/a_1.bak; without it, /d/a.vud, then /d/a_1.vud. The search
// stops at a fixed bound, so the last name tried may still exist; the caller's copy does not
// overwrite and fails in that case.
std::string MakeBackupFileName(const std::string& path, bool useBak) {
  const std::int32_t dot = FileKinds::FindExtensionDot(path);
  std::string base = path, extension;
  // The dot position counts from 1, with 0 or less for no extension, hence the dot - 1 below. For
  // a.vud the dot is 2, so base is the first character and the extension starts at offset 1.
  if (dot > 0) {
    base = path.substr(0, static_cast<std::size_t>(dot - 1));
    extension = useBak ? ".bak" : path.substr(static_cast<std::size_t>(dot - 1));
  } else if (useBak) {
    extension = ".bak";
  }
  std::string name = base + extension;
  for (long n = 1; Convert::FileExistsByOpen(name) && n < 100000; ++n) name = base + "_" + std::to_string(n) + extension;
  return name;
}

frmVUDConverter::frmVUDConverter(ui::Backend& backend)
    : ui::Form(backend, "frmVUDConverter", "VUD File Converter - Version 4.1.3") {
  using namespace ui::lay;
  fraConvertFrom.setLayout(Column({lblCvtFromHdr, Grid({{lblCvtFromAppType, ui::Layout(cboConvertFromApp).minWidth(2700)},
                                                        {lblCvtFromType, ui::Layout(cboConvertFrom).minWidth(2700)},
                                                        {lblCvtToType, ui::Layout(cboConvertTo).minWidth(2700)}})}));
  fraBackup.setLayout(Column({chkCreateBackup, opt_BackupLocation[0], opt_BackupLocation[1],
                              Row({cmdBrowseBackup, Stretch()}), ui::Layout(lblBackupPath).minWidth(4200)}));
  FRM_SelectFile.setLayout(Row({Column({optFileDir[0], optFileDir[1], cmdPickInputFile, Stretch()}),
                                ui::Layout(lstFileList).minWidth(5400).grow(),
                                Column({cmdRemoveFile, cmdClearList, Stretch()})}));
  frmFileInfo.setLayout(Column({ui::Layout(lblInputFileInfo).minWidth(9000), ui::Layout(lblOutputFileInfo).minWidth(9000)}));
  setLayout(Column({Row({ui::Layout(fraConvertFrom).grow(), ui::Layout(fraBackup).grow()}),
                    ui::Layout(FRM_SelectFile).grow(), frmFileInfo, ui::Layout(lblNowConverting).minWidth(6000),
                    Buttons({cmdSaveFile, cmdExit})}));
  // The captions put into these labels hold line breaks, full paths and long refusal texts.
  lblInputFileInfo.wordWrap = true;
  lblOutputFileInfo.wordWrap = true;
  cboConvertFromApp.sorted = true;
  // The list starts empty, so these three buttons start disabled; from here on UpdateListButtons
  // sets them from the list count.
  cmdRemoveFile.setEnabled(false);
  cmdClearList.setEnabled(false);
  cmdSaveFile.setEnabled(false);
  lblNowConverting.setVisible(false);
  // This label is never shown to the user; it only carries the font that DefaultFontName and
  // DefaultFontSize report.
  LBL_DefaultFont.setVisible(false);
  ui::Font defaultFont;
  defaultFont.name = "Arial";
  defaultFont.size = 9.0f;
  LBL_DefaultFont.setFont(defaultFont);

  Load = [this] { FormLoad(); };
  cboConvertFromApp.Click = [this] { ConvertFromAppClick(); };
  cboConvertFrom.Click = [this] { ConvertFromClick(); };
  cboConvertTo.Click = [this] { CheckConversionNeeded(); };
  chkCreateBackup.Click = [this] { CreateBackupClick(); };
  opt_BackupLocation.Click = [this](int index) { BackupLocationClick(index); };
  cmdBrowseBackup.Click = [this] { BrowseBackup(); };
  // Index 1 stands for a whole directory and index 0 for a single file; PickInputFile tests the
  // same option.
  optFileDir.Click = [this](int index) {
    cmdPickInputFile.setCaption(index == 1 ? "&Browse to Directory..." : "&Browse to File...");
  };
  cmdPickInputFile.Click = [this] { PickInputFile(); };
  cmdRemoveFile.Click = [this] { RemoveFile(); };
  cmdClearList.Click = [this] { ClearList(); };
  cmdSaveFile.Click = [this] { ConvertFileList(); };
  // The input and output files are closed before the window goes, so neither stays open after the
  // form is unloaded.
  cmdExit.Click = [this] {
    InFile.Close();
    OutFile.Close();
    unload();
  };
  // Registered last, when the controls are laid out and wired, because the host's progress and
  // message calls use them.
  SetHost(this);
}

// The host is cleared only while it is still this form, so a form registered later keeps its
// place.
frmVUDConverter::~frmVUDConverter() {
  if (&Host() == this) SetHost(nullptr);
}

// Sets the starting state of the form and of the shared settings, then fills the application list.
// CurrentFolder is kept if it already has a value, while BackupFolder is reset to the program's
// folder on each load.
void frmVUDConverter::FormLoad() {
  lstFileList.horizontalExtent = 1200;
  InFile.Close();
  OutFile.Close();
  chkCreateBackup.setValue(1);
  opt_BackupLocation[0].setValue(true);
  // The order of these two calls matters: CreateBackupClick enables the browse button and path
  // label for any location, and BackupLocationClick(0) then turns them off, as location 0 needs no
  // folder.
  CreateBackupClick();
  BackupLocationClick(0);
  BackupFolder = ProgramFolder();
  lblBackupPath.setCaption(BackupFolder);
  AppTitle = "VUD Convertion Utility";
  ListSeparator = ",";
  OpenKeyword = "OPEN";
  TrapErrors = true;
  CommonNumbers::RegionalDecimalChar = CommonNumbers::GetRegionalDecimalChar();
  CommonNumbers::RegionalThousandsChar = CommonNumbers::GetRegionalThousandsChar();
  if (CurrentFolder.empty()) {
    std::error_code ec;
    CurrentFolder = fs::current_path(ec).string();
  }
  cboConvertFromApp.clear();
  for (std::int16_t code : FileKinds::SourceApplications()) {
    // The list is sorted, so a new item can land anywhere; the position returned by addItem is the
    // one that must receive the code.
    const int at = cboConvertFromApp.addItem(FileKinds::GetFormatName(code));
    cboConvertFromApp.setItemData(at, code);
  }
  // The entry is looked up by its code and not by position, since sorting by name decides where it
  // stands. If no entry has the code, nothing is selected here.
  for (int i = 0; i < cboConvertFromApp.listCount(); ++i)
    if (cboConvertFromApp.itemData(i) == 2) {
      cboConvertFromApp.setListIndex(i);
      break;
    }
  Units::InitUnitFamilies();
  optFileDir[0].setValue(true);
  lblOutputFileInfo.setCaption("");
}

// Refills the kinds from the chosen application. With no application selected the kind list is
// left empty, which the other handlers detect by a negative listIndex.
void frmVUDConverter::ConvertFromAppClick() {
  cboConvertFrom.clear();
  const int app = cboConvertFromApp.listIndex();
  if (app < 0) return;
  for (const auto& [text, code] : FileKinds::KindsOfApplication(static_cast<std::int16_t>(cboConvertFromApp.itemData(app)))) {
    const int at = cboConvertFrom.addItem(text);
    cboConvertFrom.setItemData(at, code);
  }
  if (cboConvertFrom.listCount() > 0) cboConvertFrom.setListIndex(0);
}

// Refills the targets for the chosen kind. The file list is emptied first, because its files were
// checked against the previous kind and the targets now offered belong to the new one.
void frmVUDConverter::ConvertFromClick() {
  cboConvertTo.clear();
  lstFileList.clear();
  UpdateListButtons();
  const int kind = cboConvertFrom.listIndex();
  if (kind < 0) return;
  for (const auto& [text, code] : FileKinds::TargetsOfKind(static_cast<std::int16_t>(cboConvertFrom.itemData(kind)))) {
    const int at = cboConvertTo.addItem(text);
    cboConvertTo.setItemData(at, code);
  }
  if (cboConvertTo.listCount() > 0) cboConvertTo.setListIndex(0);
  CheckConversionNeeded();
}

// Decides whether files may be picked for the chosen kind and target. An empty message means there
// is work to do, and an incomplete selection is treated the same way. Otherwise the reason is
// shown in red and the file frame is disabled.
void frmVUDConverter::CheckConversionNeeded() {
  const int kind = cboConvertFrom.listIndex(), target = cboConvertTo.listIndex();
  const std::string message =
      kind < 0 || target < 0
          ? std::string()
          : FileKinds::NoConversionMessage(static_cast<std::int16_t>(cboConvertFrom.itemData(kind)),
                                           static_cast<std::int16_t>(cboConvertTo.itemData(target)));
  if (!message.empty()) {
    EnableFrameControls(FRM_SelectFile, false);
    lblInputFileInfo.setForeColor(kRed);
    lblInputFileInfo.setCaption(message);
    return;
  }
  EnableFrameControls(FRM_SelectFile, true);
  lblInputFileInfo.setCaption("");
  lblInputFileInfo.setForeColor(kBlack);
  lstFileList.clear();
  // Needed after EnableFrameControls, which has just enabled every control in the frame, including
  // Remove and Clear for a list that is now empty.
  UpdateListButtons();
}

// Walks the frame's children and goes down into nested frames. Check boxes and text boxes are also
// reset, whether the frame is being enabled or disabled, so a control whose value must survive
// does not belong in a frame passed here.
void frmVUDConverter::EnableFrameControls(ui::Frame& frame, bool enabled) {
  for (ui::Control* c : frame.children()) {
    c->setEnabled(enabled);
    if (auto* check = dynamic_cast<ui::CheckBox*>(c)) check->setValue(0);
    if (auto* text = dynamic_cast<ui::TextBox*>(c)) text->setText("");
    if (auto* nested = dynamic_cast<ui::Frame*>(c)) EnableFrameControls(*nested, enabled);
  }
  frame.setEnabled(enabled);
}

// Call this after every change to lstFileList: the button states follow the item count and nothing
// else updates them.
void frmVUDConverter::UpdateListButtons() {
  const bool any = lstFileList.listCount() > 0;
  cmdSaveFile.setEnabled(any);
  cmdRemoveFile.setEnabled(any);
  cmdClearList.setEnabled(any);
}

// Sets BackupMode, which ConvertFileList reads: 0 makes no backup, 1 puts a .bak file beside the
// source, and 2 copies the file under its own name into BackupFolder.
void frmVUDConverter::CreateBackupClick() {
  const bool on = chkCreateBackup.value() == 1;
  opt_BackupLocation[0].setEnabled(on);
  opt_BackupLocation[1].setEnabled(on);
  cmdBrowseBackup.setEnabled(on);
  lblBackupPath.setEnabled(on);
  if (on)
    BackupMode = opt_BackupLocation[0].value() ? 1 : 2;
  else
    BackupMode = 0;
}

void frmVUDConverter::BackupLocationClick(int index) {
  BackupMode = index == 0 ? 1 : 2;
  cmdBrowseBackup.setEnabled(index != 0);
  lblBackupPath.setEnabled(index != 0);
}

// Shows the folder picker as a modal dialog starting at CurrentFolder. The caller must test
// cancelled before using the returned path. The results are read out before the picker is
// unloaded.
std::string frmVUDConverter::ChooseFolder(const std::string& caption, const std::string& heading, bool& cancelled) {
  auto picker = std::make_unique<PathNameForm>(backend());
  picker->SetFolder(CurrentFolder);
  picker->load();
  picker->setCaption(caption);
  picker->LBL_Heading.setCaption(heading);
  picker->show(ui::Modal, this);
  cancelled = picker->Cancelled;
  const std::string chosen = CommonStrings::Trim(picker->LocalPathName);
  picker->unload();
  backend().services().bringToFront(*this);
  return chosen;
}

// Cancelling leaves the earlier backup folder and its label as they were.
void frmVUDConverter::BrowseBackup() {
  bool cancelled = true;
  const std::string folder = ChooseFolder("Backup Directory", "Directory to Store Backup Files", cancelled);
  if (cancelled) return;
  BackupFolder = folder;
  lblBackupPath.setCaption(folder);
}

// Adds one file, or every matching file of a directory, to the list. Each item carries its kind as
// item data, which ConvertFileList later reads back as SourceKind. CheckForFileType returns 0 for
// a file that may be added.
void frmVUDConverter::PickInputFile() {
  const int kindIndex = cboConvertFrom.listIndex();
  if (kindIndex < 0) return;
  const auto kind = static_cast<std::int16_t>(cboConvertFrom.itemData(kindIndex));
  ui::Services& services = backend().services();
  if (!optFileDir[1].value()) {
    ui::FileDialogRequest request;
    request.kind = ui::FileDialogKind::Open;
    request.filter = FileKinds::DialogFilter(kind);
    request.filterIndex = 1;
    request.initialDir = CurrentFolder;
    request.fileMustExist = true;
    const ui::FileDialogResult chosen = services.fileDialog(request);
    const std::string name = chosen.cancelled ? std::string() : chosen.fileName;
    // Starts at a value that neither adds a file nor shows the box; only 0 and 2 are acted on
    // below.
    std::int16_t result = 1;
    try {
      result = FileKinds::CheckForFileType(name, kind);
    } catch (const RunError&) {
      result = 2;  // a file that cannot be read cannot be converted either
    }
    // A cancelled dialog leaves the name empty, and CurrentFolder must not be overwritten with an
    // empty parent path then.
    if (!name.empty()) CurrentFolder = fs::path(name).parent_path().string();
    if (result == 0) {
      const int at = lstFileList.addItem(name);
      lstFileList.setItemData(at, kind);
      UpdateListButtons();
      return;
    }
    if (result == 2)
      services.messageBox("The file you chose is not the right file type or cannot be converted.", ui::MbExclamation,
                          AppTitle);
    InputFileName.clear();
    return;
  }
  bool cancelled = true;
  const std::string folder = ChooseFolder("File Conversion Directory", "Directory containing files to be converted", cancelled);
  if (cancelled) return;
  CurrentFolder = folder;
  std::vector<std::string> names;
  std::error_code ec;
  // The iterator reports through ec instead of throwing, so a folder that cannot be read, or fails
  // midway, ends the loop with the names found so far. Entries that are not regular files are
  // passed over.
  for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
  }
  // Directory order is unspecified, so sorting gives the list, and with it the run, a repeatable
  // order.
  std::sort(names.begin(), names.end());
  const std::string pattern = FileKinds::FolderPattern(kind);
  for (const std::string& name : names) {
    if (!FileKinds::MatchesPattern(name, pattern)) continue;
    const std::string path = (fs::path(folder) / name).string();
    try {
      if (FileKinds::CheckForFileType(path, kind) != 0) continue;
    } catch (const RunError&) {
      // In a directory scan an unreadable or unsuitable file is skipped without a box, unlike a
      // file picked singly.
      continue;
    }
    const int at = lstFileList.addItem(path);
    lstFileList.setItemData(at, kind);
  }
  UpdateListButtons();
}

void frmVUDConverter::RemoveFile() {
  const int selected = lstFileList.listIndex();
  if (selected >= 0) lstFileList.removeItem(selected);
  UpdateListButtons();
}

void frmVUDConverter::ClearList() {
  // No is the default button, so pressing Enter by habit keeps the list.
  const int answer = backend().services().messageBox("Are you sure you want to clear all files from the list?",
                                                     ui::MbYesNo | ui::MbQuestion | ui::MbDefaultButton2, AppTitle);
  if (answer != ui::MsgYes) return;
  lstFileList.clear();
  UpdateListButtons();
}

// The pointer is set back first because ConvertFileList shows the hourglass during a run, and it
// would otherwise stay over the message box. Returns the button chosen.
int frmVUDConverter::ShowConverterMessage(const std::string& text, int buttons) {
  backend().services().setMousePointer(ui::MousePointer::Default);
  return backend().services().messageBox(text, buttons, "VUD File Converter");
}

void frmVUDConverter::ShowProgress(const std::string& text) {
  lblNowConverting.setCaption(text);
  lblNowConverting.setVisible(true);
  // Conversion runs inside the click handler, so pending events must be processed here for the new
  // caption to be drawn before the run ends.
  backend().services().doEvents();
}

void frmVUDConverter::HideProgress() { lblNowConverting.setVisible(false); }

int frmVUDConverter::ShowMessage(const std::string& text, int style, const std::string& title) {
  return backend().services().messageBox(text, style, title);
}

void frmVUDConverter::Beep() { backend().services().beep(); }

std::string frmVUDConverter::DefaultFontName() { return LBL_DefaultFont.font().name; }

float frmVUDConverter::DefaultFontSize() { return LBL_DefaultFont.font().size; }



// Puts the converted file in the original's place. Returns an empty string on success; otherwise
// it returns the reason, and keptAs names the file that holds the converted data, or stays empty
// if that could not be kept either.
std::string ReplaceWithConverted(const std::string& converted, const std::string& original, std::string& keptAs) {
  keptAs.clear();
  std::error_code ec;
  // The converted file is kept under a name of its own when it cannot take the original's place.
  auto keep = [&](const std::string& why) {
    // For an original /d/a.vud the names tried are /d/a.vud.converted, then /d/a.vud_1.converted
    // and so on, so an earlier kept file is not overwritten.
    std::string name = original + ".converted";
    for (int n = 1; fs::exists(name, ec) && n < 1000; ++n) name = original + "_" + std::to_string(n) + ".converted";
    // A rename fails between file systems, which can happen because the working file lies in
    // CurrentFolder and the original may lie elsewhere; copying and then removing covers that
    // case.
    fs::rename(converted, name, ec);
    if (ec) {
      fs::copy_file(converted, name, ec);
      if (!ec) fs::remove(converted, ec);
    }
    if (!ec) keptAs = name;
    return why;
  };
  // An original opened through a symbolic link: the file it names is replaced, the link stays.
  const std::string target = FileReplace::SaveTarget(original);
  const fs::file_status status = fs::status(target, ec);
  if (ec || !fs::is_regular_file(status)) return keep("it cannot be found");
  // A file the user made read-only is not replaced, whoever runs the converter.
  if (FileReplace::IsReadOnly(target)) return keep("it is read-only");
  // The converted file is first copied beside the original and then renamed over it with the
  // original's mode, so the original is replaced whole or not at all.
  const std::string sibling = target + ".converting";
  // Overwriting is allowed so that a .converting file left by an interrupted run does not block
  // this one.
  fs::copy_file(converted, sibling, fs::copy_options::overwrite_existing, ec);
  std::string why;
  if (ec) {
    why = ec.message();
    // A separate error code is used so that the outcome of this clean-up does not mix with the
    // copy error already saved in why.
    std::error_code ignored;
    fs::remove(sibling, ignored);
  } else if (!FileReplace::Commit(sibling, target, why)) {
    if (why.empty()) why = "it could not be renamed";
  }
  if (!why.empty()) return keep(why);
  // Reached only after the replacement succeeded; until then the working file is the source for
  // keep.
  fs::remove(converted, ec);
  return std::string();
}

// Converts InputFileName, of kind SourceKind, into outputPath. Returns true only when the output
// is complete; otherwise errorNumber holds the value for the status label. The checks all come
// before OutFile is opened, so a refused file creates no output.
bool frmVUDConverter::ConvertOneFile(const std::string& outputPath, int& errorNumber) {
  ui::Services& services = backend().services();
  const std::string fileName = FileKinds::GetFileNameOfPath(InputFileName);
  // Records the reason for the end-of-run list, sets the error number and returns false, so a
  // check can fail in one statement. It closes nothing: InFile must be closed before the call if
  // it is open.
  auto fail = [&](int number, const std::string& why) {
    errorNumber = number;
    AddRunMessage(fileName, why, 2);
    return false;
  };
  if (!InFile.Open(InputFileName)) return fail(kErrFileNotFound, "The file could not be read.");
  // A kind with no converter is refused by its own box, whatever the file holds.
  if (FileKinds::ConverterOfKind(SourceKind) == nullptr) {
    InFile.Close();
    services.beep();
    services.messageBox("There was an error processing the input file type " + FileKinds::GetFormatName(SourceKind) + ".",
                        ui::MbCritical, AppTitle);
    // The box has already told the user, so no run message is added and the error number is 0.
    errorNumber = 0;
    return false;
  }
  // The kind as the user chose it, for the messages.
  std::string kindName = FileKinds::GetFormatName(SourceKind);
  if (kindName == "unknown") kindName = cboConvertFromApp.text() + " " + cboConvertFrom.text();
  // Every kind the converter reads is text: a file with bytes no text holds is of another kind
  // (or damaged), whatever headings it also holds.
  if (!FileKinds::IsTextFile(InputFileName)) {
    InFile.Close();
    return fail(kErrTypeMismatch, "The file is not a " + kindName + " file: it holds data that is not text. It was left as it is.");
  }
  // Files of the kinds that are taken whatever their first line must hold one of the lists their
  // converter reads; anything else was chosen by mistake and is left as it is.
  if (!FileKinds::HoldsListsOfKind(InFile, SourceKind)) {
    InFile.Close();
    return fail(kErrTypeMismatch, "The file is not a " + kindName +
                                      " file: it holds none of the lists that are converted. It was left as it is.");
  }
  // A separate output file the user made read-only is not replaced, as an original is not.
  if (!UseTempOutput) {
    if (FileReplace::IsReadOnly(outputPath)) {
      InFile.Close();
      return fail(kErrPathAccess, "The output file " + outputPath + " is read-only. It was not replaced.");
    }
  }
  // The output is written beside its final name and put in place only when the conversion
  // succeeded, so a failed conversion leaves no partial file and replaces nothing.
  // An output file that is a symbolic link: the file it names is written, the link stays.
  const std::string target = UseTempOutput ? outputPath : FileReplace::SaveTarget(outputPath);
  // For an output /d/b.vud the work is done in /d/b.vud.converting; with UseTempOutput the given
  // path is itself the temporary file, and ReplaceWithConverted moves it into place later.
  const std::string working = UseTempOutput ? outputPath : target + ".converting";
  if (!OutFile.Open(working)) {
    InFile.Close();
    return fail(kErrPathAccess, "The output file " + outputPath + " could not be created.");
  }
  bool converted = false;
  try {
    // The converter can fail by returning false or by throwing RunError; both leave converted
    // false and meet in the clean-up below. Only the throw sets errorNumber here.
    converted = FileKinds::RunConverterOfKind(SourceKind);
  } catch (const RunError& e) {
    errorNumber = e.number();
    AddRunMessage(fileName, std::string("The file is damaged or not of the type chosen: ") + e.what() + ".", 2);
  }
  // Both files are closed on every outcome before the working file is removed or renamed, so that
  // what gets put in place is fully written.
  InFile.Close();
  OutFile.Close();
  std::error_code ec;
  if (!converted) {
    fs::remove(working, ec);
    return false;
  }
  if (!UseTempOutput) {
    // The output file replaced keeps its mode.
    std::string why;
    if (!FileReplace::Commit(working, target, why))
      return fail(kErrPathAccess, "The output file " + outputPath + " could not be written.");
  }
  return true;
}

// Converts each listed file to the one chosen target, then empties the list and shows the
// collected messages. A file that fails is reported and the loop goes on with the next one.
void frmVUDConverter::ConvertFileList() {
  ui::Services& services = backend().services();
  services.setMousePointer(ui::MousePointer::Hourglass);
  Messages.clear();
  const int targetIndex = cboConvertTo.listIndex();
  const auto target = static_cast<std::int16_t>(targetIndex >= 0 ? cboConvertTo.itemData(targetIndex) : 0);
  // Every file of a run has the same target: the unit tables are built for it.
  TargetFormat = target;
  Units::InitUnitFamilies();
  const int count = lstFileList.listCount();
  for (int i = 0; i < count; ++i) {
    InputFileName = lstFileList.list(i);
    // The kind comes from the list item, as stored when the file was added, and not from the combo
    // box.
    SourceKind = static_cast<std::int16_t>(lstFileList.itemData(i));
    LossStringPrefix.clear();
    FileKinds::BuildOutputFileName(target);
    if (OutputFileName.empty() || TargetFormat == 0) continue;
    // The mark is looked for before CurrentFolder is put in front, so text in that folder's name
    // is not mistaken for it. The mark means that the output replaces the input.
    const bool overwriteMark = OutputFileName.find("(overwrite)") != std::string::npos;
    OutputFileName = ResolveOutputPath(OutputFileName);
    lblInputFileInfo.setCaption("Original File Type: " + cboConvertFrom.text() + "\r\nOriginal File Name: " + InputFileName);
    lblOutputFileInfo.setCaption("New File Type: " + cboConvertTo.text() + "\r\nNew File Name: " + OutputFileName);
    // Output and input must not be the same file, as the input is still being read while the
    // output is written. Names differing only in case are treated as the same, so A.VUD and a.vud
    // also go through the temporary file.
    UseTempOutput = overwriteMark || Lower(OutputFileName) == Lower(InputFileName);
    if (UseTempOutput) OutputFileName = ResolveOutputPath(kTempName);
    if (Convert::FileExistsByOpen(OutputFileName)) {
      services.setMousePointer(ui::MousePointer::Default);
      const int answer = services.messageBox("The file " + OutputFileName + " exists. Do you want to overwrite it?",
                                             ui::MbYesNo | ui::MbQuestion, AppTitle);
      if (answer == ui::MsgNo) return;
    }
    // The backup is made once the file is to be converted; a conversion that fails leaves the
    // source as it was, and takes its backup away again.
    std::error_code ec;
    std::string backup;
    if (BackupMode == 1)
      backup = MakeBackupFileName(InputFileName, true);
    else if (BackupMode == 2)
      backup = MakeBackupFileName((fs::path(BackupFolder) / FileKinds::GetFileNameOfPath(InputFileName)).string(), false);
    // If the copy fails, the name is cleared, so that the clean-up after a failed conversion
    // cannot delete a file that this run did not create.
    if (!backup.empty() && !fs::copy_file(InputFileName, backup, ec)) backup.clear();
    services.setMousePointer(ui::MousePointer::Hourglass);
    InFile.Close();
    OutFile.Close();
    int errorNumber = 0;
    bool ok = ConvertOneFile(OutputFileName, errorNumber);
    if (ok && UseTempOutput) {
      std::string kept;
      // The original is touched only at this point, after the whole conversion has succeeded.
      const std::string why = ReplaceWithConverted(OutputFileName, InputFileName, kept);
      if (!why.empty()) {
        ok = false;
        errorNumber = kErrPathAccess;
        AddRunMessage(FileKinds::GetFileNameOfPath(InputFileName),
                      "The converted file could not replace the original (" + why + "). The original is unchanged" +
                          (kept.empty() ? std::string(".") : "; the converted file was kept as " + kept + "."),
                      kept.empty() ? 2 : 3);
      } else {
        // Replaces the temporary name, so the status label shows where the result now is.
        OutputFileName = InputFileName;
      }
    }
    if (ok) {
      lblInputFileInfo.setCaption("File converted.\r\nSaved As: " + OutputFileName);
    } else {
      // The original still has its old content on this path, so the backup holds nothing extra.
      if (!backup.empty()) fs::remove(backup, ec);
      lblInputFileInfo.setCaption("Error durring file conversion. Err = " + std::to_string(errorNumber));
    }
  }
  InFile.Close();
  OutFile.Close();
  lblOutputFileInfo.setCaption("");
  lblNowConverting.setVisible(false);
  lstFileList.clear();
  UpdateListButtons();
  services.setMousePointer(ui::MousePointer::Default);
  if (!Messages.empty()) {
    auto messages = std::make_unique<MessageForm>(backend());
    messages->load();
    messages->show(ui::Modal, this);
    messages->unload();
  }
}

}  // namespace cvt
