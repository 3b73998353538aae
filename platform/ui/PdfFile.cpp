// The PDF writer of the window layer: one uncompressed PDF 1.4 file with the four standard
// sans-serif faces in the Windows code page, one content stream per page.
#include "platform/ui/PdfFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/Drawing.h"
#include "platform/ui/Values.h"

namespace ui {

namespace {

// Advance widths of the standard sans-serif face for the characters 32 to 126, in thousandths of
// the font size; other characters take the width of a digit.
constexpr int kPdfSansWidths[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // space to /
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,                                // 0 to 9
    278, 278, 584, 584, 584, 556, 1015,                                              // : to @
    667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833,                 // A to M
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,                 // N to Z
    278, 278, 278, 469, 556, 333,                                                    // [ to `
    556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833,                 // a to m
    556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500,                 // n to z
    334, 260, 334, 584};                                                             // { to ~

double PdfSansWidth(const std::string& text, double points) {
  double units = 0;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    units += (code >= 32 && code <= 126) ? kPdfSansWidths[code - 32] : 556;
  }
  return units * points / 1000.0;
}

std::string PdfNumber(double value) {
  if (!std::isfinite(value)) value = 0;
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  std::string text = buffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  return text;
}

// A literal string in the Windows code page, with the characters PDF reserves escaped.
std::string PdfString(const std::string& text) {
  std::string out = "(";
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '(' || c == ')' || c == '\\') {
      out += '\\';
      out += c;
    } else if (code < 32) {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", code);
      out += octal;
    } else {
      out += c;
    }
  }
  return out + ")";
}

std::string PdfColor(Color color, bool stroke) {
  // System colours print black.
  if (color & kSystemColorFlag) color = kBlack;
  const double r = (color & 0xFF) / 255.0, g = ((color >> 8) & 0xFF) / 255.0, b = ((color >> 16) & 0xFF) / 255.0;
  return PdfNumber(r) + " " + PdfNumber(g) + " " + PdfNumber(b) + (stroke ? " RG\n" : " rg\n");
}

// Page content in twips with the origin at the top left, y growing downwards (the page's
// transformation turns it into PDF points).
class PdfPageWriter {
 public:
  explicit PdfPageWriter(std::ostringstream& out) : out_(out) {}

  void Ops(const DisplayList& list, int depth) {
    for (const DrawOp& op : list.ops()) Op(op, depth);
  }

 private:
  void Pen(const DrawOp& op) {
    out_ << PdfColor(op.color, true) << PdfNumber(std::max(1, op.width) * kTwipsPerPixel) << " w\n";
    switch (op.width <= 1 ? op.style : StyleSolid) {
      case StyleDash: out_ << "[90 45] 0 d\n"; break;
      case StyleDot: out_ << "[15 30] 0 d\n"; break;
      case StyleDashDot: out_ << "[90 30 15 30] 0 d\n"; break;
      case StyleDashDotDot: out_ << "[90 30 15 30 15 30] 0 d\n"; break;
      default: out_ << "[] 0 d\n"; break;
    }
    if (op.filled) out_ << PdfColor(op.fillColor, false);
  }

  // Paints the path just built: stroked, and filled when the operation is filled.
  void Paint(const DrawOp& op, bool closed) {
    const bool stroke = op.style != StyleTransparent;
    if (op.filled && closed) out_ << (stroke ? "B\n" : "f\n");
    else if (stroke) out_ << (closed ? "s\n" : "S\n");
    else out_ << "n\n";
  }

  static void Corners(const DrawOp& op, double& left, double& top, double& right, double& bottom) {
    left = std::min(op.points[0].x, op.points[1].x);
    right = std::max(op.points[0].x, op.points[1].x);
    top = std::min(op.points[0].y, op.points[1].y);
    bottom = std::max(op.points[0].y, op.points[1].y);
  }

  void Text(const DrawOp& op) {
    if (op.points.empty() || op.text.empty()) return;
    std::string text = op.text;
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    std::replace(text.begin(), text.end(), '\n', ' ');
    const double points = std::max(1.0, static_cast<double>(op.font.size));
    const double twips = points * 20.0;
    // The page measured this width when it placed the text; the face is stretched to it.
    const double measured = DrawingTextWidth(op.font, text);
    const double natural = PdfSansWidth(text, points) * 20.0;
    const double stretch = natural > 0 && measured > 0 ? std::clamp(100.0 * measured / natural, 40.0, 250.0) : 100.0;
    const double width = natural * stretch / 100.0;
    const double along = op.align == TextRight ? -width : op.align == TextCenter ? -width / 2 : 0.0;
    const double baseline = 0.9 * twips;
    const double turn = op.angle * 3.14159265358979323846 / 180.0;
    const double c = std::cos(turn), s = std::sin(turn);
    const double x = op.points[0].x, y = op.points[0].y;
    const int face = (op.font.bold ? 1 : 0) + (op.font.italic ? 2 : 0);
    out_ << "q\n" << PdfColor(op.color, false);
    // Rotation about the text's point (counter-clockwise as seen on the page), then the glyphs
    // upright again in the page's downward y.
    out_ << PdfNumber(c) << " " << PdfNumber(-s) << " " << PdfNumber(s) << " " << PdfNumber(c) << " " << PdfNumber(x) << " "
         << PdfNumber(y) << " cm\n";
    out_ << "BT\n/F" << face + 1 << " " << PdfNumber(twips) << " Tf\n" << PdfNumber(stretch) << " Tz\n";
    out_ << "1 0 0 -1 " << PdfNumber(along) << " " << PdfNumber(baseline) << " Tm\n" << PdfString(text) << " Tj\nET\n";
    if (op.font.underline) {
      out_ << PdfColor(op.color, true) << PdfNumber(std::max(10.0, twips / 14.0)) << " w\n[] 0 d\n";
      const double under = baseline + twips / 10.0;
      out_ << PdfNumber(along) << " " << PdfNumber(under) << " m " << PdfNumber(along + width) << " " << PdfNumber(under) << " l S\n";
    }
    out_ << "Q\n";
  }

  void Op(const DrawOp& op, int depth) {
    const auto& pts = op.points;
    switch (op.kind) {
      case DrawOp::Line:
        if (pts.size() < 2) return;
        out_ << "q\n";
        Pen(op);
        out_ << PdfNumber(pts[0].x) << " " << PdfNumber(pts[0].y) << " m\n";
        for (std::size_t i = 1; i < pts.size(); ++i) out_ << PdfNumber(pts[i].x) << " " << PdfNumber(pts[i].y) << " l\n";
        out_ << (op.style == StyleTransparent ? "n\n" : "S\n") << "Q\n";
        return;
      case DrawOp::Box:
      case DrawOp::FilledBox:
      case DrawOp::RoundRect: {
        if (pts.size() < 2) return;
        double l, t, r, b;
        Corners(op, l, t, r, b);
        out_ << "q\n";
        Pen(op);
        out_ << PdfNumber(l) << " " << PdfNumber(t) << " " << PdfNumber(r - l) << " " << PdfNumber(b - t) << " re\n";
        Paint(op, true);
        out_ << "Q\n";
        return;
      }
      case DrawOp::Ellipse: {
        if (pts.size() < 2) return;
        double l, t, r, b;
        Corners(op, l, t, r, b);
        const double cx = (l + r) / 2, cy = (t + b) / 2, rx = (r - l) / 2, ry = (b - t) / 2, k = 0.5523;
        auto p = [&](double x, double y) { return PdfNumber(x) + " " + PdfNumber(y) + " "; };
        out_ << "q\n";
        Pen(op);
        out_ << p(cx + rx, cy) << "m\n";
        out_ << p(cx + rx, cy + k * ry) << p(cx + k * rx, cy + ry) << p(cx, cy + ry) << "c\n";
        out_ << p(cx - k * rx, cy + ry) << p(cx - rx, cy + k * ry) << p(cx - rx, cy) << "c\n";
        out_ << p(cx - rx, cy - k * ry) << p(cx - k * rx, cy - ry) << p(cx, cy - ry) << "c\n";
        out_ << p(cx + k * rx, cy - ry) << p(cx + rx, cy - k * ry) << p(cx + rx, cy) << "c\n";
        Paint(op, true);
        out_ << "Q\n";
        return;
      }
      case DrawOp::Polygon: {
        if (pts.size() < 2) return;
        out_ << "q\n";
        Pen(op);
        out_ << PdfNumber(pts[0].x) << " " << PdfNumber(pts[0].y) << " m\n";
        for (std::size_t i = 1; i < pts.size(); ++i) out_ << PdfNumber(pts[i].x) << " " << PdfNumber(pts[i].y) << " l\n";
        Paint(op, true);
        out_ << "Q\n";
        return;
      }
      case DrawOp::Text: Text(op); return;
      case DrawOp::Picture: {
        // Drawn pictures are copied into the page as vector drawing; a picture kept only as a
        // file is left out.
        if (pts.size() < 2 || depth > 4) return;
        const PictureInfo* info = PictureRegistry::instance().find(op.text);
        if (!info || !info->drawing || info->width <= 0 || info->height <= 0) return;
        double l, t, r, b;
        Corners(op, l, t, r, b);
        out_ << "q\n" << PdfNumber((r - l) / info->width) << " 0 0 " << PdfNumber((b - t) / info->height) << " " << PdfNumber(l) << " "
             << PdfNumber(t) << " cm\n";
        Ops(*info->drawing, depth + 1);
        out_ << "Q\n";
        return;
      }
      case DrawOp::Clear: return;
    }
  }

  std::ostringstream& out_;
};

}  // namespace

bool WritePdfFile(const PrintDocument& doc, const std::string& path, int fromPage, int toPage, std::string* error) {
  const int count = doc.pageCount();
  const int first = fromPage > 0 ? fromPage : 1;
  const int last = toPage > 0 ? std::min(toPage, count) : count;
  if (count == 0 || first > last || first > count) {
    if (error) *error = "The document has no pages to export.";
    return false;
  }
  const double pageW = doc.pageWidth() / 20.0, pageH = doc.pageHeight() / 20.0;
  std::vector<std::string> objects;  // object n is objects[n - 1]
  objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
  objects.emplace_back();  // the page tree, once the pages are known
  const char* faces[4] = {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique"};
  for (const char* face : faces)
    objects.push_back(std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + face + " /Encoding /WinAnsiEncoding >>");
  objects.push_back("<< /Title " + PdfString(doc.title) + " /Author " + PdfString(doc.author) + " /Subject " + PdfString(doc.subject) +
                    " /Creator " + PdfString(doc.creator) + " >>");
  const std::size_t info = objects.size();
  std::string kids;
  for (int page = first; page <= last; ++page) {
    std::ostringstream content;
    // Twips, origin at the top left.
    content << "0.05 0 0 -0.05 0 " << PdfNumber(pageH) << " cm\n";
    PdfPageWriter(content).Ops(doc.page(page), 0);
    const std::string stream = content.str();
    objects.push_back("<< /Length " + std::to_string(stream.size()) + " >>\nstream\n" + stream + "endstream");
    const std::size_t contents = objects.size();
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + PdfNumber(pageW) + " " + PdfNumber(pageH) +
                      "] /Resources << /Font << /F1 3 0 R /F2 4 0 R /F3 5 0 R /F4 6 0 R >> >> /Contents " + std::to_string(contents) +
                      " 0 R >>");
    kids += std::to_string(objects.size()) + " 0 R ";
  }
  objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(last - first + 1) + " >>";

  std::string file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(file.size());
    file += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = file.size();
  file += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t at : offsets) {
    char entry[24];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", at);
    file += entry;
  }
  file += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R /Info " + std::to_string(info) +
          " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(file.data(), static_cast<std::streamsize>(file.size()));
  if (!out) {
    if (error) *error = "Cannot write the file " + path + ".";
    return false;
  }
  return true;
}

}  // namespace ui
