#pragma once
// WORKMOD: the editing commands of the Workspace: the network-piece text of a selection and
// its reader, cut, copy, paste and delete, moving the selection with its position records, the
// one-level undo and redo of these edits, and the Arrange and Edit commands that change the
// drawing or the numbering of the selection.
#include <cstdint>
#include <string>
#include <vector>

// ---- the undo store ----
namespace WORKMOD {

// The undo kinds of the last edit: 0 none, 1 cut, 2 copy, 3 paste of cut objects, 4 paste of
// copies, 5 delete, 6 duplicate, 7 move, 8 rotation.
enum UndoKind : std::int16_t {
  kUndoNone = 0,
  kUndoCut = 1,
  kUndoCopy = 2,
  kUndoPasteCut = 3,
  kUndoPasteCopy = 4,
  kUndoDelete = 5,
  kUndoDuplicate = 6,
  kUndoMove = 7,
  kUndoRotation = 8,
};
// The undo data of the last edit: the Workspace window's store while it exists, else a store
// of the module's own (for work done without the window).
std::string& UndoText();
std::int16_t& UndoFlag();
// -1 when the last edit has been undone, so that the next Undo redoes it.
std::int16_t& RedoFlag();
// Forgets the last edit (text kept) and refreshes the Edit entries.
void ClearUndo();
// The caption of the Undo entry for a kind and redo flag; "" for a kind outside 0 to 8.
std::string UndoCaption(std::int16_t kind, std::int16_t redo);

// The Undo command: redoes an undone edit, else undoes the last one; then refreshes the Edit
// entries. Nothing when the results may not be cleared.
void UndoLastEdit();
void UndoCut();
void UndoDelete();
void UndoPaste();
void UndoDuplicate();
// Swaps the positions of the move or rotation record with the present ones (kind 7 or 8).
void UndoMove(std::int16_t kind);

}  // namespace WORKMOD

// ---- network-piece text ----
namespace WORKMOD {

// The text of the selection: junctions, pipes, annotations and the curve data sets the
// junctions use, each under its count header. 0 on success; otherwise the failure has been
// reported, the text is empty and the undo data cleared.
std::int32_t BuildClipboardData(std::string& text);
// Checks the whole text first and adds its objects at the end of the lists only when every
// header, count and record reads; a text that does not begin with the junction header adds
// nothing. status -1 when the text was refused or a record failed (nothing of it stays), with
// the reason in problem; 0 otherwise. The text is consumed (what remains unread stays in it).
void ParseClipboardData(std::string& text, std::int16_t& status, std::string* problem = nullptr);
// The curve data set that one reference of a new junction resolves to among the incoming sets
// (1-based, slot 0 unused): its position, 0 when no incoming set carries the key.
std::int16_t ResolvePastedRawDataSet(const std::string& key, std::vector<std::string>& lines,
                                     std::vector<std::string>& keys, std::vector<std::string>& resolved,
                                     std::vector<bool>& done);

// Position records of the move and rotation undo text.
std::string BuildJctPositionRecord(std::int16_t jctIndex);
std::string BuildPipePositionRecord(std::int16_t pipeIndex);
// The fields of a record; false when the record does not read.
bool ParseJctPositionRecord(const std::string& record, std::int16_t& index, std::int16_t& number, float& left,
                            float& top, std::int16_t& type);
bool ParsePipePositionRecord(const std::string& record, std::int16_t& index, std::int16_t& number,
                             std::int16_t& count, std::vector<float>& xs, std::vector<float>& ys);

}  // namespace WORKMOD

// ---- cut, copy, paste and delete ----
namespace WORKMOD {

void CopySelectionToClipboard();
void CutSelection();
void PasteCutObjects();
void PasteCopiedObjects();
// The Paste command: the objects of the last cut keep their numbers, anything else is pasted as
// copies.
void PasteFromClipboard();
// Repairs the pipe-dependent data of new junctions (tees and three-way valves keep their pipe
// order, per-pipe values follow the new pipe numbers) and connects the new pipes. The source
// number lists are indexed by the new objects' indices.
void RelinkPastedObjects(const std::vector<std::int16_t>& sourceJctNumbers, std::int16_t jctsBefore,
                         const std::vector<std::int16_t>& sourcePipeNumbers, std::int16_t pipesBefore);

void DeleteSelection();
// Removes one junction (its pipes stay); removeNumber takes its number out of the register
// instead of marking it deleted. closedChanged is raised when the closed state must be found
// again.
void DeleteJunction(std::int16_t jctIndex, bool& closedChanged, bool removeNumber);
// removeNumber takes the number out of the register (an undone paste gives its numbers back
// for the redo) instead of marking it deleted.
void DeletePipe(std::int16_t pipeIndex, bool& closedChanged, bool removeNumber = false);
// Gives up an object's workspace label (below 1 the pipe of the absolute index, else a
// junction); the object holding the last label takes the freed one.
void RemoveObjectLabel(std::int16_t signedIndex);
void RemoveJctImage(std::int16_t jctIndex);

}  // namespace WORKMOD

// ---- moving the selection ----
namespace WORKMOD {

// Moves the selection by (dx, dy) twips with snapping, records the undo data of a move and
// reconnects the pipes; withPipes carries the unselected pipes of the moved junctions along.
// The extent of the selection stays inside the workspace. False when nothing moved.
bool MoveSelection(float dx, float dy, bool withPipes);
// The extent of the selection (or of everything): icon squares, pipe vertices, annotations.
void GetSelectionExtent(bool selectionOnly, float& left, float& right, float& top, float& bottom);

}  // namespace WORKMOD

// ---- zoom ----
namespace WORKMOD {

// Applies a new zoom (percent; below 1 nothing) to the Workspace: layout, labels, redraw, the
// view centred on the selection; the undo state is cleared.
void SetWorkspaceZoom(std::int16_t oldPercent, std::int16_t newPercent);
// The zoom (2 to 200 %) that fits the shown objects into the window; 100 for an empty model.
std::int16_t GetWorkspaceFitZoom();
// Applies a new zoom (percent; below 1 nothing) to the Visual Report: its picture is laid out
// and drawn again at the new scale when it has content.
void SetVisualReportZoom(std::int16_t oldPercent, std::int16_t newPercent);
// The zoom (2 to 200 %) that fits what the Visual Report shows (objects, text blocks, title,
// legend and its annotations) into its window; 100 for an empty model. A drawing without width
// (or height) is fitted by its other side alone.
std::int16_t GetVisualReportFitZoom();
// Scrolls the Visual Report so that the centre of the objects of a list kind (with its text
// blocks, title, legend and annotations) is in the middle; the zoom stays.
void ApplyVisualReportZoom(std::int16_t kind);
// Checks the zoom entry of the current zoom (the custom entry shows its percentage).
void SetCustomZoomMenu();
// The same from the Visual Report's zoom, with its toolbar zoom box.
void SetCustomZoomMenu2();
// Scrolls the view so that the centre of the objects of a list kind (0 all, 1 selected, 5 shown)
// is in the middle; the zoom stays.
void ZoomToObjects(std::int16_t kind);

}  // namespace WORKMOD

// ---- duplicate, align, scale, flip, close, lock ----
namespace WORKMOD {

// Copies of the selection with new numbers, a step right and down and clear of other icons
// (undo kind 6).
void DuplicateSelection();
// The same with a number increment (0: the next free numbers), each copy's number being the free
// number nearest above its source's number plus the increment; with recordSource each copy notes
// the number of the object it was copied from. failed is set when the limits refused it.
void DuplicateSpecial(bool recordSource, std::int16_t increment, bool& failed);
// Aligns the selection on a side or centre line of its extent: code 0 lefts, 1 centres, 2 rights,
// 3 tops, 4 middles, 5 bottoms; kind 0 pipes and junctions, 1 junctions only, 2 pipes only.
// Recorded as a move (undo kind 7); locked objects stay and are reported.
void ArrangeSelectedObjects(std::int16_t code, std::int16_t kind);
// Scales (action 0, about the workspace origin by the factor) or flips (action 1, about the
// centre lines of their extent) the listed pipes, junctions and annotations (list indexes) in
// the chosen directions, snapping to the grid. Unless skipCheck is set, a scale that would carry
// an object off the workspace is refused with a message: false. A scale or flip cannot be undone:
// the undo data is cleared, as after a renumbering.
bool ScaleFlipObjects(std::int16_t action, bool horizontal, bool vertical, const std::vector<std::int16_t>& pipes,
                      const std::vector<std::int16_t>& jcts, const std::vector<std::int16_t>& annotations, float factor,
                      bool skipCheck = false);
// Combines the selected run of pipes in series, joined by the selected two-pipe junctions, into
// its first pipe: the junctions' loss factors become fittings-and-losses items of that pipe, the
// junctions and the other pipes are deleted. What cannot be combined is said in a message and
// left as it was. True when the run was changed. Combining cannot be undone.
bool CombineSelectedPipes();
// The developer command around it: the combining, then the connections, the drawing and the
// selection made anew and "Done!" said. Combined or refused, the last edit is forgotten.
void RebuildConnections();
// Whether a junction (list index) may change its type in the current scenario: 1 yes, keeping
// its number; 2 yes after the user agreed to cut it off from the ancestor scenarios that hold
// it, with a new number; 0 no (a scenario below the current one exists; said in a message).
std::int16_t CheckJunctionMorph(std::int16_t jctIndex);
// Special Conditions: closes the selected pipes and junctions (turns their special condition on)
// when tool 1110 is not checked, else opens them. Not an edit of the Undo entry: the last edit
// stays to be undone.
void ToggleSelectionClosed();
// Arrange Lock: the selected objects are locked (or unlocked) against moving; the undo data is
// cleared.
void ApplyArrangeLock(bool lock);

}  // namespace WORKMOD
