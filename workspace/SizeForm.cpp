#include "workspace/SizeForm.h"

#include <algorithm>
#include <cmath>

#include "common/CommonControls.h"
#include "common/DIALOG_Help.h"
#include "common/WORKMOD_Common.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "platform/ui/Values.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace {
constexpr int kSizeHelp = 547;
constexpr ui::Twips kChartWidth = 4200;
}  // namespace

SizeForm::SizeForm(ui::Backend& backend, WorkspaceForm& workspace)
    : ui::Form(backend, "SizeForm", "Workspace Size"), workspace_(workspace) {
  // The chart has the screen's shape.
  const double screenW = std::max<ui::Twips>(backend.services().screenWidth(), 1);
  const double screenH = std::max<ui::Twips>(backend.services().screenHeight(), 1);
  PIC_Size.move(0, 0, kChartWidth, static_cast<ui::Twips>(std::lround(kChartWidth * screenH / screenW)));
  PIC_Size.canvas.autoRedraw = true;
  setLayout(ui::lay::Column({ui::Layout(PIC_Size).minWidth(kChartWidth), ui::lay::Buttons({BTN_OK, BTN_Cancel, BTN_Help})}));
  keyPreview = true;
  ChosenHPages = workspace_.HPages;
  ChosenVPages = workspace_.VPages;
  Load = [this] { CommonControls::CenterFormInMainWindow(*this); };
  Activate = [this] { DrawChart(); };
  KeyDown = [](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      key = 0;
      WORKMOD::RunWindowsCalculator();
    } else if (key == ui::Key::F1) {
      key = 0;
      DIALOG::ShowHelpContext(kSizeHelp);
    }
  };
  PIC_Size.MouseUp = [this](int, int, ui::Twips x, ui::Twips y) { ChooseAt(x, y); };
  BTN_OK.Click = [this] {
    workspace_.HPages = ChosenHPages;
    workspace_.VPages = ChosenVPages;
    hide();
  };
  BTN_Cancel.Click = [this] { hide(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kSizeHelp); };
}

double SizeForm::cellWidth() const { return PIC_Size.width() / std::max(1.0, static_cast<double>(workspace_.HPageMax)); }
double SizeForm::cellHeight() const {
  return PIC_Size.height() / std::max(1.0, static_cast<double>(workspace_.VPageMax));
}

void SizeForm::ChooseAt(ui::Twips x, ui::Twips y) {
  // Whole twips over whole cells, the remainder dropped, plus one.
  const auto cw = std::max<long long>(1, std::llround(cellWidth()));
  const auto ch = std::max<long long>(1, std::llround(cellHeight()));
  const long long across = std::max<long long>(0, std::llround(static_cast<double>(x))) / cw + 1;
  const long long down = std::max<long long>(0, std::llround(static_cast<double>(y))) / ch + 1;
  ChosenHPages = static_cast<float>(std::min<long long>(across, 10000));
  ChosenVPages = static_cast<float>(std::min<long long>(down, 10000));
  DrawChart();
}

void SizeForm::DrawChart() {
  ui::Canvas& c = PIC_Size.canvas;
  c.cls();
  const int mode = c.drawMode;
  c.drawMode = ui::DrawNotXorPen;
  const double cw = cellWidth(), ch = cellHeight(), px = ui::kTwipsPerPixel;
  c.box(-px, -px, ChosenHPages * cw, ChosenVPages * ch, ui::kBlack, true);
  const double w = PIC_Size.width(), h = PIC_Size.height();
  for (long i = 1; i <= std::lround(workspace_.VPageMax); ++i) c.line(0, i * ch, w, i * ch, ui::kBlack);
  for (long i = 1; i <= std::lround(workspace_.HPageMax); ++i) c.line(i * cw, 0, i * cw, h, ui::kBlack);
  c.drawMode = mode;
}

bool SizeForm::ShowWorkspaceSize(ui::Backend& backend, ui::Form* owner) {
  WorkspaceForm* w = WorkspaceForm::Instance();
  if (!w) return false;
  const float oldH = w->HPages, oldV = w->VPages;
  {
    SizeForm window(backend, *w);
    window.show(ui::Modal, owner);
    window.unload();
  }
  const bool changed = w->HPages != oldH || w->VPages != oldV;
  if (changed) {
    w->SaveLastWorkspaceView(false);
    w->SaveLastViewFlag = false;
    WORKMOD::ArrangeWorkspace();
    WORKMOD::RedrawWorkspace();
    w->SaveLastViewFlag = true;
  }
  WORKMOD::UndoFlag() = 0;
  WORKMOD::RedoFlag() = 0;
  WORKMOD::UpdateEditMenus();
  return changed;
}
