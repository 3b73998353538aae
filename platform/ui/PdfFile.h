#pragma once
// The PDF file of a print document, written by the window layer itself so that every backend
// writes the same file: pages in the document's paper size and orientation, text in the standard
// sans-serif faces (stretched to the width the page measured, so tables keep their columns), lines,
// boxes, ellipses, polygons and drawn pictures as vector drawing. Texts stay plain text objects
// that any PDF reader can search and extract.
#include <string>

namespace ui {

class PrintDocument;

// Writes pages fromPage to toPage (0: first or last page) of the document into the file. False,
// with the reason in *error, when there is no page to write or the file cannot be written.
bool WritePdfFile(const PrintDocument& doc, const std::string& path, int fromPage, int toPage, std::string* error);

}  // namespace ui
