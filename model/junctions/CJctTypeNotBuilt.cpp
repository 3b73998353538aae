/*
 * Carries the type part of a junction record through reading, scenario merging, copying and
 * writing as plain text, without interpreting a field. Parsing stores the rest of the line in
 * typePart_ and building returns that same string, so the two stay exact counterparts. Names, pipe
 * limits and headers come from the JctTypes descriptor of code_. The checks write into
 * definedItems_, and the property check fails every time, whatever the data.
 */
#include "model/junctions/CJctTypeNotBuilt.h"

#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctTypes.h"

namespace {

// The rest of a line from a 1-based position, with the comma in front of it.
std::string RestFrom(const std::string& line, std::int32_t position) {
  // A position one past the end, which the parser leaves behind, gives an empty string. For
  // "8,abc,5" and position 3 the result is ",abc,5".
  if (position < 1 || static_cast<std::size_t>(position) > line.size()) return std::string();
  return "," + line.substr(static_cast<std::size_t>(position) - 1);
}

}  // namespace

CJctTypeNotBuilt::CJctTypeNotBuilt(std::int16_t typeCode) : code_(typeCode) {
  JctTypes::ApplyDescriptor(*this, typeCode);
}

std::string CJctTypeNotBuilt::NotBuiltText(std::int16_t typeCode) {
  const std::string name = JctTypes::DisplayName(typeCode);
  return (name.empty() ? "Junction type " + std::to_string(typeCode) : name) + " junctions are not available";
}

void CJctTypeNotBuilt::InitializeJctType(std::string& name, std::int16_t& maxNumPipes,
                                         std::int16_t& specialCondition) {
  // Setting up again also discards the stored type part, so it must come before parsing, not
  // after.
  JctTypes::ApplyDescriptor(*this, code_);
  typePart_.clear();
  const JctTypes::Descriptor* d = JctTypes::Find(code_);
  name = JctTypeName;
  // A code without a descriptor gets 0 pipes and special condition -1.
  maxNumPipes = d ? d->maxNumPipes : 0;
  specialCondition = d ? d->initialSpecialCondition : -1;
}

std::string CJctTypeNotBuilt::GetCustomHeader() const { return JctTypes::GetCustomHeader(code_); }

bool CJctTypeNotBuilt::JctConnectionsOK(CJctCommon& jct) {
  NumJctTypePipes = jct.NumberOfPipes();
  // No pipe limit or flow direction is tested, as one pipe is enough.
  const bool ok = jct.NumberOfPipes() >= 1;
  definedItems_.Add("Pipe Connections", ok);
  return ok;
}

bool CJctTypeNotBuilt::JctPropertiesOK(CJctCommon& /*jct*/, bool /*allowExtendedResults*/) {
  definedItems_.Add(NotBuiltText(code_), false);
  return false;
}

void CJctTypeNotBuilt::GetPropertyDefinedString(std::int16_t& prevLineNumber, std::int16_t returnStatus,
                                                bool definitionOnly, std::string& definedString) {
  definedItems_.GetPropertyDefinedString(prevLineNumber, returnStatus, definitionOnly, definedString);
}

std::string CJctTypeNotBuilt::BuildJctTypeData(bool customJctDataOnly) const {
  // The stored part is a full record's; a component holds the same fields.
  (void)customJctDataOnly;
  return typePart_;
}

void CJctTypeNotBuilt::ParseJctTypeData(const std::string& line, std::int32_t& position, int /*separatorCode*/,
                                        bool /*customJctDataOnly*/, std::int16_t /*dataVersion*/, int& /*errFlag*/,
                                        std::int16_t /*fromVersion*/) {
  typePart_ = RestFrom(line, position);
  // Moves past the end of the line, so the whole remainder counts as consumed.
  position = static_cast<std::int32_t>(line.size()) + 1;
}

std::string CJctTypeNotBuilt::BuildJctTypeScenarioData(
    std::int16_t /*actionType*/, std::int32_t& iPos, const std::string& scenarioString,
    std::int16_t /*numScenarioPipes*/, std::int32_t& parentPos, const std::string& parentString,
    std::int16_t /*numParentPipes*/, int /*sepType*/, std::int32_t /*jctTypeDataSource*/,
    const std::string& /*scenarioName*/, std::int16_t /*scenarioAppNum*/, std::int16_t& /*scenarioDataVer*/,
    std::int16_t /*parentAppNum*/, std::int16_t& /*parentDataVer*/) {
  std::string own = RestFrom(scenarioString, iPos);
  std::string parent = RestFrom(parentString, parentPos);
  iPos = static_cast<std::int32_t>(scenarioString.size()) + 1;
  parentPos = static_cast<std::int32_t>(parentString.size()) + 1;
  // A lone comma has size 1 and counts as no data, so the parent's part is used then.
  return own.size() > 1 ? own : parent;
}

void CJctTypeNotBuilt::CopyJctTypeFrom(const CJctCommon& source, std::int16_t /*copyGroup*/) {
  // The cast gives null when the source's slot is empty or holds a different class, and this
  // object then stays as it was.
  const auto* other = dynamic_cast<const CJctTypeNotBuilt*>(source.TypeSlot(code_));
  if (other == nullptr || other == this) return;
  typePart_ = other->typePart_;
  optimizeFlag_ = other->optimizeFlag_;
}
