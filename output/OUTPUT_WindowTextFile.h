#pragma once
// The Output window as a plain-text report and as a printout of it.
#include <ostream>
#include <string>

namespace ui {
class PrintDocument;
}

namespace OUTPUT {

// The sections of the Output window the print format asks for, each under its header line:
// the general entries that have a tab (the warnings left out while they read "No Warnings", the
// model reference block as entered), the pipe entries that have a tab, and the junction entries
// in the order of the junction tabs. Lists line by line, grids as column tables.
void WriteOutputWindowText(std::ostream& file);
// The same into a new file (replacing an old one); false when there is no Output window or the
// file cannot be written.
bool WriteOutputWindowTextFile(const std::string& path);
// The report as a document for the printer or a PDF file, one line of text a line.
ui::PrintDocument BuildOutputWindowPrintout();

}  // namespace OUTPUT
