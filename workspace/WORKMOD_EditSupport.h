#pragma once
// What the Workspace's editing commands share: the text lines of a network piece, the selected
// annotations, the curve data keys of a junction and the refresh that follows an edit.
#include <cstdint>
#include <string>
#include <vector>

class CJctCommon;

namespace WORKMOD {

// The lines of a text ended by CR LF or LF (a last line without an end included).
std::vector<std::string> SplitTextLines(const std::string& text);
bool BeginsWithNoCase(const std::string& text, const std::string& start);
// The count after a header key and its equals sign ("NumberOfPipes= 3"); false when the line
// is not that header or the count is not a whole number from 0 to limit.
bool ReadCountHeader(const std::string& line, const std::string& key, std::int32_t limit, std::int32_t& count);
// Unmarks every pipe, junction and annotation and empties the selection lists.
void UnselectAll();
// Reads a network-piece text back with the numbers it carries, at its places, as the new
// selection (undo of a cut or delete, redo of a duplicate). False with the reason when the text
// does not read; then nothing was added.
bool RestoreNetworkPiece(const std::string& text, std::string* problem);
// Reads a network-piece text into new objects at the places it gives; a number that the model
// already uses is replaced by the next free one. The numbers the objects bore in the text are
// returned by index. False with the reason when the text does not read; then nothing was added.
bool AddNetworkPieceAsNew(const std::string& text, std::vector<std::int16_t>& sourceJcts,
                          std::vector<std::int16_t>& sourcePipes, std::string* problem);
// The position record text of the selected junctions, the pipes given and the selected
// annotations (the undo data of a move or rotation).
std::string PositionRecordText(const std::vector<std::int16_t>& jcts, const std::vector<std::int16_t>& pipes);
// The selected pipes followed by the unselected pipes of the selected junctions.
std::vector<std::int16_t> PipesMovingWithSelection();
// The selected annotations in list order.
std::vector<std::int16_t> SelectedAnnotationList();
// The curve data references of a junction: each pump configuration's key for a pump, else its
// own key (unspecified keys included).
std::vector<std::string> JctRawDataKeys(const CJctCommon& jct);
void SetJctRawDataKey(CJctCommon& jct, std::size_t which, const std::string& key);
// The scenario path under which the number register of a kind (1 junctions, 2 pipes) keeps the
// numbers of the current scenario.
std::string RegisterScenarioPath(std::int16_t kind);
// The clipboard's plain text (a store of the module's own without a window layer).
std::string GetClipboardText();
void SetClipboardText(const std::string& text);
// After an edit of the network: pipes reconnected, connections and the closed state found again,
// the model marked changed, labels refreshed, the window laid out and redrawn, the Edit entries
// refreshed.
void RefreshAfterEdit(bool markChanged);
// Shows a failure of a workspace command after a beep: the lead text, two line breaks, six
// blanks and the description.
void ReportEditError(const std::string& lead, const std::string& description);

}  // namespace WORKMOD
