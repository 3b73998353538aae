/*
 * Records drawing calls as display-list operations: the shape and text methods each fill one
 * DrawOp and append it to list_, so the list keeps the order of the calls. Nothing is painted
 * here; registerAs hands the collected list and the sketch's size to the picture registry under a
 * name.
 */
#include "platform/ui/Sketch.h"

namespace ui {

void Sketch::line(Twips x1, Twips y1, Twips x2, Twips y2, Color c, int widthPixels) {
  DrawOp op;
  op.kind = DrawOp::Line;
  op.points = {{x1, y1}, {x2, y2}};
  op.color = c;
  op.width = widthPixels;
  list_.add(op);
}

// The choice is recorded twice, in the kind and in the filled flag, while an ellipse or a polygon
// has one kind and relies on the flag.
void Sketch::box(Twips x1, Twips y1, Twips x2, Twips y2, Color border, Color fill, bool filled) {
  DrawOp op;
  op.kind = filled ? DrawOp::FilledBox : DrawOp::Box;
  op.points = {{x1, y1}, {x2, y2}};
  op.color = border;
  op.fillColor = fill;
  op.filled = filled;
  list_.add(op);
}

void Sketch::ellipse(Twips x1, Twips y1, Twips x2, Twips y2, Color border, Color fill, bool filled) {
  DrawOp op;
  op.kind = DrawOp::Ellipse;
  op.points = {{x1, y1}, {x2, y2}};
  op.color = border;
  op.fillColor = fill;
  op.filled = filled;
  list_.add(op);
}

void Sketch::polygon(const std::vector<Point>& pts, Color border, Color fill, bool filled) {
  DrawOp op;
  op.kind = DrawOp::Polygon;
  op.points = pts;
  op.color = border;
  op.fillColor = fill;
  op.filled = filled;
  list_.add(op);
}

Twips Sketch::text(Twips x, Twips y, const std::string& text, const Font& font, Color c, int align) {
  DrawOp op;
  op.kind = DrawOp::Text;
  op.points = {{x, y}};
  op.text = text;
  op.font = font;
  op.color = c;
  op.align = align;
  list_.add(op);
  return DrawingTextWidth(font, text);
}

void Sketch::registerAs(const std::string& name) const {
  PictureRegistry::instance().addDrawing(name, list_, width_, height_);
}

}  // namespace ui
