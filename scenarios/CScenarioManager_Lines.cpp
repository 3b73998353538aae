// Scenario data lines: a child scenario's own pipe and junction lines hold only what differs
// from its parent's full line. This file builds own lines (action 2), merges them back over the
// parent's line (action 1), compares (3) and merges while recording which scenario supplied each
// value (4); it also assembles the parent data of a scenario from its ancestors.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/READMOD_Fields.h"
#include "common/VERSION_JctTypes.h"
#include "model/COMMON_Model.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataManager.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctType.h"
#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipe.h"
#include "scenarios/CScenarioManager.h"

namespace {

// Walks two comma-separated records together, one of a scenario and one of its parent, and writes
// the merged or reduced record. LineWalk keeps a cursor in each, and the pipe and junction
// builders call its steps in the order in which the fields stand, so a step added or left out
// shifts the fields after it. LineSet lays records over one another in the order AncestorChain
// gives, and BuildParentData leaves the outcome in parentPipes_ and parentJcts_, which the lookups
// and StoreFullLines read. The two origin methods follow the same chain for a single object and
// parse the result.
constexpr int kSeparator = 0;  // fields are separated by commas
// First field of a line that says an inherited object is gone. StoreFullLines writes such lines
// and LineSet::Merge acts on them.
const char kDeleted[] = "DELETED";

bool IsDeletionLine(const std::string& line) {
  // The length is tested first so that a short line is not taken for a deletion; the case of the
  // letters does not matter.
  return line.size() >= 7 && CommonStrings::ToUpper(line.substr(0, 7)) == kDeleted;
}

// Reads one field and moves the position past it. Callers treat status 0 as a field that holds a
// value and any other status as one that does not.
std::string Next(const std::string& line, std::int32_t& position, int& status) {
  std::string field;
  READMOD::ReadNextTextField(line, position, kSeparator, field, status, true);
  // For these two statuses the text is dropped, so that callers can test for an empty field
  // instead of the status.
  if (status == 1 || status == 2) field.clear();
  return field;
}

// Stops at the end of the line, so a count larger than the line can hold costs no endless loop.
void Skip(const std::string& line, std::int32_t& position, long count) {
  int status = 0;
  for (long i = 0; i < count && position <= static_cast<std::int32_t>(line.size()); ++i) Next(line, position, status);
}

// Fields left in the line from the position on: a bound for counts read from the line.
long FieldsLeft(const std::string& line, std::int32_t position) {
  // Positions count from 1. In "a,b,c" position 3 stands on b, one comma follows, and the answer
  // is 2.
  if (position < 1 || position > static_cast<std::int32_t>(line.size())) return 0;
  return 1 + static_cast<long>(std::count(line.begin() + (position - 1), line.end(), ','));
}

// An empty field counts as 0 and never reaches the parser.
int ToInt(const std::string& text) { return text.empty() ? 0 : CommonNumbers::ParseIntegerValue(text); }

// A viscosity model sub-record: model, then (models other than 0) pulp type, the constants with
// their units and, for pulp stock models, the stock data and its curve set without key.
void SkipViscosityRecord(const std::string& line, std::int32_t& position) {
  // Moves the position and returns nothing: Whole later cuts the text between the old and the new
  // position. The fields consumed here must therefore match the record exactly.
  int status = 0;
  const int model = ToInt(Next(line, position, status));
  // A record of model 0 is this single field.
  if (model == 0) return;
  const int pulp = ToInt(Next(line, position, status));
  // Each constant takes two fields, its value and its unit, so at most half of the remaining
  // fields can be constants.
  const long constants = std::clamp<long>(ToInt(Next(line, position, status)), 0, FieldsLeft(line, position) / 2);
  Skip(line, position, constants * 2);
  if ((model == 3 || model == 4) && pulp > 0) {
    Skip(line, position, 4);
    const long groups = std::clamp<long>(ToInt(Next(line, position, status)), 0, FieldsLeft(line, position));
    // A point has one field more than there are groups, hence the division by groups + 1, which
    // also cannot be zero.
    const long points =
        std::clamp<long>(ToInt(Next(line, position, status)), 0, FieldsLeft(line, position) / (groups + 1));
    // One heading row and then the points, all of groups + 1 fields: 2 groups and 3 points skip 3
    // + 3 * 3 = 12 fields.
    Skip(line, position, (groups + 1) + points * (groups + 1));
  }
}

// Heat transfer layers (each: type, version, applied flag and the type's values), as many as
// given.
void SkipLayers(const std::string& line, std::int32_t& position, long count) {
  // The layer type decides the length: type 1 takes 1 + 2 + 3 = 6 fields, type 3 takes 1 + 2 + 4 =
  // 7, and a type outside 1 to 6 takes 3.
  int status = 0;
  for (long i = 0; i < count && position <= static_cast<std::int32_t>(line.size()); ++i) {
    const int type = ToInt(Next(line, position, status));
    Skip(line, position, 2);
    Skip(line, position, type == 1 || type == 6 ? 3 : (type >= 2 && type <= 5 ? 4 : 0));
  }
}

// Walks an own line and its parent's line together and writes the result.
class LineWalk {
 public:
  // Both lines are held by reference and must outlive the walk; the scenario name is copied.
  LineWalk(int action, const std::string& parent, const std::string& own, const std::string& name, int objectKind)
      : action_(action), parent_(parent), own_(own), name_(name), kind_(objectKind) {}

  // In a merge the own line may leave fields empty to defer to the parent.
  bool IsMerge() const { return action_ == 1 || action_ == 4; }
  // In a build or a comparison the own line is read as a full line, and fields equal to the
  // parent's are left empty.
  bool IsBuild() const { return action_ == 2 || action_ == 3; }

  // One plain field; merged receives the value in force (own, else the parent's), parentValue
  // the parent's.
  void Plain(int slot, std::string* merged = nullptr, std::string* parentValue = nullptr) {
    // Both cursors move one field whichever line supplies the value; that keeps them on the same
    // slot for the next step.
    int os = 0, ps = 0;
    const std::string o = Next(own_, op_, os);
    const std::string p = Next(parent_, pp_, ps);
    int result = 0, changed = 0;
    CommonStrings::MergeScenarioFieldValue(action_, out_, o, p, result, changed, os, ps, 0);
    // Result 1 is taken to mean that the scenario's own value was used.
    if (result == 1) Used(slot);
    // The choice rests on the own field's status and not on its text.
    if (merged) *merged = os == 0 ? o : p;
    if (parentValue) *parentValue = p;
  }
  // Both slot numbers are included, so Plains(2, 5) reads four fields.
  void Plains(int firstSlot, int lastSlot) {
    for (int slot = firstSlot; slot <= lastSlot; ++slot) Plain(slot);
  }
  // The icon index of a line written by another product, whose icons are not this program's:
  // an index given in the line becomes the one this program's icon settings hold for the type.
  void ForeignIcon(int slot, std::int16_t icon) {
    int os = 0, ps = 0;
    std::string o = Next(own_, op_, os);
    const std::string p = Next(parent_, pp_, ps);
    const std::string wanted = std::to_string(icon);
    // Replaces an index the own line gives, and also fills in an empty one when the parent's index
    // differs. With 40 wanted, an empty own field over a parent's 12 becomes 40; over a parent's
    // 40, or over no index at all, it stays empty.
    if (os == 0 || (ps == 0 && p != wanted)) {
      o = wanted;
      // The status has to say that a value is there, or the merge below would defer to the parent
      // and lose the new index.
      os = 0;
    }
    int result = 0, changed = 0;
    CommonStrings::MergeScenarioFieldValue(action_, out_, o, p, result, changed, os, ps, 0);
    if (result == 1) Used(slot);
  }
  // A field that stays an empty field when it is empty or missing in both lines.
  void PlainOrEmpty(int slot) {
    // Looks ahead with copies of the cursors, because Plain must read the same two fields again if
    // either holds a value.
    std::int32_t o = op_, p = pp_;
    int os = 0, ps = 0;
    Next(own_, o, os);
    Next(parent_, p, ps);
    // Both fields are consumed and one comma is written, so the number of fields stays right for
    // the slots that follow.
    if (os != 0 && ps != 0) {
      op_ = o;
      pp_ = p;
      out_ += ",";
      return;
    }
    Plain(slot);
  }

  // A count field followed by its items of the given width (own and parent widths may differ).
  void Group(int countSlot, int itemSlot, int width, int parentWidth = -1, bool forceOwn = false) {
    // A negative parent width stands for the same width in both lines.
    if (parentWidth < 0) parentWidth = width;
    int os = 0, ps = 0;
    const std::string o = Next(own_, op_, os);
    const std::string p = Next(parent_, pp_, ps);
    int n = 0, m = 0, mode = 0;
    CommonStrings::MergeScenarioField(action_, width, n, op_, own_, m, pp_, parent_, kSeparator, o, p, os, mode, 0);
    // Used when the items of the two lines have different layouts and cannot be compared one by
    // one.
    if (IsBuild() && forceOwn) mode = 2;
    // Counts read from a line never reach past its end.
    const long ownLimit = FieldsLeft(own_, op_) / std::max(width, 1);
    const long parentLimit = FieldsLeft(parent_, pp_) / std::max(parentWidth, 1);
    // A count may be negative and keeps its sign, so the range is symmetric. The value -9999 is
    // passed on as it is, since limiting it would turn it into an ordinary count.
    if (n != -9999) n = static_cast<int>(std::clamp<long>(n, -ownLimit, ownLimit));
    m = static_cast<int>(std::clamp<long>(m, 0, parentLimit));
    int result = 0, changed = 0;
    // The count goes out before its items, in the order in which the next reader expects them.
    CommonStrings::MergeScenarioFieldValue(action_, out_, o, p, result, changed, os, ps, mode);
    if (result == 1) Used(countSlot);
    // Cleared so that the test after the items reacts to the items alone; the count has already
    // been reported through Used.
    changed = 0;
    CommonStrings::MergeScenarioFieldArray(action_, kind_, itemSlot, width, out_, n, op_, own_, m, pp_, parent_,
                                           kSeparator, changed, name_, mode, 0, parentWidth);
    if (changed != 0) ownData_ = true;
  }
  // Items without a count field of their own: counts given by the caller.
  void Items(int slot, int ownCount, int parentCount, int width) {
    // No count is written here, so the reader of the result must be able to derive the counts
    // again from another field.
    int changed = 0;
    CommonStrings::MergeScenarioFieldArray(action_, kind_, slot, width, out_, ownCount, op_, own_, parentCount, pp_,
                                           parent_, kSeparator, changed, name_, 0, 0, -1);
    if (changed != 0) ownData_ = true;
  }

  // Notes: a length field and the text of that length (it may hold commas).
  void Notes(int slot) {
    int os = 0, ps = 0;
    const std::string ol = Next(own_, op_, os);
    const std::string pl = Next(parent_, pp_, ps);
    bool ownRead = false, parentRead = false;
    // The text is taken by its length and not up to the next comma: after a length of 5, "a,b,c"
    // is one text. Without a length nothing is read and the cursor passes one empty field.
    const std::string ot = Text(own_, op_, os == 0 ? ToInt(ol) : 0, ownRead);
    const std::string pt = Text(parent_, pp_, ps == 0 ? ToInt(pl) : 0, parentRead);
    if (IsBuild()) {
      const bool textDiffers = ot != pt;
      // The length is also written when the text alone differs, as "cat" and "dog" do, because a
      // merge can read the own text only with its length beside it.
      if (ol != pl || textDiffers) {
        out_ += "," + ol;
        Used(slot);
      } else {
        out_ += ",";
      }
      // An equal text leaves an empty field even if the length field was written, so the two slots
      // stay separate.
      if (textDiffers) {
        out_ += "," + ot;
        Used(slot + 1);
      } else {
        out_ += ",";
      }
      return;
    }
    int result = 0, changed = 0;
    CommonStrings::MergeScenarioFieldValue(action_, out_, ol, pl, result, changed, os, ps, 0);
    if (result == 1) Used(slot);
    // A length that reads 0 says the notes are empty here; other unreadable texts defer.
    const int ownTextStatus = ownRead || (os == 0 && ToInt(ol) == 0) ? 0 : -1;
    // The result of the length field must not count for the text field.
    result = 0;
    CommonStrings::MergeScenarioFieldValue(action_, out_, ot, pt, result, changed, ownTextStatus,
                                           parentRead || ps == 0 ? 0 : 1, 0);
    if (result == 1) Used(slot + 1);
  }

  // A keyed table (rows whose first field is their key).
  void Table(bool deleteMarkers, bool header, int width) {
    // Rows are matched by their key and not by their place; the flags and the width are handed on
    // for the layout of the particular table.
    int changed = 0;
    CommonStrings::MergeScenarioFieldTable(action_, 0, deleteMarkers, header, width, out_, op_, own_, pp_, parent_,
                                           kSeparator, changed, name_, 2, 2);
    if (changed != 0) ownData_ = true;
  }

  // A sub-record taken as a whole: written as one empty field when it equals the parent's,
  // else in full; an empty first field takes the parent's sub-record.
  void Whole(int slot, const std::function<void(const std::string&, std::int32_t&)>& skip) {
    // The starting positions are kept because the skip function only moves the cursors; the text
    // is cut out afterwards.
    const std::int32_t ownStart = op_, parentStart = pp_;
    if (IsMerge()) {
      std::int32_t peek = op_;
      int status = 0;
      Next(own_, peek, status);
      if (status != 0) {
        // An empty field is stepped over, while at the other statuses the own cursor stays where
        // it was.
        if (status == -1) op_ = peek;
        // The parent's record has to be passed in every branch, or its cursor would lag behind for
        // all later fields.
        skip(parent_, pp_);
        const std::string parentText = Slice(parent_, parentStart, pp_);
        if (pp_ > parentStart) out_ += "," + parentText;
        return;
      }
      // The own record replaces the parent's completely; single fields are not mixed.
      skip(own_, op_);
      skip(parent_, pp_);
      out_ += "," + Slice(own_, ownStart, op_);
      Used(slot);
      return;
    }
    skip(own_, op_);
    skip(parent_, pp_);
    const std::string ownText = Slice(own_, ownStart, op_);
    if (ownText == Slice(parent_, parentStart, pp_)) {
      // One comma stands for the whole record, however many fields it has; a merge reads it back
      // as the empty first field above.
      out_ += ",";
    } else {
      out_ += "," + ownText;
      Used(slot);
    }
  }

  // The heat transfer layers: their count by the field step, then, when the count in force is
  // the parent's, each layer field by field (a child keeps its own values and takes its
  // parent's others); otherwise the own layers whole, the parent's skipped.
  void Layers(int countSlot) {
    // The status is found by looking ahead, since Plain consumes the count and reports just its
    // text.
    int os = 0;
    {
      std::int32_t peek = op_;
      Next(own_, peek, os);
    }
    std::string count, parentCount;
    Plain(countSlot, &count, &parentCount);
    const long parentLayers = std::clamp<long>(ToInt(parentCount), 0, FieldsLeft(parent_, pp_));
    // An own line without a count has as many layers as its parent. Otherwise the size of the
    // number counts and its sign does not, limited by the fields left.
    const long ownLayers =
        os != 0 ? parentLayers : std::clamp<long>(std::labs(ToInt(count)), 0, FieldsLeft(own_, op_));
    if (ownLayers == parentLayers) {
      for (long i = 0; i < parentLayers; ++i) {
        std::int16_t source = 0;
        // A temporary layer object handles each layer and moves both cursors past it, so the loop
        // needs no skipping of its own.
        out_ += CHTResistance().BuildConfigScenarioData(static_cast<std::int16_t>(action_), op_, own_, pp_, parent_,
                                                        kSeparator, source, name_, 0);
        if (source == 1) ownData_ = true;
      }
      return;
    }
    const std::int32_t ownStart = op_;
    // Both lines are passed over by their own number of layers, so the cursors meet again at the
    // first field after the layers.
    SkipLayers(own_, op_, ownLayers);
    SkipLayers(parent_, pp_, parentLayers);
    if (op_ > ownStart) out_ += "," + Slice(own_, ownStart, op_);
    Used(countSlot + 1);
  }

  // Marks that the scenario holds something of its own; action 2 uses this to decide whether a
  // line is needed at all. For action 4 it also notes the scenario's name for the slot, on the
  // pipe in list slot 0 or on the template junction.
  void Used(int slot) {
    ownData_ = true;
    if (action_ != 4) return;
    const auto s = static_cast<std::int16_t>(slot);
    if (kind_ == 2 && !GLOBAL::PipeList.empty() && GLOBAL::PipeList[0]) {
      GLOBAL::PipeList[0]->SetDataOrigin(s, name_);
    } else if (kind_ == 1 && GLOBAL::TemplateJct) {
      GLOBAL::TemplateJct->SetDataOrigin(s, name_);
    }
  }

  // Handed out for writing, because the pipe builder puts the object's number in front before the
  // first step.
  std::string& Out() { return out_; }
  bool OwnData() const { return ownData_; }
  void SetOwnData() { ownData_ = true; }
  // Returned by reference so that leading fields can be read outside the steps while the cursor
  // still moves.
  std::int32_t& OwnPosition() { return op_; }
  std::int32_t& ParentPosition() { return pp_; }
  const std::string& OwnLine() const { return own_; }
  const std::string& ParentLine() const { return parent_; }

 private:
  static std::string Text(const std::string& line, std::int32_t& position, int length, bool& read) {
    read = false;
    if (position < 1) position = 1;
    const std::size_t from = static_cast<std::size_t>(position - 1);
    // A length of 0 or one that runs past the end of the line reads nothing and moves one place,
    // as over an empty field.
    if (length < 1 || from + static_cast<std::size_t>(length) > line.size()) {
      position += 1;
      return std::string();
    }
    read = true;
    // The extra place passes the comma behind the text.
    position += length + 1;
    return line.substr(from, static_cast<std::size_t>(length));
  }
  // The text of the fields read between two positions, without the comma that ends them.
  static std::string Slice(const std::string& line, std::int32_t from, std::int32_t to) {
    // Positions that do not span any text give an empty text.
    if (from < 1 || to <= from || static_cast<std::size_t>(from - 1) >= line.size()) return std::string();
    const std::size_t start = static_cast<std::size_t>(from - 1);
    std::size_t end = std::min(static_cast<std::size_t>(to - 1), line.size());
    // For "4,5,6" read from position 1 to 5 the range is "4,5,", and dropping the last comma gives
    // "4,5".
    if (end > start && line[end - 1] == ',') --end;  // the separator that ended the last field
    return line.substr(start, end - start);
  }

  int action_;
  // A reference, like own_ below: the caller's text must stay alive and unchanged during the walk.
  const std::string& parent_;
  const std::string& own_;
  std::string name_;
  int kind_;
  // Next field to read in the own and in the parent's line, counted from 1.
  std::int32_t op_ = 1, pp_ = 1;
  std::string out_;
  // Once set, it stays set for the whole line.
  bool ownData_ = false;
};

// The scratch junction whose type objects build the type parts of junction lines.
CJctCommon& TypeBuilder() {
  // A template without a first type object cannot build type parts, so a separate junction is made
  // once and kept for later calls.
  if (GLOBAL::TemplateJct && GLOBAL::TemplateJct->TypeSlot(1) != nullptr) return *GLOBAL::TemplateJct;
  static CJctCommon* builder = [] {
    auto* jct = new CJctCommon();
    jct->SetObjWithAllJctTypes();
    return jct;
  }();
  return *builder;
}

// The positions come in by value and the caller's cursors stay put; the type part is the last of
// the line, so nothing is read after it.
std::string TypePart(int action, std::int16_t type, std::int32_t position, const std::string& own,
                     std::int16_t ownPipes, std::int32_t parentPosition, const std::string& parent,
                     std::int16_t parentPipes, const std::string& name, std::int16_t ownApp, std::int16_t ownVersion,
                     std::int16_t parentApp, std::int16_t parentVersion) {
  CJctType* typeObject = TypeBuilder().TypeSlot(type);
  // A type without an object gives no type part, and the line then ends after the common fields.
  if (typeObject == nullptr) return std::string();
  return typeObject->BuildJctTypeScenarioData(static_cast<std::int16_t>(action), position, own, ownPipes,
                                              parentPosition, parent, parentPipes, kSeparator, 0, name, ownApp,
                                              ownVersion, parentApp, parentVersion);
}

}  // namespace

// Builds one pipe line. The number is taken from the scenario's line, so even a line of
// differences must carry it; the slots then follow in fixed order. With action 2 an empty result
// means that the pipe equals its parent's.
std::string CScenarioManager::BuildPipeScenarioData(int actionType, const std::string& parentString,
                                                    const std::string& scenarioString, const std::string& scenarioName,
                                                    bool convertingData, std::int32_t origFileAppNum,
                                                    float origFileVer) {
  LineWalk w(actionType, parentString, scenarioString, scenarioName, 2);
  int status = 0;
  w.Out() = Next(scenarioString, w.OwnPosition(), status);
  Next(parentString, w.ParentPosition(), status);
  w.Plains(2, 5);
  w.Group(6, 7, 2);
  std::string ownVertexType, parentVertexType;
  w.Plain(8, &ownVertexType, &parentVertexType);
  // A vertex takes 6 fields when the vertex type is not 0 and 3 when it is, and the two lines may
  // differ in this.
  const int ownWidth = ToInt(ownVertexType) != 0 ? 6 : 3;
  const int parentWidth = ToInt(parentVertexType) != 0 ? 6 : 3;
  // With different vertex types the own vertices are written whole, since rows of 3 and of 6
  // fields cannot be compared.
  w.Group(9, 10, ownWidth, parentWidth, ToInt(ownVertexType) != ToInt(parentVertexType));
  w.Plains(11, 25);
  w.Whole(26, SkipViscosityRecord);
  w.Plains(27, 37);
  {
    // The fluid type: files of the sibling product's version 5.0 used 4 where 5 is meant now.
    std::string ownType, parentType;
    // A copy of the cursor, so that the field can be examined before the normal step reads it.
    std::int32_t peek = w.OwnPosition();
    const std::string rawOwn = Next(scenarioString, peek, status);
    if (convertingData && origFileAppNum == 1 && origFileVer == 5.0f && rawOwn == "4" && w.IsMerge()) {
      std::string patched = scenarioString;
      // The position counts from 1 and the text from 0, hence the minus 1.
      patched.replace(static_cast<std::size_t>(w.OwnPosition() - 1), 1, "5");
      // Starts again from the first field with the corrected line and drops the partial result;
      // conversion is switched off, so this happens once.
      return BuildPipeScenarioData(actionType, parentString, patched, scenarioName, false, 0, 0.0f);
    }
    w.Plain(38, &ownType, &parentType);
    w.Plain(39);
    // Types 2, 3 and 4 have one item of two fields after them, any other type has none. The type
    // in force is used, so an own line that leaves the type empty is still read with the right
    // count.
    const auto pressureCount = [](const std::string& t) { return ToInt(t) >= 2 && ToInt(t) <= 4 ? 1 : 0; };
    // Covers slots 40 and 41, which is why the next step starts at 42.
    w.Items(40, pressureCount(ownType), pressureCount(parentType), 2);
  }
  w.Plains(42, 51);
  w.PlainOrEmpty(52);
  w.Plains(53, 72);
  w.Group(73, 74, 4);
  // Takes two slots, the length at 75 and the text at 76.
  w.Notes(75);
  w.Plains(77, 86);
  w.Group(87, 88, 1);
  w.Plains(89, 92);
  w.Layers(93);
  w.Group(95, 96, 2);
  w.Plains(97, 104);
  w.Table(true, false, 1);
  w.Table(false, true, 2);
  w.Plains(110, 112);
  w.Plain(112);
  w.Plains(114, 115);
  std::string& result = w.Out();
  if (actionType == 2) {
    const std::size_t comma = result.find(',');
    // Own data alone is not enough: a line such as "12,,," says nothing beyond the number and is
    // dropped too. The comma is at index 2 there, so the test begins at position 4, just behind
    // it.
    if (!w.OwnData() || comma == std::string::npos ||
        CommonStrings::IsRestOnlyCommas(result, static_cast<int>(comma) + 2)) {
      return std::string();
    }
  }
  return result;
}

// Builds one junction line from three parts: the head (type, number, program number, version), the
// common fields, and the type part that the junction type builds itself. An empty parent is
// allowed and turns a line into this program's form.
std::string CScenarioManager::BuildJctScenarioData(int actionType, const std::string& parentString,
                                                   const std::string& scenarioString,
                                                   const std::string& scenarioName) {
  // Comparison is not answered for junctions; callers get an empty text.
  if (actionType == 3) return std::string();
  LineWalk w(actionType, parentString, scenarioString, scenarioName, 1);
  int status = 0;
  const std::string ownTypeText = Next(scenarioString, w.OwnPosition(), status);
  const std::string parentTypeText = Next(parentString, w.ParentPosition(), status);
  // A line that leaves its type empty takes the parent's.
  std::int16_t type = static_cast<std::int16_t>(ToInt(ownTypeText.empty() ? parentTypeText : ownTypeText));
  const std::string number = Next(scenarioString, w.OwnPosition(), status);
  Next(parentString, w.ParentPosition(), status);
  std::string appText = Next(scenarioString, w.OwnPosition(), status);
  const auto parentApp = static_cast<std::int16_t>(ToInt(Next(parentString, w.ParentPosition(), status)));
  auto ownApp = static_cast<std::int16_t>(ToInt(appText));
  const std::int16_t thisApp = GLOBAL::TemplateJct ? GLOBAL::TemplateJct->JctDataAppNum : COMMON::GetProductCode();
  // A line without a program number counts as one of this program's, and the number is written
  // into the result.
  if (ownApp < 1) {
    ownApp = thisApp;
    appText = std::to_string(ownApp);
  }
  const bool foreign = ownApp != thisApp;
  auto ownVersion = static_cast<std::int16_t>(ToInt(Next(scenarioString, w.OwnPosition(), status)));
  auto parentVersion = static_cast<std::int16_t>(ToInt(Next(parentString, w.ParentPosition(), status)));
  // The result may hold fields of either line, so it carries the higher of the two versions.
  const std::int16_t lineVersion = std::max(ownVersion, parentVersion);

  w.Plain(3);
  // Looks ahead at the number of pipes, which the type part needs later; the group step below
  // reads the same field again.
  std::int32_t ownCountAt = w.OwnPosition(), parentCountAt = w.ParentPosition();
  std::string ownPipes = Next(scenarioString, ownCountAt, status);
  const std::string parentPipes = Next(parentString, parentCountAt, status);
  if (status != 0 && ownPipes.empty()) ownPipes = parentPipes;
  w.Group(4, 5, 1);
  if (foreign) {
    w.Plains(6, 9);
    // The type is used as an index into the icon settings, so one that is not available is
    // replaced by 1 first.
    const std::int16_t iconType = VERSION::IsJctTypeAvailable(type) ? type : std::int16_t{1};
    w.ForeignIcon(10, COMPDATA::JctIconSettings[static_cast<std::size_t>(iconType)].Icon);
    w.Plains(11, 27);
  } else {
    w.Plains(6, 27);
  }
  w.Plains(29, 32);
  w.PlainOrEmpty(33);
  w.Plains(34, 43);
  w.Notes(44);
  w.Plains(46, 52);
  w.Plains(53, 54);
  w.Plain(55);
  // The tables and the fields after them are read when either line is above version 1; for two
  // older lines the walk goes straight on to slot 69.
  if (lineVersion > 1) {
    w.Table(true, false, 1);
    // Junctions of type 17 have one more keyed table, which must be consumed before the shared
    // ones.
    if (type == 17) w.Table(true, false, 1);
    w.Table(false, true, 2);
    w.Table(false, false, 2);
    w.Plains(65, 67);
    w.Plain(67);
  }
  w.Plain(69);
  // Starts with a comma, as every step writes its separator first; the head below therefore ends
  // without one.
  const std::string common = w.Out();
  // Old check valves whose type part marks a relief valve are relief valves now.
  if ((actionType == 1 || actionType == 4) && type == 10 && ownVersion == 0) {
    std::int32_t peek = w.OwnPosition();
    const std::string first = Next(scenarioString, peek, status);
    // An own line that is silent about its type part follows the parent, whose line may have
    // become type 21 in an earlier merge.
    if (first.empty()) type = static_cast<std::int16_t>(ToInt(parentTypeText));
    // Example: an own line of type 10 and version 0 whose type part begins with 1 is written as
    // type 21.
    if (first == "1" || first == "2") type = 21;
  }
  std::string head = VERSION::IsJctTypeAvailable(type) ? std::to_string(type) : std::string("1");
  head += "," + number + "," + appText + "," + std::to_string(lineVersion);
  // Limited to what 16 bits can hold. The own count may be negative, as in the group step, while
  // the parent's may not.
  const auto ownPipeCount = static_cast<std::int16_t>(std::clamp(ToInt(ownPipes), -32000, 32000));
  const auto parentPipeCount = static_cast<std::int16_t>(std::clamp(ToInt(parentPipes), 0, 32000));
  std::string typePart = TypePart(actionType, type, w.OwnPosition(), scenarioString, ownPipeCount,
                                  w.ParentPosition(), parentString, parentPipeCount, scenarioName, ownApp, ownVersion,
                                  parentApp, parentVersion);
  if (actionType == 2) {
    // The type part holds own data when it differs from what the parent's own type part gives.
    bool typeOwn = false;
    if (!typePart.empty()) {
      // The parent's type part is built against itself to show what "no difference" looks like;
      // comparing texts spares this method any knowledge of the type's fields.
      const std::string unchanged = TypePart(actionType, type, w.ParentPosition(), parentString, parentPipeCount,
                                             w.ParentPosition(), parentString, parentPipeCount, scenarioName,
                                             parentApp, parentVersion, parentApp, parentVersion);
      typeOwn = unchanged != typePart;
    }
    // Nothing differs in the common fields or in the type part, so no line is needed.
    if (!w.OwnData() && !typeOwn) return std::string();
    const std::string line = head + common + typePart;
    // The head is always filled, so the test for mere commas begins right behind it.
    if (CommonStrings::IsRestOnlyCommas(line, static_cast<int>(head.size()) + 1)) return std::string();
    return line;
  }
  return head + common + typePart;
}

// ---- parent data ----

void CScenarioManager::LineSet::Clear() {
  // Slot 0 is a placeholder in both lists. Objects start at 1, which leaves 0 free to mean "not
  // found".
  Tags.assign(1, 0);
  Lines.assign(1, std::string());
  Index.clear();
}

// Lays one line over the set: a known number is merged, a new one is added whole, and a deletion
// line takes the object out. Index must match Tags and Lines after each of these.
void CScenarioManager::LineSet::Merge(std::int16_t objType, const std::string& line) {
  const std::int16_t tag = COMPDATA::FindScenarioLineField(objType, line);
  const auto found = Index.find(tag);
  if (IsDeletionLine(line)) {
    // Deleting an object that the set does not hold changes nothing.
    if (found == Index.end()) return;
    const std::size_t at = found->second;
    const std::size_t last = Tags.size() - 1;
    Index.erase(found);
    // The last entry fills the gap, so the order of the set is not kept. With tags 4, 7, 9 in
    // slots 1 to 3, deleting 4 moves 9 to slot 1 and its index entry with it.
    if (at != last) {
      Tags[at] = Tags[last];
      Lines[at] = std::move(Lines[last]);
      Index[Tags[at]] = at;
    }
    Tags.pop_back();
    Lines.pop_back();
    return;
  }
  if (found != Index.end()) {
    std::string& full = Lines[found->second];
    // No scenario name is given because action 1 records no origins.
    full = objType == 1 ? BuildJctScenarioData(1, full, line, std::string())
                        : BuildPipeScenarioData(1, full, line, std::string(), false, 0, 0.0f);
    return;
  }
  // Must be set before the two additions: the size at this moment is the slot the new entry will
  // get.
  Index[tag] = Tags.size();
  Tags.push_back(tag);
  Lines.push_back(line);
}

// Fills the shared parent data for one scenario and discards what was there for another.
// FindParentArrayIndex and the info methods answer for the scenario built last, so call this
// before using them.
void CScenarioManager::BuildParentData(std::int16_t scenarioIndex, bool buildDataForThisScenario) {
  parentJcts_.Clear();
  parentPipes_.Clear();
  // The chain runs from the root downwards; a nearer ancestor's values are laid on top of those of
  // the farther ones.
  for (const std::int16_t i : AncestorChain(scenarioIndex, buildDataForThisScenario)) {
    const CScenario& s = *Scenario(i);
    for (std::int16_t k = 1; k <= s.NumScenarioJcts(); ++k) parentJcts_.Merge(1, s.ScenarioJctData(k));
    for (std::int16_t k = 1; k <= s.NumScenarioPipes(); ++k) parentPipes_.Merge(2, s.ScenarioPipeData(k));
  }
}

// Gives the complete lines of a scenario, inherited values included. As a side effect the shared
// parent data is rebuilt for that scenario.
void CScenarioManager::GetFullLines(std::int16_t scenarioIndex, std::vector<std::string>& pipes,
                                    std::vector<std::string>& jcts) {
  pipes.clear();
  jcts.clear();
  BuildParentData(scenarioIndex, false);
  const CScenario* s = Scenario(scenarioIndex);
  if (s == nullptr) return;
  // A disconnected scenario and a root have nothing to inherit, so their own lines start from an
  // empty set.
  const bool whole = s->DisconnectedFlag != 0 || s->Parent.empty();
  // Works on copies, so the scenario's own lines do not get into the shared parent data.
  LineSet fullPipes = whole ? LineSet{} : parentPipes_;
  LineSet fullJcts = whole ? LineSet{} : parentJcts_;
  for (std::int16_t k = 1; k <= s->NumScenarioJcts(); ++k) fullJcts.Merge(1, s->ScenarioJctData(k));
  for (std::int16_t k = 1; k <= s->NumScenarioPipes(); ++k) fullPipes.Merge(2, s->ScenarioPipeData(k));
  // Starts behind the placeholder in slot 0 and moves the texts, as the local set is not needed
  // any more.
  pipes.assign(std::make_move_iterator(fullPipes.Lines.begin() + 1), std::make_move_iterator(fullPipes.Lines.end()));
  jcts.assign(std::make_move_iterator(fullJcts.Lines.begin() + 1), std::make_move_iterator(fullJcts.Lines.end()));
}

// The reverse of GetFullLines: takes complete lines and stores the differences from the ancestors.
// Those ancestors must already hold their final lines, so several scenarios have to be stored
// parents first.
void CScenarioManager::StoreFullLines(std::int16_t scenarioIndex, const std::vector<std::string>& pipes,
                                      const std::vector<std::string>& jcts) {
  CScenario* s = Scenario(scenarioIndex);
  if (s == nullptr) return;
  // Objects the scenario held and no longer holds: its descendants' own lines of them go too,
  // so that no child keeps differences for an object that is gone.
  {
    // Used as a set of the numbers that remain; the old lists are compared with it before
    // SetObjectList replaces them at the end.
    std::unordered_map<std::int16_t, bool> now;
    for (const std::string& line : pipes) now[COMPDATA::FindScenarioLineField(2, line)] = true;
    for (std::size_t k = 1; k < s->ListPipeTags.size(); ++k) {
      if (now.count(s->ListPipeTags[k]) == 0) RemoveChildrenTags(2, s->FullPath(), s->ListPipeTags[k]);
    }
    now.clear();
    for (const std::string& line : jcts) now[COMPDATA::FindScenarioLineField(1, line)] = true;
    for (std::size_t k = 1; k < s->ListJctTags.size(); ++k) {
      if (now.count(s->ListJctTags[k]) == 0) RemoveChildrenTags(1, s->FullPath(), s->ListJctTags[k]);
    }
  }
  // Built here again and not taken from an earlier call, since the shared data may belong to
  // another scenario.
  BuildParentData(scenarioIndex, false);
  // Without inherited objects there is nothing to take differences from, so the lines are stored
  // whole.
  if (s->DisconnectedFlag != 0 || s->Parent.empty() || (NumParentPipes() == 0 && NumParentJcts() == 0)) {
    s->SetPipeLines(pipes);
    s->SetJctLines(jcts);
    s->SetObjectList(pipes, jcts);
    return;
  }
  std::vector<std::string> ownPipes, ownJcts;
  std::unordered_map<std::int16_t, bool> present;
  for (const std::string& full : pipes) {
    present[COMPDATA::FindScenarioLineField(2, full)] = true;
    // 0 means that no ancestor holds the pipe.
    const std::int16_t at = FindParentArrayIndex(2, COMPDATA::FindScenarioLineField(2, full));
    // A pipe the ancestors do not hold is the scenario's own, whole.
    std::string own = at == 0 ? full
                              : BuildPipeScenarioData(2, parentPipes_.Lines[static_cast<std::size_t>(at)], full,
                                                      s->Name, false, 0, 0.0f);
    // An empty text means that the pipe equals the inherited one and needs no line.
    if (!own.empty()) ownPipes.push_back(std::move(own));
  }
  for (std::size_t k = 1; k < parentPipes_.Tags.size(); ++k) {
    // An inherited pipe missing from the given lines needs an explicit deletion line, or the next
    // merge would bring it back. For pipe 7 the line begins "DELETED,7,".
    if (present.count(parentPipes_.Tags[k]) == 0) {
      const std::string& parent = parentPipes_.Lines[k];
      ownPipes.push_back(std::string(kDeleted) + "," + std::to_string(parentPipes_.Tags[k]) + "," +
                         COMPDATA::GetScenarioLineItem(2, parent));
    }
  }
  // Pipes and junctions are numbered independently, so the pipe numbers must not count as
  // junctions.
  present.clear();
  for (const std::string& full : jcts) {
    const std::int16_t tag = COMPDATA::FindScenarioLineField(1, full);
    present[tag] = true;
    const std::int16_t at = FindParentArrayIndex(1, tag);
    // The full line is the starting value; it stays for a junction that no ancestor holds.
    std::string own = full;
    if (at != 0) {
      const std::string& parent = parentJcts_.Lines[static_cast<std::size_t>(at)];
      // A junction whose type changed keeps its whole line.
      if (COMPDATA::FindScenarioLineItem(parent) == COMPDATA::FindScenarioLineItem(full)) {
        own = BuildJctScenarioData(2, parent, full, s->Name);
      }
    }
    if (!own.empty()) ownJcts.push_back(std::move(own));
  }
  for (std::size_t k = 1; k < parentJcts_.Tags.size(); ++k) {
    if (present.count(parentJcts_.Tags[k]) == 0) {
      const std::string& parent = parentJcts_.Lines[k];
      // Junction deletion lines carry the type before the number, as junction lines do; pipe
      // deletion lines have no type.
      ownJcts.push_back(std::string(kDeleted) + "," + std::to_string(COMPDATA::FindScenarioLineItem(parent)) + "," +
                        std::to_string(parentJcts_.Tags[k]) + "," + COMPDATA::GetScenarioLineItem(1, parent));
    }
  }
  s->SetPipeLines(ownPipes);
  s->SetJctLines(ownJcts);
  // The object list takes the full lines, so it also names objects that are inherited unchanged
  // and have no own line.
  s->SetObjectList(pipes, jcts);
}

// Lists the scenarios whose lines make up a scenario's data, root first. The scenario itself comes
// last when it is asked for.
std::vector<std::int16_t> CScenarioManager::AncestorChain(std::int16_t scenarioIndex, bool includeScenario) const {
  std::vector<std::int16_t> chain;
  const CScenario* scenario = Scenario(scenarioIndex);
  if (scenario == nullptr) return chain;
  const std::string path = includeScenario ? scenario->FullPath() : scenario->Parent;
  // A root has no parent path, so without the root itself the chain is empty.
  if (path.empty()) return chain;
  // Walk the path from the root; a disconnected scenario on the way holds full data and starts
  // the chain afresh.
  std::string sofar;
  std::size_t from = 0;
  while (from <= path.size()) {
    const std::size_t slash = path.find('/', from);
    const std::string part = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
    // For "Base/Hot/Peak" the paths looked up are "Base", "Base/Hot" and "Base/Hot/Peak".
    sofar = sofar.empty() ? part : sofar + "/" + part;
    const std::int16_t index = GetScenarioIndex(sofar);
    // An ancestor that cannot be found ends the walk; the chain keeps those found before it.
    if (index == 0) break;
    // Cleared before the index is added, so the disconnected scenario itself becomes the first of
    // the chain.
    if (Scenario(index)->DisconnectedFlag != 0) chain.clear();
    chain.push_back(index);
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  return chain;
}

// Refers to the data left by the last BuildParentData. An unknown type or number gives 0.
std::int16_t CScenarioManager::FindParentArrayIndex(std::int16_t objType, std::int16_t objTag) const {
  if (objType != 1 && objType != 2) return 0;
  const auto& index = objType == 1 ? parentJcts_.Index : parentPipes_.Index;
  const auto found = index.find(objTag);
  return found == index.end() ? 0 : static_cast<std::int16_t>(found->second);
}

void CScenarioManager::GetParentPipeInfo(std::int16_t index, std::int16_t& tag, std::string& line) const {
  // An index out of range leaves both outputs as the caller set them.
  if (index < 1 || index > NumParentPipes()) return;
  tag = parentPipes_.Tags[static_cast<std::size_t>(index)];
  line = parentPipes_.Lines[static_cast<std::size_t>(index)];
}

void CScenarioManager::GetParentJctInfo(std::int16_t index, std::int16_t& tag, std::string& line) const {
  if (index < 1 || index > NumParentJcts()) return;
  tag = parentJcts_.Tags[static_cast<std::size_t>(index)];
  line = parentJcts_.Lines[static_cast<std::size_t>(index)];
}

// Resolves one pipe through the chain into list slot 0, noting along the way which scenario
// supplied which value.
void CScenarioManager::SetPipeDataOrigin(std::int16_t scenarioIndex, std::int16_t pipeNumber) {
  if (GLOBAL::PipeList.empty()) GLOBAL::PipeList.resize(1);
  // A fresh pipe has to be in place before the merges below, because they record the origins on
  // it; a reused one would still show those of the previous pipe.
  GLOBAL::PipeList[0] = std::make_unique<CPipe>();
  std::string accumulated;
  for (const std::int16_t i : AncestorChain(scenarioIndex, true)) {
    const CScenario& s = *Scenario(i);
    const std::int16_t k = s.FindScenarioArrayIndex(2, pipeNumber);
    // A scenario that has no line of its own for the pipe changes nothing.
    if (k == 0) continue;
    const std::string own = s.ScenarioPipeData(k);
    if (IsDeletionLine(own)) {
      // Drops everything inherited up to here; if a scenario further down has the pipe again, its
      // line starts anew.
      accumulated.clear();
      continue;
    }
    // The first line is taken as it stands, without a merge, so no origins are recorded for its
    // values here.
    accumulated = accumulated.empty() ? own : BuildPipeScenarioData(4, accumulated, own, s.Name, false, 0, 0.0f);
  }
  // A pipe that is deleted or unknown leaves slot 0 as a new, unfilled pipe.
  if (!accumulated.empty()) GLOBAL::PipeList[0]->ParseData(accumulated);
}

namespace {

// The junction a scenario's version of a junction is resolved into: a junction of every type
// kept apart from the template that new junctions start from.
CJctCommon& OriginJct() {
  // Made once and kept to the end of the program (never torn down with the other statics).
  static CJctCommon* const scratch = [] {
    auto jct = std::make_unique<CJctCommon>();
    jct->SetObjWithAllJctTypes();
    // Set once, right after the junction is made, and so holds for every use of the scratch
    // junction.
    jct->ThisIsATempObj = true;
    return jct.release();
  }();
  return *scratch;
}

}  // namespace

// Resolves one junction through the chain as SetPipeDataOrigin does for a pipe, but returns a
// shared scratch junction. The next call overwrites it, so do not keep the pointer.
CJctCommon* CScenarioManager::SetJctDataOrigin(std::int16_t scenarioIndex, std::int16_t jctNumber) {
  std::string accumulated;
  for (const std::int16_t i : AncestorChain(scenarioIndex, true)) {
    const CScenario& s = *Scenario(i);
    const std::int16_t k = s.FindScenarioArrayIndex(1, jctNumber);
    if (k == 0) continue;
    const std::string own = s.ScenarioJctData(k);
    if (IsDeletionLine(own)) {
      accumulated.clear();
      continue;
    }
    accumulated = accumulated.empty() ? own : BuildJctScenarioData(4, accumulated, own, s.Name);
  }
  // The junction is in no scenario of the chain, or was deleted and not added again.
  if (accumulated.empty()) return nullptr;
  CJctCommon& jct = OriginJct();
  // The type is set before the line is parsed, since the type part of the line has to meet the
  // matching type object.
  jct.SetInteralToJctType(COMPDATA::FindScenarioLineItem(accumulated), true);
  jct.ParseData(accumulated, false, 0.0f, nullptr);
  return &jct;
}

// Adds the curve data references of one scenario, or of all when the index is 0. It adds and does
// not remove; references that are no longer true must be cleared elsewhere.
void CScenarioManager::SetRawDataRefForScenarios(std::int16_t scenarioIndex) {
  // This also protects the direct use of Scenario(i) below, which is not tested for null.
  if (scenarioIndex < 0 || scenarioIndex > NumScenarios()) return;
  const std::int16_t first = scenarioIndex == 0 ? std::int16_t{1} : scenarioIndex;
  const std::int16_t last = scenarioIndex == 0 ? NumScenarios() : scenarioIndex;
  CRawDataManager& curves = COMPDATA::RawDataManager();
  for (std::int16_t i = first; i <= last; ++i) {
    const CScenario& s = *Scenario(i);
    // Runs over the total list and not just the own lines, so inherited junctions are registered
    // for this scenario as well.
    for (std::int16_t k = 1; k <= s.NumScenarioJctsTotal(); ++k) {
      // Item 1 is read as the junction's number and item 3 as its type.
      const std::int16_t number = static_cast<std::int16_t>(std::atoi(s.GetJctTagAndName(k, 1).c_str()));
      const int type = std::atoi(s.GetJctTagAndName(k, 3).c_str());
      switch (type) {
        // Types whose data set key is held by the junction itself; other types are not resolved,
        // which spares the merging.
        case 8: case 10: case 12: case 13: case 14: case 15: case 16: case 20: case 21: {
          const CJctCommon* jct = SetJctDataOrigin(i, number);
          if (!jct) break;
          // A copy, because the junction behind the pointer is the shared scratch object.
          const std::string key = jct->RawDataFileName;
          if (CommonStrings::IsTextSpecified(key)) curves.AddRawDataReference(key, number, i, 1);
          // A heat exchanger also names the data set of its heat-rate curve.
          const CJctHeatExch* exchanger = type == 15 ? jct->TypedSlot<CJctHeatExch>(15) : nullptr;
          if (exchanger && CommonStrings::IsTextSpecified(exchanger->HeatRateRawDataFileName))
            curves.AddRawDataReference(exchanger->HeatRateRawDataFileName, number, i, 1);
          break;
        }
        // A pump keeps a key for each configuration, so one junction may add several references.
        case 17: {
          const CJctCommon* jct = SetJctDataOrigin(i, number);
          const CJctPump* pump = jct ? jct->TypedSlot<CJctPump>(17) : nullptr;
          // The pointer is part of the loop condition, so a junction that could not be resolved
          // simply adds nothing.
          for (std::int16_t c = 1; pump && c <= pump->NumConfigs(); ++c) {
            const CPumpConfiguration* config = pump->PumpConfig(c);
            if (config && CommonStrings::IsTextSpecified(config->RawDataFileName))
              curves.AddRawDataReference(config->RawDataFileName, number, i, 1);
          }
          break;
        }
        default:
          break;
      }
    }
  }
}

