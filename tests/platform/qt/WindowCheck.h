#pragma once
// The check every window of the program passes: each registered window state is opened under Qt
// (offscreen), pictured into build/test-output/windows/<name>.png and checked for clipped text,
// overlapping visible siblings, controls outside their window or container, a window larger
// than a 1024 x 768 screen, and the window conventions (platform/ui/Layout.h):
// - the window's own commands (OK, Cancel, Apply, Close, Help, found by their captions) stand in
//   one row along the bottom, right-aligned, in that order;
// - no button, check box, option button, list of choices, box showing a number or label standing
//   before its field is more than twice as wide as its text needs (controls lined up in a column
//   or a button row may share the widest one's width);
// - a window of its own lies wholly on the screen's free area (the tests' screen is 1280 x 1024);
// - a main window's shown child windows are not smaller than their contents need (the first run
//   test pictures the main window with its primary windows after opening a model).
//
// A new window joins by registering its main states in any source file of tests/platform/qt:
//
//   const WindowRegistration kPipeWindows{{
//       {"PipeForm", [](ui::Backend& b) { return std::make_unique<PipeForm>(b); }},
//       {"PipeForm-Fittings", [](ui::Backend& b) {
//          auto f = std::make_unique<PipeForm>(b);
//          f->load();
//          f->TAB_Main.setTab(2);
//          return f;
//        }},
//       // A window that lays itself out and shows itself modally: `show` does that; the check runs
//       // while it is up and then hides it.
//       {"InfoForm-Question", OpenInfo, [](ui::Form& f) { static_cast<InfoForm&>(f).ShowOKCancel(); }},
//   }};
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Form.h"

class QAction;
class QWidget;

namespace ui::qt {
class QtBackend;
}

struct WindowState {
  std::string name;
  // Builds the window and puts it into the state (it may load it).
  std::function<std::unique_ptr<ui::Form>(ui::Backend&)> open;
  // Shows it; empty: shown modeless.
  std::function<void(ui::Form&)> show = {};
};

// Every registered state, in registration order.
std::vector<WindowState>& RegisteredWindowStates();

struct WindowRegistration {
  explicit WindowRegistration(std::vector<WindowState> states);
};

// The faults found in a shown window (empty when it passes), after saving its picture to pngPath.
std::vector<std::string> CheckShownWindow(ui::qt::QtBackend& q, ui::Form& f, const std::string& pngPath);

// Waits (up to two seconds) until a window's place and size stay the same for a few turns of the
// event loop: a window manager answers a change of state with more than one move.
void WaitUntilSettled(QWidget* window);

// The enabled menu or toolbar entry of a command id in a main window's bars as they are now; null
// when the command is absent or disabled.
QAction* EnabledMenuAction(QWidget* main, int id);
