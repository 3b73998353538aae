/*
 * Lists the pipes and junctions whose Defined flag is off and lets the user look into one, export
 * the lists as text or find the object in the Workspace. Loading the window fills both object
 * lists, and a click in one of them fills the property list below. A row's item data holds the
 * object's list index, which choosing, copying, saving and finding read back; a value below 1
 * marks a placeholder row that stands for no object. The text builders take kind 2 for a pipe and
 * anything else for a junction, and they run the object's own check again before reading its
 * property names.
 */
#include "output/windows/UndefinedObjectsForm.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonSort.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace {

constexpr int kUndefinedHelp = 594;
// Past this count further names are dropped, but the enumeration in UndefinedProperties still runs
// to its end.
constexpr std::size_t kMaxUndefinedProperties = 100;

// Turns a list index into the object, or null. The lists are 1-based, so with a list size of 5 the
// indexes 1 to 4 are accepted and 0 and 5 give null. A slot in range can be empty too, so callers
// test the result.
CPipe* UndefinedPipe(std::int16_t index) {
  return index >= 1 && index < static_cast<std::int16_t>(GLOBAL::PipeList.size()) ? GLOBAL::PipeList[index].get()
                                                                                   : nullptr;
}

CJctCommon* UndefinedJct(std::int16_t index) {
  return index >= 1 && index < static_cast<std::int16_t>(GLOBAL::JctList.size()) ? GLOBAL::JctList[index].get()
                                                                                  : nullptr;
}

// Ctrl+K opens the calculator. The key is set to 0 first, to mark it as used up.
void UndefinedCalculatorKey(int& key, int shift) {
  if (key == ui::Key::Letter('K') && (shift & ui::CtrlMask)) {
    key = 0;
    WORKMOD::RunWindowsCalculator();
  }
}

}  // namespace

// ---- Undefined Objects ----

UndefinedObjectsForm::UndefinedObjectsForm(ui::Backend& backend)
    : ui::Form(backend, "UndefinedObjectsForm", "Undefined Objects") {
  // The rows are built as number, tab, name and, for junctions, another tab and the type; the two
  // stops line these fields up.
  for (ui::ListBox* list : {&LST_UndefinedPipes, &LST_UndefinedJunctions}) list->tabStops = {40, 160};
  setLayout(ui::lay::Column({
      ui::lay::Row({ui::lay::Column({LBL_Pipes, ui::Layout(LST_UndefinedPipes).minWidth(3600).grow()}).grow(),
                    ui::lay::Column({LBL_Junctions, ui::Layout(LST_UndefinedJunctions).minWidth(4200).grow()}).grow()})
          .grow(),
      LBL_UndefinedProperties,
      ui::Layout(LST_UndefinedProperties).grow(),
      ui::lay::Buttons({BTN_Find, BTN_Copy, BTN_Save, BTN_Close, BTN_Help}),
  }));
  keyPreview = true;
  // Nothing is chosen yet; OnChoose enables the button once a real object is picked.
  BTN_Find.setEnabled(false);
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    FillObjectLists();
  };
  LST_UndefinedPipes.Click = [this] { OnChoose(true); };
  LST_UndefinedJunctions.Click = [this] { OnChoose(false); };
  LST_UndefinedPipes.DblClick = [this] { OnFind(); };
  LST_UndefinedJunctions.DblClick = [this] { OnFind(); };
  // This list is for reading alone, so a click drops the selection again.
  LST_UndefinedProperties.Click = [this] { LST_UndefinedProperties.setListIndex(-1); };
  BTN_Find.Click = [this] { OnFind(); };
  BTN_Copy.Click = [this] { OnCopy(); };
  BTN_Save.Click = [this] { OnSave(); };
  BTN_Close.Click = [this] { unload(); };
  BTN_Help.Click = [this] { this->backend().services().showHelp(kUndefinedHelp); };
  // The main window comes forward again when the window goes.
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = UndefinedCalculatorKey;
}

// Shows the objects by number, not by list position: the numbers are gathered and sorted, then
// each is turned back into a list index. Pipes numbered 30, 10 and 20 at indexes 1, 2 and 3 are
// visited as indexes 2, 3 and 1. The junction half works the same way.
void UndefinedObjectsForm::FillObjectLists() {
  // Slot 0 is a filler that keeps the numbers 1-based; the count given to the sort leaves it out.
  std::vector<std::int16_t> numbers(1, 0);
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
    if (const CPipe* p = UndefinedPipe(i)) numbers.push_back(p->Number());
  const int pipeCount = static_cast<int>(numbers.size()) - 1;
  CommonSort::SortIntegers(numbers, pipeCount);
  LST_UndefinedPipes.clear();
  for (int k = 1; k <= pipeCount; ++k) {
    const std::int16_t index = WORKMOD::GetPipeIndex(numbers[static_cast<std::size_t>(k)]);
    const CPipe* p = UndefinedPipe(index);
    // The stored flag decides here. The object's check is not run again until its properties are
    // asked for.
    if (!p || p->Defined) continue;
    const int at = LST_UndefinedPipes.addItem(std::to_string(p->Number()) + "\t" + p->Name());
    LST_UndefinedPipes.setItemData(at, index);
  }
  // An empty list gets one message row. Its item data of -1 fails the index tests in OnChoose,
  // AllDataText and OnSave, so the message is never treated as an object.
  if (LST_UndefinedPipes.listCount() == 0) {
    LST_UndefinedPipes.addItem("All Pipes Are Defined");
    LST_UndefinedPipes.setItemData(0, -1);
  }

  numbers.assign(1, 0);
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
    if (const CJctCommon* j = UndefinedJct(i)) numbers.push_back(j->Number());
  const int jctCount = static_cast<int>(numbers.size()) - 1;
  CommonSort::SortIntegers(numbers, jctCount);
  LST_UndefinedJunctions.clear();
  for (int k = 1; k <= jctCount; ++k) {
    const std::int16_t index = WORKMOD::GetJctIndex(numbers[static_cast<std::size_t>(k)]);
    const CJctCommon* j = UndefinedJct(index);
    if (!j || j->Defined) continue;
    std::string line = std::to_string(j->Number()) + "\t" + j->Name();
    const std::string typeName = COMPDATA::GetJctTypeName(j->JctType);
    // A junction whose name is just its type name would otherwise show the same words twice.
    if (j->Name() != typeName) line += "\t(" + typeName + ")";
    const int at = LST_UndefinedJunctions.addItem(line);
    LST_UndefinedJunctions.setItemData(at, index);
  }
  if (LST_UndefinedJunctions.listCount() == 0) {
    LST_UndefinedJunctions.addItem("All Junctions Are Defined");
    LST_UndefinedJunctions.setItemData(0, -1);
  }
  // A busy pointer set before the window was loaded ends here.
  backend().services().setMousePointer(ui::MousePointer::Default);
}

std::vector<std::string> UndefinedObjectsForm::UndefinedProperties(int kind, std::int16_t index) {
  std::vector<std::string> names;
  std::int16_t line = 0;
  std::string text;
  // The call moves line on and fills text; line coming back as 0 ends the enumeration. If the
  // first call leaves it at 0, the result is empty.
  auto collect = [&](auto& object) {
    do {
      object.GetPropertyDefinedString(line, 0, true, text);
      if (line != 0 && names.size() < kMaxUndefinedProperties) names.push_back(CommonStrings::TrimBlanks(text));
    } while (line != 0);
  };
  if (kind == 2) {
    if (CPipe* p = UndefinedPipe(index)) {
      // The return value is dropped: the check is run for its effect on the object, so it has to
      // come before the names are collected.
      p->IsPipeDefined(false);
      collect(*p);
    }
  } else if (CJctCommon* j = UndefinedJct(index)) {
    j->IsJctDefined(false, true);
    collect(*j);
  }
  return names;
}

// With a line break of CR LF and two properties A and B the result is the object's text, CR LF,
// tab, A, CR LF, tab, B. An index without an object gives an empty string.
std::string UndefinedObjectsForm::ObjectText(int kind, std::int16_t index, const std::string& lineBreak) {
  std::string text;
  if (kind == 2) {
    if (const CPipe* p = UndefinedPipe(index)) text = p->NumberAndName(true, 1, false);
  } else if (const CJctCommon* j = UndefinedJct(index)) {
    text = j->NumberAndName(true, 1, false);
  }
  for (const std::string& name : UndefinedProperties(kind, index)) text += lineBreak + "\t" + name;
  return text;
}

void UndefinedObjectsForm::ShowProperties(int kind, std::int16_t index) {
  LST_UndefinedProperties.clear();
  for (const std::string& name : UndefinedProperties(kind, index)) LST_UndefinedProperties.addItem(name);
}

void UndefinedObjectsForm::OnChoose(bool pipes) {
  ui::ListBox& list = pipes ? LST_UndefinedPipes : LST_UndefinedJunctions;
  ui::ListBox& other = pipes ? LST_UndefinedJunctions : LST_UndefinedPipes;
  const int at = list.listIndex();
  // Covers a click with nothing chosen, and also a Click raised by the calls below that set the
  // index to -1.
  if (at < 0) return;
  const std::int32_t index = list.itemData(at);
  if (index < 1) {
    // "All ... Are Defined" cannot stay chosen.
    list.setListIndex(-1);
    return;
  }
  const CPipe* p = pipes ? UndefinedPipe(static_cast<std::int16_t>(index)) : nullptr;
  const CJctCommon* j = pipes ? nullptr : UndefinedJct(static_cast<std::int16_t>(index));
  const std::int16_t number = p ? p->Number() : j ? j->Number() : 0;
  LBL_UndefinedProperties.setCaption(std::string(pipes ? "&Undefined Properties for Pipe " : "&Undefined Properties for Junction ") +
                                     std::to_string(number) + ":");
  // One object at most stays chosen across both lists. OnFind looks at the junction list first, so
  // a junction left selected would win over the pipe just picked.
  other.setListIndex(-1);
  ShowProperties(pipes ? 2 : 1, static_cast<std::int16_t>(index));
  BTN_Find.setEnabled(true);
  BTN_Find.setCaption(pipes ? "&Find Pipe" : "&Find Junction");
}

// Pipes come before junctions, with a blank line between objects and none before the first or
// after the last: three objects get two separators. When both lists hold just their message rows,
// the text is empty.
std::string UndefinedObjectsForm::AllDataText() const {
  std::string text;
  bool first = true;
  for (const auto& [list, kind] : {std::pair{&LST_UndefinedPipes, 2}, std::pair{&LST_UndefinedJunctions, 1}}) {
    for (int i = 0; i < list->listCount(); ++i) {
      const std::int32_t index = list->itemData(i);
      if (index < 1) continue;
      if (!first) text += "\r\n\r\n";
      first = false;
      text += ObjectText(kind, static_cast<std::int16_t>(index), "\r\n");
    }
  }
  return text;
}

void UndefinedObjectsForm::OnCopy() { backend().services().setClipboardText(AllDataText()); }

void UndefinedObjectsForm::OnSave() {
  ui::FileDialogRequest request;
  request.kind = ui::FileDialogKind::Save;
  request.title = "Save Undefined Objects As";
  request.filter = "Text (*.txt)|*.txt";
  request.filterIndex = 1;
  request.defaultExt = "txt";
  request.fileName = "undefined objects.txt";
  request.overwritePrompt = true;
  const ui::FileDialogResult chosen = backend().services().fileDialog(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  // Binary mode keeps the CR LF pairs as written; text mode on Windows would turn each into CR CR
  // LF. An existing file is replaced, not appended to.
  std::ofstream file(chosen.fileName, std::ios::binary | std::ios::trunc);
  if (!file) {
    COMMON::Beep();
    COMMON::ShowMessageBox("The following error occurred while saving to file:\r\n\r\n      " +
                               WORKMOD::GetCommonDialogErrorText(-1),
                           COMMON::kMsgExclamation);
    return;
  }
  const std::string scenario = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentPathName() : std::string();
  file << "Undefined Objects for: " << GLOBAL::ModelFilePath << "\r\n";
  file << "Scenario: " << scenario << "\r\n";
  for (const auto& [list, kind] : {std::pair{&LST_UndefinedPipes, 2}, std::pair{&LST_UndefinedJunctions, 1}}) {
    for (int i = 0; i < list->listCount(); ++i) {
      const std::int32_t index = list->itemData(i);
      if (index < 1) continue;
      // The leading line break makes a blank line after the header and between objects, since the
      // text before it already ended its own line.
      file << "\r\n" << ObjectText(kind, static_cast<std::int16_t>(index), "\r\n") << "\r\n";
    }
  }
}

void UndefinedObjectsForm::OnFind() {
  // The chosen object becomes the only selection and the Workspace shows it; the view before is
  // kept as the last view.
  const int jctLine = LST_UndefinedJunctions.listIndex(), pipeLine = LST_UndefinedPipes.listIndex();
  if (jctLine < 0 && pipeLine < 0) return;
  // Item data is read from one list only, the junction's if it has a selection; the other variable
  // stays 0 and so drops out of the tests below.
  const std::int32_t jct = jctLine >= 0 ? LST_UndefinedJunctions.itemData(jctLine) : 0;
  const std::int32_t pipe = jctLine < 0 ? LST_UndefinedPipes.itemData(pipeLine) : 0;
  // SelectSingleObject takes junctions as positive and pipes as negative indexes: pipe 7 is passed
  // as -7.
  if (jct > 0) WORKMOD::SelectSingleObject(static_cast<std::int16_t>(jct));
  else if (pipe > 0) WORKMOD::SelectSingleObject(static_cast<std::int16_t>(-pipe));
  if (WorkspaceForm* w = WorkspaceForm::Instance(); w && (jct > 0 || pipe > 0)) {
    // The view is saved before the zoom changes it. The flag is down during the zoom so that the
    // zoom does not save a view over it, and goes up again afterwards.
    w->SaveLastWorkspaceView(false);
    w->SaveLastViewFlag = false;
    WORKMOD::ZoomToObjects(1);
    w->SaveLastViewFlag = true;
  }
  unload();
}
