/*
 * Shows the icon variants of a junction type in a grid and hands the chosen one back to the
 * junction. ChooseJctIcon drives the form: it sets the type and the current icon number, has
 * LoadIcons fill the grid, shows the window modally and reads the result after it hides. Clicks,
 * the default buttons and the initial selection all end in OnCellClick, which updates IconChoice,
 * the preview and the highlight together. Variants count from 1 and map to cells row by row, so
 * keys_, count_ and the grid must stay in step.
 */
#include "workspace/IconForm.h"

#include <cmath>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "files/IOFILES.h"
#include "model/CIconManager.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "workspace/JctIconPictures.h"
#include "workspace/WORKMOD_Workspace.h"

namespace {

// Matches the ten colourings per drawing in the icon pictures, so each grid row shows one drawing
// in all its colourings.
constexpr int kIconsPerRow = 10;
// The most variants a type may have: the icon numbers keep two digits for them.
constexpr int kMaxVariants = 99;
// The back colour of the chosen variant's cell: a pale blue.
constexpr ui::Color kChosenCell = ui::Rgb(196, 222, 250);

}  // namespace

IconForm::IconForm(ui::Backend& backend) : ui::Form(backend, "IconForm", "Change Icon") {
  keyPreview = true;
  GRD_Icon.setFixedRows(0);
  GRD_Icon.setFixedCols(0);
  IMG_Icon.stretch = true;
  const double side = WORKMOD::kJctIconPictureSize;
  IMG_Icon.move(0, 0, side, side);
  {
    using namespace ui::lay;
    // The grid is as wide as its ten columns of icon cells (and its frame).
    const double cell = std::nearbyint(1.25 * WORKMOD::GetJctIconSize(0, 1, false));
    // Adds a pixel per column and eight more overall. LoadIcons computes the cell size by the same
    // formula, so a change to one belongs in the other.
    const double gridWidth = kIconsPerRow * (cell + ui::kTwipsPerPixel) + 8 * ui::kTwipsPerPixel;
    setLayout(Column({Row({LBL_JctType, LBL_JunctionType, Stretch(), IMG_Icon}), ui::Layout(GRD_Icon).minWidth(gridWidth),
                      Row({BTN_AppDefaults, BTN_UserDefault, BTN_SaveAsDefaults, Stretch()}), Buttons({BTN_OK, BTN_Cancel})}));
  }
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    BTN_AppDefaults.setCaption(CommonStrings::TrimBlanks(GLOBAL::ProductName) + " &Default");
  };
  Activate = [this] {
    if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.setFocus();
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  // Closing from the title bar counts as Cancel: the unload is stopped and the form only hides, so
  // the caller can still read Cancelled. Unloads for other reasons, such as the caller's own, pass
  // through.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode != ui::FromControlMenu) return;
    cancel = true;
    OnCancel();
  };
  KeyDown = [](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      key = 0;
      WORKMOD::RunWindowsCalculator();
    }
  };
  GRD_Icon.Click = [this] { OnCellClick(); };
  BTN_UserDefault.Click = [this] {
    // The range check keeps the type a valid index into the settings; type 0 means none has been
    // set.
    if (jctType_ >= 1 && jctType_ <= 27) SelectVariant(COMPDATA::JctIconSettings[static_cast<std::size_t>(jctType_)].Icon);
  };
  BTN_AppDefaults.Click = [this] {
    if (jctType_ >= 1 && jctType_ <= 27)
      SelectVariant(COMPDATA::JctIconSettings[static_cast<std::size_t>(jctType_)].DefaultIcon);
  };
  BTN_SaveAsDefaults.Click = [this] {
    const int variant = GRD_Icon.row() * kIconsPerRow + GRD_Icon.col() + 1;
    if (variant < 1 || variant > count_ || jctType_ < 1 || jctType_ > 27) {
      COMMON::Beep();
      return;
    }
    // Takes effect at once, and a later Cancel does not undo it.
    COMPDATA::JctIconSettings[static_cast<std::size_t>(jctType_)].Icon = static_cast<std::int16_t>(variant);
    IOFILES::ArrangeWorkspaceToolbox();
  };
  BTN_OK.Click = [this] { hide(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
}

void IconForm::SetJunctionType(std::int16_t jctType) {
  jctType_ = jctType;
  LBL_JunctionType.setCaption(COMPDATA::GetJctTypeName(jctType));
}

void IconForm::OnCancel() {
  Cancelled = true;
  hide();
}

void IconForm::LoadIcons() {
  if (jctType_ == 0) return;
  GRD_Icon.setFixedRows(0);
  GRD_Icon.setFixedCols(0);
  GRD_Icon.setRows(1);
  GRD_Icon.setCols(kIconsPerRow);
  const double cell = std::nearbyint(1.25 * WORKMOD::GetJctIconSize(0, 1, false));
  GRD_Icon.setRowHeight(0, cell);
  for (int c = 0; c < kIconsPerRow; ++c) GRD_Icon.setColWidth(c, cell);
  // Position 0 is a filler, so that variant v sits at keys_[v].
  keys_.assign(1, 0);
  count_ = 0;
  for (int v = 1; v <= kMaxVariants; ++v) {
    const std::int32_t key = Junction::GetJctIconKey(jctType_, static_cast<std::int16_t>(v), 0, "s");
    const std::string picture = WORKMOD::JctIconPicture(key);
    // The first variant without a picture ends the list, so the variants in the grid run from 1 to
    // count_ without gaps.
    if (picture.empty()) break;
    // Variant 12 gives row 1, column 1; variant 11 is the first to need a second row.
    const int row = (v - 1) / kIconsPerRow, col = (v - 1) % kIconsPerRow;
    if (row >= GRD_Icon.rows()) {
      GRD_Icon.setRows(row + 1);
      GRD_Icon.setRowHeight(row, cell);
    }
    keys_.push_back(key);
    GRD_Icon.setCell(ui::CellProp::Picture, row, col, picture);
    GRD_Icon.setCell(ui::CellProp::PictureAlignment, row, col, static_cast<std::int32_t>(ui::AlignCenterCenter));
    count_ = v;
  }
  CommonControls::FitGridColumnWidths(GRD_Icon, true);
  // Comes last because it needs the filled grid and keys_; through OnCellClick it also sets
  // IconChoice again from the selected cell.
  SelectVariant(Junction::GetIconIndexFromChoice(std::to_string(IconChoice)));
}

void IconForm::SelectVariant(int variant) {
  const int row = (variant - 1) / kIconsPerRow, col = (variant - 1) % kIconsPerRow;
  // The test for variant < 1 is needed beside the row test: variant 0 gives row 0 by integer
  // division, but column -1.
  if (variant < 1 || row >= GRD_Icon.rows()) {
    COMMON::Beep();
    return;
  }
  GRD_Icon.select(row, col);
  OnCellClick();
}

void IconForm::OnCellClick() {
  const int variant = GRD_Icon.row() * kIconsPerRow + GRD_Icon.col() + 1;
  // The last row may have blank cells after the final variant; a click there leaves IconChoice and
  // the preview as they were.
  if (variant < 1 || variant > count_) {
    COMMON::Beep();
    return;
  }
  // The chosen cell stands out from the others.
  GRD_Icon.setCell(ui::CellProp::BackColor, 0, 0, GRD_Icon.rows() - 1, kIconsPerRow - 1, static_cast<std::int32_t>(ui::kWhite));
  GRD_Icon.setCell(ui::CellProp::BackColor, GRD_Icon.row(), GRD_Icon.col(), static_cast<std::int32_t>(kChosenCell));
  IMG_Icon.setPicture(ui::ToText(GRD_Icon.cell(ui::CellProp::Picture, GRD_Icon.row(), GRD_Icon.col())));
  IconChoice = keys_[static_cast<std::size_t>(variant)];
  // LoadIcons gets here before the window is shown, when focus is not yet set; the Activate
  // handler does it then.
  if (visible() && BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.setFocus();
}

namespace Junction {

bool ChooseJctIcon(ui::Form& window, ui::Image& windowIcon, CJctCommon& jct) {
  IconForm chooser(window.backend());
  {
    // The inner block ends the hourglass before the modal window opens.
    ui::HourglassGuard wait(window.backend().services());
    chooser.load();
    chooser.IMG_Icon.setPicture(windowIcon.picture);
    chooser.SetJunctionType(jct.JctType);
    // Must be set before LoadIcons, which selects the cell it names. The number holds type,
    // variant and a rotation digit: type 8, variant 12 gives 8120.
    chooser.IconChoice = GetJctIconKey(jct.JctType, jct.IconIndex, 0, "s");
    chooser.LoadIcons();
  }
  chooser.show(ui::Modal, &window);
  const bool chosen = !chooser.Cancelled;
  if (chosen) {
    const std::string choice = std::to_string(chooser.IconChoice);
    jct.IconIndex = GetIconIndexFromChoice(choice);
    // The window shows the chosen icon as the junction will show it, at its own rotation.
    std::int16_t variant = jct.IconIndex, rotation = jct.IconRotation;
    // LoadJctIcon may change the variant and rotation it is passed when it falls back to another
    // picture, so it gets copies and the junction keeps its own values.
    windowIcon.setPicture(WORKMOD::LoadJctIcon(0, jct.JctType, variant, rotation));
    windowIcon.tag = choice;
  }
  chooser.unload();
  chooser.release();
  return chosen;
}

}  // namespace Junction
