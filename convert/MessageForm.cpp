#include "convert/MessageForm.h"

#include <fstream>

#include "convert/ConvertState.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace cvt {

MessageForm::MessageForm(ui::Backend& backend) : ui::Form(backend, "MessageForm", "Conversion Messages") {
  setLayout(ui::lay::Column({lblConversionInfo,
                             ui::lay::Row({ui::Layout(lblFileName).minWidth(1650), lblMessage}),
                             ui::Layout(lstMessages).minWidth(9000).grow(), lblNotes,
                             ui::Layout(lstNotes).minWidth(9000).grow(2),
                             ui::lay::Buttons({cmdSaveToFile, cmdClose})}));
  lstMessages.tabStops = {110};
  Load = [this] { FormLoad(); };
  lstMessages.Click = [this] { MessagesClick(); };
  cmdSaveToFile.Click = [this] { SaveToFile(); };
  cmdClose.Click = [this] { unload(); };
}

std::vector<std::string> MessageForm::NoteLines(std::int16_t code) {
  switch (code) {
    case 0:
      return {"Ravot 1.0 used a tee/wye loss model which was oversimplified and gave misleading results for certain",
              "flow splits. Therefore, Ravot 2.0 no longer offers this model. All tees/wyes were changed to use",
              "the improved model. The results may differ slightly from those of Ravot 1.0."};
    case 1:
      return {"Ravot 1.0 provided a detailed steam property calculation DLL called Brolid or Steam Library.",
              "However, Ravot 2.0 has replaced this DLL with an optional, multi-fluid module called Chempak.",
              "The Steam Library reference has been changed to Steam (simplified) using Redlich-Kwong equation of",
              "state and Generalized enthalpy model. If you have the Chempak Property Database you can change",
              "the fluid to use Chempak Steam in the System Properties window."};
    case 2:
      return {"The file could not be converted. It was left exactly as it was: no output file was written for it",
              "and no file was replaced. Check that the file is of the application and file type chosen and that",
              "it is complete, or convert a backup copy of it."};
    case 3:
      return {"The file was converted, but the converted file could not take the place of the original, which was",
              "left exactly as it was. The converted file was kept beside it under the name given: rename it",
              "yourself once the original may be replaced."};
    default: return {};
  }
}

void MessageForm::FormLoad() {
  lstMessages.clear();
  std::vector<std::int16_t> codes;  // distinct codes in order of first appearance
  for (const RunMessage& m : Messages) {
    std::size_t note = 0;
    while (note < codes.size() && codes[note] != m.noteCode) ++note;
    if (note == codes.size()) codes.push_back(m.noteCode);
    const int number = static_cast<int>(note) + 1;
    const int item = lstMessages.addItem(m.fileName + "\t" + m.text + " (note " + std::to_string(number) + ")");
    lstMessages.setItemData(item, number);
  }
  lstNotes.clear();
  for (std::size_t j = 1; j <= codes.size(); ++j) {
    if (j > 1) lstNotes.addItem("");
    const int heading = lstNotes.addItem("*** Note " + std::to_string(j) + ":");
    lstNotes.setItemData(heading, static_cast<std::int32_t>(100 * j));
    int k = 1;
    for (const std::string& line : NoteLines(codes[j - 1])) {
      const int item = lstNotes.addItem(line);
      lstNotes.setItemData(item, static_cast<std::int32_t>(100 * j) + k++);
    }
  }
}

void MessageForm::MessagesClick() {
  const int selected = lstMessages.listIndex();
  if (selected < 0) return;
  const std::int32_t note = lstMessages.itemData(selected);
  if (note == 0) return;
  for (int i = 0; i < lstNotes.listCount(); ++i)
    if (lstNotes.itemData(i) == 100 * note) {
      lstNotes.topIndex = i;
      break;
    }
}

void MessageForm::SaveToFile() {
  ui::FileDialogRequest request;
  request.kind = ui::FileDialogKind::Save;
  request.title = "Save Messages and Notes As";
  request.filter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
  request.defaultExt = "txt";
  request.fileName = "*.txt";
  request.overwritePrompt = true;
  ui::Services& services = backend().services();
  const ui::FileDialogResult chosen = services.fileDialog(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  ui::HourglassGuard hourglass(services);
  std::ofstream out(chosen.fileName, std::ios::binary | std::ios::trunc);
  for (int i = 0; i < lstMessages.listCount(); ++i) out << lstMessages.list(i) << "\r\n";
  out << "\r\n\r\n";
  for (int i = 0; i < lstNotes.listCount(); ++i) out << lstNotes.list(i) << "\r\n";
  out.close();
  if (!out) {
    services.beep();
    services.messageBox("The following error occurred while saving to file:\r\n\r\n      The file " + chosen.fileName +
                            " could not be written.",
                        ui::MbExclamation, AppTitle);
  }
}

}  // namespace cvt
