/*
 * Lets a test operate forms and answer what they ask for: User checks a gesture and hands it to
 * the InputRouter, while Harness stands in as the current backend. A modal form, message box or
 * dialog raised during a gesture is answered at once from a script, so the test registers its
 * scripts before the gesture that needs them. Requests are written to a log that tests can read
 * back, and scripts left over are reported by verifyAllConsumed. Problems go through
 * Harness::fail, which throws by default but may return when onFailure is replaced, so the code
 * after it still yields a usable result. Time is a simulated clock in milliseconds.
 */
#include "platform/ui/Harness.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/ui/BarModel.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/PdfFile.h"

namespace ui::test {

namespace {
// Text that is not a valid mangled name comes back unchanged. The demangler allocates its result
// with malloc, hence the free, which accepts null too.
std::string Demangle(const char* name) {
  int status = 0;
  char* d = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string out = (status == 0 && d) ? d : name;
  std::free(d);
  return out;
}

std::string FormLabel(Form& f) { return "'" + f.name() + "' (\"" + f.caption() + "\")"; }
std::string ControlLabel(Control& c) { return c.displayName() + " of form '" + c.form().name() + "'"; }

// Cuts after the last slash: "/a/b.txt" gives "b.txt", a path without a slash is returned whole,
// and one ending in a slash gives an empty title.
std::string FileTitleOf(const std::string& path) {
  auto p = path.find_last_of('/');
  return p == std::string::npos ? path : path.substr(p + 1);
}
}  // namespace

// Lets a string literal become a TextMatch in one conversion; going through std::string would take
// two, which the language does not do implicitly.
TextMatch::TextMatch(const char* exact) : TextMatch(std::string(exact)) {}
TextMatch::TextMatch(const std::string& exact)
    : description("\"" + exact + "\""), test([exact](const std::string& s) { return s == exact; }) {}
// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned. An empty prefix matches every text.
TextMatch StartsWith(const std::string& prefix) {
  return {"starting with \"" + prefix + "\"", [prefix](const std::string& s) { return s.rfind(prefix, 0) == 0; }};
}
TextMatch Contains(const std::string& part) {
  return {"containing \"" + part + "\"", [part](const std::string& s) { return s.find(part) != std::string::npos; }};
}
TextMatch AnyText() {
  return {"any text", [](const std::string&) { return true; }};
}

// ---- User ------------------------------------------------------------------------------------

bool User::usable(Control& c, const char* gesture) {
  // The first reason found is the one reported. Callers must stop on false, because fail returns
  // here when onFailure does not throw.
  if (!c.form().loaded()) {
    h_.fail(std::string("Cannot ") + gesture + " " + ControlLabel(c) + ": the form is not loaded");
    return false;
  }
  if (!c.effectivelyVisible()) {
    h_.fail(std::string("Cannot ") + gesture + " " + ControlLabel(c) + ": it is not visible");
    return false;
  }
  if (!c.effectivelyEnabled()) {
    h_.fail(std::string("Cannot ") + gesture + " " + ControlLabel(c) + ": it is disabled");
    return false;
  }
  return true;
}

void User::click(Control& c) {
  if (usable(c, "click")) h_.router().click(c);
}
void User::dblClick(Control& c) {
  if (usable(c, "double-click")) h_.router().dblClick(c);
}
void User::focus(Control& c) {
  if (usable(c, "focus")) h_.router().focus(c);
}
void User::type(Control& c, const std::string& text) {
  if (typable(c)) h_.router().typeText(c, text, true);
}
void User::append(Control& c, const std::string& text) {
  if (typable(c)) h_.router().typeText(c, text, false);
}
bool User::typable(Control& c) {
  // Read-only text boxes and pure drop-down lists are turned away on top of the usual checks. A
  // control of another type gives two null casts and passes.
  if (!usable(c, "type into")) return false;
  auto* t = dynamic_cast<TextBox*>(&c);
  auto* cb = dynamic_cast<ComboBox*>(&c);
  if ((t && t->readOnly) || (cb && cb->style == ComboStyle::DropDownList)) {
    h_.fail("Cannot type into " + ControlLabel(c) + ": it is read-only");
    return false;
  }
  return true;
}
void User::pressKey(int key, int shift) {
  // The key goes to whichever form is active at this moment; the overload taking a form skips this
  // lookup and makes no check of its own.
  Form* f = h_.activeForm();
  if (!f) {
    h_.fail("Cannot press a key: no form is active");
    return;
  }
  h_.router().pressKey(*f, key, shift);
}
void User::pressKey(Form& f, int key, int shift) { h_.router().pressKey(f, key, shift); }

void User::select(ListControl& list, const std::string& item) {
  // The text is looked up before the list's state is checked, so a missing item is reported even
  // when the list is also hidden or disabled.
  int i = list.findItem(item);
  if (i < 0) {
    h_.fail("Cannot select \"" + item + "\" in " + ControlLabel(list) + ": no such item");
    return;
  }
  select(list, i);
}
void User::select(ListControl& list, int index) {
  if (!usable(list, "select in")) return;
  // List indexes count from 0: a list of 3 items accepts 0 to 2.
  if (index < 0 || index >= list.listCount()) {
    h_.fail("Cannot select item " + std::to_string(index) + " of " + ControlLabel(list));
    return;
  }
  h_.router().selectItem(list, index);
}
void User::shiftSelect(ListControl& list, int index) {
  if (!usable(list, "select in")) return;
  if (index < 0 || index >= list.listCount()) {
    h_.fail("Cannot select item " + std::to_string(index) + " of " + ControlLabel(list));
    return;
  }
  h_.router().selectItem(list, index, ShiftMask);
}
void User::selectTab(TabbedDialog& tabs, int tab) {
  if (!usable(tabs, "select a tab of")) return;
  // The router decides whether the tab can be chosen; its false is turned into a failure here.
  if (!h_.router().selectTab(tabs, tab)) h_.fail("Cannot select tab " + std::to_string(tab) + " of " + ControlLabel(tabs));
}
void User::selectTab(TabStrip& strip, int index) {
  if (!usable(strip, "select a tab of")) return;
  if (!h_.router().selectTab(strip, index)) h_.fail("Cannot select tab " + std::to_string(index) + " of " + ControlLabel(strip));
}
void User::clickNode(TreeView& tree, const std::string& key) {
  if (!usable(tree, "click a node of")) return;
  if (!h_.router().clickNode(tree, key)) h_.fail("Cannot click node \"" + key + "\" of " + ControlLabel(tree));
}
void User::clickItem(ListView& list, const std::string& text) {
  if (!usable(list, "click an item of")) return;
  // List items count from 1, so 0 can mean that no text matched. It is still passed to the router,
  // and the failure is raised from the router's answer. The first of several equal texts wins, as
  // the loop ends once index is set.
  int index = 0;
  for (int i = 1; i <= list.count() && index == 0; ++i) {
    if (list.item(i).text == text) index = i;
  }
  if (!h_.router().clickListItem(list, index)) h_.fail("Cannot click item \"" + text + "\" of " + ControlLabel(list));
}
void User::clickColumnHeading(ListView& list, const std::string& caption) {
  if (!usable(list, "click a column heading of")) return;
  // The vector counts from 0 but the router is given headings from 1: a match at columns[2] is
  // sent as 3, and 0 means not found.
  int column = 0;
  for (std::size_t i = 0; i < list.columns.size() && column == 0; ++i) {
    if (list.columns[i].text == caption) column = static_cast<int>(i) + 1;
  }
  if (!h_.router().clickColumnHeading(list, column))
    h_.fail("Cannot click the column heading \"" + caption + "\" of " + ControlLabel(list));
}
void User::dblClickItem(ListView& list, const std::string& text) {
  if (!usable(list, "double-click an item of")) return;
  int index = 0;
  for (int i = 1; i <= list.count() && index == 0; ++i) {
    if (list.item(i).text == text) index = i;
  }
  if (!h_.router().clickListItem(list, index, true)) h_.fail("Cannot double-click item \"" + text + "\" of " + ControlLabel(list));
}
void User::slide(Slider& s, int value) {
  if (usable(s, "move")) h_.router().slide(s, value);
}
void User::clickTool(ToolBar& bar, int id) {
  if (!usable(bar, "click a tool of")) return;
  if (!h_.router().clickTool(bar, id)) h_.fail("Cannot click tool " + std::to_string(id) + " of " + ControlLabel(bar) + ": missing, hidden or disabled");
}
void User::clickPanel(StatusBar& bar, int panel) {
  if (usable(bar, "click")) h_.router().clickPanel(bar, panel);
}
void User::mouseDown(Control& c, int button, Twips x, Twips y, int shift) {
  // The second argument is the phase of the gesture: 0 for a press, 1 for a move, 2 for a release,
  // here and in the form overloads.
  if (usable(c, "press the mouse on")) h_.router().mouse(c, 0, button, shift, x, y);
}
void User::mouseMove(Control& c, int button, Twips x, Twips y, int shift) {
  if (!usable(c, "move the mouse over")) return;
  h_.router().mouse(c, 1, button, shift, x, y);
  // Noted after the router has delivered the move, so a pointer changed by the move's handler is
  // the one recorded.
  h_.notePointerOver(c);
}
void User::mouseUp(Control& c, int button, Twips x, Twips y, int shift) {
  if (usable(c, "release the mouse on")) h_.router().mouse(c, 2, button, shift, x, y);
}
namespace {
bool FormUsable(Harness& h, Form& f, const char* gesture) {
  // A form must be loaded, visible and enabled at once; the single message does not tell which of
  // the three was lacking.
  if (f.loaded() && f.visible() && f.enabled()) return true;
  h.fail(std::string("Cannot ") + gesture + " " + f.name() + ": it is not shown or disabled");
  return false;
}
}  // namespace
void User::mouseDown(Form& f, int button, Twips x, Twips y, int shift) {
  if (FormUsable(h_, f, "press the mouse on")) h_.router().mouse(f, 0, button, shift, x, y);
}
void User::mouseMove(Form& f, int button, Twips x, Twips y, int shift) {
  if (FormUsable(h_, f, "move the mouse over")) h_.router().mouse(f, 1, button, shift, x, y);
}
void User::mouseUp(Form& f, int button, Twips x, Twips y, int shift) {
  if (FormUsable(h_, f, "release the mouse on")) h_.router().mouse(f, 2, button, shift, x, y);
}
std::string User::hover(Control& c, Twips x, Twips y) {
  if (!usable(c, "rest the pointer over")) return {};
  // Asks the control directly for its tip and sends no mouse event, so move handlers do not run.
  return c.toolTipAtPoint(x, y);
}
void User::clickCell(FlexGrid& g, int r, int c) {
  if (!usable(g, "click a cell of")) return;
  // Fixed rows and columns count as cells here, so (0, 0) of a non-empty grid passes the check.
  if (r < 0 || r >= g.rows() || c < 0 || c >= g.cols()) {
    h_.fail("Cannot click cell (" + std::to_string(r) + ", " + std::to_string(c) + ") of " + ControlLabel(g));
    return;
  }
  h_.router().clickCell(g, r, c);
}
void User::dblClickCell(FlexGrid& g, int r, int c) {
  if (!usable(g, "double-click a cell of")) return;
  if (!h_.router().dblClickCell(g, r, c))
    h_.fail("Cannot double-click cell (" + std::to_string(r) + ", " + std::to_string(c) + ") of " + ControlLabel(g));
}
bool User::editCell(FlexGrid& g, int r, int c, const std::string& text, int key) {
  if (!usable(g, "edit a cell of")) return false;
  // A false from the router is handed to the test as a result and not recorded here as a failure,
  // so a test can assert that an edit was refused.
  return h_.router().editCell(g, r, c, text, key);
}
bool User::pickCell(FlexGrid& g, int r, int c, const std::string& item) {
  if (!usable(g, "edit a cell of")) return false;
  // The editor has to be open before the list is read, because BeforeEdit may set the list for the
  // coming edit. A refused click or edit returns false without a failure, unlike an item missing
  // from the list.
  if (!h_.router().clickCell(g, r, c) || !g.editCell()) return false;
  int index = -1;
  // Runs to the end without stopping, so with the list "a|b|a" the item "a" gives index 2, the
  // last match.
  for (int i = 0; i < g.comboCount(); ++i)
    if (g.comboItem(i) == item) index = i;
  if (index < 0) {
    h_.fail("Cannot pick \"" + item + "\" in cell (" + std::to_string(r) + ", " + std::to_string(c) + ") of " +
            ControlLabel(g) + ": not in its list");
    // Reached when onFailure returns instead of throwing; it closes the editor opened above.
    g.cancelEdit();
    return false;
  }
  return h_.router().pickCell(g, r, c, index);
}
bool User::toggleCell(FlexGrid& g, int r, int c) {
  if (!usable(g, "click a cell of")) return false;
  return h_.router().toggleCell(g, r, c);
}
bool User::dragRow(FlexGrid& g, int from, int to) {
  if (!usable(g, "drag a row of")) return false;
  // The press that starts the drag is a click on the row's first cell.
  if (from >= 0 && from < g.rows() && g.cols() > 0) h_.router().clickCell(g, from, 0);
  return h_.router().dragRow(g, from, to);
}
void User::drag(Control& source, Control& target, Twips x, Twips y) {
  // The target is checked only once the source has passed, so a drag reports at most one of the
  // two.
  if (usable(source, "drag") && usable(target, "drop on")) h_.router().dragDrop(source, target, x, y);
}
void User::close(Form& f) { h_.router().closeForm(f); }

// ---- Harness -----------------------------------------------------------------------------------

Harness::Harness() : user_(*this) {
  // Remembers the backend in place so that the destructor can put it back. Nested harnesses must
  // therefore be destroyed in reverse order of creation.
  previous_ = CurrentBackend();
  SetCurrentBackend(this);
  onFailure = [](const std::string& m) { throw HarnessFailure(m); };
}

Harness::~Harness() {
  // Skipped when a failure is already recorded, since a test that stopped early naturally leaves
  // scripts unused.
  if (!verified_ && failures_.empty()) {
    // An expectation left unused is a failure even when the test forgot to verify.
    try {
      verifyAllConsumed();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "ui test harness: %s\n", e.what());
      // An exception leaving a destructor would end the program without the message, so it is
      // caught, printed and followed by an abort.
      std::abort();
    }
  }
  SetCurrentBackend(previous_ == this ? nullptr : previous_);
}

void Harness::fail(const std::string& message) {
  // Recorded before the callback, which may throw, so the destructor sees the failure even if the
  // test swallows the exception.
  failures_.push_back(message);
  onFailure(message);
}

void Harness::addModal(std::string description, std::function<bool(Form&)> matches,
                       std::function<void(Form&, User&)> fn, int times) {
  // Handlers are tried in the order added, each until its count runs out. With two matching
  // handlers of 2 and 1 times, shows one and two go to the first, show three to the second, and a
  // fourth fails.
  modals_.push_back(ModalScript{Demangle(description.c_str()), std::move(matches), std::move(fn), times});
}

void Harness::onModalNamed(const std::string& formName, std::function<void(Form&, User&)> fn, int times) {
  modals_.push_back(ModalScript{"form '" + formName + "'", [formName](Form& f) { return f.name() == formName; },
                                std::move(fn), times});
}

Harness::MessageExpectation& Harness::expectMessage(TextMatch match, int answer) {
  // Held by pointer so that the returned reference stays valid while further expectations are
  // added; the dialog scripts are kept the same way.
  messages_.push_back(std::make_unique<MessageExpectation>(MessageExpectation{std::move(match), answer}));
  return *messages_.back();
}

Harness::DialogScript& Harness::addDialog(const std::string& kind) {
  dialogs_.push_back(std::make_unique<DialogScript>());
  dialogs_.back()->kind = kind;
  return *dialogs_.back();
}
Harness::DialogScript& Harness::onFileDialog(FileDialogKind kind) {
  // These texts are the keys takeDialog compares, so they must stay identical to those used in
  // fileDialog and the other services.
  return addDialog(kind == FileDialogKind::Open ? "Open dialog" : "Save dialog");
}
Harness::DialogScript& Harness::onColorDialog() { return addDialog("colour dialog"); }
Harness::DialogScript& Harness::onFontDialog() { return addDialog("font dialog"); }
Harness::DialogScript& Harness::onFolderDialog() { return addDialog("folder dialog"); }
Harness::DialogScript& Harness::onPrinterDialog() { return addDialog("printer dialog"); }
Harness::DialogScript& Harness::onPageSetupDialog() { return addDialog("page setup dialog"); }
Harness::DialogScript& Harness::onPopup(const std::string& band) { return addDialog("pop-up menu " + band); }

Harness::DialogScript* Harness::takeDialog(const std::string& kind) {
  // Takes the oldest unused script of the kind and marks it at once, so each answers one dialog, a
  // cancelled one included. Scripts of different kinds do not hold each other up.
  for (auto& d : dialogs_) {
    if (!d->used && d->kind == kind) {
      d->used = true;
      return d.get();
    }
  }
  return nullptr;
}

void Harness::dropUnusedModals() {
  // A count of 0 both stops a handler from matching and keeps it out of the leftover report.
  // Message and dialog scripts are not affected.
  for (auto& m : modals_) m.remaining = 0;
}

void Harness::verifyAllConsumed() {
  // Set before the check, as fail may throw and the destructor must not verify a second time.
  verified_ = true;
  std::string unused;
  // A handler with several runs left gets one line, however many remain.
  for (auto& m : modals_)
    if (m.remaining > 0) unused += "\n  modal handler for " + m.description;
  for (auto& m : messages_)
    if (!m->used) unused += "\n  message box " + m->match.description;
  for (auto& d : dialogs_)
    if (!d->used) unused += "\n  " + d->kind;
  if (unused.empty()) return;
  // Report each only once.
  for (auto& m : modals_) m.remaining = 0;
  for (auto& m : messages_) m->used = true;
  for (auto& d : dialogs_) d->used = true;
  fail("Expectations left unused:" + unused);
}

void Harness::note(const std::string& kind, const std::string& text, int answer, const std::string& detail) {
  log_.push_back(LogEntry{kind, text, answer, detail});
}

std::vector<std::string> Harness::logOf(const std::string& kind) const {
  std::vector<std::string> out;
  for (const auto& e : log_)
    if (e.kind == kind) out.push_back(e.text);
  return out;
}

// ---- Backend ---------------------------------------------------------------------------------

void Harness::runModal(Form& f) {
  // Logged before a handler is sought, so an unexpected form appears in the log too.
  note("modal", f.name(), 0);
  ModalScript* script = nullptr;
  for (auto& m : modals_) {
    if (m.remaining > 0 && m.matches(f)) {
      script = &m;
      break;
    }
  }
  if (!script) {
    // Hidden before failing, since fail may throw and would otherwise leave the form shown.
    f.hide();
    fail("Modal form " + FormLabel(f) + " was shown with no scripted handler");
    return;
  }
  // Counted down before the handler runs: if it shows a matching form again, the run in progress
  // is already spent.
  --script->remaining;
  auto fn = script->fn;  // the list may grow while the handler runs
  fn(f, user_);
  // A handler has to close or hide its form, as a real modal loop would not end otherwise. If it
  // does not, the form is hidden before the failure is raised.
  if (f.loaded() && f.visible()) {
    f.hide();
    fail("The scripted handler of modal form " + FormLabel(f) + " returned while the form is still shown");
  }
}

void Harness::doEvents() {
  fireDueTimers();
  if (onDoEvents) onDoEvents();
}

int Harness::popupMenu(ToolBar& bar, const std::string& band, Twips, Twips) {
  note("popup", band, 0);
  DialogScript* d = takeDialog("pop-up menu " + band);
  if (!d) {
    fail("Unexpected pop-up menu \"" + band + "\" of " + ControlLabel(bar));
    return 0;
  }
  // 0 means nothing was picked, whether the menu was scripted as cancelled or was not expected.
  return d->cancelled ? 0 : d->toolId;
}

void Harness::advance(std::chrono::milliseconds d) {
  // Steps from timer to timer so that each handler sees the clock at its own due time. At 1000,
  // advancing 500 with a timer every 200 fires at 1200 and 1400; 1600 lies past the target, and
  // the clock ends at 1500. A timer due exactly at the target still fires.
  double target = now_ + static_cast<double>(d.count());
  for (;;) {
    double due = nextTimerDue();
    if (due < 0 || due > target) break;
    // A timer already overdue fires at the present time and does not pull the clock back to its
    // due time.
    now_ = std::max(now_, due);
    fireDueTimers();
  }
  // A timer handler may have advanced the clock further; time never runs backwards.
  now_ = std::max(now_, target);
}

void Harness::setTimeOfDay(double seconds) {
  // Keeps the simulated day and replaces the time within it. At 90,000,000 ms the day begins at
  // 86,400,000, so 7200 seconds gives 93,600,000. The clock may move backwards this way, and no
  // timers are fired.
  double day = std::floor(now_ / 86400000.0) * 86400000.0;
  now_ = day + seconds * 1000.0;
}

// ---- Services ------------------------------------------------------------------------------------

int Harness::messageBox(const std::string& text, int style, const std::string& title, int helpTopic) {
  router().noteInterruption();
  MessageExpectation* e = nullptr;
  // Matches on the text alone; the first unused expectation that fits is taken, so a broad one
  // such as AnyText added early catches messages meant for later ones.
  for (auto& m : messages_) {
    if (!m->used && m->match.test(text)) {
      e = m.get();
      break;
    }
  }
  const std::string& shownTitle = title.empty() ? ApplicationTitle() : title;
  if (!e) {
    // Falls back to the style's default answer, so the calling code can go on if fail returns.
    int answer = MessageBoxDefaultAnswer(style);
    note("message", text, answer, shownTitle);
    fail("Unexpected message box: \"" + text + "\"");
    return answer;
  }
  // Marked before the checks below, so a wrong answer is not reported again as an unused
  // expectation.
  e->used = true;
  // Pressing Help does not close the box: the help is shown, then the scripted answer is still
  // given. Either the Help flag or a topic of 0 or more counts as having the button.
  if (e->pressHelp) {
    if (!(style & MbHelpButton) && helpTopic < 0) fail("Message box \"" + text + "\" has no Help button");
    else showHelp(helpTopic);
  }
  auto answers = MessageBoxAnswers(style);
  // An answer must belong to a button the style really offers, so a test cannot choose what a user
  // could not.
  if (std::find(answers.begin(), answers.end(), e->answer) == answers.end()) {
    fail("Message box \"" + text + "\" offers no button for answer " + std::to_string(e->answer));
    note("message", text, MessageBoxDefaultAnswer(style), shownTitle);
    return MessageBoxDefaultAnswer(style);
  }
  note("message", text, e->answer, shownTitle);
  return e->answer;
}

void Harness::beep() { note("beep", {}, 0); }

FileDialogResult Harness::fileDialog(const FileDialogRequest& request) {
  router().noteInterruption();
  std::string kind = request.kind == FileDialogKind::Open ? "Open dialog" : "Save dialog";
  // The folder the dialog opens in and the file name it offers.
  std::string folder = request.initialDir;
  // The offered file name supplies the folder only when no initial one is given: "/a/b/c.txt" is
  // logged as "/a/b|c.txt".
  if (folder.empty() && request.fileName.find('/') != std::string::npos)
    folder = request.fileName.substr(0, request.fileName.rfind('/'));
  note("file", kind + ": " + request.title, 0, folder + "|" + FileTitleOf(request.fileName));
  FileDialogResult result;
  // Preset from the request, so it also holds when the dialog is cancelled or the script names no
  // filter.
  result.filterIndex = request.filterIndex;
  DialogScript* d = takeDialog(kind);
  if (!d) {
    fail("Unexpected " + kind + " \"" + request.title + "\"");
    return result;
  }
  if (d->cancelled) return result;
  result.cancelled = false;
  result.fileName = d->path;
  // A name without extension gets the default one, as the dialog adds it.
  std::string title = FileTitleOf(d->path);
  // The dot is sought in the title only, so one in a folder name does not count: "/v1.2/report"
  // with default "txt" becomes "/v1.2/report.txt". The extension is expected without its dot, and
  // path and title are extended together.
  if (!request.defaultExt.empty() && title.find('.') == std::string::npos) {
    result.fileName += "." + request.defaultExt;
    title += "." + request.defaultExt;
  }
  result.fileTitle = title;
  // A script value of 0 or less keeps the requested filter.
  if (d->filterIndex > 0) result.filterIndex = d->filterIndex;
  return result;
}

bool Harness::chooseColor(Color& color) {
  router().noteInterruption();
  note("color", {}, 0);
  DialogScript* d = takeDialog("colour dialog");
  if (!d) {
    fail("Unexpected colour dialog");
    return false;
  }
  // The caller's colour is written only on acceptance; when this returns false it is unchanged.
  // The font and folder dialogs keep the same rule.
  if (d->cancelled) return false;
  color = d->color;
  return true;
}

bool Harness::chooseFont(FontChoice& font) {
  router().noteInterruption();
  note("font", font.name, 0);
  DialogScript* d = takeDialog("font dialog");
  if (!d) {
    fail("Unexpected font dialog");
    return false;
  }
  if (d->cancelled) return false;
  font = d->font;
  return true;
}

bool Harness::printerSetup(PrinterSettings& settings) {
  router().noteInterruption();
  // The dialog shows the printer, or the file a print to a file went to last time.
  note("printer", settings.outputFile.empty() ? settings.printerName : "file " + settings.outputFile, 0, PointerNote());
  DialogScript* d = takeDialog("printer dialog");
  if (!d) {
    fail("Unexpected printer dialog");
    return false;
  }
  if (d->cancelled) return false;
  // A path returned is a print to that file; none, a print on the printer shown.
  settings.outputFile = d->path;
  // Filled in for a print to a file as well, since the path does not decide this.
  if (settings.printerName.empty()) settings.printerName = defaultPrinter();
  return true;
}

bool Harness::pageSetup(PrinterSettings& settings) {
  router().noteInterruption();
  note("page", settings.printerName, 0, PointerNote());
  DialogScript* d = takeDialog("page setup dialog");
  if (!d) {
    fail("Unexpected page setup dialog");
    return false;
  }
  // Only accepts or cancels; the settings are left as passed in.
  return !d->cancelled;
}

bool Harness::browseForFolder(const std::string& title, std::string& folder) {
  router().noteInterruption();
  note("folder", title, 0);
  DialogScript* d = takeDialog("folder dialog");
  if (!d) {
    fail("Unexpected folder dialog \"" + title + "\"");
    return false;
  }
  if (d->cancelled) return false;
  folder = d->path;
  return true;
}

void Harness::setClipboardText(const std::string& text) {
  clipboard_ = text;
  // The clipboard holds either text or a picture, so setting one drops the other.
  picture_.reset();
  note("clipboard", text, 0, PointerNote());
}

void Harness::setClipboardPicture(const ClipboardPicture& picture) {
  picture_ = std::make_unique<ClipboardPicture>(picture);
  clipboard_.clear();
  note("clipboard", "picture: " + picture.description, 0);
}

bool Harness::savePicture(const ClipboardPicture& picture, const std::string& path, std::string* error) {
  note("picture", path, 0, picture.description);
  auto dot = path.find_last_of('.');
  std::string ext = dot == std::string::npos ? std::string() : path.substr(dot);
  // The cast to unsigned char is required: tolower is undefined for the negative values a plain
  // char can hold.
  for (auto& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  // Only SVG is really written, in any letter case. For other extensions the log entry is the
  // whole effect, and the save counts as successful.
  if (ext != ".svg") return true;
  // Stands in when the picture has no drawing, so a file is still written within the picture's
  // bounds.
  static const DisplayList empty;
  return WriteSvg(picture.drawing ? *picture.drawing : empty, picture.bounds, path, error);
}

Point Harness::clientToScreen(Control& control, Point p) {
  Form& f = control.form();
  Twips x = p.x + control.left(), y = p.y + control.top();
  // Adds the offset of each enclosing control up to the form; containers that are not controls add
  // nothing but are walked through. For a form at (1000, 2000) and a control at (100, 50) directly
  // on it, point (10, 20) becomes (1170, 2460).
  for (Container* c = &control.parent(); c; c = c->outer())
    if (Control* ctl = c->asControl()) {
      x += ctl->left();
      y += ctl->top();
    }
  return {f.left() + 60 + x, f.top() + 60 + 330 + y};
}

void Harness::bringToFront(Form& form) {
  note("front", form.name(), 0);
  form.setFocus();
}

// Seconds since the simulated midnight, starting again at 0 each day: 90,000,000 ms is 90,000 s
// and gives 3600.
double Harness::timer() { return std::fmod(now_ / 1000.0, 86400.0); }

void Harness::wait(double seconds) {
  // Does not block; it moves the simulated clock, rounded to whole milliseconds, and fires the
  // timers due on the way.
  advance(std::chrono::milliseconds(static_cast<long long>(std::llround(seconds * 1000.0))));
}

bool Harness::openDocument(const std::string& target) {
  note("open", target, 0);
  // Nothing is opened; the test sets desktopOpens to choose the outcome, and an empty target fails
  // either way.
  return desktopOpens && !target.empty();
}

bool Harness::startProgram(const std::string& program, const std::vector<std::string>& args) {
  std::string line = program;
  // Arguments are joined with plain spaces and no quoting, so the log does not show where one
  // containing spaces ends.
  for (const auto& a : args) line += " " + a;
  note("program", line, 0);
  return !program.empty();
}

int Harness::startWatchedProgram(const std::string& program, const std::vector<std::string>& args) {
  // A program listed as missing returns 0 before anything is logged, so the log holds no start for
  // it.
  if (program.empty() || std::find(missingPrograms.begin(), missingPrograms.end(), program) != missingPrograms.end())
    return 0;
  startProgram(program, args);
  watchedPrograms.emplace_back(program, true);
  // The id is the position counted from 1, which leaves 0 free for failure: the first program
  // started gets 1.
  return static_cast<int>(watchedPrograms.size());
}

bool Harness::programRunning(int id) {
  // The range is tested before the lookup, so 0 and unknown ids simply count as not running.
  return id >= 1 && static_cast<std::size_t>(id) <= watchedPrograms.size() &&
         watchedPrograms[static_cast<std::size_t>(id) - 1].second;
}

bool Harness::raiseProgram(int id) {
  if (!programRunning(id)) return false;
  note("raise", watchedPrograms[static_cast<std::size_t>(id) - 1].first, id);
  return true;
}

bool Harness::raiseWindowTitled(const std::string& title) {
  if (std::find(desktopWindows.begin(), desktopWindows.end(), title) == desktopWindows.end()) return false;
  note("raise", title, 0);
  return true;
}

void Harness::endProgram(int id) {
  // The entry is kept and only marked as ended; erasing it would shift the ids of programs started
  // later. Unknown ids are ignored.
  if (id >= 1 && static_cast<std::size_t>(id) <= watchedPrograms.size())
    watchedPrograms[static_cast<std::size_t>(id) - 1].second = false;
}

void Harness::showHelp(int contextId) { note("help", std::to_string(contextId), contextId); }

bool Harness::print(const PrintDocument& doc, int fromPage, int toPage) {
  // No output is made; the requested range is logged as given, beside the document's full page
  // count. A document without pages reports failure.
  note("print", doc.title + " pages " + std::to_string(fromPage) + "-" + std::to_string(toPage), doc.pageCount(),
       PointerNote());
  return doc.pageCount() > 0;
}

bool Harness::exportPdf(const PrintDocument& doc, const std::string& path, int fromPage, int toPage) {
  note("pdf", path + " pages " + std::to_string(fromPage) + "-" + std::to_string(toPage), doc.pageCount(),
       PointerNote());
  // Unlike print, this writes a real file; an empty path returns false without trying.
  return !path.empty() && WritePdfFile(doc, path, fromPage, toPage, nullptr);
}


void Harness::notePointerOver(Control& c) {
  // Cleared first, so when neither the application nor a control sets a pointer the record is left
  // at its default and keeps nothing from an earlier move.
  shown_ = {};
  // A pointer set for the whole application overrides those of the controls, and no picture is
  // recorded with it.
  if (pointer_ != MousePointer::Default) {
    shown_.pointer = pointer_;
    return;
  }
  // Otherwise the nearest control with a pointer of its own decides, starting with the one under
  // the mouse. The walk ends at the first parent that is not a control.
  for (Control* at = &c; at;) {
    if (at->pointer() != MousePointer::Default) {
      shown_.pointer = at->pointer();
      shown_.picture = at->pointerPicture();
      return;
    }
    at = at->parent().asControl();
  }
}

}  // namespace ui::test
