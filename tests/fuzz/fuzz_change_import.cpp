// Fuzz target: File > Import Changes. An example model is opened (again only once an input has
// changed it), then the bytes are read as a workbook of each format the import accepts (a zip of
// XML parts, the binary format), and as the XML of the "VUD Transfer" sheet placed in a
// well-formed workbook, so that the rows reach the changes they ask for.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/GLOBAL.h"
#include "files/COMPDATA_ChangeImport.h"
#include "tests/fuzz/FuzzProject.h"
#include "tests/support/StoredZip.h"
#include "workspace/DIALOG_ModelFile.h"

namespace {

void Import(const std::string& path) {
  COMPDATA::ChangeImportLog log;
  std::string message;
  if (COMPDATA::ImportChangesFromWorkbook(path, log, message)) COMPDATA::ChangeLogLines(log);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The example model is opened again only after an input changed it. The import marks the model
  // unsaved with every change it applies, as it must for the user to be asked to save it: a model
  // still saved is the model as the open left it, and the next input starts from it unchanged.
  static bool asOpened = false;
  fuzz::StartProgram();
  if (!asOpened) {
    fuzz::OpenThroughFileOpen(DIALOG::ExampleModelsFolder() + "/Pumped Loop With Valves.qrl",
                              "Pumped Loop With Valves.qrl");
  }
  asOpened = GLOBAL::DataSaved;
  fuzz::ForgetSetUpCoverage();
  Import(fuzz::WriteInput("fuzz.xlsx", data, size));
  Import(fuzz::WriteInput("fuzz.xls", data, size));
  const std::string sheet(reinterpret_cast<const char*>(data), size);
  const std::string wrapped = fuzz::StartProgram() + "/sheet.xlsx";
  if (testsupport::WriteXlsx(wrapped, {{"VUD Transfer", sheet}})) Import(wrapped);
  asOpened = asOpened && GLOBAL::DataSaved;
  return 0;
}
