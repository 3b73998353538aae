#pragma once
// The menu and tool bar: tools by numeric id, bands (menus, tool bars, pop-ups) by name, combo
// tools, shortcut keys, pop-up menus at a screen point, and a layout file of our own format.
#include <string>
#include <vector>

#include "platform/ui/Controls.h"

namespace ui {

enum class ToolStyle { Button = 0, Combo = 1, Label = 2, Separator = 3, SubMenu = 4, TextBox = 5 };
enum class BandType { Normal = 0, Menu = 1, Popup = 2, Status = 3 };

struct Tool {
  int id = 0;
  std::string caption, text2, tag, description;
  ToolStyle style = ToolStyle::Button;
  bool enabled = true, checked = false, visible = true;
  // A sub-menu tool opens this band.
  std::string subBand;
  // Combo tools: list entries and the chosen one (-1 none).
  std::vector<std::string> list;
  int listIndex = -1;
  // Shortcut: key code and shift flags (0: none).
  int shortcutKey = 0, shortcutShift = 0;
};

struct Band {
  std::string name, caption;
  BandType type = BandType::Normal;
  bool visible = true;
  int flags = 0;
  // Tool instances in order; id 0 is a separator.
  std::vector<int> tools;
  // Placement kept between runs: docking code (1, 2, 4, 8, 16 floating, 32), a further placement
  // value, the floating left and top positions and a position value in pixels; `setting` is 0
  // for a shown window band and 1 for a hidden one.
  int dockCode = 1, placement = 0, setting = 0;
  long floatLeft = 0, floatTop = 0, position = 0;
};

class ToolBar : public Control {
 public:
  ToolBar(Container& parent, std::string name) : Control(parent, std::move(name)) {}
  ControlKind kind() const override { return ControlKind::ToolBar; }

  // Adds (or returns the existing) tool / band.
  Tool& addTool(int id, const std::string& caption, ToolStyle style = ToolStyle::Button);
  Band& addBand(const std::string& name, BandType type = BandType::Normal);
  Tool* tool(int id);
  Band* band(const std::string& name);  // name compared without regard to case
  const std::vector<Tool>& tools() const { return tools_; }
  const std::vector<Band>& bands() const { return bands_; }
  void clear();

  void setEnabled(int id, bool e);
  void setChecked(int id, bool c);
  void setToolVisible(int id, bool v);
  void setCaption(int id, const std::string& c);
  // Picks an entry of a combo tool; raises ComboSelChange when it changes.
  void setListIndex(int id, int index);
  // Tells the backend the layout changed; raises BandMove for every shown tool bar whose row
  // among the shown tool bars differs from the last layout (bars above it shown or hidden).
  void recalcLayout();

  // How the tool bars (not the menus) show their tools: 0 the bar's own way, 1 icons with their
  // text below, 2 icons with their text to the right, 3 text only; and whether tools show their
  // tool-tips. A change takes effect at the next recalcLayout().
  int textStyle = 0;
  bool showTooltips = true;

  // Pops a band up at a screen point and raises Click for the chosen tool; returns its id or 0.
  int popupMenu(const std::string& band, Twips x, Twips y);
  // Raises Click for the first enabled, visible tool with this shortcut; true when one took it.
  bool forwardShortcut(int key, int shift);
  // Whether an enabled, visible tool has this shortcut (the key forwardShortcut would take).
  bool hasShortcut(int key, int shift) const;
  // Raises Click for a tool when it is enabled and visible (what a user's click does).
  bool clickTool(int id);
  // The pointer rests on a menu item (the backend calls this; windows show its second text).
  void enterMenuItem(int id);
  // The pointer came onto the bar from elsewhere (the input router calls this).
  void enterBar() { MouseEnter(nullptr); }
  // The user's own customization of the bar (a right click on a tool bar): PreCustomizeMenu,
  // then, unless that cancelled, the Customize Toolbars dialog over the bar's window. True when
  // the dialog's OK changed the bar.
  bool customize();

  // Layout file: bands and tools as text lines, CR LF ends; false with a message on failure.
  bool saveLayout(const std::string& path, std::string* error = nullptr) const;
  bool loadLayout(const std::string& path, std::string* error = nullptr);
  // Replaces one band (and takes the tools it holds) from a layout file; false when the file
  // cannot be read or lacks the band, the bar then unchanged.
  bool loadBand(const std::string& path, const std::string& name, std::string* error = nullptr);

  // Hides Control::Click: the handler receives the tool.
  Event<Tool&> Click, MenuItemEnter, ComboSelChange;
  Event<Band&> BandOpen, BandMove;
  Event<const std::string& /*band*/> Reset;
  // The pointer came onto the bar: the tool under it, or nullptr.
  Event<Tool*> MouseEnter;
  // Before the user customizes the bar; a handler sets cancel to keep the bar as it is.
  Event<bool& /*cancel*/> PreCustomizeMenu;

 private:
  std::vector<Tool> tools_;
  std::vector<Band> bands_;
  // The shown tool bars, top to bottom, at the last layout.
  std::vector<std::string> shownRows_;
};

}  // namespace ui
