/*
 * Converts text, colours, fonts and key codes between the window layer's values and Qt's. The two
 * text functions read one table for the bytes 0x80 to 0x9F in opposite directions, so bytes taken
 * into Qt and back come out unchanged. FillColor builds on ToQColor, and ToQFont decodes the
 * font's name with FromCp1252. System colours are looked up in the application's palette at each
 * call, so they follow a change of palette.
 */
#include "platform/qt/QtConvert.h"

#include <QApplication>
#include <QPalette>

namespace ui::qt {

namespace {
// Code points of the bytes 0x80..0x9F; 0 where Windows-1252 leaves the byte undefined.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

QString FromCp1252(const std::string& bytes) {
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (char ch : bytes) {
    auto b = static_cast<unsigned char>(ch);
    if (b >= 0x80 && b < 0xA0) {
      char16_t u = kHigh[b - 0x80];
      // An undefined byte keeps its own value as the code point, 0x81 becoming U+0081, so that
      // ToCp1252 can give the same byte back.
      out.append(QChar(u != 0 ? u : char16_t(b)));
    } else {
      out.append(QChar(char16_t(b)));
    }
  }
  return out;
}

std::string ToCp1252(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (QChar qc : text) {
    char16_t u = qc.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      out.push_back(static_cast<char>(u));
      continue;
    }
    // Searches the table backwards: U+20AC sits at index 0 and gives 0x80. A character that takes
    // two UTF-16 units in the QString becomes two question marks.
    char found = '?';
    for (int i = 0; i < 32; ++i)
      if (kHigh[i] != 0 && kHigh[i] == u) found = static_cast<char>(0x80 + i);
    // Lets only the undefined slots through; U+0080 stays '?', as the byte 0x80 already stands for
    // the euro sign.
    if (u >= 0x80 && u < 0xA0 && kHigh[u - 0x80] == 0) found = static_cast<char>(u);
    out.push_back(found);
  }
  return out;
}

QColor FillColor(Color c) {
  QColor q = ToQColor(c);
  if (c & kSystemColorFlag) return q;
  // The saturated fills (cyan, yellow, lime, and their like) that mark a field keep their hue
  // and meaning in a pale shade the text stays readable on.
  float h = 0, s = 0, v = 0;
  q.getHsvF(&h, &s, &v);
  // Pure yellow (saturation 1, value 1) becomes about (255, 255, 199). Greys have saturation 0 and
  // stay as they are, so the hue of -1 that Qt reports for them is not used here.
  if (s > 0.6f && v > 0.7f) q = QColor::fromHsvF(h, 0.22f, 1.0f);
  return q;
}

QColor ToQColor(Color c) {
  if (c & kSystemColorFlag) {
    QPalette pal = QApplication::palette();
    switch (c & 0xFF) {
      case 0x05: return pal.color(QPalette::Base);          // window background
      case 0x08: return pal.color(QPalette::Text);          // window text
      case 0x0F: return pal.color(QPalette::Button);        // button face
      case 0x12: return pal.color(QPalette::ButtonText);    // button text
      case 0x0D: return pal.color(QPalette::Highlight);     // highlight
      case 0x0E: return pal.color(QPalette::HighlightedText);
      case 0x11: return pal.color(QPalette::Disabled, QPalette::Text);  // grey text
      case 0x18: return pal.color(QPalette::ToolTipBase);
      case 0x0C: return pal.color(QPalette::Window);        // application workspace
      default: return pal.color(QPalette::Window);
    }
  }
  // Red is the lowest byte: 0x0000FF is pure red, 0xFF0000 pure blue.
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

Color FromQColor(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

QFont ToQFont(const Font& f) {
  QFont q(FromCp1252(f.name));
  // Qt rejects point sizes of zero or less, so such a font takes 8 points.
  q.setPointSizeF(f.size > 0 ? f.size : 8.0);
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  return q;
}

int KeyCodeOf(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return Key::F1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Return;
    case Qt::Key_Backspace: return Key::Back;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; the Shift itself comes from ShiftOf.
    case Qt::Key_Backtab: return Key::Tab;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_End: return Key::End;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Insert: return Key::Insert;
    case Qt::Key_Delete: return Key::Delete;
    case Qt::Key_Period: return 190;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Comma: return 188;
    default: return 0;
  }
}

int ShiftOf(int m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= ShiftMask;
  if (m & Qt::ControlModifier) s |= CtrlMask;
  if (m & Qt::AltModifier) s |= AltMask;
  return s;
}

QString StripAccelerators(const QString& caption) {
  QString out;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&') {
      if (i + 1 < caption.size() && caption[i + 1] == u'&') {
        out.append(u'&');
        // Skips the second '&' so that it is not read as a new marker: "&Save && E&xit" becomes
        // "Save & Exit". A single '&' at the very end is dropped.
        ++i;
      }
      continue;
    }
    out.append(caption[i]);
  }
  return out;
}

}  // namespace ui::qt
