/*
 * Draws recorded drawing operations with a QPainter and measures text in the same units. All
 * coordinates, pen widths and font sizes are in twips, so the painter must already be scaled from
 * twips to its device; the two image functions do this themselves, while PaintPage relies on its
 * caller. PaintDisplayList hands the operations in order to PaintOp, which calls PaintDisplayList
 * again for a picture that is itself a drawing. Picture files go through a small cache shared by
 * all painting.
 */
#include "platform/qt/QtPaint.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "platform/qt/QtConvert.h"

namespace ui::qt {

namespace {

Qt::PenStyle PenStyleOf(int style, int width) {
  if (width > 1) return Qt::SolidLine;  // dashed styles only at width 1
  switch (style) {
    case StyleDash: return Qt::DashLine;
    case StyleDot: return Qt::DotLine;
    case StyleDashDot: return Qt::DashDotLine;
    case StyleDashDotDot: return Qt::DashDotDotLine;
    case StyleTransparent: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

// Picture files are read once: a large picture (the Workspace's background) is painted on every
// repaint. A file replaced on disk is read again when its time or size changes.
QImage CachedImage(const QString& file) {
  struct Entry {
    QDateTime modified;
    qint64 size = 0;
    QImage image;
  };
  static QHash<QString, Entry> cache;
  const QFileInfo info(file);
  const QDateTime modified = info.lastModified();
  const qint64 size = info.size();
  auto found = cache.find(file);
  if (found != cache.end() && found->modified == modified && found->size == size) return found->image;
  // At 32 entries the whole cache is dropped instead of tracking which was used last. Images
  // handed out before stay valid, since QImage shares its pixels by reference count.
  if (cache.size() >= 32) cache.clear();
  Entry entry{modified, size, QImage(file)};
  cache.insert(file, entry);
  return entry.image;
}

// Takes two opposite corners in either order: (300, 100) and (60, 400) give left 60, top 100,
// right 300, bottom 400. Further points are ignored.
QRectF RectOf(const std::vector<Point>& pts) {
  if (pts.size() < 2) return {};
  return QRectF(QPointF(std::min(pts[0].x, pts[1].x), std::min(pts[0].y, pts[1].y)),
                QPointF(std::max(pts[0].x, pts[1].x), std::max(pts[0].y, pts[1].y)));
}

// A font whose pixel size is in twips (a point is 20 twips).
QFont TwipsFont(const Font& f) {
  QFont q = ToQFont(f);
  // Replaces the point size set by ToQFont: 8 points become 160 units. The lower limit of 1 is
  // there because Qt refuses a pixel size of zero.
  q.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size * 20.0))));
  return q;
}

}  // namespace

Twips PaintedTextWidth(const Font& font, const std::string& text) {
  const QFontMetricsF fm(TwipsFont(font));
  double widest = 0;
  for (const QString& line : FromCp1252(text).remove(u'\r').split(u'\n')) widest = std::max(widest, fm.horizontalAdvance(line));
  return widest;
}

Twips PaintedTextHeight(const Font& font, const std::string& text) {
  const QFontMetricsF fm(TwipsFont(font));
  // Counts line breaks, so empty text is one line high and a trailing break adds a line.
  const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
  return fm.height() * static_cast<double>(lines);
}

void PaintOp(QPainter& p, const DrawOp& op) {
  // Pairs with the restore at the end, so pen, composition mode and transform do not leak into the
  // next operation. The cases therefore leave by break, not by return.
  p.save();
  if (op.isXor()) {
    // Not-xor and invert draw the same way on a surface: the stroke flips what lies below.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  }
  QPen pen(ToQColor(op.color));
  // A width of 0 still draws one pixel, which is kTwipsPerPixel units wide here.
  pen.setWidthF(std::max(1, op.width) * kTwipsPerPixel);
  pen.setStyle(PenStyleOf(op.style, op.width));
  // Flat caps end a stroke at its end points; Qt's default square cap would lengthen it by half
  // the pen's width.
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  p.setBrush(op.filled ? QBrush(ToQColor(op.fillColor)) : QBrush(Qt::NoBrush));
  const auto& pts = op.points;
  switch (op.kind) {
    case DrawOp::Line: {
      if (pts.size() < 2) break;
      QPolygonF poly;
      for (const auto& q : pts) poly << QPointF(q.x, q.y);
      p.drawPolyline(poly);
      break;
    }
    case DrawOp::Box:
    case DrawOp::FilledBox:
      if (pts.size() < 2) break;
      p.drawRect(RectOf(pts));
      break;
    case DrawOp::RoundRect:
      if (pts.size() < 2) break;
      p.drawRoundedRect(RectOf(pts), op.radius, op.radius);
      break;
    case DrawOp::Ellipse:
      if (pts.size() < 2) break;
      p.drawEllipse(RectOf(pts));
      break;
    case DrawOp::Polygon: {
      QPolygonF poly;
      for (const auto& q : pts) poly << QPointF(q.x, q.y);
      p.drawPolygon(poly);
      break;
    }
    case DrawOp::Text: {
      if (pts.empty()) break;
      QFont f = TwipsFont(op.font);
      p.setFont(f);
      // Sets a plain solid pen again, since the operation's style may have chosen NoPen, which
      // would hide the text.
      p.setPen(ToQColor(op.color));
      QString text = FromCp1252(op.text);
      QFontMetricsF fm(f, p.device());
      double w = fm.horizontalAdvance(text);
      if (op.angle != 0) {
        // Turned about its point; the alignment runs along the turned line.
        p.save();
        p.translate(pts[0].x, pts[0].y);
        // QPainter turns clockwise for positive angles, so the minus sign makes a positive angle
        // turn the text counter-clockwise.
        p.rotate(-op.angle);
        const double along = op.align == TextRight ? -w : op.align == TextCenter ? -w / 2 : 0;
        p.drawText(QPointF(along, fm.ascent()), text);
        p.restore();
        break;
      }
      double x = pts[0].x;
      if (op.align == TextRight) x -= w;
      if (op.align == TextCenter) x -= w / 2;
      // drawText expects the baseline; adding the ascent makes the given point the top of the
      // text.
      p.drawText(QPointF(x, pts[0].y + fm.ascent()), text);
      break;
    }
    case DrawOp::Picture: {
      if (pts.size() < 2) break;
      const PictureInfo* info = PictureRegistry::instance().find(op.text);
      // The text is first tried as a registered picture. Its drawing is stretched from its own
      // size to the rectangle, so 1200 twips drawn into 600 scale by 0.5; the size check prevents
      // a division by zero. Otherwise the registered file, or the text itself as a path, is
      // loaded.
      if (info && info->drawing && info->width > 0 && info->height > 0) {
        const QRectF r = RectOf(pts);
        p.translate(r.left(), r.top());
        p.scale(r.width() / info->width, r.height() / info->height);
        PaintDisplayList(p, *info->drawing);
        break;
      }
      const QImage img = CachedImage(FromCp1252(info ? info->file : op.text));
      if (!img.isNull()) p.drawImage(RectOf(pts), img);
      break;
    }
    case DrawOp::Clear:
      break;
  }
  p.restore();
}

void PaintDisplayList(QPainter& p, const DisplayList& list) {
  for (const DrawOp& op : list.ops()) PaintOp(p, op);
}

QImage RenderPicture(const PictureInfo& info) {
  // At least one pixel each way, because an image of zero size is null and cannot be painted on.
  const int w = std::max(1, ToPixels(info.width)), h = std::max(1, ToPixels(info.height));
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  if (!info.drawing) return img;
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
  PaintDisplayList(p, *info.drawing);
  return img;
}

QImage RenderImage(const DisplayList& list, const Rect& area, Color background) {
  int w = std::max(1, ToPixels(area.width)), h = std::max(1, ToPixels(area.height));
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(ToQColor(background));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
  // Comes after the scale, so the offset is in twips: with area.left at 1500, a point at x 1500
  // lands on pixel column 0.
  p.translate(-area.left, -area.top);
  PaintDisplayList(p, list);
  return img;
}

void PaintPage(QPainter& p, const PrintDocument& doc, int page) {
  // Pages count from 1; a number outside the document paints nothing.
  if (page < 1 || page > doc.pageCount()) return;
  PaintDisplayList(p, doc.page(page));
}

}  // namespace ui::qt
