#pragma once
// A small pen for the pictures the program draws itself (tree icons, fitting pictures, equations):
// shapes in twips collected into a display list that the picture registry keeps by name.
#include <string>
#include <vector>

#include "platform/ui/Drawing.h"

namespace ui {

class Sketch {
 public:
  Sketch(Twips width, Twips height) : width_(width), height_(height) {}
  Twips width() const { return width_; }
  Twips height() const { return height_; }
  const DisplayList& list() const { return list_; }

  void line(Twips x1, Twips y1, Twips x2, Twips y2, Color c, int widthPixels = 1);
  // A rectangle between two corners; `fill` unless transparent, outlined in `border`.
  void box(Twips x1, Twips y1, Twips x2, Twips y2, Color border, Color fill, bool filled = true);
  void ellipse(Twips x1, Twips y1, Twips x2, Twips y2, Color border, Color fill, bool filled = true);
  void polygon(const std::vector<Point>& pts, Color border, Color fill, bool filled = true);
  // Text whose top-left (left aligned), top-centre or top-right is at (x, y); returns its width.
  Twips text(Twips x, Twips y, const std::string& text, const Font& font, Color c = kBlack, int align = TextLeft);

  // Registers the drawing under `name`.
  void registerAs(const std::string& name) const;

 private:
  Twips width_, height_;
  DisplayList list_;
};

}  // namespace ui
