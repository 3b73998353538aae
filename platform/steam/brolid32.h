#pragma once
// Steam library routine: the missing pressure or temperature of a water or steam state given
// by another pair of properties, solved on the program's own water and steam equations.
//
// Property codes and their English base units: 1 pressure (psia), 2 temperature (deg. R),
// 3 enthalpy (Btu/lbm), 4 density (lbm/ft3), 5 specific volume (m3/kg), 6 entropy
// (Btu/lbm-R), 7 internal energy (Btu/lbm), 8 vapour quality (fraction).
//
// Code A 0 asks for a state on the saturation line: code B then names the given property of
// saturated vapour, or, negated, of saturated liquid (value A is not used).

#include <cstdint>

namespace brolid32 {

// Error numbers of the last call.
enum : std::int16_t {
  NoError = 0,
  UnsupportedCodes = 1,   // a code, or the pair of codes, cannot be handled
  NoStateFound = 2,       // no water or steam state within the equations' range has these values
};

// The wanted property (1 pressure or 2 temperature) of the state given by codes A and B
// with their values, in psia or deg. R. On failure it returns 0 and LastError() tells why.
// The arguments are passed by reference as the callers of the routine pass them; they are
// not changed.
double BROLIDRUN(std::int16_t& codeA, std::int16_t& codeB, std::int16_t& wantedCode, double& valueA,
                 double& valueB);

std::int16_t LastError();

}  // namespace brolid32
