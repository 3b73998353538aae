/*
 * Runs one dialog for three jobs, told apart by DialogMode: 0 prints a window, 1 copies its
 * graphic and 2 exports it. ShowPrint, ShowCopy and ShowFile set the controls up for the active
 * window, mostly from its stored settings, and then show the form modally. The Print and Preview
 * buttons pass the choices through ApplySettings to the PrinterMod job and the stored settings,
 * set the job's Preview flag and hide the form. Nothing is printed, copied or written here; the
 * outcome is left in Cancelled and the job.
 */
#include "output/windows/PrintSpecialForm.h"

#include <string>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/PRIMARY.h"
#include "model/COMPDATA.h"
#include "output/PrinterMod.h"
#include "output/windows/PrintDialogKeys.h"
#include "output/windows/PrintFormatForm.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "platform/ui/Sketch.h"
#include "workspace/WORKMOD_Workspace.h"

namespace {

constexpr int kPrintHelp = 538, kCopyHelp = 561, kFileHelp = 562;

// The pages text as a whole number above 0; 0 when it is not one.
int PrintSpecialPagesOf(const std::string& text) {
  // The limit of four characters keeps stoi from overflowing: the largest result is 9999, which
  // also fits the 16-bit FitPages. Texts such as "-3", "2a" and "0" all give 0.
  if (text.empty() || text.size() > 4) return 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
  }
  return std::stoi(text);
}

// The two orientation pictures: a sheet with a few lines of text, standing up or lying down.
const char* const kOrientPictures[2] = {"print-orient-portrait", "print-orient-landscape"};
void RegisterOrientationPictures() {
  // A static local is initialised once, so the pictures are registered when the first form is
  // built and later forms reuse them.
  static const bool registered = [] {
    for (int i = 0; i < 2; ++i) {
      const ui::Twips w = i == 0 ? 420 : 560, h = i == 0 ? 560 : 420;
      ui::Sketch sheet(w, h);
      sheet.box(15, 15, w - 15, h - 15, ui::kBlack, ui::kWhite);
      // Lines are 75 apart from 90 on, while more than 60 remains below: six lines, 90 to 465, on
      // the upright sheet of height 560, and four, 90 to 315, on the lying one of height 420.
      for (ui::Twips y = 90; y + 60 < h; y += 75) sheet.line(75, y, w - 75, y, ui::Color(0x808080));
      sheet.registerAs(kOrientPictures[i]);
    }
    return true;
  }();
  (void)registered;
}

std::int16_t PrintSpecialActiveWindow() {
  const CMainWindow* main = CMainWindow::Current();
  return main ? main->PrimaryWindowActive : 0;
}

}  // namespace

PrintSpecialForm::PrintSpecialForm(ui::Backend& backend) : Form(backend, "PrintSpecialForm", "Print Preview/Special") {
  using ui::Layout;
  RegisterOrientationPictures();
  for (int i = 0; i < 2; ++i) {
    imgOrient[i].picture = kOrientPictures[i];
    imgOrient[i].move(0, 0, i == 0 ? 420 : 560, i == 0 ? 560 : 420);
    imgOrient[i].setVisible(false);
  }
  FRA_Orientation.setLayout(ui::lay::Row({ui::lay::Column({OPT_Orient[0], OPT_Orient[1]}), imgOrient[0], imgOrient[1]}));
  FRA_Layout.setLayout(ui::lay::Column({OPT_Type[0], OPT_Type[1], ui::lay::Row({OPT_Type[2], Layout(CMB_Pages).minWidth(700), LBL_Pages}),
                                        CHK_Horizontal, CHK_Vertical}));
  FRA_Graphics.setLayout(ui::lay::Column({CHK_PrintGrid, CHK_BackgroundPicture, CHK_Monochrome, OPT_PrintIcons[0], OPT_PrintIcons[1]}));
  FRA_Special.setLayout(ui::lay::Column({CHK_Hidden, CHK_Selected}));
  setLayout(ui::lay::Column({ui::lay::Row({ui::lay::Column({FRA_Orientation, FRA_Layout}), ui::lay::Column({FRA_Graphics, FRA_Special})}),
                             ui::lay::Buttons({BTN_PrintFormat, BTN_Print, BTN_Preview, BTN_Cancel, BTN_Help})}));
  OPT_Type[0].setValue(true);
  OPT_PrintIcons[0].setValue(true);
  // These start disabled; the choice of layout, ShowPrint or PrepareCopyOrFile enables them where
  // they apply.
  for (ui::Control* c : {static_cast<ui::Control*>(&CHK_Hidden), static_cast<ui::Control*>(&CHK_Selected),
                         static_cast<ui::Control*>(&CHK_Horizontal), static_cast<ui::Control*>(&CHK_Vertical),
                         static_cast<ui::Control*>(&CMB_Pages)})
    c->setEnabled(false);
  BTN_PrintFormat.setVisible(false);

  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  // DialogMode is read when F1 is pressed, because the mode is set only after the constructor has
  // run.
  PrintDialogs::InstallDialogKeys(*this, Cancelled,
                                  [this] { return DialogMode == 1 ? kCopyHelp : DialogMode == 2 ? kFileHelp : kPrintHelp; });
  OPT_Type.Click = [this](int index) { OnLayoutChoice(index); };
  OPT_Orient.Click = [this](int index) { OnOrientationChoice(index); };
  CMB_Pages.Change = [this] { OnPagesChange(); };
  CMB_Pages.Click = [this] { OnPagesChange(); };
  // Monochrome forces the second icon option and locks the first. Clearing it only unlocks the
  // first again; the second stays chosen.
  CHK_Monochrome.Click = [this] {
    if (CHK_Monochrome.value() == 1) {
      OPT_PrintIcons[1].setValue(true);
      OPT_PrintIcons[0].setEnabled(false);
    } else {
      OPT_PrintIcons[0].setEnabled(true);
    }
  };
  BTN_Print.Click = [this] {
    ApplySettings();
    PrinterMod::Job().Preview = false;
    hide();
  };
  BTN_Preview.Click = [this] {
    // The preview's pages are built next: the hourglass from here on.
    this->backend().services().setMousePointer(ui::MousePointer::Hourglass);
    ApplySettings();
    PrinterMod::Job().Preview = true;
    hide();
  };
  BTN_Cancel.Click = [this] {
    Cancelled = true;
    hide();
  };
  BTN_Help.Click = [this] {
    this->backend().services().showHelp(DialogMode == 1 ? kCopyHelp : DialogMode == 2 ? kFileHelp : kPrintHelp);
  };
  BTN_PrintFormat.Click = [this] {
    FormatDialogOpen = true;
    PrintFormatForm format(this->backend());
    // The load has to come before SetFormatType and show, as it fills the lists. No choices are
    // copied back here, because the nested form stores them in PrinterMod itself on OK.
    format.load();
    format.SetFormatType(0);
    format.show(ui::Modal, this);
    format.unload();
    format.release();
    FormatDialogOpen = false;
  };
}

void PrintSpecialForm::OnLayoutChoice(int index) {
  // Everything is disabled first, then each layout enables just what it uses. Layout 0 also
  // unticks both centring boxes, while layout 2 leaves their ticks as they are.
  CHK_Horizontal.setEnabled(false);
  CHK_Vertical.setEnabled(false);
  CMB_Pages.setEnabled(false);
  if (index == 0) {
    CHK_Horizontal.setValue(0);
    CHK_Vertical.setValue(0);
  } else if (index == 1) {
    CHK_Horizontal.setEnabled(true);
    CHK_Vertical.setEnabled(true);
  } else if (index == 2) {
    CMB_Pages.setEnabled(true);
  }
}

void PrintSpecialForm::OnOrientationChoice(int index) {
  imgOrient[0].setVisible(index == 0);
  imgOrient[1].setVisible(index == 1);
}

void PrintSpecialForm::OnPagesChange() {
  const std::string text = CMB_Pages.text();
  // A text of "3" shows as "x 3"; an empty or unusable one leaves just "x ".
  LBL_Pages.setCaption(PrintSpecialPagesOf(text) > 0 ? "x " + text : "x ");
}

void PrintSpecialForm::ShowPrint() {
  DialogMode = 0;
  FormatDialogOpen = false;
  CommonControls::CenterFormInMainWindow(*this);
  setCaption("Print Preview/Special");
  CMB_Pages.clear();
  PrimaryWindow = PrintSpecialActiveWindow();
  const PRIMARY::PrintSettings s = PRIMARY::GetPrintSettings(PrimaryWindow);
  if (PrimaryWindow == 1 || PrimaryWindow == 5) {
    for (int i = 1; i <= 4; ++i) CMB_Pages.addItem(std::to_string(i));
    CMB_Pages.setText("1");
    OPT_PrintIcons[s.PrintBWIcons ? 1 : 0].setValue(true);
    // The stored FitToPage holds layout and page count in one number: 0 is the first option, 1 the
    // second, and any other value the third with that many pages, so 3 puts "3" into the box.
    if (s.FitToPage == 0) {
      OPT_Type[0].setValue(true);
    } else if (s.FitToPage == 1) {
      OPT_Type[1].setValue(true);
    } else {
      OPT_Type[2].setValue(true);
      CMB_Pages.setText(std::to_string(s.FitToPage));
    }
    // Called directly so that the enabled states match the option even if setting it raised no
    // event. It comes before the centring boxes are filled, because layout 0 unticks them.
    OnLayoutChoice(s.FitToPage == 0 ? 0 : s.FitToPage == 1 ? 1 : 2);
    CHK_Horizontal.setValue(s.HCenter ? 1 : 0);
    CHK_Vertical.setValue(s.VCenter ? 1 : 0);
    CHK_Monochrome.setValue(s.AllBW ? 1 : 0);
    CHK_Hidden.setEnabled(true);
    // The background picture is offered when the Workspace has one (the Visual Report prints it
    // when it shows it).
    float pictureWidth = 0, pictureHeight = 0;
    const bool picture = WORKMOD::BackgroundPictureSize(pictureWidth, pictureHeight);
    CHK_BackgroundPicture.setEnabled(picture);
    CHK_BackgroundPicture.setValue(picture && s.PrintBackgroundPicture ? 1 : 0);
    CHK_PrintGrid.setEnabled(COMPDATA::WorkspacePrefs.ShowGrid);
    CHK_PrintGrid.setValue(COMPDATA::WorkspacePrefs.ShowGrid && s.PrintGrid ? 1 : 0);
  } else {
    // In other windows the graphic options are locked, with the first layout and icon choices set.
    // Windows 2 and 3 get the button for the section dialog, as these are the two whose sections
    // PrintFormatForm loads.
    OPT_PrintIcons[0].setValue(true);
    OPT_PrintIcons[1].setEnabled(false);
    OPT_Type[0].setValue(true);
    OPT_Type[1].setEnabled(false);
    OPT_Type[2].setEnabled(false);
    for (ui::Control* c : {static_cast<ui::Control*>(&CHK_PrintGrid), static_cast<ui::Control*>(&CHK_BackgroundPicture),
                           static_cast<ui::Control*>(&CHK_Monochrome), static_cast<ui::Control*>(&OPT_PrintIcons[0]),
                           static_cast<ui::Control*>(&OPT_PrintIcons[1]), static_cast<ui::Control*>(&CHK_Hidden),
                           static_cast<ui::Control*>(&CHK_Selected)})
      c->setEnabled(false);
    BTN_PrintFormat.setVisible(PrimaryWindow == 2 || PrimaryWindow == 3);
  }
  CHK_Selected.setEnabled(PrimaryWindow == 1);
  OPT_Orient[s.Orientation == 1 ? 1 : 0].setValue(true);
  OnOrientationChoice(s.Orientation == 1 ? 1 : 0);
  show(ui::Modal, CMainWindow::Current());
}

// Mode 1 prepares a copy and mode 2 an export. The layout, page and orientation controls are
// locked, and the Print button serves as OK, so its handler still runs ApplySettings and turns
// Preview off.
void PrintSpecialForm::PrepareCopyOrFile(int mode) {
  DialogMode = mode;
  FormatDialogOpen = false;
  CommonControls::CenterFormInMainWindow(*this);
  setCaption(mode == 1 ? "Copy Graphic" : "Export Graphic");
  CMB_Pages.clear();
  PrimaryWindow = PrintSpecialActiveWindow();
  for (ui::Control* c : {static_cast<ui::Control*>(&OPT_Type[0]), static_cast<ui::Control*>(&OPT_Type[1]),
                         static_cast<ui::Control*>(&OPT_Type[2]), static_cast<ui::Control*>(&CMB_Pages),
                         static_cast<ui::Control*>(&CHK_Horizontal), static_cast<ui::Control*>(&CHK_Vertical),
                         static_cast<ui::Control*>(&OPT_Orient[0]), static_cast<ui::Control*>(&OPT_Orient[1])})
    c->setEnabled(false);
  BTN_PrintFormat.setVisible(false);
  BTN_Preview.setEnabled(false);
  BTN_Print.setCaption("OK");
  const PRIMARY::PrintSettings s = PRIMARY::GetPrintSettings(PrimaryWindow);
  if (PrimaryWindow == 1) {
    CHK_Selected.setEnabled(true);
    // A copy starts limited to the selected objects; an export starts with the box clear.
    CHK_Selected.setValue(mode == 1 ? 1 : 0);
  } else {
    CHK_Selected.setValue(0);
    CHK_Selected.setEnabled(false);
  }
  OPT_PrintIcons[s.PrintBWIcons ? 1 : 0].setValue(true);
  CHK_Monochrome.setValue(s.AllBW ? 1 : 0);
  CHK_Hidden.setEnabled(true);
  CHK_Selected.setCaption(mode == 1 ? "Only Copy &Selected Pipes and Junctions" : "Only Save &Selected Pipes and Junctions");
  float pictureWidth = 0, pictureHeight = 0;
  const bool picture = WORKMOD::BackgroundPictureSize(pictureWidth, pictureHeight);
  CHK_BackgroundPicture.setEnabled(picture);
  // Ticked whenever there is a picture; the stored print choice is not consulted, unlike in
  // ShowPrint.
  CHK_BackgroundPicture.setValue(picture ? 1 : 0);
  CHK_PrintGrid.setEnabled(false);
  CHK_PrintGrid.setValue(0);
}

void PrintSpecialForm::ShowCopy() {
  PrepareCopyOrFile(1);
  show(ui::Modal, CMainWindow::Current());
}

void PrintSpecialForm::ShowFile() {
  PrepareCopyOrFile(2);
  show(ui::Modal, CMainWindow::Current());
}

void PrintSpecialForm::ApplySettings() {
  PrimaryWindow = PrintSpecialActiveWindow();
  PrinterMod::PrintJob& job = PrinterMod::Job();
  // Starts from the stored settings, so for windows other than 1 and 5 only the orientation
  // changes and the other fields are written back as read.
  PRIMARY::PrintSettings s = PRIMARY::GetPrintSettings(PrimaryWindow);
  if (PrimaryWindow == 1 || PrimaryWindow == 5) {
    job.Monochrome = CHK_Monochrome.value() == 1;
    job.PrintBackgroundPicture = CHK_BackgroundPicture.value() == 1;
    job.PrintGrid = CHK_PrintGrid.value() == 1;
    job.PrintSelectedObjects = CHK_Selected.value() == 1;
    job.PrintHiddenObjects = CHK_Hidden.value() == 1;
    int pages = PrintSpecialPagesOf(CMB_Pages.text());
    // Unusable text, or the second layout, counts as one page, and the box is set to match. This
    // has to be settled before FitPages is set, since the stored FitToPage is taken from it below.
    if (pages <= 0 || OPT_Type[1].value()) {
      pages = 1;
      CMB_Pages.setText("1");
    }
    job.FitPages = static_cast<std::int16_t>(pages);
    job.CenterHorizontal = CHK_Horizontal.value() == 1;
    job.CenterVertical = CHK_Vertical.value() == 1;
    job.FitToPage = OPT_Type[1].value() || OPT_Type[2].value();
    s.PrintBWIcons = OPT_PrintIcons[1].value();
    s.AllBW = job.Monochrome;
    s.HCenter = job.CenterHorizontal;
    s.VCenter = job.CenterVertical;
    // Reverses the coding read in ShowPrint. The third layout with "3" stores 3; with "1" it
    // stores 1, so the next ShowPrint opens on the second layout.
    s.FitToPage = OPT_Type[0].value() ? 0 : OPT_Type[1].value() ? 1 : job.FitPages;
    s.PrintBackgroundPicture = job.PrintBackgroundPicture;
    s.PrintGrid = job.PrintGrid;
  }
  // Done for each window, whichever branch ran: the engine gets the orientation first and the
  // stored settings take it from there.
  PrinterMod::Engine().Orientation = OPT_Orient[1].value() ? 1 : 0;
  s.Orientation = PrinterMod::Engine().Orientation;
  PRIMARY::SetPrintSettings(PrimaryWindow, s);
  job.PrimaryWindow = PrimaryWindow;
}
