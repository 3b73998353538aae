#pragma once
// Forms, the MDI frame and the backend interface every form talks to.
//
// The modal protocol: create the form, set its public properties, load(), show(Modal, owner);
// the form hides itself (OK/Cancel) or unloads; show() returns, the caller reads its results and
// unloads it. Each use starts from a fresh form object.
#include <string>
#include <vector>

#include "platform/ui/Controls.h"

namespace ui {

class Services;
class InputRouter;
class Form;
class ToolBar;

// A backend shows forms and runs their event loops: headless (tests) or a real window system.
// The bookkeeping shared by every backend (open forms, activation, timers) lives here; the
// backend overrides the hooks.
//
// Writing a backend:
// - Build widgets in formLoaded() from Form::children() (recursively; ControlKind tells the kind,
//   LayoutPolicy and LayoutHint the placement), mirror later changes in controlChanged() and
//   formChanged(), and drop the widgets in formUnloaded() (deferred when inside a handler).
// - Mirroring a model never raises events: block the widgets' own signals while syncing.
// - Turn every user gesture into a call of router() (click, pressKey, typeText, selectItem,
//   editCell ...); the router alone decides the order of events.
// - runModal() and doEvents() call fireDueTimers() as the clock passes nextTimerDue(), and the
//   services call router().noteInterruption() before showing a box or dialog.
// - Install the backend with SetCurrentBackend() so the message routine reaches it.
class Backend {
 public:
  Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;
  virtual ~Backend();

  // Hooks: mirror models into views; none of them raises events.
  virtual void formLoaded(Form&) {}
  virtual void formUnloaded(Form&) {}
  virtual void formChanged(Form&, Prop) {}
  virtual void controlChanged(Control&, Prop) {}
  virtual void showForm(Form&, ShowMode, Form* /*owner*/) {}
  virtual void hideForm(Form&) {}
  // Runs until the form is hidden or unloaded.
  virtual void runModal(Form&) = 0;
  // Lets input, timers and paints run (DoEvents).
  virtual void doEvents() = 0;
  virtual Services& services() = 0;
  // Pops up a band of a bar at a screen point; returns the chosen tool id or 0.
  virtual int popupMenu(ToolBar& bar, const std::string& band, Twips x, Twips y) = 0;
  // The area of an MDI frame its children share (the client area less the frame's bars), in
  // twips; false when the backend does not know it (the frame's client area counts then).
  virtual bool mdiClientArea(Form& /*frame*/, Twips& /*width*/, Twips& /*height*/) { return false; }

  InputRouter& router() { return *router_; }

  // Forms loaded, in load order; the active form (the top of the activation order), or nullptr.
  const std::vector<Form*>& loadedForms() const { return loaded_; }
  Form* activeForm() const;
  // Modal forms now running, innermost last.
  const std::vector<Form*>& modalStack() const { return modal_; }

  // Timers: the backend's clock in milliseconds, and the firing of every due timer of a loaded
  // form. A timer handler is never re-entered.
  virtual double nowMs() const = 0;
  void fireDueTimers();
  // The earliest due time of a running timer, or a negative number when none runs.
  double nextTimerDue() const;

  // Used by forms and timers.
  void noteLoaded(Form&);
  void noteUnloaded(Form&);
  void noteShown(Form&);
  void noteHidden(Form&);
  void activate(Form&);
  void pushModal(Form& f) { modal_.push_back(&f); }
  void popModal(Form& f);
  void addTimer(Timer& t) { timers_.push_back(&t); }
  void removeTimer(Timer& t);

 private:
  InputRouter* router_;
  std::vector<Form*> loaded_;
  std::vector<Form*> zorder_;  // shown forms, most recently activated last
  std::vector<Form*> modal_;
  std::vector<Timer*> timers_;
  Form* active_ = nullptr;
};

// The backend forms created without one use, and that process-wide services (the message routine)
// reach. The harness and the real backend install themselves on construction. Read inline: the
// solver's progress display asks for it at every iteration, mostly to find none.
namespace detail {
inline Backend* currentBackend = nullptr;
}  // namespace detail
inline Backend* CurrentBackend() { return detail::currentBackend; }
inline void SetCurrentBackend(Backend* b) { detail::currentBackend = b; }

class Form : public Container {
 public:
  Form(Backend& backend, std::string name, std::string caption = {});
  ~Form() override;

  Form& form() override { return *this; }
  Backend& backend() { return backend_; }
  const std::string& name() const { return name_; }

  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);

  Twips left() const { return left_; }
  Twips top() const { return top_; }
  Twips width() const { return width_; }
  Twips height() const { return height_; }
  // The client area (without border and caption).
  Twips scaleWidth() const;
  Twips scaleHeight() const;
  // Moves the form; a change of size raises Resize (and places an arranged form's controls again).
  void move(Twips l, Twips t, Twips w = -1, Twips h = -1);
  // Places the controls of an arranged form again in its present size (after controls were shown
  // or hidden); the window keeps its size.
  void relayout();
  // For a backend whose automatic layout decides the window's size: records that size (border and
  // caption included) without raising Resize.
  void setLayoutSize(Twips w, Twips h) {
    width_ = w;
    height_ = h;
  }
  WindowState windowState() const { return state_; }
  // Raises Resize when the state changes.
  void setWindowState(WindowState s);

  bool visible() const { return visible_; }
  bool loaded() const { return loaded_; }
  // True while its Unload handler runs.
  bool unloading() const { return unloading_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool keyPreview = false;
  std::string tag;
  Font font;
  // The colour of the window's own area, shown where no control covers it.
  Color backColor() const { return backColor_; }
  void setBackColor(Color c);
  MousePointer mousePointer = MousePointer::Default;
  int helpContextId = 0;
  // MDI: a child of the frame; a permanent child minimizes instead of closing from its box.
  bool mdiChild = false, permanentChild = false;
  bool isModal() const { return modal_; }
  Twips textWidth(const std::string& s) const;
  Twips textHeight(const std::string& s) const;

  // Loads the form (Initialize once, then Load). Loading a loaded form does nothing.
  void load();
  // Loads if needed, shows and activates (Resize before the first Activate after a load).
  // Modal: returns when the form is hidden or unloaded.
  void show(ShowMode mode = Modeless, Form* owner = nullptr);
  void hide();
  // QueryUnload(mode, cancel), then Unload(cancel); false when either cancelled. Unloading an
  // unloaded form does nothing and returns true. An MDI frame asks its children first.
  virtual bool unload(UnloadMode mode = FromCode);
  // Activates the form (Activate / Deactivate follow).
  void setFocus();
  // Raises Terminate once; the owner calls it when it lets go of the form.
  void release();

  Control* activeControl() const { return activeControl_; }
  // For the router: records the focus without events.
  void setActiveControl(Control* c) { activeControl_ = c; }
  Form* owner() const { return owner_; }
  // The first visible, enabled Default or Cancel button, or nullptr.
  CommandButton* defaultButton();
  CommandButton* cancelButton();
  // Every control of the form, depth first in declaration order.
  std::vector<Control*> allControls();
  // The first control with this name (and index), or nullptr.
  Control* findControl(const std::string& name, int index = -1);

  Event<> Initialize, Load, Activate, Deactivate, Resize, Terminate, Click, DblClick;
  Event<int /*mode*/, bool& /*cancel*/> QueryUnload;
  Event<bool& /*cancel*/> Unload;
  Event<int&, int> KeyDown, KeyUp;
  Event<int&> KeyPress;
  Event<int, int, Twips, Twips> MouseDown, MouseMove, MouseUp;

 protected:
  // The two halves of unload(): the question (false when cancelled) and the Unload event with the
  // teardown (false when cancelled).
  bool queryUnload(UnloadMode mode);
  bool finishUnload();

 private:
  friend class Backend;
  friend class MdiFrame;
  Backend& backend_;
  std::string name_, caption_;
  Twips left_ = 0, top_ = 0, width_ = 6000, height_ = 4500;
  Color backColor_ = kWindowBackground;
  WindowState state_ = WindowState::Normal;
  bool unloading_ = false;
  bool visible_ = false, loaded_ = false, enabled_ = true, initialized_ = false, modal_ = false,
       terminated_ = false, resizedSinceLoad_ = false;
  Control* activeControl_ = nullptr;
  Form* owner_ = nullptr;
};

// The main window frame with its MDI children.
class MdiFrame : public Form {
 public:
  using Form::Form;
  enum Arrangement { Cascade = 0, TileHorizontal = 1, TileVertical = 2, ArrangeIcons = 3 };
  // Adds a child form (it becomes an MDI child of this frame).
  void addChild(Form& child, bool permanent);
  const std::vector<Form*>& childForms() const { return children_; }
  // Positions the visible, non-minimized children inside the client area.
  void arrange(Arrangement how);
  // The area the children share: the client area less the frame's bars where the backend knows
  // them.
  Twips childAreaWidth();
  Twips childAreaHeight();
  // Places a child over the whole area the children share, in the normal state: a child window
  // opens so unless the user gave it a size of their own.
  void fillChildArea(Form& child);
  void minimizeAll();
  // QueryUnload of the frame, then of each loaded child (FromMdiParent); then the children unload
  // and the frame last. Any cancel stops it all.
  bool unload(UnloadMode mode = FromCode) override;

 private:
  std::vector<Form*> children_;
};

}  // namespace ui
