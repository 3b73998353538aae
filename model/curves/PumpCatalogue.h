#pragma once
// The online pump catalogue: the user's catalogue logons kept in the settings file, the unit
// lists of the request with the catalogue's unit codes, and the request address that opens the
// catalogue in the desktop's browser at the basis pump's rated conditions.
//
// Passwords are never written to the settings file: a stored logon keeps its description, login
// ID and host; its password lives only in memory for the session and is typed again after a
// restart.
#include <cstdint>
#include <string>
#include <vector>

namespace PumpCatalogue {

struct Logon {
  std::string Description;
  std::string LoginID;
  std::string Password;
  std::string HostName;
  bool BuiltIn = false;
};

// A unit as the catalogue knows it.
struct UnitCode {
  const char* Unit;
  int Code;
};

// The entries of each unit list, in list order.
const std::vector<UnitCode>& HeadUnits();
const std::vector<UnitCode>& VolumetricFlowUnits();
const std::vector<UnitCode>& DensityUnits();
const std::vector<UnitCode>& PressureUnits();
const std::vector<UnitCode>& TemperatureUnits();
const std::vector<UnitCode>& ViscosityUnits();

// The list entry to select: the preferred unit when the list holds it, else the English default
// for unit system 1 or less and the SI default for system 2, else the first entry.
std::string ChooseUnit(const std::vector<UnitCode>& list, const std::string& preferred, int unitSystem,
                       const std::string& englishDefault, const std::string& siDefault);
// The catalogue's code of a unit of a list; 0 when the list does not hold it.
int UnitCodeOf(const std::vector<UnitCode>& list, const std::string& unit);

// ---- stored logons: the "[Intelliquip]" section of the settings file ----
inline constexpr std::size_t kMaxStoredLogons = 100;

// The stored logons (in section order) and the last login description. A missing file or section
// gives none; lines that are damaged or beyond kMaxStoredLogons are passed over.
void ReadLogons(const std::string& settingsPath, std::vector<Logon>& logons, std::string& lastLogin);
// Rewrites the section with the stored (not built-in) logons, without their passwords, and the
// last login; the rest of the file is kept. The file is created when missing. False, with a
// message, when it cannot be written; the old file is then left as it was.
bool WriteLogons(const std::string& settingsPath, const std::vector<Logon>& logons, const std::string& lastLogin,
                 std::string& message);

// ---- the request ----
struct Request {
  Logon logon;
  float Flow = 0.0f;              // in the chosen volumetric flow unit
  int FlowCode = 0;
  float Head = 0.0f;              // in the chosen head unit
  int HeadCode = 0;
  bool HasNPSHA = false;
  float NPSHA = 0.0f;             // in the chosen head unit
  float Density = 0.0f;           // in the chosen density unit
  int DensityCode = 0;
  bool HasTemperature = false;
  float Temperature = 0.0f;       // in the chosen temperature unit
  int TemperatureCode = 0;
  float Viscosity = 0.0f;         // in the chosen viscosity unit
  int ViscosityCode = 0;
  float SuctionPressure = 0.0f;   // in the chosen pressure unit
  int PressureCode = 0;
};

// A number of the request: four digits of the output number format, no thousands separator,
// "." as decimal character.
std::string RequestNumber(float value);
// Every byte but letters, digits and "-._~" written as "%" and two hexadecimal digits.
std::string PercentEncode(const std::string& text);
// True for a host name of letters, digits, "-" and "." with an optional ":port".
bool IsValidHostName(const std::string& host);
// The catalogue's start address for the request; empty, with a message, when the logon's host
// name is not a plain host name.
std::string BuildRequestAddress(const Request& request, std::string& message);
// Opens the address with the desktop's opener (never through a command interpreter).
bool OpenRequestAddress(const std::string& address);

}  // namespace PumpCatalogue
