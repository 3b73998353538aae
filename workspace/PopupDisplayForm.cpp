#include "workspace/PopupDisplayForm.h"

#include <algorithm>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Services.h"
#include "workspace/WORKMOD.h"

PopupDisplayForm::PopupDisplayForm(ui::Backend& backend) : ui::Form(backend, "PopupDisplayForm", "") {
  layoutPolicy = ui::LayoutPolicy::Absolute;
  PIC_Text.canvas.autoRedraw = true;
  PIC_Text.Click = [this] { HidePopup(); };
  PIC_Text.MouseUp = [this](int button, int, ui::Twips, ui::Twips) {
    if (button == ui::RightButton) HidePopup();
  };
  Click = [this] { HidePopup(); };
  Deactivate = [this] { HidePopup(); };
}

void PopupDisplayForm::HidePopup() {
  PopupFlag = false;
  if (visible()) hide();
}

void PopupDisplayForm::ShowLines(const std::string& title, const std::vector<std::string>& lines) {
  title_ = title;
  lines_ = lines;
  ui::Canvas& c = PIC_Text.canvas;
  c.cls();
  ui::Font text = c.font;
  text.bold = false;
  text.underline = false;
  text.size = 8.25f;
  ui::Font heading = text;
  heading.bold = true;
  heading.underline = true;
  heading.size = 9.75f;
  c.font = text;
  const double lineHeight = c.textHeight("A");
  double widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, c.textWidth(CommonStrings::TrimBlanks(line) + " "));
  double wanted = 1.1 * widest;
  c.font = heading;
  const double titleWidth = c.textWidth(CommonStrings::TrimBlanks(title) + " ");
  if (titleWidth > widest) wanted = 1.1 * titleWidth;
  const auto w = static_cast<ui::Twips>(wanted + 0.5);
  const auto textHeight = static_cast<ui::Twips>((static_cast<double>(lines.size()) + 2.5) * lineHeight + 0.5);
  // The text fills the client area; the window adds its frame.
  move(left(), top(), w + (width() - scaleWidth()), textHeight + (height() - scaleHeight()));
  PIC_Text.move(0, 0, w, textHeight);
  c.currentX = 0;
  c.currentY = lineHeight / 2;
  c.print(title);
  c.font = text;
  for (const std::string& line : lines) {
    c.currentX = 0;
    c.print(" " + CommonStrings::TrimBlanks(line));
  }
}

namespace WORKMOD {

bool FillPipePopup(PopupDisplayForm& window, std::int16_t number) {
  const std::int16_t index = GetPipeIndex(number);
  if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size() || !GLOBAL::PipeList[static_cast<std::size_t>(index)])
    return false;
  CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(index)];
  const std::vector<std::string> all = pipe.FillPopUp(0);
  // Lines 1 to NumPopUpLines.
  std::vector<std::string> lines;
  for (std::int16_t i = 1; i <= pipe.NumPopUpLines && static_cast<std::size_t>(i) < all.size(); ++i)
    lines.push_back(all[static_cast<std::size_t>(i)]);
  window.ShowLines(" Pipe " + std::to_string(number), lines);
  return true;
}

bool FillJctPopup(PopupDisplayForm& window, std::int16_t number) {
  const std::int16_t index = GetJctIndex(number);
  if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size() || !GLOBAL::JctList[static_cast<std::size_t>(index)])
    return false;
  CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(index)];
  const std::vector<std::string> all = jct.FillPopUp(0);
  std::vector<std::string> lines;
  for (std::int16_t i = 1; i <= jct.NumPopUpLines && static_cast<std::size_t>(i) < all.size(); ++i)
    lines.push_back(all[static_cast<std::size_t>(i)]);
  window.ShowLines(" Junction " + std::to_string(number), lines);
  return true;
}

void PositionFormNearObject(PopupDisplayForm& window, ui::Form& owner, ui::Twips x, ui::Twips y) {
  ui::Services& services = owner.backend().services();
  const ui::Twips border = (owner.width() - owner.scaleWidth()) / 2;
  const ui::Twips caption = owner.height() - owner.scaleHeight() - border;
  ui::Twips left = owner.left() + border + x, top = owner.top() + caption + y;
  left = std::clamp<ui::Twips>(left, 0, std::max<ui::Twips>(0, services.screenWidth() - window.width()));
  top = std::clamp<ui::Twips>(top, 0, std::max<ui::Twips>(0, services.screenHeight() - window.height()));
  window.move(left, top);
}

}  // namespace WORKMOD
