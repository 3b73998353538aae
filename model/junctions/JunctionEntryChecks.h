#pragma once
// Junction: the checks of temperatures and pressures typed into the property windows, shared by
// the junction windows and the System Properties window.
#include <string>

namespace ui {
class ComboBox;
class TextBox;
}  // namespace ui

namespace Junction {

// An empty box passes. An unreadable number gives "Improper entry for temperature."; a value
// below absolute zero in the list's unit gives "Negative absolute temperatures are not
// physically possible. Please enter a new temperature." and empties the box. Either beeps,
// warns, focuses the box (when usable) with its text selected and sets failed. A passing value
// is written back as the shortest text of the number.
void ValidateTemperatureEntry(ui::TextBox& box, const ui::ComboBox& units, bool& failed);
// An empty box passes. An unreadable number gives "Improper entry for pressure."; a value below
// zero that is also below zero in psia gives "Negative absolute pressures are not physically
// possible." with the request for a new value of the label, and empties the box. With
// refuseZeroAbsolute a pressure of exactly zero absolute is refused the same way (the state of a
// fluid and the atmosphere need a pressure above a vacuum). Errors as for temperatures.
void ValidatePressureEntry(ui::TextBox& box, const ui::ComboBox& units, const std::string& label, bool& failed,
                           bool refuseZeroAbsolute = false);

}  // namespace Junction
