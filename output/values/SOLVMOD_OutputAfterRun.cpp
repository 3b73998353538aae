// Output sent on after a run: printed, written to a text file beside the model and, in batch
// runs, exported to PDF, as the output control or the batch options ask.
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "files/DIALOG.h"
#include "model/COMPDATA.h"
#include "output/DIALOG_WindowPrint.h"
#include "output/OUTPUT.h"
#include "output/PrinterMod.h"
#include "output/values/SOLVMOD_Results.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

bool BatchSendToPrinter = false;
bool BatchSaveToFile = false;
bool BatchSaveToPdf = false;

namespace {

OutputAfterRunActions& AfterRunActions() {
  static OutputAfterRunActions actions;
  return actions;
}

// An action left empty is the program's own: the Output window printed with the print options of
// job kind 0, written as its text file, or exported to PDF.
void AfterRunPrint() {
  if (AfterRunActions().PrintOutputWindow) {
    AfterRunActions().PrintOutputWindow();
    return;
  }
  PrinterMod::ResetJob();
  DIALOG::SetPrintOptions(0);
  PrinterMod::Job().PrimaryWindow = 3;
  PrinterMod::PrintOrPreview(false);
  PrinterMod::ResetJob();
}

bool AfterRunWriteText(const std::string& path) {
  if (AfterRunActions().WriteOutputText) return AfterRunActions().WriteOutputText(path);
  return DIALOG::WriteWindowTextFile(path, 3);
}

bool AfterRunExportPdf(const std::string& path) {
  if (AfterRunActions().ExportOutputPdf) return AfterRunActions().ExportOutputPdf(path);
  DIALOG::ExportOutputToPdf(path);
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

void AfterRunDefaultPointer() {
  if (ui::Backend* backend = ui::CurrentBackend()) backend->services().setMousePointer(ui::MousePointer::Default);
}

// The present date and time as the batch log shows them: the short date and the long time of
// the user's regional settings (the plain forms when those cannot be read).
std::string AfterRunDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  std::ostringstream text;
  try {
    text.imbue(std::locale(""));
  } catch (const std::runtime_error&) {
    text.imbue(std::locale::classic());
  }
  text << std::put_time(&parts, "%x %X");
  return text.str();
}

// The model's folder with its closing separator; empty for a model without folder.
std::string AfterRunModelFolder() {
  const std::size_t slash = GLOBAL::ModelFilePath.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : GLOBAL::ModelFilePath.substr(0, slash + 1);
}

// A scenario's output file name is a bare name: one that would lead out of the model's folder
// is not used.
bool AfterRunUsableName(const std::string& name) {
  return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "..";
}

// Writes one output file of a batch run: the active scenario's own name when it has one and the
// write succeeds, else a new companion name that the scenario keeps. `target` receives the file.
void AfterRunBatchFile(const std::string& extension, std::string& target, bool (*write)(const std::string&)) {
  const std::string folder = AfterRunModelFolder();
  CScenario* scenario = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->ActiveScenario() : nullptr;
  target.clear();
  if (scenario && AfterRunUsableName(scenario->ScenarioOutputFileName)) {
    target = folder + scenario->ScenarioOutputFileName + "." + extension;
    if (write(target)) return;
  }
  // The new name is made as if no text file were chosen.
  target.clear();
  const std::string heldTextFile = GLOBAL::OutputSaveFile;
  GLOBAL::OutputSaveFile.clear();
  const std::string fileName = OUTPUT::GetCompanionFileName(extension);
  GLOBAL::OutputSaveFile = heldTextFile;
  if (fileName.empty()) return;
  const std::string base = CommonStrings::RemoveExtension(fileName);
  if (scenario) scenario->ScenarioOutputFileName = base;
  GLOBAL::OutputFileTitle = base;
  target = folder + fileName;
  write(target);
}

}  // namespace

void SetOutputAfterRunActions(OutputAfterRunActions actions) { AfterRunActions() = std::move(actions); }

void SendOutputAfterRun() {
  const bool toPrinter = COMPDATA::OutputControl.OutputToPrinter == 1;
  const bool toFile = COMPDATA::OutputControl.OutputToFile == 1;
  if (toPrinter) AfterRunPrint();
  if (toFile) {
    if (GLOBAL::OutputSaveFile.empty()) GLOBAL::OutputSaveFile = OUTPUT::GetCompanionFileName("dat");
    AfterRunWriteText(GLOBAL::OutputSaveFile);
  }
  AfterRunDefaultPointer();
  std::string text;
  if (toPrinter && toFile) text = "Output sent to printer and to file " + GLOBAL::OutputSaveFile + " .";
  else if (toPrinter) text = "Output sent to printer.";
  else if (toFile) text = "Output sent to file " + GLOBAL::OutputSaveFile + " .";
  if (!text.empty()) COMMON::ShowMessageBox(text, COMMON::kMsgInformation);
}

void SendBatchOutputAfterRun() {
  if (BatchSendToPrinter) AfterRunPrint();
  if (BatchSaveToFile) {
    GLOBAL::OutputSaveFile.clear();
    AfterRunBatchFile("dat", GLOBAL::OutputSaveFile, AfterRunWriteText);
  }
  if (BatchSaveToPdf) {
    GLOBAL::OutputPdfFile.clear();
    AfterRunBatchFile("pdf", GLOBAL::OutputPdfFile, AfterRunExportPdf);
  }
  AfterRunDefaultPointer();
  const std::string when = AfterRunDateTime();
  if (BatchSendToPrinter && BatchSaveToFile) {
    AddMessageLine("  - Output sent to printer and to file " + GLOBAL::OutputSaveFile + ", " + when);
  } else if (BatchSendToPrinter) {
    AddMessageLine("  - Output sent to printer," + when);
  } else if (BatchSaveToFile) {
    AddMessageLine("  - Output sent to file " + GLOBAL::OutputSaveFile + ", " + when);
  }
  if (BatchSaveToPdf) AddMessageLine("  - Output sent to file " + GLOBAL::OutputPdfFile + ", " + when);
}

}  // namespace SOLVMOD
