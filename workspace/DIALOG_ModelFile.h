#pragma once
// DIALOG: the model file as a whole: reading it (with every subsystem's sections and the
// scenario tree), writing it with its backups, File Open, Save and Save As, and the files of the
// sibling products and superfiles that take the same road.
#include <cstdint>
#include <ostream>
#include <string>

namespace READMOD {
class KeywordFile;
}
namespace DIALOG {

// The whole model file text (start scenario 0: every scenario), CR LF ended.
std::string BuildModelText(std::int16_t startScenario, bool includeChildren);
// Writes the model. Without a stream: makes the numbered backup, writes GLOBAL::ModelFilePath
// through a temporary file in the same folder that replaces the file only once it is complete
// (a failed write leaves the previous file as it was), then marks the model saved. With a
// stream: writes the text into it. A failure is reported; returns false then.
bool WriteModelFile(std::ostream* file, std::int16_t startScenario, bool includeChildren);
// " " and "[REFERENCE]".
void WriteReferenceSection(std::string& out);
// File Save (Save As for an untitled model): result 0 written, -1 when Save As was cancelled.
void SaveModel(std::int16_t& result);
// File Save As: -1 when cancelled or failed, otherwise unchanged.
void SaveModelAs(std::int16_t& result);

// Reads GLOBAL::ModelFilePath; on failure leaves a new untitled model.
void OpenModelFile();
// Opens, reads and closes GLOBAL::ModelFilePath: result 0 read, -1 refused or failed (the
// message has been shown and the model cleared), 1 another product's file was not converted.
void ReadModelFile(std::int16_t& result);
// Checks the identifying first line: true when the file may be read; false with result -1 after
// a refusal (the message has been shown).
bool IdentifyModelFile(READMOD::KeywordFile& file, bool& foreign, std::int32_t& productCode,
                       float& fileVersion, std::int16_t& result);
// The optional reference text after "[REFERENCE]"; status 0 when the heading was found.
void ReadReferenceSection(READMOD::KeywordFile& file, int& status, std::string& text);
// Database-correction notices: shown once when any scenario's pipe lines use the material.
void WarnCopperTubingCorrection();
void WarnStainlessSteelCorrection();
// The name a scenario's cost-link output file takes when the model is saved under another name:
// the new model's name without its extension, then the old name from its last "_" that is
// followed by at least five characters (else from its second character).
std::string RenamedOutputFile(const std::string& oldName, const std::string& newModelFileName);

}  // namespace DIALOG

namespace IOFILES {
// Numbered backup of GLOBAL::ModelFilePath: the path before ".qrl" (else the whole path), "."
// and a number of at least three digits; the newest has the highest number, at most
// GeneralPrefs.NumberOfBackups exist (the oldest is dropped). Nothing when the file is missing.
void BackupModelFile();
// The name of backup n of a model path.
std::string ModelBackupName(const std::string& modelPath, std::int32_t n);
}  // namespace IOFILES

// ---- File Open ----
namespace DIALOG {
// File Open: asks to save an unsaved model, shows the open dialog and opens the chosen file. The
// dialog starts in `folder`, else in ModelOpenFolder().
void OpenModelDialog(const std::string& folder = {});
// Where File Open starts: the folder of the current model, else of the model opened last, else
// the example models shipped with the program (the first existing of these).
std::string ModelOpenFolder();
// The folder of the example models shipped with the program.
std::string ExampleModelsFolder();
// The scenario to load after reading: the saved one when "SaveLastScenario" is set (asking
// first when "PromptForScenario" is set and no batch run is going on), else the base scenario;
// 0 when the user chose to open the scenario manager instead.
std::int16_t ChooseStartScenario(std::int16_t savedIndex, std::int16_t numScenarios,
                                 const std::string& savedPath);
}  // namespace DIALOG

namespace DIALOG {
// Loads a preference section of a model file; a missing heading gives the "Can't find" message.
// A heading with no entries under it is a section written empty, and reads as one without entries.
bool LoadPreferenceSection(READMOD::KeywordFile& file, const std::string& heading, std::string& message);
}  // namespace DIALOG
