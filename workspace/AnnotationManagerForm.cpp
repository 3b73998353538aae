#include "workspace/AnnotationManagerForm.h"

#include <cmath>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "model/CAnnotateMgr.h"
#include "model/COMPDATA.h"
#include "output/windows/VisualForm.h"
#include "platform/ui/Layout.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/AnnotationForm.h"
#include "workspace/WORKMOD_Workspace.h"

namespace {

std::string CurrentPath() { return COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentPathName() : std::string(); }

std::string ShownIn(const CAnnotation& a) {
  if (a.Hidden) return "Hidden";
  if (a.ShowInAllScenarios) return "All";
  if (a.NumScenariosShown() == 1 && (a.IsAnnotationInScenario(1, CurrentPath()) || a.IsAnnotationInScenario(2, CurrentPath())))
    return "Current";
  if (a.NumScenariosShown() == 0) return "None";
  return "Some";
}

}  // namespace

AnnotationManagerForm::AnnotationManagerForm(ui::Backend& backend) : ui::Form(backend, "AnnotationManagerForm", "Annotation Manager") {
  setLayout(ui::lay::Column({
      ui::Layout(GRD_Annotations).minWidth(9600).grow(),
      ui::lay::Row({BTN_Select[0], BTN_Select[1], BTN_Select[2], ui::lay::Stretch(), BTN_Edit, BTN_Hide, BTN_RemoveScenario,
                    BTN_Delete}),
      ui::lay::Buttons({BTN_OK, BTN_Help}),
  }));
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    FillGrid();
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(502); };
  BTN_OK.Click = [this] {
    GLOBAL::DataSaved = false;
    WORKMOD::RedrawWorkspace();
    GRAPHICS::DrawVisualReport();
    hide();
  };
  BTN_Select.Click = [this](int how) {
    for (int r = 1; r < GRD_Annotations.rows(); ++r) {
      const bool on = how == 0 ? true : how == 1 ? false : GRD_Annotations.cellChecked(r, 0) != ui::CheckChecked;
      GRD_Annotations.setCell(ui::CellProp::Checked, r, 0, on ? ui::CheckChecked : ui::CheckUnchecked);
    }
  };
  BTN_Edit.Click = [this] {
    const std::vector<std::int16_t> ticked = Ticked();
    if (ticked.empty()) {
      COMMON::Beep();
      COMMON::ShowMessageBox("There are no annotations selected to edit.", COMMON::kMsgExclamation);
      return;
    }
    AnnotationForm note(this->backend());
    note.load();
    if (ticked.size() == 1) {
      const CAnnotation* a = COMPDATA::AnnotateMgr.Annotation(ticked.front());
      note.ParentFormType = a ? a->OwnerForm : 1;
      note.ObjIndex = ticked.front();
      // The annotation's own corners, as whole numbers.
      if (a) {
        note.AnchorX = std::nearbyint(a->X1);
        note.AnchorY = std::nearbyint(a->Y1);
        note.StretchX = std::nearbyint(a->X2);
        note.StretchY = std::nearbyint(a->Y2);
      }
    } else {
      note.ParentFormType = 0;
      note.ObjIndex = 0;
    }
    note.ShowManagerAnnotation(ticked);
    note.unload();
    FillGrid();
  };
  BTN_Hide.Click = [this] {
    for (std::int16_t index : Ticked())
      if (CAnnotation* a = COMPDATA::AnnotateMgr.Annotation(index)) a->Hidden = !a->Hidden;
    FillGrid();
  };
  BTN_RemoveScenario.Click = [this] {
    if (COMMON::ShowMessageBox("Are you sure you want to remove the selected annotations from the current scenario?",
                               4 + 256 + COMMON::kMsgQuestion) != 6)
      return;
    const std::string current = CurrentPath();
    for (std::int16_t index : Ticked()) {
      CAnnotation* a = COMPDATA::AnnotateMgr.Annotation(index);
      if (!a) continue;
      std::vector<std::string> kept;
      if (a->ShowInAllScenarios) {
        if (COMPDATA::ScenarioManager)
          for (std::int16_t s = 1; s <= COMPDATA::ScenarioManager->NumScenarios(); ++s)
            if (const CScenario* sc = COMPDATA::ScenarioManager->Scenario(s)) kept.push_back(sc->FullPath());
      } else {
        for (int s = 1; s <= a->NumScenariosShown(); ++s) kept.push_back(a->ScenarioPathName(s));
      }
      a->ShowInAllScenarios = false;
      a->ClearAllScenarios();
      for (const std::string& path : kept)
        if (path != current) a->AddScenario(path);
    }
    FillGrid();
  };
  BTN_Delete.Click = [this] {
    const std::vector<std::int16_t> ticked = Ticked();
    if (ticked.empty()) {
      COMMON::ShowMessageBox("There are no annotations selected to delete.", COMMON::kMsgExclamation);
      return;
    }
    const std::string question = ticked.size() == 1 ? "Are you sure you want to delete the selected annotation?"
                                                    : "Are you sure you want to delete the " + std::to_string(ticked.size()) +
                                                          " selected annotations?";
    if (COMMON::ShowMessageBox(question, 4 + 256 + COMMON::kMsgQuestion) != 6) return;
    // From the last row up, so that the indices still to visit stay where they were.
    for (auto it = ticked.rbegin(); it != ticked.rend(); ++it) COMPDATA::AnnotateMgr.SwitchAndDeleteAnnotation(*it);
    if (VisualForm* report = VisualForm::Instance()) report->ClearAnnotationIndex();
    FillGrid();
  };
}

std::vector<std::int16_t> AnnotationManagerForm::Ticked() const {
  std::vector<std::int16_t> out;
  for (int r = 1; r < GRD_Annotations.rows(); ++r)
    if (GRD_Annotations.cellChecked(r, 0) == ui::CheckChecked) out.push_back(static_cast<std::int16_t>(r));
  return out;
}

void AnnotationManagerForm::FillGrid() {
  ui::FlexGrid& g = GRD_Annotations;
  const int count = COMPDATA::AnnotateMgr.NumAnnotations();
  g.setCols(8);
  g.setRows(count + 1);
  g.setFixedRows(1);
  g.setFixedCols(0);
  const char* headers[] = {"Select", "Show\r\nText", "Show\r\nOutline", "Show\r\nLine", "Shown\r\nOn Form",
                           "Anchor\r\nType", "Shown In\r\nScenario", "Partial\r\nText"};
  for (int c = 0; c < 8; ++c) g.setTextMatrix(0, c, headers[c]);
  g.setRowHeight(0, 425);
  const int widths[] = {700, 700, 800, 700, 1000, 1100, 1000, 3400};
  for (int c = 0; c < 8; ++c) g.setColWidth(c, widths[c]);
  for (int r = 1; r <= count; ++r) {
    const CAnnotation& a = *COMPDATA::AnnotateMgr.Annotation(r);
    g.setCell(ui::CellProp::Checked, r, 0, a.Selected ? ui::CheckChecked : ui::CheckUnchecked);
    g.setTextMatrix(r, 1, a.ShowText ? "X" : "");
    g.setTextMatrix(r, 2, a.ShowTextBox ? "X" : "");
    g.setTextMatrix(r, 3, a.ShowLine ? "X" : "");
    g.setTextMatrix(r, 4, a.OwnerForm == 2 ? "Visual" : a.ShowOnVR ? "Both" : "Workspace");
    g.setTextMatrix(r, 5, a.AnchorType == 1 ? "J" + std::to_string(a.AnchorObjTag)
                          : a.AnchorType == 2 ? "P" + std::to_string(a.AnchorObjTag)
                                              : "Workspace");
    g.setTextMatrix(r, 6, ShownIn(a));
    std::string text = a.Text;
    for (char& ch : text)
      if (ch == '\x14') ch = ' ';
    g.setTextMatrix(r, 7, CommonStrings::TrimBlanks(CommonStrings::RemoveLineBreaks(text)));
  }
}
