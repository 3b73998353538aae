#pragma once
// Superfiles (".qsf"): a model file together with the sections of the engineering and cost
// database files it uses, so that the model can be moved to another computer.
#include <cstdint>
#include <string>

namespace READMOD {
class KeywordFile;
}

namespace DIALOG {

// The superfile's first line: the product title with version in capitals and " SUPERFILE".
std::string SuperfileTitleLine();
// File menu: asks for a ".qsf" path and writes the superfile there.
void CreateSuperfile();
// Writes the current model and its used database sections to path; false when the file could
// not be written.
bool WriteSuperfile(const std::string& path);
// Copies one used section of an open database file into the superfile text: section index 2 is
// every junction type's component section present, in type-code order; any other index is one
// heading of the database section table.
void CopyDatabaseSection(std::int16_t sectionIndex, READMOD::KeywordFile& database, std::string& superfile);
// File Open of a ".qsf" file (GLOBAL::ModelFilePath): extracts the model and, when asked, the
// database files, settles conflicts with the available databases and opens the model. False
// when the user stopped or the file was refused.
bool OpenSuperfile();
// The report group text of an extraction action (1 to 5), lines split at "\n".
std::string SuperfileReportText(std::int16_t action);

}  // namespace DIALOG
