#pragma once
// Conversions at the Qt boundary: Windows-1252 text, BGR colours, fonts, keys and twips.
#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "platform/ui/Values.h"

namespace ui::qt {

// Windows-1252 bytes to Qt text and back; characters Windows-1252 lacks become '?'.
QString FromCp1252(const std::string& bytes);
std::string ToCp1252(const QString& text);

// A BGR colour (or a system colour) as a Qt colour.
QColor ToQColor(Color c);
// A control's or cell's background: as ToQColor, a saturated fill softened to a pale shade of its
// hue.
QColor FillColor(Color c);
Color FromQColor(const QColor& c);

// A font of the layer as a Qt font (point size).
QFont ToQFont(const Font& f);

// A Qt key with its modifiers as the classic key code and shift flags; 0 when there is none.
int KeyCodeOf(int qtKey);
int ShiftOf(int qtModifiers);

inline int ToPixels(Twips t) { return static_cast<int>(t / kTwipsPerPixel + 0.5); }
inline Twips ToTwips(double px) { return px * kTwipsPerPixel; }

// A caption with '&' accelerators as plain text ("&&" stays one '&').
QString StripAccelerators(const QString& caption);

}  // namespace ui::qt
