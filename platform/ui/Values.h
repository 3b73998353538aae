#pragma once
// Values shared by every part of the window layer: units, colours, variants, events, key codes,
// message-box flags and the deterministic font metrics of the headless backend.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace ui {

// Positions and sizes are in twips; a logical pixel is always 15 twips.
using Twips = double;
constexpr double kTwipsPerPixel = 15.0;

// Colours are 0x00BBGGRR; 0x800000nn names a system colour (nn = its index).
using Color = std::uint32_t;
constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr Color kSystemColorFlag = 0x80000000u;
constexpr Color kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF, kGreen = 0x00FF00,
                kBlue = 0xFF0000, kYellow = 0x00FFFF;
constexpr Color kButtonFace = 0x8000000F, kWindowBackground = 0x80000005,
                kWindowText = 0x80000008;

// A variant cell or row value: empty, 32-bit integer, double or text.
using Value = std::variant<std::monostate, std::int32_t, double, std::string>;
bool IsEmpty(const Value& v);
double ToDouble(const Value& v);     // text is parsed; empty gives 0
std::int32_t ToInt(const Value& v);  // rounds doubles
std::string ToText(const Value& v);

// The callable behind an event: any function, function pointer or lambda taking the event's
// arguments (a result it returns is dropped). Lighter than std::function, whose machinery every
// window instantiates once per handler lambda: a small handler that is trivially copyable (a
// lambda capturing `this` and a few values) is kept inside and needs only its call instantiated;
// a larger one lives on the heap and adds a copy and a delete.
template <class... A>
class Handler {
 public:
  Handler() = default;
  Handler(std::nullptr_t) {}
  template <class F, class D = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<D, Handler> && !std::is_same_v<D, std::nullptr_t>>>
  Handler(F&& f) {
    // Only a pointer or a std::function passed as such can be empty (a function or a lambda never
    // is, and asking makes the compiler warn).
    using Passed = std::remove_cvref_t<F>;
    if constexpr (std::is_pointer_v<Passed> || std::is_member_pointer_v<Passed> ||
                  IsStdFunction<Passed>::value) {
      if (!f) return;
    }
    if constexpr (kInside<D>) {
      ::new (static_cast<void*>(store_.bytes)) D(std::forward<F>(f));
      table_ = &kTableInside<D>;
    } else {
      store_.heap = new D(std::forward<F>(f));
      table_ = &kTableOnHeap<D>;
    }
  }
  Handler(const Handler& other) { copyFrom(other); }
  Handler(Handler&& other) noexcept { stealFrom(other); }
  Handler& operator=(const Handler& other) {
    if (this != &other) {
      Handler copy(other);
      reset();
      stealFrom(copy);
    }
    return *this;
  }
  Handler& operator=(Handler&& other) noexcept {
    if (this != &other) {
      reset();
      stealFrom(other);
    }
    return *this;
  }
  ~Handler() { reset(); }

  explicit operator bool() const { return table_ != nullptr; }
  void operator()(A... a) const { table_->call(target(), std::forward<A>(a)...); }

 private:
  template <class T>
  struct IsStdFunction : std::false_type {};
  template <class R, class... P>
  struct IsStdFunction<std::function<R(P...)>> : std::true_type {};

  struct Table {
    void (*call)(void* target, A&&... a);
    void* (*copy)(const void* target);  // null: kept inside, copied as bytes
    void (*destroy)(void* target);      // null: kept inside, nothing to destroy
  };
  static constexpr std::size_t kStoreSize = 3 * sizeof(void*);
  template <class D>
  static constexpr bool kInside = sizeof(D) <= kStoreSize && alignof(D) <= alignof(void*) &&
                                  std::is_trivially_copyable_v<D> &&
                                  std::is_trivially_destructible_v<D>;
  template <class D>
  static void Call(void* target, A&&... a) {
    static_cast<void>((*static_cast<D*>(target))(std::forward<A>(a)...));
  }
  template <class D>
  static void* Copy(const void* target) {
    return new D(*static_cast<const D*>(target));
  }
  template <class D>
  static void Destroy(void* target) {
    delete static_cast<D*>(target);
  }
  template <class D>
  static constexpr Table kTableInside{&Call<D>, nullptr, nullptr};
  template <class D>
  static constexpr Table kTableOnHeap{&Call<D>, &Copy<D>, &Destroy<D>};

  void* target() const {
    return table_->copy ? store_.heap : static_cast<void*>(store_.bytes);
  }
  void copyFrom(const Handler& other) {
    if (other.table_ && other.table_->copy) {
      store_.heap = other.table_->copy(other.store_.heap);
    } else {
      std::memcpy(store_.bytes, other.store_.bytes, kStoreSize);
    }
    table_ = other.table_;
  }
  void stealFrom(Handler& other) {
    std::memcpy(store_.bytes, other.store_.bytes, kStoreSize);
    table_ = other.table_;
    other.table_ = nullptr;
  }
  void reset() {
    if (table_ && table_->destroy) table_->destroy(store_.heap);
    table_ = nullptr;
  }

  const Table* table_ = nullptr;
  // The handler itself when kept inside, else the address of its copy on the heap.
  mutable union {
    void* heap;
    alignas(void*) unsigned char bytes[kStoreSize];
  } store_ = {};
};

// One handler per event, assigned with '='; raising an event without a handler does nothing.
template <class... A>
struct Event {
  Handler<A...> fn;
  Event& operator=(Handler<A...> f) {
    fn = std::move(f);
    return *this;
  }
  void operator()(A... a) const {
    if (fn) fn(a...);
  }
  explicit operator bool() const { return static_cast<bool>(fn); }
};

struct Font {
  std::string name = "Sans";
  float size = 8.0f;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

// Headless font metrics, also the fallback of every backend without a display: a character is
// half the font size wide, a line 1.15 times the size high (sizes in points, 20 twips a point).
Twips HeadlessTextWidth(const Font& font, const std::string& text);
Twips HeadlessTextHeight(const Font& font, const std::string& text);

// Text measured as it is drawn on pages and picture boxes (print, PDF, preview, canvas): a backend
// with real fonts installs its measure (the Qt backend does while it lives); without one the
// headless metrics apply.
struct TextMeasure {
  std::function<Twips(const Font&, const std::string&)> width, height;
};
void SetDrawingTextMeasure(TextMeasure measure);
Twips DrawingTextWidth(const Font& font, const std::string& text);
Twips DrawingTextHeight(const Font& font, const std::string& text);

struct Point {
  Twips x = 0, y = 0;
  bool operator==(const Point&) const = default;
};
struct Rect {
  Twips left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

// Key codes (as the classic KeyDown reported them) and shift flags.
namespace Key {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Escape = 27, Space = 32,
              PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39,
              Down = 40, Insert = 45, Delete = 46, F1 = 112, F2 = 113, F3 = 114, F4 = 115,
              F5 = 116, F10 = 121, F12 = 123;
constexpr int Letter(char c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }
}  // namespace Key
constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;
constexpr int LeftButton = 1, RightButton = 2, MiddleButton = 4;

enum ShowMode { Modeless = 0, Modal = 1 };
// Why a form is being unloaded, as QueryUnload receives it.
enum UnloadMode { FromControlMenu = 0, FromCode = 1, FromAppWindows = 2, FromTaskManager = 3,
                  FromMdiParent = 4, FromOwner = 5 };
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };
enum class MousePointer { Default = 0, Arrow = 1, Cross = 2, IBeam = 3, SizeAll = 5,
                          SizeNS = 7, SizeWE = 9, Hourglass = 11, NoDrop = 12,
                          Custom = 99 /* a picture of the picture registry */ };
enum class LayoutPolicy { Auto, Absolute };

// Hints for automatic layout only; geometry written by code is kept regardless.
struct LayoutHint {
  int row = -1, column = -1, columnSpan = 1;
  bool stretch = false;
};

// Message-box style flags and answers.
constexpr int MbOkOnly = 0, MbOkCancel = 1, MbAbortRetryIgnore = 2, MbYesNoCancel = 3,
              MbYesNo = 4, MbRetryCancel = 5;
constexpr int MbCritical = 16, MbQuestion = 32, MbExclamation = 48, MbInformation = 64;
constexpr int MbDefaultButton2 = 256, MbDefaultButton3 = 512, MbHelpButton = 16384;
enum MsgAnswer { MsgNone = 0, MsgOK = 1, MsgCancel = 2, MsgAbort = 3, MsgRetry = 4,
                 MsgIgnore = 5, MsgYes = 6, MsgNo = 7 };
// The answers a style offers, in button order, and the answer of its default button.
std::vector<int> MessageBoxAnswers(int style);
int MessageBoxDefaultAnswer(int style);

// Which property of a control changed, for the backend that mirrors it.
enum class Prop { Caption, Text, Value, Visible, Enabled, Geometry, Color, Font, List, Selection,
                  Picture, Items, Drawing, Layout, Other };

}  // namespace ui
