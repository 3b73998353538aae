#pragma once
// The PDF file of a print document, written by the window layer itself so that every backend
// writes the same file: pages in the document's paper size and orientation, text in the standard
// sans-serif faces (stretched to the width the page measured, so tables keep their columns), lines,
// boxes, ellipses, polygons and drawn pictures as vector drawing. Texts stay plain text objects
// that any PDF reader can search and extract. Pictures kept as files are embedded as images:
// JPEG files as they are, other formats through the picture decoder a backend installs.
#include <functional>
#include <string>

namespace ui {

class PrintDocument;

// A picture file made ready for a PDF image: its size in pixels, its colour space ("DeviceRGB",
// "DeviceGray"), the filter its bytes are encoded with ("FlateDecode", or empty for raw samples)
// and the bytes, 8 bits a sample.
struct PdfImage {
  int width = 0, height = 0;
  std::string colorSpace = "DeviceRGB";
  std::string filter;
  std::string data;
};
// Decodes a picture file that is not a JPEG file; false when the file cannot be read as a
// picture (the picture is then left out of the page). A backend with an image library installs
// one; without one only JPEG pictures are embedded.
using PdfPictureDecoder = std::function<bool(const std::string& path, PdfImage& image)>;
void SetPdfPictureDecoder(PdfPictureDecoder decoder);

// The image of a JPEG file to embed as it is (filter "DCTDecode"), read from the header of its
// frame; false when the bytes are not a whole JPEG picture of a supported kind.
bool PdfJpegImage(const std::string& bytes, PdfImage& image);

// Writes pages fromPage to toPage (0: first or last page) of the document into the file. False,
// with the reason in *error, when there is no page to write or the file cannot be written.
bool WritePdfFile(const PrintDocument& doc, const std::string& path, int fromPage, int toPage, std::string* error);

}  // namespace ui
