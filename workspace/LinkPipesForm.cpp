#include "workspace/LinkPipesForm.h"

#include <algorithm>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/InfoForm.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/optimization/LinkedPipeGroups.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "workspace/WorkspaceObjects.h"

namespace {

constexpr int kLinkHelp = 2514;

CPipe* PipeNumbered(std::int16_t number) { return WORKMOD::PipeAt(WORKMOD::GetPipeIndex(number)); }

std::string LinkStatus(const CPipe& pipe) {
  if (pipe.LinkData() < 0) return "Link Basis";
  if (pipe.LinkData() > 0) return "Linked to Pipe " + std::to_string(pipe.LinkData());
  return "No Link";
}

// Links a pipe to the basis: its link and its material, size, type and size range set.
void LinkTo(CPipe& pipe, const CPipe& basis) {
  pipe.SetLinkData(basis.Number());
  pipe.CopyMeFromMST(basis, true);
}

}  // namespace

LinkPipesForm::LinkPipesForm(ui::Backend& backend) : ui::Form(backend, "LinkPipesForm", "Link Pipes") {
  LBL_LinkBasis.wordWrap = true;
  LBL_Comment.wordWrap = true;
  FRM_LinkBasis.setLayout(ui::lay::Column({OPT_LinkSource[0], OPT_LinkSource[1], ui::Layout(CMB_LinkBasis).minWidth(2400),
                                           ui::Layout(LBL_LinkBasis).minWidth(7000)}));
  setLayout(ui::lay::Column({
      FRM_LinkBasis,
      LBL_Header,
      ui::Layout(GRD_LinkedGroup).minWidth(8500).grow(),
      ui::Layout(LBL_Comment).minWidth(8500),
      ui::lay::Buttons({BTN_OK, BTN_Cancel, BTN_Help}),
  }));
  keyPreview = true;
  Load = [this] { OnLoad(); };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = [](int& key, int shift) {
    if (key == ui::Key::F1) {
      key = 0;
      DIALOG::ShowHelpContext(kLinkHelp);
    } else if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      key = 0;
      WORKMOD::RunWindowsCalculator();
    }
  };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kLinkHelp); };
  BTN_Cancel.Click = [this] { unload(); };
  BTN_OK.Click = [this] {
    if (!ApplyLinks()) return;
    bool cancelled = false;
    COMPDATA::MarkModelChanged(false, false, cancelled);
    unload();
  };
  OPT_LinkSource.Click = [this](int index) { OnSource(index); };
  CMB_LinkBasis.Click = [this] { OnCandidate(); };
}

void LinkPipesForm::OnLoad() {
  CommonControls::CenterFormInMainWindow(*this);
  FillGrid();
  OPT_LinkSource[0].setValue(true);
  std::int16_t bases = -1;
  std::vector<std::int16_t> basisPipes;
  Optimization::GetLinkedPipeGroups(bases, basisPipes);
  OPT_LinkSource[1].setEnabled(bases > 0);
  backend().services().setMousePointer(ui::MousePointer::Default);
}

void LinkPipesForm::FillGrid() {
  gridPipes_.clear();
  for (std::int32_t i = 1; i <= GLOBAL::NumSelectedPipes && static_cast<std::size_t>(i) < GLOBAL::SelectedPipes.size(); ++i)
    if (const CPipe* p = WORKMOD::PipeAt(GLOBAL::SelectedPipes[static_cast<std::size_t>(i)])) gridPipes_.push_back(p->Number());
  std::sort(gridPipes_.begin(), gridPipes_.end());
  ui::FlexGrid& g = GRD_LinkedGroup;
  g.setCols(4);
  g.setRows(static_cast<int>(gridPipes_.size()) + 1);
  g.setFixedRows(1);
  g.setFixedCols(0);
  g.setRowHeight(0, 450);
  const char* const headers[] = {"Pipes", "Material\nCurrent", "Range Set\nCurrent", "Link Status\nCurrent"};
  const int widths[] = {1500, 3000, 2000, 2000};
  for (int c = 0; c < 4; ++c) {
    g.setTextMatrix(0, c, headers[c]);
    g.setColWidth(c, widths[c]);
    g.setColAlignment(c, 1);
    g.setCell(ui::CellProp::Alignment, 0, c, 4);
  }
  for (std::size_t r = 0; r < gridPipes_.size(); ++r) {
    const CPipe& p = *PipeNumbered(gridPipes_[r]);
    const int row = static_cast<int>(r) + 1;
    g.setTextMatrix(row, 0, p.NumberAndName(false, 3, false));
    g.setTextMatrix(row, 1, p.MST());
    g.setTextMatrix(row, 2, p.PipeSizeRangeName());
    g.setTextMatrix(row, 3, LinkStatus(p));
    g.setRowData(row, static_cast<std::int32_t>(p.Number()));
  }
  CommonControls::FitGridColumnWidths(g, false);
}

void LinkPipesForm::OnSource(int index) {
  std::vector<std::int16_t> candidates;
  if (index == 0) {
    candidates = gridPipes_;
  } else {
    std::int16_t count = -1;
    std::vector<std::int16_t> bases;
    Optimization::GetLinkedPipeGroups(count, bases);
    for (std::int32_t i = 1; i <= count && static_cast<std::size_t>(i) < bases.size(); ++i)
      if (const CPipe* p = WORKMOD::PipeAt(bases[static_cast<std::size_t>(i)])) candidates.push_back(p->Number());
  }
  CMB_LinkBasis.clear();
  for (const std::int16_t number : candidates)
    if (const CPipe* p = PipeNumbered(number)) CMB_LinkBasis.setItemData(CMB_LinkBasis.addItem(p->NumberAndName(false, 3, false)), number);
  // The first grid pipe that is a basis, else the first grid pipe among the candidates, else the
  // first candidate.
  int chosen = -1;
  for (const std::int16_t number : gridPipes_) {
    const CPipe* p = PipeNumbered(number);
    if (!p || p->LinkData() >= 0) continue;
    for (int i = 0; i < CMB_LinkBasis.listCount() && chosen < 0; ++i)
      if (CMB_LinkBasis.itemData(i) == number) chosen = i;
    if (chosen >= 0) break;
  }
  for (std::size_t k = 0; k < gridPipes_.size() && chosen < 0; ++k)
    for (int i = 0; i < CMB_LinkBasis.listCount() && chosen < 0; ++i)
      if (CMB_LinkBasis.itemData(i) == gridPipes_[k]) chosen = i;
  if (chosen < 0 && CMB_LinkBasis.listCount() > 0) chosen = 0;
  CMB_LinkBasis.setListIndex(-1);
  CMB_LinkBasis.setListIndex(chosen);
  if (chosen < 0) LBL_LinkBasis.setCaption("Information:");
}

void LinkPipesForm::OnCandidate() {
  const int at = CMB_LinkBasis.listIndex();
  const CPipe* p = at >= 0 ? PipeNumbered(static_cast<std::int16_t>(CMB_LinkBasis.itemData(at))) : nullptr;
  if (!p) return;
  std::string text;
  if (OPT_LinkSource[0].value()) {
    text = p->LinkData() == 0   ? "Currently an unlinked pipe."
           : p->LinkData() < 0 ? "Currently a link basis pipe."
                                : "Currently linked to Pipe " + std::to_string(p->LinkData()) + ".";
    text += "\r\n ";
  }
  text += "Material type is " + p->MST() + ".\r\nSize range set is " + p->PipeSizeRangeName() + ".";
  if (p->LinkData() < 0) {
    const std::int16_t n = Optimization::CountPipesLinkedTo(p->Number(), false);
    text += "\r\nThere " + std::string(n == 1 ? "is 1 pipe" : n == 0 ? "are no pipes" : "are " + std::to_string(n) + " pipes") +
            " currently linked to this pipe.";
  }
  LBL_LinkBasis.setCaption(text);
}

bool LinkPipesForm::ApplyLinks() {
  const int at = CMB_LinkBasis.listIndex();
  CPipe* basis = at >= 0 ? PipeNumbered(static_cast<std::int16_t>(CMB_LinkBasis.itemData(at))) : nullptr;
  if (!basis) return false;
  ui::HourglassGuard hourglass(backend().services());
  basis->SetLinkData(-1);
  const std::int16_t basisIndex = WORKMOD::GetPipeIndex(basis->Number());
  // The followers of a pipe: every other pipe whose chain of links ends in it and that is not a
  // dependent design case.
  const auto followers = [&](std::int16_t index) {
    std::vector<CPipe*> out;
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
      CPipe* p = WORKMOD::PipeAt(i);
      if (p && i != index && i != basisIndex && p->OptimizeFlag != 1 && p->GetUltimateLinkPipeIndex(false) == index)
        out.push_back(p);
    }
    return out;
  };
  std::vector<CPipe*> duplicates;
  for (const std::int16_t number : gridPipes_) {
    CPipe* p = PipeNumbered(number);
    if (p && p != basis && p->LinkData() < 0 && !followers(WORKMOD::GetPipeIndex(number)).empty()) duplicates.push_back(p);
  }
  if (!duplicates.empty()) {
    std::vector<std::string> lines(1);
    for (const CPipe* d : duplicates) lines.push_back(d->NumberAndName(false, 3, false));
    lines.push_back(" ");
    lines.push_back("Change the following link basis pipes and set previous links to new link basis Pipe " +
                    std::to_string(basis->Number()) + "?");
    InfoForm info(backend());
    info.load();
    info.setCaption("Duplicate Link Basis Pipes Items Found");
    info.HelpTopic = 2516;
    info.LBL_Header.setCaption("The following pipes were link basis pipes:");
    info.ShowOKCancelWithArray(lines, static_cast<std::int16_t>(lines.size() - 1), true);
    const bool cancelled = info.Cancelled;
    info.unload();
    info.release();
    if (cancelled) return false;
    for (CPipe* d : duplicates)
      for (CPipe* p : followers(WORKMOD::GetPipeIndex(d->Number()))) LinkTo(*p, *basis);
  }
  for (const std::int16_t number : gridPipes_) {
    CPipe* p = PipeNumbered(number);
    if (p && p != basis) LinkTo(*p, *basis);
  }
  return true;
}
