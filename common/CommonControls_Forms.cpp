// CommonControls: window placement, unloading, control look, check boxes and option buttons.
#include <algorithm>

#include "common/CommonControls.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "common/GRAPHICS_Format.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Services.h"

namespace CommonControls {

namespace {

struct Area {
  ui::Twips left = 0, top = 0, width = 0, height = 0;
};

Area ScreenArea() {
  // Without a backend there is no screen to ask, so 1024 by 768 pixels, converted to twips, keep
  // the placement sums usable.
  if (ui::Backend* b = ui::CurrentBackend())
    return {0, 0, b->services().screenWidth(), b->services().screenHeight()};
  return {0, 0, 1024 * ui::kTwipsPerPixel, 768 * ui::kTwipsPerPixel};
}

// The main window (the loaded MDI frame), or the screen when there is none.
Area MainWindowArea() {
  if (ui::Backend* b = ui::CurrentBackend()) {
    // The first MDI frame among the loaded forms wins.
    for (ui::Form* f : b->loadedForms())
      if (auto* frame = dynamic_cast<ui::MdiFrame*>(f))
        return {frame->left(), frame->top(), frame->width(), frame->height()};
  }
  return ScreenArea();
}

// Keeps the right and bottom edges on the screen (the left and top may go negative again).
void ClampToScreen(ui::Twips& left, ui::Twips& top, ui::Twips width, ui::Twips height) {
  Area screen = ScreenArea();
  // A window larger than the screen ends up below zero: at left 0 and 15000 wide on a screen of
  // 12000 it moves to -3000.
  if (left + width > screen.width) left = screen.width - width;
  if (top + height > screen.height) top = screen.height - height;
}

// The control that contains a control: a frame or picture box, or the tabbed dialog of the page
// it sits on; nullptr for a control placed on the form itself.
ui::Control* ContainerOf(ui::Control& control) {
  ui::Container& parent = control.parent();
  if (ui::Control* c = parent.asControl()) return c;
  // The page of a tabbed dialog does not answer as a control itself, so its dialog is found by
  // comparing the address of each page with the parent.
  for (ui::Control* other : control.form().allControls()) {
    auto* tabs = dynamic_cast<ui::TabbedDialog*>(other);
    if (!tabs) continue;
    for (int i = 0; i < tabs->tabs(); ++i)
      if (&tabs->page(i) == &parent) return tabs;
  }
  return nullptr;
}

}  // namespace

// ---- window placement -----------------------------------------------------------------------

void CenterForm(ui::Form& window) { CenterFormOnMainWindowClamped(window); }

void CenterFormOnMainWindowClamped(ui::Form& window) {
  Area main = MainWindowArea();
  // A main window at left 3000 and 12000 wide puts a window 6000 wide at 3000 + 6000 / 2 = 6000.
  ui::Twips left = main.left + (main.width - window.width()) / 2;
  ui::Twips top = main.top + (main.height - window.height()) / 2;
  // Negative positions are lifted to 0 before the screen clamp, so for an oversized window the
  // clamp has the last word.
  left = std::max<ui::Twips>(left, 0);
  top = std::max<ui::Twips>(top, 0);
  ClampToScreen(left, top, window.width(), window.height());
  window.move(left, top);
}

void CenterFormInMainWindow(ui::Form& window) {
  Area main = MainWindowArea();
  // A window at least as tall as the main window cannot sit inside it, so it takes the plain
  // centring, as does every window while the global switch is on.
  if (main.height <= window.height() || GLOBAL::AlwaysCenterOwner) {
    CenterFormOnMainWindowClamped(window);
    return;
  }
  ui::Twips left = main.left + (main.width - window.width()) / 2;
  // The middle of the window goes a third of the way down: a main window at top 0 and 9000 high
  // puts a window 4000 high at 3000 - 2000 = 1000, where plain centring would give 2500.
  ui::Twips top = main.top + main.height / 3 - window.height() / 2;
  left = std::max<ui::Twips>(left, 0);
  top = std::max<ui::Twips>(top, 0);
  if (top < main.top) top = main.top;
  ClampToScreen(left, top, window.width(), window.height());
  // The main window is taller than the window at this point, so pulling the bottom edge up leaves
  // the top below the main window's top.
  if (top + window.height() > main.top + main.height) top = main.top + main.height - window.height();
  window.move(left, top);
}

void CenterFormOnParent(ui::Form& parent, ui::Form& window) {
  // No clamp is applied here: a parent near the edge can place the window partly off the screen.
  window.move(parent.left() + (parent.width() - window.width()) / 2,
              parent.top() + (parent.height() - window.height()) / 2);
}

// ---- windows ------------------------------------------------------------------------------------

void UnloadFormTraced(ui::Form* window) {
  int level = GLOBAL::DebugLevel;
  bool trace = level == 1 || level == 2;
  // Unloading reports no errors here, so the error line always shows none.
  const std::string error = "  Error=0-";
  auto note = [&](const std::string& text) {
    if (trace) CommonFiles::WriteDebugLog(text);
  };
  // Error lines belong to level 2 alone, while the note lines appear at both levels.
  auto errorLine = [&] {
    if (level == 2) CommonFiles::WriteDebugLog(error);
  };
  note("  Unloading AForm");
  if (level == 2) {
    CommonFiles::WriteDebugLog("  Form Name=" + (window ? window->name() : std::string()));
    errorLine();
  }
  // A null window skips the unload but still writes its trace lines, with an empty form name.
  // Releasing and resetting the pointer is left to the caller, as UnloadFormAndSetNothing does.
  if (window) window->unload();
  errorLine();
  note("  Setting AForm to nothing");
  errorLine();
  note("  Done with UnloadFormAndSetNothing");
}

bool IsFormLoaded(const std::string& caption) {
  ui::Backend* b = ui::CurrentBackend();
  if (!b) return false;
  for (ui::Form* f : b->loadedForms())
    if (f->loaded() && f->caption() == caption) return true;
  return false;
}

void HideAllControls(ui::Form& window) {
  for (ui::Control* c : window.allControls()) c->setVisible(false);
}

void HideContainerControls(ui::Form& window, ui::Control& frame) {
  for (ui::Control* c : window.allControls()) {
    ui::Control* holder = ContainerOf(*c);
    // Name and index must both agree, so one member of a container array can be hidden without the
    // others. Controls inside a nested container have that container as holder and are not touched
    // one by one.
    if (holder && holder->name() == frame.name() && holder->index() == frame.index()) c->setVisible(false);
  }
}

void EnableContainerControls(ui::Form& window, ui::Control& container, bool enabled,
                             bool skipWhenUnchanged, bool clearText) {
  if (skipWhenUnchanged && container.enabled() == enabled) return;
  for (ui::Control* c : window.allControls()) {
    ui::Control* holder = ContainerOf(*c);
    // Only direct members pass this test; deeper controls are reached when their own container is
    // handled below.
    if (!holder || holder == c || holder->name() != container.name()) continue;
    switch (c->kind()) {
      case ui::ControlKind::Frame:
      case ui::ControlKind::TabbedDialog:
        // A container inside: its own controls follow, and then the container itself. The
        // unchanged test belongs to the outer container only, so the inner one is always walked.
        EnableContainerControls(window, *c, enabled, false, clearText);
        break;
      case ui::ControlKind::CheckBox:
        c->setEnabled(enabled);
        // The tick is dropped whether the container is switched on or off, so a caller that wants
        // it kept must set it again afterwards.
        static_cast<ui::CheckBox*>(c)->setValue(0);
        break;
      case ui::ControlKind::ComboBox:
        c->setEnabled(enabled);
        // The line before has already enabled or disabled the control, so this call, with
        // reallyDisable false, just adds the matching colours. The text box case works the same
        // way.
        SetComboEnabled(*static_cast<ui::ComboBox*>(c), enabled, false);
        break;
      case ui::ControlKind::TextBox:
        c->setEnabled(enabled);
        SetTextBoxEnabled(*static_cast<ui::TextBox*>(c), enabled, false, clearText);
        break;
      case ui::ControlKind::FlexGrid:
        c->setEnabled(enabled);
        SetGridEnabled(*static_cast<ui::FlexGrid*>(c), enabled, clearText);
        break;
      case ui::ControlKind::Graph:
        c->setEnabled(enabled);
        SetGraphEnabled(*static_cast<ui::Graph*>(c), enabled);
        break;
      default:
        c->setEnabled(enabled);
        break;
    }
  }
  // This flag is what skipWhenUnchanged compares on the next call, so it has to follow the state
  // given to the members.
  container.setEnabled(enabled);
}

void ClearFormOptionButtons(ui::Form& window) {
  for (ui::Control* c : window.allControls())
    if (auto* option = dynamic_cast<ui::OptionButton*>(c)) option->setValue(false);
}

bool IsRunningInDevEnvironment() { return false; }

int ShowPopupMenuAtPoint(ui::Form& window, ui::ToolBar& bar, ui::Twips x, ui::Twips y, int band) {
  if (band < 0 || band >= static_cast<int>(bar.bands().size())) return 0;
  // The client area lies inside the border, below the caption.
  ui::Twips border = (window.width() - window.scaleWidth()) / 2;
  // What is left of the height after the client area and the bottom border, so it includes the top
  // border. With a width of 6120 over 6000 the border is 60; with a height of 4440 over 4000 this
  // gives 380.
  ui::Twips caption = window.height() - window.scaleHeight() - border;
  ui::Twips screenX = window.left() + border + x;
  ui::Twips screenY = window.top() + caption + y;
  return bar.popupMenu(bar.bands()[static_cast<std::size_t>(band)].name, screenX, screenY);
}

std::int16_t CountWrappedLabelLines(ui::Form& window, ui::Label& label) {
  std::string rest = label.caption();
  ui::Twips width = label.width();
  auto fits = [&](const std::string& s) { return window.textWidth(s) <= width; };
  if (!label.wordWrap || rest.empty() || fits(rest)) return 1;
  std::int16_t lines = 0;
  while (!rest.empty() && !fits(rest)) {
    // The longest start of the text that ends before a blank and still fits.
    std::size_t cut = std::string::npos;
    // The search stops at the first start that is too wide, since longer ones would not fit
    // either. With room for ten equally wide characters, "one two three four" is cut after "one
    // two"; the rest, "three four", fits, and the result is 2.
    for (std::size_t i = 0; i < rest.size(); ++i) {
      if (rest[i] != ' ') continue;
      if (fits(rest.substr(0, i))) cut = i;
      else break;
    }
    // A cut at 0 means the rest begins with a blank; taking it would count an empty line, so the
    // search for the next blank starts at 1.
    if (cut == std::string::npos || cut == 0) {
      // A word wider than the label takes a line of its own.
      cut = rest.find(' ', 1);
      // The last word is too wide but has no blank after it; the final + 1 counts its line.
      if (cut == std::string::npos) break;
    }
    ++lines;
    rest = rest.substr(cut + 1);
    // Stops before the 16-bit counter, or the + 1 below, can overflow.
    if (lines == 32767) return lines;
  }
  return static_cast<std::int16_t>(lines + 1);
}

// ---- check boxes and option buttons --------------------------------------------------------

bool IsCheckBoxChecked(const ui::CheckBox& box) { return box.value() == 1; }

// Any non-zero flag ticks the box, so -1 works as well as 1.
void SetCheckBox(ui::CheckBox& box, int flag) { box.setValue(flag != 0 ? 1 : 0); }

void SetOptionButtonsEnabled(ui::ControlArray<ui::OptionButton>& buttons, bool enabled) {
  // Goes by the indices the array reports instead of counting up from 0, so gaps in the numbering
  // do no harm.
  for (int i : buttons.indices()) buttons[i].setEnabled(enabled);
}

void ClearOptionButtons(ui::ControlArray<ui::OptionButton>& buttons) {
  for (int i : buttons.indices()) buttons[i].setValue(false);
}

std::int16_t GetSelectedOptionIndex(ui::ControlArray<ui::OptionButton>& buttons,
                                    const ui::Value& defaultIndex) {
  // The result is the member's own index in the array, not its position among the members.
  for (int i : buttons.indices())
    if (buttons[i].value()) return static_cast<std::int16_t>(i);
  if (ui::IsEmpty(defaultIndex)) return 0;
  if (const auto* text = std::get_if<std::string>(&defaultIndex))
    return CommonNumbers::IsNumericRegional(*text) ? CommonNumbers::ParseIntegerValue(*text) : 0;
  return CommonNumbers::ClampToInteger(ui::ToDouble(defaultIndex));
}

// ---- active and inactive look ------------------------------------------------------------------

void SetTextBoxEnabled(ui::TextBox& box, bool enabled, bool reallyDisable, bool clearText) {
  if (enabled) {
    box.setEnabled(true);
    box.setBackColor(ui::kWindowBackground);
  } else {
    // Without reallyDisable the enabled state is left as it was; the read-only flag set at the end
    // is what stops typing.
    box.setBackColor(ui::kButtonFace);
    if (reallyDisable) box.setEnabled(false);
  }
  // Clearing applies in both directions, unlike SetListBoxEnabled, which empties the list only
  // when it turns inactive.
  if (clearText) box.setText("");
  SetTextBoxReadOnly(enabled, box);
}

void SetTextBoxReadOnly(bool active, ui::TextBox& box) { box.readOnly = !active; }

void SetComboEnabled(ui::ComboBox& combo, bool enabled, bool reallyDisable) {
  if (enabled) {
    combo.setEnabled(true);
    combo.setBackColor(ui::kWindowBackground);
  } else {
    // A combo box gets no read-only step, so without reallyDisable just its background changes.
    combo.setBackColor(ui::kButtonFace);
    if (reallyDisable) combo.setEnabled(false);
  }
}

void SetListBoxEnabled(ui::ListBox& list, bool enabled, bool reallyDisable, bool clear) {
  if (enabled) {
    list.setEnabled(true);
    list.setBackColor(ui::kWindowBackground);
  } else {
    list.setBackColor(ui::kButtonFace);
    if (reallyDisable) list.setEnabled(false);
    if (clear) list.clear();
  }
}

void SetGraphEnabled(ui::Graph& graph, bool enabled) {
  // An inactive graph takes palette entry 7 in place of the configured background; the curves are
  // not touched.
  graph.model.background = ui::GraphPaletteColor(enabled ? GRAPHICS::GraphFormat.BackgroundColor : 7, graph.model.palette);
  graph.setEnabled(enabled);
}

bool HasNonZeroGraphValues(const ui::Graph& graph) {
  // Negative values count too, and a curve without points gives false.
  for (const ui::GraphPoint& p : graph.model.overlayCurve.points)
    if (p.y != 0) return true;
  return false;
}

// ---- fonts -------------------------------------------------------------------------------------

std::string GetFontDescription(const ui::Font& font) {
  std::string text = font.name + " " + CommonNumbers::FormatPattern(font.size, "##0.#") + " pt.";
  if (font.bold) text += " Bold";
  if (font.italic) text += " Italic";
  return text;
}

}  // namespace CommonControls
