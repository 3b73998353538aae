/*
 * Keeps a tool bar's tools and bands, raises its events, and stores both in a text file. Bands
 * hold only tool ids, which tool() looks up at each use, so an id may stand in a band with no tool
 * behind it. The setters call changed() only when a value really differs, and clicks and shortcuts
 * reach Click only for tools that are enabled and visible. The file has one line for each band or
 * tool, and saveLayout and loadLayout must agree on the order and number of its fields.
 */
#include "platform/ui/BarModel.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/ui/BarCustomizeForm.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextCompare.h"

namespace ui {

namespace {
constexpr const char* kLayoutHeader = "BAR LAYOUT 1";

// Replaces both separators and the line ends, so escaped text can stand in a field or list without
// splitting it: "Cut|Copy" is stored as "Cut\pCopy". The backslash is doubled so that Unescape can
// tell it from the start of an escape.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '|': out += "\\p"; break;
      case ';': out += "\\s"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept as it is.
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    char n = s[++i];
    out += n == 'p' ? '|' : n == 's' ? ';' : n == 'r' ? '\r' : n == 'n' ? '\n' : n;
  }
  return out;
}

// Splits without decoding: a backslash and the character after it are copied as a pair. A field
// can therefore be split again at ';' and only then go through Unescape. Empty text gives one
// empty part, not none.
std::vector<std::string> SplitRaw(const std::string& s, char sep) {
  std::vector<std::string> out(1);
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      out.back() += s[i];
      out.back() += s[++i];
    } else if (s[i] == sep) {
      out.emplace_back();
    } else {
      out.back() += s[i];
    }
  }
  return out;
}

bool ParseInt(const std::string& s, int& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  long x = std::strtol(s.c_str(), &end, 10);
  // The whole text must be used up, so "12x" fails, and v is set only on success. The lowest int,
  // -2147483648, is refused.
  if (*end != '\0' || x < -2147483647L || x > 2147483647L) return false;
  v = static_cast<int>(x);
  return true;
}

}  // namespace

Tool& ToolBar::addTool(int id, const std::string& caption, ToolStyle style) {
  // An id already present returns its tool unchanged; the caption and style given here are then
  // ignored. The reference holds only until tools_ grows or is replaced.
  if (Tool* t = tool(id)) return *t;
  Tool t;
  t.id = id;
  t.caption = caption;
  t.style = style;
  tools_.push_back(std::move(t));
  return tools_.back();
}

Band& ToolBar::addBand(const std::string& name, BandType type) {
  // As with addTool, an existing band wins and its type is not altered. Names are matched without
  // regard to case.
  if (Band* b = band(name)) return *b;
  Band b;
  b.name = name;
  b.type = type;
  bands_.push_back(std::move(b));
  return bands_.back();
}

Tool* ToolBar::tool(int id) {
  for (auto& t : tools_)
    if (t.id == id) return &t;
  return nullptr;
}

Band* ToolBar::band(const std::string& name) {
  for (auto& b : bands_)
    if (EqualNoCase(b.name, name)) return &b;
  return nullptr;
}

void ToolBar::clear() {
  tools_.clear();
  bands_.clear();
  changed(Prop::Items);
}

void ToolBar::setEnabled(int id, bool e) {
  if (Tool* t = tool(id); t && t->enabled != e) {
    t->enabled = e;
    changed(Prop::Enabled);
  }
}
void ToolBar::setChecked(int id, bool c) {
  if (Tool* t = tool(id); t && t->checked != c) {
    t->checked = c;
    changed(Prop::Value);
  }
}
void ToolBar::setToolVisible(int id, bool v) {
  if (Tool* t = tool(id); t && t->visible != v) {
    t->visible = v;
    changed(Prop::Visible);
  }
}
void ToolBar::setCaption(int id, const std::string& c) {
  if (Tool* t = tool(id); t && t->caption != c) {
    t->caption = c;
    changed(Prop::Caption);
  }
}
void ToolBar::setListIndex(int id, int index) {
  Tool* t = tool(id);
  // -1 is allowed and means no selection. Setting the current index again returns here, so it
  // raises no ComboSelChange.
  if (!t || index < -1 || index >= static_cast<int>(t->list.size()) || index == t->listIndex) return;
  t->listIndex = index;
  changed(Prop::Selection);
  ComboSelChange(*t);
}

int ToolBar::popupMenu(const std::string& bandName, Twips x, Twips y) {
  Band* b = band(bandName);
  if (!b) return 0;
  // Raised before the menu is shown, so a handler can still prepare the band.
  BandOpen(*b);
  int id = form().backend().popupMenu(*this, b->name, x, y);
  // The chosen id is returned even when clickTool refuses it; 0 comes back for an unknown band.
  if (id != 0) clickTool(id);
  return id;
}

bool ToolBar::forwardShortcut(int key, int shift) {
  for (auto& t : tools_) {
    // A disabled or hidden tool does not use up its key; a later tool with the same shortcut can
    // still take it. hasShortcut makes the same test without clicking, so the two must be changed
    // together.
    if (t.shortcutKey != 0 && t.shortcutKey == key && t.shortcutShift == shift && t.enabled && t.visible) {
      Click(t);
      // Leaving at once also means the loop never goes on over tools_ after a Click handler may
      // have altered it.
      return true;
    }
  }
  return false;
}

bool ToolBar::hasShortcut(int key, int shift) const {
  return std::any_of(tools_.begin(), tools_.end(), [&](const Tool& t) {
    return t.shortcutKey != 0 && t.shortcutKey == key && t.shortcutShift == shift && t.enabled && t.visible;
  });
}

bool ToolBar::clickTool(int id) {
  Tool* t = tool(id);
  if (!t || !t->enabled || !t->visible) return false;
  Click(*t);
  return true;
}

void ToolBar::enterMenuItem(int id) {
  if (Tool* t = tool(id)) MenuItemEnter(*t);
}

void ToolBar::recalcLayout() {
  std::vector<std::string> rows;
  for (const Band& b : bands_)
    if (b.visible && b.type == BandType::Normal) rows.push_back(b.name);
  // The old rows are taken and the new ones stored before any event, and the loop below runs on
  // the local copies, so a handler that calls recalcLayout again does not disturb it.
  const std::vector<std::string> before = std::move(shownRows_);
  shownRows_ = rows;
  changed(Prop::Layout);
  // A bar shown just now has not moved; one that keeps being shown on another row has.
  for (std::size_t row = 0; row < rows.size(); ++row) {
    // With rows A, B, C before and B now hidden, C goes from row 2 to row 1 and gets BandMove,
    // while A stays at 0 and gets none.
    const auto was = std::find(before.begin(), before.end(), rows[row]);
    if (was == before.end() || static_cast<std::size_t>(was - before.begin()) == row) continue;
    if (Band* b = band(rows[row])) BandMove(*b);
  }
}

bool ToolBar::customize() {
  bool cancel = false;
  PreCustomizeMenu(cancel);
  if (cancel) return false;
  return CustomizeBar(form().backend(), *this, &form());
}

// Writes 7 fields for a band and 14 for a tool, counting the leading word, which are the counts
// loadLayout insists on. The docking and floating values of a band are not written.
bool ToolBar::saveLayout(const std::string& path, std::string* error) const {
  std::ostringstream out;
  out << kLayoutHeader << "\r\n";
  for (const auto& b : bands_) {
    out << "BAND|" << Escape(b.name) << '|' << Escape(b.caption) << '|' << static_cast<int>(b.type) << '|'
        << (b.visible ? 1 : 0) << '|' << b.flags << '|';
    for (std::size_t i = 0; i < b.tools.size(); ++i) out << (i ? ";" : "") << b.tools[i];
    out << "\r\n";
  }
  for (const auto& t : tools_) {
    out << "TOOL|" << t.id << '|' << static_cast<int>(t.style) << '|' << Escape(t.caption) << '|'
        << Escape(t.text2) << '|' << Escape(t.tag) << '|' << Escape(t.description) << '|'
        << (t.enabled ? 1 : 0) << '|' << (t.checked ? 1 : 0) << '|' << (t.visible ? 1 : 0) << '|'
        << Escape(t.subBand) << '|' << t.shortcutKey << '|' << t.shortcutShift << '|';
    for (std::size_t i = 0; i < t.list.size(); ++i) out << (i ? ";" : "") << Escape(t.list[i]);
    out << "\r\n";
  }
  // Binary mode keeps the "\r\n" written above from being translated again.
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (f) f << out.str();
  if (!f) {
    if (error) *error = "Could not write the bar layout file " + path;
    return false;
  }
  return true;
}

bool ToolBar::loadLayout(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::ifstream f(path, std::ios::binary);
  if (!f) return fail("Could not open the bar layout file " + path);
  // Everything is read into these locals and moved into the bar only at the end, so a damaged file
  // leaves the present bands and tools untouched.
  std::vector<Band> bands;
  std::vector<Tool> tools;
  std::string line;
  int lineNo = 0;
  while (std::getline(f, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (lineNo == 1) {
      if (line != kLayoutHeader) return fail(path + " is not a bar layout file");
      continue;
    }
    if (line.empty()) continue;
    auto fields = SplitRaw(line, '|');
    auto bad = [&] { return fail("Line " + std::to_string(lineNo) + " of the bar layout file is damaged"); };
    if (fields[0] == "BAND" && fields.size() == 7) {
      Band b;
      int type = 0, visible = 0;
      b.name = Unescape(fields[1]);
      b.caption = Unescape(fields[2]);
      if (!ParseInt(fields[3], type) || !ParseInt(fields[4], visible) || !ParseInt(fields[5], b.flags)) return bad();
      b.type = static_cast<BandType>(type);
      b.visible = visible != 0;
      // Needed because SplitRaw gives one empty part for empty text, which ParseInt would reject;
      // a band without tools is valid.
      if (!fields[6].empty()) {
        for (auto& id : SplitRaw(fields[6], ';')) {
          int v = 0;
          if (!ParseInt(id, v)) return bad();
          b.tools.push_back(v);
        }
      }
      bands.push_back(std::move(b));
    } else if (fields[0] == "TOOL" && fields.size() == 14) {
      Tool t;
      int style = 0, en = 0, ch = 0, vis = 0;
      if (!ParseInt(fields[1], t.id) || !ParseInt(fields[2], style) || !ParseInt(fields[7], en) ||
          !ParseInt(fields[8], ch) || !ParseInt(fields[9], vis) || !ParseInt(fields[11], t.shortcutKey) ||
          !ParseInt(fields[12], t.shortcutShift))
        return bad();
      t.style = static_cast<ToolStyle>(style);
      t.caption = Unescape(fields[3]);
      t.text2 = Unescape(fields[4]);
      t.tag = Unescape(fields[5]);
      t.description = Unescape(fields[6]);
      t.enabled = en != 0;
      t.checked = ch != 0;
      t.visible = vis != 0;
      t.subBand = Unescape(fields[10]);
      if (!fields[13].empty())
        for (auto& item : SplitRaw(fields[13], ';')) t.list.push_back(Unescape(item));
      tools.push_back(std::move(t));
    } else {
      return bad();
    }
  }
  if (lineNo == 0) return fail(path + " is empty");
  bands_ = std::move(bands);
  tools_ = std::move(tools);
  changed(Prop::Items);
  return true;
}

bool ToolBar::loadBand(const std::string& path, const std::string& name, std::string* error) {
  // loadLayout replaces the whole bar, so its contents are copied first and put back once the
  // wanted band has been taken out. If loadLayout fails it has changed nothing, and no restoring
  // is needed.
  std::vector<Band> keptBands = bands_;
  std::vector<Tool> keptTools = tools_;
  if (!loadLayout(path, error)) return false;
  const Band* found = band(name);
  if (!found) {
    if (error) *error = path + " holds no band " + name;
    bands_ = std::move(keptBands);
    tools_ = std::move(keptTools);
    // loadLayout has already announced the file's contents, so the return to the old ones must be
    // announced too.
    changed(Prop::Items);
    return false;
  }
  // Copied because found points into bands_, which is replaced below; the tools are copied for the
  // same reason. Ids without a tool are passed over here but stay in the band's list.
  Band fresh = *found;
  std::vector<Tool> freshTools;
  for (int id : fresh.tools) {
    if (const Tool* t = tool(id)) freshTools.push_back(*t);
  }
  bands_ = std::move(keptBands);
  tools_ = std::move(keptTools);
  if (Band* old = band(name)) {
    // The band's tools come from the file; where it sits stays the bar's own.
    fresh.dockCode = old->dockCode;
    fresh.placement = old->placement;
    fresh.setting = old->setting;
    fresh.floatLeft = old->floatLeft;
    fresh.floatTop = old->floatTop;
    fresh.position = old->position;
    *old = std::move(fresh);
  } else {
    bands_.push_back(std::move(fresh));
  }
  for (Tool& t : freshTools) {
    // A tool already on the bar is overwritten whole, including its enabled and checked state, and
    // this shows in every other band that lists its id.
    if (Tool* existing = tool(t.id)) *existing = std::move(t);
    else tools_.push_back(std::move(t));
  }
  changed(Prop::Items);
  return true;
}

}  // namespace ui
