/*
 * Tracks loaded forms, activation order, modal nesting and timers for a backend, and takes each
 * form through load, show, hide and unload. A form sets its own state first and then calls the
 * backend's hooks, so a view reads the new values. Event handlers can load, hide or unload forms
 * themselves, so flags are set before events are raised and some are tested again afterwards. The
 * backend's lists hold plain pointers, and the Form destructor takes the form out of them. The MDI
 * frame uses the two halves of unload separately, to question its children before closing them.
 */
#include "platform/ui/Form.h"

#include <algorithm>

#include "platform/ui/InputRouter.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace ui {

namespace {
constexpr Twips kBorder = 60;    // 4 pixels each side
constexpr Twips kCaption = 330;  // title bar
}  // namespace

// ---- Backend bookkeeping ---------------------------------------------------------------------

Backend::Backend() : router_(new InputRouter(*this)) {}
Backend::~Backend() {
  delete router_;
  // Another backend may have been installed since; its registration is left alone.
  if (CurrentBackend() == this) SetCurrentBackend(nullptr);
}

Form* Backend::activeForm() const { return active_; }

void Backend::noteLoaded(Form& f) {
  if (std::find(loaded_.begin(), loaded_.end(), &f) == loaded_.end()) loaded_.push_back(&f);
}
void Backend::noteUnloaded(Form& f) {
  loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), &f), loaded_.end());
  // A form unloaded while shown must also leave the activation order and pass the activation on.
  noteHidden(f);
}
void Backend::noteShown(Form& f) { activate(f); }

void Backend::noteHidden(Form& f) {
  zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), &f), zorder_.end());
  if (active_ != &f) return;
  // Cleared first, so that activate() below raises no Deactivate on the form that has just gone.
  active_ = nullptr;
  // The most recently active form still shown gets the activation back (and Activate again).
  if (!zorder_.empty()) activate(*zorder_.back());
}

void Backend::activate(Form& f) {
  // Keeps hidden forms out of zorder_, which noteHidden() relies on when it picks the next form.
  if (!f.visible()) return;
  zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), &f), zorder_.end());
  zorder_.push_back(&f);
  if (active_ == &f) return;
  Form* old = active_;
  // Switched before the events, so a handler that asks for the active form, or activates another,
  // starts from the new state.
  active_ = &f;
  if (old) old->Deactivate();
  f.Activate();
}

void Backend::popModal(Form& f) {
  auto it = std::find(modal_.rbegin(), modal_.rend(), &f);
  // Removes the innermost entry: with A, B, A on the stack, popping A leaves A, B. The base of a
  // reverse iterator lies one past its element, hence the step by next(). A form not on the stack
  // is ignored.
  if (it != modal_.rend()) modal_.erase(std::next(it).base());
}

void Backend::removeTimer(Timer& t) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), &t), timers_.end());
}

double Backend::nextTimerDue() const {
  // Negative means no timer found yet, and is also the answer when none qualifies.
  double best = -1;
  for (Timer* t : timers_) {
    if (!t->running() || t->inHandler || !t->form().loaded()) continue;
    if (best < 0 || t->dueAt < best) best = t->dueAt;
  }
  return best;
}

void Backend::fireDueTimers() {
  double now = nowMs();
  // Collected before any handler runs, because a Tick handler may add or remove timers and so
  // upset a walk over timers_.
  std::vector<Timer*> due;
  for (Timer* t : timers_)
    if (t->running() && !t->inHandler && t->form().loaded() && t->dueAt <= now) due.push_back(t);
  std::stable_sort(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->dueAt < b->dueAt; });
  for (Timer* t : due) {
    // Compares addresses only, so a timer destroyed by an earlier handler is not dereferenced.
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) continue;  // gone meanwhile
    if (!t->running() || t->inHandler) continue;
    // Counts from now, not from the missed due time, so a late timer ticks once: due at 200 with
    // interval 100 and the clock at 450, it is next due at 550.
    t->dueAt = now + t->interval();
    t->inHandler = true;
    t->Tick();
    t->inHandler = false;
  }
}

// ---- Form ---------------------------------------------------------------------------------------

Form::Form(Backend& backend, std::string name, std::string caption)
    : backend_(backend), name_(std::move(name)), caption_(std::move(caption)) {}

Form::~Form() {
  // A form destroyed while loaded takes its window along at once: the backend knows windows by
  // their form's address, which a form made next may take.
  if (loaded_) {
    backend_.noteUnloaded(*this);
    backend_.formUnloaded(*this);
  }
  // Also done for a form that is not loaded; it has no effect when the form is not on the modal
  // stack.
  backend_.popModal(*this);
}

void Form::setCaption(const std::string& c) {
  if (c == caption_) return;
  caption_ = c;
  if (loaded_) backend_.formChanged(*this, Prop::Caption);
}

void Form::setBackColor(Color c) {
  if (c == backColor_) return;
  backColor_ = c;
  if (loaded_) backend_.formChanged(*this, Prop::Color);
}

Twips Form::scaleWidth() const { return std::max<Twips>(0, width_ - 2 * kBorder); }
// A height of 4500 leaves 4500 - 120 - 330 = 4050; a form smaller than its frame gives 0, not a
// negative size.
Twips Form::scaleHeight() const { return std::max<Twips>(0, height_ - 2 * kBorder - kCaption); }

void Form::move(Twips l, Twips t, Twips w, Twips h) {
  left_ = l;
  top_ = t;
  bool resized = false;
  // A negative width or height, the default, keeps the present one.
  if (w >= 0 && w != width_) {
    width_ = w;
    resized = true;
  }
  if (h >= 0 && h != height_) {
    height_ = h;
    resized = true;
  }
  // Controls are placed before Resize is raised, so its handler sees their new positions and can
  // adjust them.
  if (resized) ArrangeForm(*this, false);
  if (loaded_) backend_.formChanged(*this, Prop::Geometry);
  if (resized && loaded_) Resize();
}

void Form::relayout() { ArrangeForm(*this, false); }

void Form::setWindowState(WindowState s) {
  if (s == state_) return;
  state_ = s;
  if (loaded_) {
    backend_.formChanged(*this, Prop::Geometry);
    Resize();
  }
}

void Form::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  if (loaded_) backend_.formChanged(*this, Prop::Enabled);
}

Twips Form::textWidth(const std::string& s) const { return backend_.services().textWidth(font, s); }
Twips Form::textHeight(const std::string& s) const { return backend_.services().textHeight(font, s); }

void Form::load() {
  if (loaded_) return;
  if (!initialized_) {
    // Not cleared by unloading, so a form loaded again raises Load but not Initialize.
    initialized_ = true;
    Initialize();
  }
  // Set before Load is raised: a load() or show() call inside the handler does not load again, and
  // property changes there reach the backend.
  loaded_ = true;
  // Lets release() raise Terminate again after a reload.
  terminated_ = false;
  // Timers count from the moment their form loads.
  for (Control* c : allControls())
    if (auto* t = dynamic_cast<Timer*>(c)) t->restart();
  backend_.noteLoaded(*this);
  backend_.formLoaded(*this);
  Load();
}

void Form::show(ShowMode mode, Form* owner) {
  load();
  if (!loaded_) return;  // unloaded again inside Load
  owner_ = owner;
  if (!visible_) {
    visible_ = true;
    // An arranged window takes the size of its contents when it first shows after a load, never
    // while it is open.
    if (!resizedSinceLoad_) ArrangeForm(*this, true);
    backend_.showForm(*this, mode, owner);
    if (!resizedSinceLoad_) {
      resizedSinceLoad_ = true;
      Resize();
    }
  }
  // Comes after Resize, and also runs for a form already visible, which is thereby brought to the
  // front.
  backend_.noteShown(*this);
  // A form whose modal loop is already running is only activated; no second loop starts.
  if (mode == Modal && !modal_) {
    // Leaves the modal state even when the loop ends by an exception (a failed scripted test).
    struct ModalScope {
      Form& f;
      explicit ModalScope(Form& form) : f(form) {
        f.modal_ = true;
        f.backend_.pushModal(f);
      }
      ~ModalScope() {
        f.backend_.popModal(f);
        f.modal_ = false;
      }
    } scope(*this);
    backend_.router().noteInterruption();
    backend_.runModal(*this);
  }
}

void Form::hide() {
  if (!visible_) return;
  // Cleared before the backend calls, so a handler they trigger cannot activate this form again.
  visible_ = false;
  backend_.hideForm(*this);
  backend_.noteHidden(*this);
}

bool Form::unload(UnloadMode mode) {
  if (!loaded_) return true;
  return queryUnload(mode) && finishUnload();
}

bool Form::queryUnload(UnloadMode mode) {
  bool cancel = false;
  QueryUnload(static_cast<int>(mode), cancel);
  return !cancel;
}

bool Form::finishUnload() {
  if (!loaded_) return true;
  bool cancel = false;
  {
    struct UnloadingScope {
      bool& flag;
      explicit UnloadingScope(bool& f) : flag(f) { flag = true; }
      ~UnloadingScope() { flag = false; }
    } scope(unloading_);
    Unload(cancel);
  }
  if (cancel) return false;
  if (!loaded_) return true;  // unloaded again inside a handler
  loaded_ = false;
  // The next show after a reload fits the window to its contents and raises Resize once more.
  resizedSinceLoad_ = false;
  if (visible_) {
    visible_ = false;
    backend_.hideForm(*this);
  }
  activeControl_ = nullptr;
  backend_.noteUnloaded(*this);
  backend_.formUnloaded(*this);
  return true;
}

void Form::setFocus() {
  if (visible_) backend_.activate(*this);
}

void Form::release() {
  if (loaded_) unload(FromCode);
  if (terminated_) return;
  // Set before the event, so a release() call from the handler stops at the test above.
  terminated_ = true;
  Terminate();
}

namespace {
// Lists a control before its contents. The pages of a tabbed dialog are containers of their own,
// so they are walked one by one.
void Collect(Container& c, std::vector<Control*>& out) {
  for (Control* ctl : c.children()) {
    out.push_back(ctl);
    if (auto* inner = dynamic_cast<Container*>(ctl)) Collect(*inner, out);
    if (auto* tabs = dynamic_cast<TabbedDialog*>(ctl))
      for (int i = 0; i < tabs->tabs(); ++i) Collect(tabs->page(i), out);
  }
}
}  // namespace

std::vector<Control*> Form::allControls() {
  std::vector<Control*> out;
  Collect(*this, out);
  return out;
}

Control* Form::findControl(const std::string& name, int index) {
  // A negative index matches whatever index the control has.
  for (Control* c : allControls())
    if (c->name() == name && (index < 0 || c->index() == index)) return c;
  return nullptr;
}

CommandButton* Form::defaultButton() {
  for (Control* c : allControls())
    if (auto* b = dynamic_cast<CommandButton*>(c); b && b->isDefault && b->effectivelyVisible() && b->effectivelyEnabled())
      return b;
  return nullptr;
}
CommandButton* Form::cancelButton() {
  for (Control* c : allControls())
    if (auto* b = dynamic_cast<CommandButton*>(c); b && b->isCancel && b->effectivelyVisible() && b->effectivelyEnabled())
      return b;
  return nullptr;
}

// ---- MDI frame ---------------------------------------------------------------------------------

void MdiFrame::addChild(Form& child, bool permanent) {
  child.mdiChild = true;
  child.permanentChild = permanent;
  // Adding a child twice updates its flags but keeps a single entry.
  if (std::find(children_.begin(), children_.end(), &child) == children_.end()) children_.push_back(&child);
}

Twips MdiFrame::childAreaWidth() {
  Twips w = 0, h = 0;
  return backend().mdiClientArea(*this, w, h) ? w : scaleWidth();
}

Twips MdiFrame::childAreaHeight() {
  Twips w = 0, h = 0;
  return backend().mdiClientArea(*this, w, h) ? h : scaleHeight();
}

void MdiFrame::fillChildArea(Form& child) {
  child.setWindowState(WindowState::Normal);
  child.move(0, 0, childAreaWidth(), childAreaHeight());
}

void MdiFrame::arrange(Arrangement how) {
  std::vector<Form*> shown;
  for (Form* c : children_)
    if (c->visible() && c->windowState() != WindowState::Minimized) shown.push_back(c);
  if (how == ArrangeIcons) return;
  if (shown.empty()) return;
  Twips w = childAreaWidth(), h = childAreaHeight();
  int n = static_cast<int>(shown.size());
  for (int i = 0; i < n; ++i) {
    Form* f = shown[i];
    f->setWindowState(WindowState::Normal);
    switch (how) {
      // Each child is shifted by one caption height, so the title bars below stay visible: in an
      // area of 9000 by 6000 the third stands at (660, 660), sized 6000 by 4000.
      case Cascade: f->move(i * kCaption, i * kCaption, w * 2 / 3, h * 2 / 3); break;
      // Full-width rows: three children in a height of 6000 get 2000 each, at 0, 2000 and 4000.
      case TileHorizontal: f->move(0, i * (h / n), w, h / n); break;
      case TileVertical: f->move(i * (w / n), 0, w / n, h); break;
      default: break;
    }
  }
}

bool MdiFrame::unload(UnloadMode mode) {
  if (!loaded()) return true;
  if (!queryUnload(mode)) return false;
  // Every loaded child is asked before one is closed, so a refusal here leaves all of them open.
  for (Form* c : children_)
    if (c->loaded() && !c->queryUnload(FromMdiParent)) return false;
  // A cancel from an Unload handler at this stage stops the rest, but children already unloaded
  // stay unloaded.
  for (Form* c : children_)
    if (c->loaded() && !c->finishUnload()) return false;
  return finishUnload();
}

void MdiFrame::minimizeAll() {
  for (Form* c : children_)
    if (c->visible()) c->setWindowState(WindowState::Minimized);
}

}  // namespace ui
