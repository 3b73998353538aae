#pragma once
// One painter for display lists: screen widgets, images, the clipboard, printers and PDF files.
// The painter's coordinates must be twips (a transform of 1/15 on screen, none at 1440 dpi).
#include <QImage>
#include <QPainter>
#include <string>

#include "platform/ui/Drawing.h"

namespace ui::qt {

// Text measured in twips in the font as pages and canvases draw it.
Twips PaintedTextWidth(const Font& font, const std::string& text);
Twips PaintedTextHeight(const Font& font, const std::string& text);

// Paints the operations in order; exclusive-or operations use the raster xor mode (effective on
// images; other devices draw them plainly).
void PaintDisplayList(QPainter& p, const DisplayList& list);
void PaintOp(QPainter& p, const DrawOp& op);

// A display list rendered into an image of `area` (twips; 15 twips a pixel) on `background`.
QImage RenderImage(const DisplayList& list, const Rect& area, Color background = kWhite);

// A drawn picture of the registry on a transparent image of its own size.
QImage RenderPicture(const PictureInfo& info);

// Paints one page of a document on a device whose painter is in twips.
void PaintPage(QPainter& p, const PrintDocument& doc, int page);

}  // namespace ui::qt
