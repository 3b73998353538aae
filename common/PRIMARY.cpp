// PRIMARY: the tools of the main window's bar by id and its bands by name. With a main window
// every read and change goes to the bar's master entry of the tool; the states are also kept
// here, so that what was set before the bar exists (or for a tool the bar does not hold) is read
// back as it was set.
#include "common/PRIMARY.h"

#include <cstdlib>
#include <map>

#include "common/CMainWindow.h"
#include "common/GLOBAL.h"
#include "platform/ui/BarModel.h"

namespace PRIMARY {

namespace {

// A setter that creates an entry fills just its own field, so these defaults answer for the
// others: after SetToolEnabled alone, IsToolVisible still gives true. They must match what the
// getters return for an id without an entry.
struct HeldToolState {
  bool enabled = true;
  bool checked = false;
  bool visible = true;
  std::string caption;
};
// Built on the first call, so a setter can run before the main window or this file's other data
// exists.
std::map<int, HeldToolState>& HeldTools() {
  static std::map<int, HeldToolState> tools;
  return tools;
}

// The bar's master entry of a tool; null without a main window or when the bar lacks it.
ui::Tool* BarTool(int toolId) {
  ui::ToolBar* bar = MainBar();
  return bar ? bar->tool(toolId) : nullptr;
}

bool BandHolds(const ui::Band& band, int toolId) {
  for (int id : band.tools)
    if (id == toolId) return true;
  return false;
}

}  // namespace

void SetToolEnabled(int toolId, bool enabled) {
  // Kept even when the bar has the tool. The getters prefer the bar's entry, so this copy counts
  // only while the bar cannot answer.
  HeldTools()[toolId].enabled = enabled;
  if (ui::Tool* t = BarTool(toolId); t && t->enabled != enabled) MainBar()->setEnabled(toolId, enabled);
}

void SetToolCheck(int toolId, bool checked) {
  HeldTools()[toolId].checked = checked;
  if (ui::Tool* t = BarTool(toolId); t && t->checked != checked) MainBar()->setChecked(toolId, checked);
}

void SetToolCaption(int toolId, const std::string& caption) { SetToolCaption(toolId, caption, std::string()); }

void SetToolCaption(int toolId, const std::string& caption, const std::string& bandName) {
  HeldTools()[toolId].caption = caption;
  ui::ToolBar* bar = MainBar();
  ui::Tool* t = BarTool(toolId);
  if (!bar || !t) return;
  // The bar keeps one caption per tool; a named band must hold the tool.
  if (!bandName.empty()) {
    // One caption serves the tool wherever it appears, so the band only decides whether the change
    // goes through; it does not limit where the caption shows.
    const ui::Band* band = bar->band(bandName);
    if (!band || !BandHolds(*band, toolId)) return;
  }
  if (t->caption != caption) bar->setCaption(toolId, caption);
}

bool IsToolEnabled(int toolId) {
  if (const ui::Tool* t = BarTool(toolId)) return t->enabled;
  auto it = HeldTools().find(toolId);
  return it == HeldTools().end() || it->second.enabled;
}

bool IsToolChecked(int toolId) {
  if (const ui::Tool* t = BarTool(toolId)) return t->checked;
  auto it = HeldTools().find(toolId);
  // Unchecked unless set, whereas IsToolEnabled and IsToolVisible answer true for an unknown id.
  return it != HeldTools().end() && it->second.checked;
}

std::string GetToolCaption(int toolId) {
  if (const ui::Tool* t = BarTool(toolId)) return t->caption;
  auto it = HeldTools().find(toolId);
  return it == HeldTools().end() ? std::string() : it->second.caption;
}

// Works without a bar too, since both halves fall back to the held state: a tool never set becomes
// checked, and the next call clears it.
void ToggleToolChecked(int toolId) { SetToolCheck(toolId, !IsToolChecked(toolId)); }

void SetToolVisible(int toolId, bool visible) {
  HeldTools()[toolId].visible = visible;
  if (ui::Tool* t = BarTool(toolId); t && t->visible != visible) MainBar()->setToolVisible(toolId, visible);
}

bool IsToolVisible(int toolId) {
  if (const ui::Tool* t = BarTool(toolId)) return t->visible;
  auto it = HeldTools().find(toolId);
  return it == HeldTools().end() || it->second.visible;
}

// Unlike the check mark or caption, a tag is not held here: without the tool on the bar the call
// has no effect. It is stored as decimal text, which GetBandToolTag parses back.
void SetToolTag(int toolId, std::int32_t tag) {
  ui::Tool* t = BarTool(toolId);
  const std::string text = std::to_string(tag);
  if (t && t->tag != text) {
    // The field is written directly, not through a method of the bar, so the layout has to be
    // recalculated here.
    t->tag = text;
    MainBar()->recalcLayout();
  }
}

void SetToolText(int toolId, const std::string& text) {
  ui::Tool* t = BarTool(toolId);
  if (t && t->text2 != text) {
    t->text2 = text;
    MainBar()->recalcLayout();
  }
}

void SetToolValue(int toolId, int index) {
  if (ui::ToolBar* bar = MainBar()) bar->setListIndex(toolId, index);
}

void SetLocalToolVisible(ui::ToolBar& bar, int toolId, bool visible) { bar.setToolVisible(toolId, visible); }

void SetLocalToolEnabled(ui::ToolBar& bar, int toolId, bool enabled) {
  if (const ui::Tool* t = bar.tool(toolId); t && t->enabled != enabled) bar.setEnabled(toolId, enabled);
}

// ---- bands ----

bool IsMenuBandName(const std::string& name) {
  if (name == GetBandName(980)) return true;
  // Steps by hundreds, so the sub-menu band 1114 does not count as a menu band.
  for (int index = 1000; index <= 2000; index += 100)
    if (name == GetBandName(index)) return true;
  return false;
}

int FindBandIndex(const std::string& name) {
  ui::ToolBar* bar = MainBar();
  if (!bar) return -1;
  const std::vector<ui::Band>& bands = bar->bands();
  // The result is a place in the bar's own order, not an index that GetBandName understands.
  for (std::size_t i = 0; i < bands.size(); ++i)
    if (bands[i].name == name) return static_cast<int>(i);
  return -1;
}

int GetBandToolState(int toolId, int bandIndex, bool* ok) {
  // Cleared first so that the early return leaves it false. A caller needs it to tell a missing
  // tool from a selected entry 0, as both return 0.
  if (ok) *ok = false;
  ui::ToolBar* bar = MainBar();
  const std::string name = GetBandName(bandIndex);
  const ui::Band* band = bar && !name.empty() ? bar->band(name) : nullptr;
  const ui::Tool* t = bar ? bar->tool(toolId) : nullptr;
  if (!band || !t || !BandHolds(*band, toolId)) return 0;
  if (ok) *ok = true;
  return t->listIndex;
}

std::int32_t GetBandToolTag(int toolId, const std::string& bandName) {
  ui::ToolBar* bar = MainBar();
  return bar ? GetBandToolTag(*bar, toolId, bandName) : 0;
}

std::int32_t GetBandToolTag(ui::ToolBar& bar, int toolId, const std::string& bandName) {
  const ui::Tool* t = bar.tool(toolId);
  if (!t) return 0;
  if (!bandName.empty()) {
    const ui::Band* band = bar.band(bandName);
    if (!band || !BandHolds(*band, toolId)) return 0;
  }
  char* end = nullptr;
  const long long value = std::strtoll(t->tag.c_str(), &end, 10);
  // No leading number gives 0, and so does a value outside 32 bits, such as "3000000000". Digits
  // followed by other text still count: "12ab" gives 12.
  if (end == t->tag.c_str() || value > INT32_MAX || value < INT32_MIN) return 0;
  return static_cast<std::int32_t>(value);
}

void SetBandToolSeparator(const std::string& bandName, int toolId, bool separator) {
  ui::ToolBar* bar = MainBar();
  if (bandName.empty() || !bar) return;
  ui::Band* band = bar->band(bandName);
  if (!band) return;
  std::vector<int>& tools = band->tools;
  for (std::size_t i = 0; i < tools.size(); ++i) {
    if (tools[i] != toolId) continue;
    // A separator is an id of 0 in the band's tool list. For tool 7, {5, 7} becomes {5, 0, 7}, and
    // removal takes out the 0 just before it. The list changes under the loop, so the function
    // must return right after the first match.
    const bool has = i > 0 && tools[i - 1] == 0;
    if (separator && !has) tools.insert(tools.begin() + static_cast<std::ptrdiff_t>(i), 0);
    else if (!separator && has) tools.erase(tools.begin() + static_cast<std::ptrdiff_t>(i - 1));
    bar->recalcLayout();
    return;
  }
}

void ReplaceLastListItem(int toolId, const std::string& text) {
  ui::Tool* t = BarTool(toolId);
  if (!t) return;
  if (!t->list.empty()) t->list.pop_back();
  t->list.push_back(text);
  // The index can lie past the end when the list was empty or shorter than it; it is pulled back
  // to the last entry.
  if (t->listIndex >= static_cast<int>(t->list.size())) t->listIndex = static_cast<int>(t->list.size()) - 1;
  MainBar()->recalcLayout();
}

void UpdateGlobalJctMenuSeparators() {
  const std::string name = GetBandName(1114);
  if (FindBandIndex(name) < 0) return;
  ui::ToolBar* bar = MainBar();
  const ui::Band* band = bar->band(name);
  if (!band) return;
  // The tools in order, separators left out.
  std::vector<int> ids;
  // A copy of the ids is walked below because SetBandToolSeparator inserts into and erases from
  // band->tools.
  for (int id : band->tools)
    if (id != 0 && id != 1149 && id != 1150) ids.push_back(id);
  bool first = true;
  for (int id : ids) {
    const ui::Tool* t = bar->tool(id);
    const bool visible = t && t->visible;
    // Hidden tools ahead of the first visible one lose their separator and leave the flag set.
    // With A hidden and B and C visible, only B gets one.
    SetBandToolSeparator(name, id, first && visible);
    if (visible) first = false;
  }
}

// ---- the window bands ----

std::int16_t HideActiveWindowBand() {
  CMainWindow* main = CMainWindow::Current();
  if (!main) return 0;
  ui::Band* band = main->ABR_Main.band(GetBandName(main->PrimaryWindowActive));
  // A 0 means nothing was hidden. RestoreWindowBand ignores 0, so the result can be handed to it
  // unchecked.
  if (!band || !band->visible) return 0;
  band->visible = false;
  main->ABR_Main.recalcLayout();
  return main->PrimaryWindowActive;
}

void RestoreWindowBand(int window) {
  CMainWindow* main = CMainWindow::Current();
  // If another window became active in between, its band is the one on show, so the old band stays
  // hidden.
  if (!main || window <= 0 || window != main->PrimaryWindowActive) return;
  ui::Band* band = main->ABR_Main.band(GetBandName(window));
  if (!band) return;
  band->visible = true;
  main->ABR_Main.recalcLayout();
}

void SetToolbarToolsEnabled(bool enabled) {
  ui::ToolBar* bar = MainBar();
  if (!bar) return;
  for (const ui::Band& band : bar->bands()) {
    if (band.name == "MenuHelp" || band.name == "MainMenu" || band.name == "MenuDeveloper") continue;
    // The state belongs to the tool, not to its place in a band, so a tool that is also in a swept
    // band changes even when a skipped menu holds it.
    for (int id : band.tools)
      if (const ui::Tool* t = bar->tool(id); t && id != 0 && t->enabled != enabled) bar->setEnabled(id, enabled);
  }
  if (enabled) return;
  // What stays usable while the bar is disabled: the File menu's saving and exit, zoom and the
  // bookmarks.
  for (int id : {1000, 1004, 1005, 1025, 1207, 1233, 1232, 1231, 1235, 1219, 1220, 1230, 1215, 1218, 1217, 1251, 1252,
                 1253, 1254, 1250})
    SetToolEnabled(id, true);
}

void ShowAllWindowTools() {
  if (GLOBAL::ExeMode) return;
  ui::ToolBar* bar = MainBar();
  if (!bar) return;
  for (int index = 0; index <= 6; ++index) {
    const ui::Band* band = bar->band(GetBandName(index));
    if (!band) continue;
    for (int id : band->tools) {
      if (id == 0) continue;
      bar->setToolVisible(id, true);
      bar->setEnabled(id, true);
    }
  }
}

void ActivatePrimaryWindow(std::int16_t window) {
  CMainWindow* main = CMainWindow::Current();
  if (!main || main->PrimaryWindowActive == window) return;
  // Set before the two calls below, because ShowPrimaryWindowBands reads the active window from
  // this property. While tool updates are suspended that call does nothing, and the bands keep
  // their old state although the window has changed.
  main->PrimaryWindowActive = window;
  main->UpdateToolStates(window);
  ShowPrimaryWindowBands();
}

}  // namespace PRIMARY
