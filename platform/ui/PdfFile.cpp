// The PDF writer of the window layer: one PDF 1.4 file with the four standard sans-serif faces in
// the Windows code page, one uncompressed content stream per page and one image object for each
// picture file the pages show.
#include "platform/ui/PdfFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/Drawing.h"
#include "platform/ui/JpegFrame.h"
#include "platform/ui/Values.h"

namespace ui {

namespace {

// Picture files larger than this are left out of the file rather than read into memory.
constexpr std::uintmax_t kMaxPictureFileBytes = 64u << 20;
constexpr int kMaxImageSide = 16384;

PdfPictureDecoder& Decoder() {
  static PdfPictureDecoder decoder;
  return decoder;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size <= 0 || static_cast<std::uintmax_t>(size) > kMaxPictureFileBytes) return false;
  in.seekg(0, std::ios::beg);
  bytes.assign(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return in.gcount() == static_cast<std::streamsize>(bytes.size());
}

// The samples a decoded image must hold at least, for raw samples.
bool ImageIsWhole(const PdfImage& image) {
  if (image.width < 1 || image.height < 1 || image.width > kMaxImageSide || image.height > kMaxImageSide) return false;
  int components = 0;
  if (image.colorSpace == "DeviceRGB") components = 3;
  else if (image.colorSpace == "DeviceGray") components = 1;
  else if (image.colorSpace == "DeviceCMYK") components = 4;
  if (components == 0 || image.data.empty()) return false;
  if (!image.filter.empty()) return image.filter == "FlateDecode" || image.filter == "DCTDecode";
  const std::uint64_t need = static_cast<std::uint64_t>(image.width) * static_cast<std::uint64_t>(image.height) * components;
  return image.data.size() >= need;
}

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
  // `image` gives the resource name of a picture file's image, or empty when it has none.
  PdfPageWriter(std::ostringstream& out, std::function<std::string(const std::string&)> image)
      : out_(out), image_(std::move(image)) {}

  // The image resources the page drew.
  const std::map<std::string, bool>& imagesUsed() const { return used_; }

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
        // Drawn pictures are copied into the page as vector drawing; a picture kept as a file
        // is placed as an image, or left out when the file cannot be read as one.
        if (pts.size() < 2 || depth > 4) return;
        const PictureInfo* info = PictureRegistry::instance().find(op.text);
        if (!info || info->width <= 0 || info->height <= 0) return;
        double l, t, r, b;
        Corners(op, l, t, r, b);
        if (!info->drawing) {
          if (info->file.empty() || !image_) return;
          const std::string name = image_(info->file);
          if (name.empty()) return;
          used_[name] = true;
          // The image fills the unit square, its first row at the top.
          out_ << "q\n" << PdfNumber(r - l) << " 0 0 " << PdfNumber(t - b) << " " << PdfNumber(l) << " " << PdfNumber(b) << " cm\n/"
               << name << " Do\nQ\n";
          return;
        }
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
  std::function<std::string(const std::string&)> image_;
  std::map<std::string, bool> used_;
};

}  // namespace

void SetPdfPictureDecoder(PdfPictureDecoder decoder) { Decoder() = std::move(decoder); }

bool PdfJpegImage(const std::string& bytes, PdfImage& image) {
  JpegFrame frame;
  if (!FindJpegFrame(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), frame)) return false;
  // Baseline, extended and progressive Huffman frames of 8-bit samples are what readers take.
  if (frame.marker > 0xC2 || frame.precision != 8 || frame.width < 1 || frame.height < 1) return false;
  if (frame.components != 1 && frame.components != 3 && frame.components != 4) return false;
  // Only a file that ends with its end marker is whole.
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  std::size_t end = bytes.size();
  while (end > 0 && (at(end - 1) == 0 || at(end - 1) == '\n' || at(end - 1) == '\r')) --end;
  if (end < 2 || at(end - 2) != 0xFF || at(end - 1) != 0xD9) return false;
  image.width = frame.width;
  image.height = frame.height;
  image.colorSpace = frame.components == 1 ? "DeviceGray" : frame.components == 3 ? "DeviceRGB" : "DeviceCMYK";
  image.filter = "DCTDecode";
  image.data = bytes;
  return true;
}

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
  // One image object for each picture file, shared by every page that shows it; a file that
  // cannot be read as a picture is tried once and left out.
  std::map<std::string, std::string> imageNames;     // file: resource name, or empty
  std::map<std::string, std::size_t> imageObjects;   // resource name: object number
  const auto image = [&](const std::string& file) -> std::string {
    const auto known = imageNames.find(file);
    if (known != imageNames.end()) return known->second;
    std::string& name = imageNames[file];
    std::string bytes;
    PdfImage img;
    bool ok = ReadWholeFile(file, bytes) && PdfJpegImage(bytes, img);
    if (!ok && !bytes.empty() && Decoder()) {
      img = PdfImage();
      ok = Decoder()(file, img);
    }
    if (!ok || !ImageIsWhole(img)) return name;
    name = "Im" + std::to_string(imageObjects.size() + 1);
    std::string dict = "<< /Type /XObject /Subtype /Image /Width " + std::to_string(img.width) + " /Height " + std::to_string(img.height) +
                       " /ColorSpace /" + img.colorSpace + " /BitsPerComponent 8";
    // Adobe's JPEG files of four components store the inks inverted.
    if (img.filter == "DCTDecode" && img.colorSpace == "DeviceCMYK") dict += " /Decode [1 0 1 0 1 0 1 0]";
    if (!img.filter.empty()) dict += " /Filter /" + img.filter;
    objects.push_back(dict + " /Length " + std::to_string(img.data.size()) + " >>\nstream\n" + img.data + "\nendstream");
    imageObjects[name] = objects.size();
    return name;
  };
  std::string kids;
  for (int page = first; page <= last; ++page) {
    std::ostringstream content;
    // Twips, origin at the top left.
    content << "0.05 0 0 -0.05 0 " << PdfNumber(pageH) << " cm\n";
    PdfPageWriter writer(content, image);
    writer.Ops(doc.page(page), 0);
    std::string xobjects;
    for (const auto& used : writer.imagesUsed())
      xobjects += "/" + used.first + " " + std::to_string(imageObjects.at(used.first)) + " 0 R ";
    if (!xobjects.empty()) xobjects = " /XObject << " + xobjects + ">>";
    const std::string stream = content.str();
    objects.push_back("<< /Length " + std::to_string(stream.size()) + " >>\nstream\n" + stream + "endstream");
    const std::size_t contents = objects.size();
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + PdfNumber(pageW) + " " + PdfNumber(pageH) +
                      "] /Resources << /Font << /F1 3 0 R /F2 4 0 R /F3 5 0 R /F4 6 0 R >>" + xobjects + " >> /Contents " +
                      std::to_string(contents) + " 0 R >>");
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
