#pragma once
// KalmereTypeReaders: the type parts of the sibling product's junction lines, read into the
// junction's type object from where the common part and the label records ended.
#include <cstdint>
#include <string>

#include "links/KalmereFields.h"

class CJctCommon;

namespace KalmereImport {

struct TypeReadContext {
  CJctCommon& Jct;
  KalmereFields::Reader& Fields;
  std::int16_t RecordVersion;   // the junction record version of the line
  std::int16_t KalmereJctType;  // the type code the line carries
};

// Reads the type part by the junction's program type; "" when read, else why the line is
// damaged. Types this program takes no type part for read nothing.
std::string ReadTypePart(TypeReadContext& c);
// The pump's type part.
std::string ReadPumpPart(TypeReadContext& c);

}  // namespace KalmereImport
