/*
 * Draws the three caption and value pairs on the canvas of a picture box. Print sets the first
 * line and gives the canvas its colour back at the end, PrintPair keeps a value beside its
 * caption, and BoxMeasure tells the text splitter the font's widths and the room left for the
 * description.
 */
#include "output/windows/ParamDescriptionBox.h"

#include "common/CommonStrings.h"

namespace {

// Measures texts in the box's font for the split of the description.
class BoxMeasure : public CommonStrings::TextMeasure {
 public:
  BoxMeasure(const ui::Canvas& canvas, float width) : canvas_(canvas), width_(width) {}
  float Width() const override { return width_; }
  float TextWidth(const std::string& text) const override { return static_cast<float>(canvas_.textWidth(text)); }

 private:
  const ui::Canvas& canvas_;
  float width_;
};

// Prints a caption in the box's colour, then its value in blue on the same line.
void PrintPair(ui::Canvas& c, const std::string& caption, const std::string& value, ui::Color plain) {
  const double y = c.currentY;
  c.currentX = 60;
  c.foreColor = plain;
  c.print(caption);
  c.currentX = 60 + c.textWidth(caption);
  // Put back so that the value stays beside the caption whatever print did to the position.
  c.currentY = y;
  c.foreColor = ui::kBlue;
  c.print(value);
  c.currentX = 60;
}

}  // namespace

namespace ParamDescriptionBox {

void Print(ui::PictureBox& box, const std::string& header, const std::string& vrText,
           const std::string& description) {
  ui::Canvas& c = box.canvas;
  std::string abbreviation = vrText;
  // Drops one trailing "=" only; the empty test comes first because back() needs a character.
  if (!abbreviation.empty() && abbreviation.back() == '=') abbreviation.pop_back();
  const ui::Color plain = c.foreColor;
  c.currentY = 30;
  PrintPair(c, "Output Window Table Header: ", header, plain);
  PrintPair(c, "Visual Report Abbreviation: ", abbreviation, plain);
  const std::string caption = "Description: ";
  std::string rest = CommonStrings::TrimBlanks(description), first;
  // The text starts 60 in, so taking off 150 leaves 90 free on the right.
  const float width = static_cast<float>(box.width() - c.textWidth(caption) - 150);
  // Takes the whole text in rest, then leaves the first line in first and the remainder in rest.
  CommonStrings::SplitTextToWidth(BoxMeasure(c, width), rest, first, 0, 0);
  PrintPair(c, caption, first, plain);
  if (!rest.empty()) {
    c.foreColor = ui::kBlue;
    c.currentX = 60;
    c.print(rest);
  }
  c.foreColor = plain;
}

}  // namespace ParamDescriptionBox
