// Scenario merges of the sibling product's pipe and junction lines: a child scenario's own line
// holds only what differs from its parent's line. Both lines are walked field by field in step.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/READMOD_Fields.h"
#include "links/KalmereFields.h"
#include "links/KalmereImport.h"
#include "model/COMMON_Model.h"
#include "model/ScenarioRawData.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/fluids/CViscosityModel.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"

namespace KalmereImport {

namespace {

constexpr int kComma = 0;

// An absent field comes here as empty text and so counts as 0.
int ToInt(const std::string& text) { return text.empty() ? 0 : CommonNumbers::ParseIntegerValue(text); }

bool IsMergeAction(int action) { return action == 1 || action == 4; }

// One own line and its parent's line read together into the merged line.
class Walk {
 public:
  // Both lines are held by reference and must outlive the walk. Positions count from 1, and each
  // line has its own, since a value may be longer in one line than in the other. The kind is 1 for
  // junctions and 2 for pipes.
  Walk(int action, const std::string& parent, const std::string& own, int objectKind)
      : action_(action), parent_(parent), own_(own), kind_(objectKind) {}

  std::string NextOwn(int& status) { return Next(own_, op_, status); }
  // The own and the parent's next field, without moving.
  std::string PeekOwn(int& status) const {
    std::int32_t at = op_;
    return Next(own_, at, status);
  }
  std::string PeekParent(int& status) const {
    std::int32_t at = pp_;
    return Next(parent_, at, status);
  }
  std::string NextParent(int& status) { return Next(parent_, pp_, status); }

  // A plain field; inForce receives the own value when the own line holds one, else the
  // parent's; ownPresent whether the own line held a value.
  void Plain(std::string* inForce = nullptr, std::string* parentValue = nullptr, bool* ownPresent = nullptr) {
    // Both positions move on even when the own field is empty; that keeps the two lines in step.
    // With an empty own field beside a parent's "5", inForce gets "5" and ownPresent is false.
    int os = 0, ps = 0;
    const std::string o = NextOwn(os);
    const std::string p = NextParent(ps);
    Append(o, p, os, ps, 0);
    if (inForce) *inForce = os == 0 ? o : p;
    if (parentValue) *parentValue = p;
    if (ownPresent) *ownPresent = os == 0;
  }
  void Plains(int count) {
    for (int i = 0; i < count; ++i) Plain();
  }
  // A field left empty when it is empty or absent in both lines.
  void PlainOrEmpty() {
    // Looks ahead with copies of the positions. When both fields are absent the copies become the
    // real positions and a bare comma is written, without the merge step and without touching the
    // own-data mark. Otherwise Plain reads the same two fields again from where they start.
    std::int32_t o = op_, p = pp_;
    int os = 0, ps = 0;
    Next(own_, o, os);
    Next(parent_, p, ps);
    if (os != 0 && ps != 0) {
      op_ = o;
      pp_ = p;
      out_ += ",";
      return;
    }
    Plain();
  }
  void Append(const std::string& own, const std::string& parent, int ownStatus, int parentStatus, int mode) {
    int result = 0, changed = 0;
    CommonStrings::MergeScenarioFieldValue(action_, out_, own, parent, result, changed, ownStatus, parentStatus, mode);
    // The mark is only ever set, never cleared, so one differing field anywhere is enough. The
    // line builders read it at the end of action 2 to tell a real difference from a line that
    // equals its parent's.
    if (result == 1) ownData_ = true;
  }

  // A count field and its entries; the own and parent counts as the count step gave them.
  void List(int width, int slot, int* ownCount = nullptr, int* parentCount = nullptr) {
    int os = 0, ps = 0;
    const std::string o = NextOwn(os);
    const std::string p = NextParent(ps);
    int n = 0, m = 0, mode = 0;
    // This step settles both counts and the mode that the count field and the entries are then
    // merged with. The count field is appended from its original texts; the bounded numbers only
    // steer how many entries are walked.
    CommonStrings::MergeScenarioField(action_, width, n, op_, own_, m, pp_, parent_, kComma, o, p, os, mode, 0);
    Bound(n, m, width, width);
    Append(o, p, os, ps, mode);
    Entries(n, m, width, slot, mode);
    if (ownCount) *ownCount = n;
    if (parentCount) *parentCount = m;
  }
  // Entries without a count field of their own.
  void Entries(int ownCount, int parentCount, int width, int slot, int mode = 0) {
    // Bounded here as well because the per-pipe lists and the pipe's pressure entries come without
    // passing through List. For counts already bounded it changes nothing.
    Bound(ownCount, parentCount, width, width);
    int changed = 0;
    CommonStrings::MergeScenarioFieldArray(action_, kind_, slot, width, out_, ownCount, op_, own_, parentCount, pp_,
                                           parent_, kComma, changed, std::string(), mode, 0, -1);
    if (changed != 0) ownData_ = true;
  }
  // Copies fields of one line unchanged into the merged line, or passes over them.
  void CopyOwn(long fields) { Copy(own_, op_, fields, true); }
  void CopyParent(long fields) { Copy(parent_, pp_, fields, true); }
  void SkipOwn(long fields) { Copy(own_, op_, fields, false); }
  void SkipParent(long fields) { Copy(parent_, pp_, fields, false); }

  // A notes block: the length field, then the text cut from each line by its length.
  void Notes() {
    // The text is cut by its length rather than read as a field, so a comma inside the notes does
    // not end it. Both lengths must be read before either text is cut, as each position has to
    // stand on the first character of its text.
    int os = 0, ps = 0;
    const std::string ol = NextOwn(os);
    const std::string pl = NextParent(ps);
    bool ownRead = false, parentRead = false;
    const std::string ot = Cut(own_, op_, os == 0 ? ToInt(ol) : 0, ownRead);
    const std::string pt = Cut(parent_, pp_, ps == 0 ? ToInt(pl) : 0, parentRead);
    if (!IsMergeAction(action_)) {
      // A text that differs keeps its length beside it, so that it can be cut out again.
      Append(ol, pl, os, ps, ol != pl || ot != pt ? 2 : 0);
      Append(ot, pt, 0, 0, 0);
      return;
    }
    Append(ol, pl, os, ps, 0);
    // An own length of 0 given explicitly empties the parent's notes.
    const bool ownPresent = ownRead || (os == 0 && ToInt(ol) == 0);
    // Status -1 marks a text as absent. An own length of 5 with its text replaces the parent's
    // notes, an own length of "0" counts as present and empty, and an empty length field leaves
    // the parent's notes in force.
    Append(ot, pt, ownPresent ? 0 : -1, parentRead ? 0 : -1, 0);
  }
  void Curve() {
    // The call moves both positions past the curve and writes through its return value, not
    // through Append. Its origin result is therefore the one sign that the curve differs, and has
    // to be carried into the own-data mark here.
    int origin = 2;
    std::int32_t source = 0;
    out_ += ScenarioRawData::BuildRawDataScenarioData(action_, op_, own_, pp_, parent_, kComma, origin, source,
                                                      std::string());
    if (origin == 1) ownData_ = true;
  }
  void Curves(int count) {
    for (int i = 0; i < count; ++i) Curve();
  }

  int Action() const { return action_; }
  std::string& Out() { return out_; }
  bool OwnData() const { return ownData_; }
  void SetOwnData() { ownData_ = true; }
  std::int32_t& OwnPosition() { return op_; }
  std::int32_t& ParentPosition() { return pp_; }
  const std::string& OwnLine() const { return own_; }
  const std::string& ParentLine() const { return parent_; }
  std::int32_t OwnFieldsLeft() const { return KalmereFields::FieldsFrom(own_, op_); }
  std::int32_t ParentFieldsLeft() const { return KalmereFields::FieldsFrom(parent_, pp_); }

 private:
  static std::string Next(const std::string& line, std::int32_t& position, int& status) {
    std::string field;
    READMOD::ReadNextTextField(line, position, kComma, field, status, true);
    if (status == 1) field.clear();
    return field;
  }
  // Counts are trusted no further than the fields their lines hold.
  void Bound(int& ownCount, int& parentCount, int ownWidth, int parentWidth) const {
    // With 10 fields left and entries 4 wide, at most 2 entries can follow: an own count of 7
    // becomes 2 and one of -7 becomes -2. The own count keeps its sign because a negative one
    // refers to the parent's entries; a parent count below 0 becomes 0. The width is raised to at
    // least 1 to rule out a division by zero.
    const long ownLimit = OwnFieldsLeft() / std::max(ownWidth, 1);
    const long parentLimit = ParentFieldsLeft() / std::max(parentWidth, 1);
    ownCount = static_cast<int>(std::clamp<long>(ownCount, -ownLimit, ownLimit));
    parentCount = static_cast<int>(std::clamp<long>(parentCount, 0, parentLimit));
  }
  void Copy(const std::string& line, std::int32_t& position, long fields, bool write) {
    // Stops at the end of the line, however many fields are asked for. A negative number copies
    // nothing.
    fields = std::min<long>(fields, KalmereFields::FieldsFrom(line, position));
    int status = 0;
    for (long i = 0; i < fields; ++i) {
      const std::string field = Next(line, position, status);
      if (write) out_ += "," + field;
    }
  }
  static std::string Cut(const std::string& line, std::int32_t& position, int length, bool& read) {
    read = false;
    if (position < 1) position = 1;
    const auto from = static_cast<std::size_t>(position - 1);
    // The position counts from 1 and the string from 0. At position 10 a length of 5 takes
    // characters 10 to 14 and moves to 16, past the comma at 15. A length below 1, or one that
    // runs beyond the line, gives no text and moves past a single character, the comma that closes
    // an empty text.
    if (length < 1 || from + static_cast<std::size_t>(length) > line.size()) {
      position += 1;
      return std::string();
    }
    read = true;
    position += length + 1;
    return line.substr(from, static_cast<std::size_t>(length));
  }

  int action_;
  const std::string& parent_;
  const std::string& own_;
  int kind_;
  std::int32_t op_ = 1, pp_ = 1;
  std::string out_;
  bool ownData_ = false;
};

}  // namespace

std::string BuildPipeScenarioData(int actionType, const std::string& parentString, const std::string& scenarioString) {
  Walk w(actionType, parentString, scenarioString, 2);
  int status = 0;
  // The first field is copied from the own line without a comparison, so a differences line still
  // says which pipe it belongs to. From here on each step must take exactly the fields the line
  // layout has at that place: one too many or too few shifts all later values.
  w.Out() = w.NextOwn(status);
  w.NextParent(status);
  w.Plains(4);
  w.List(2, 7);
  // The vertex list: entries of six numbers on lines of vertex type 1, of three otherwise.
  {
    std::string ownType, parentType;
    w.Plain(&ownType, &parentType);
    const int ownKind = ToInt(ownType), parentKind = ToInt(parentType);
    // Each line has its own entry width. The own type is the one in force, so an own line that
    // leaves it empty is measured with the parent's type.
    const int ownWidth = ownKind == 1 ? 6 : 3, parentWidth = parentKind == 1 ? 6 : 3;
    int os = 0, ps = 0;
    const std::string o = w.NextOwn(os);
    const std::string p = w.NextParent(ps);
    // Mode 2 stands when differences are taken between lines of different vertex types: the count
    // step is then passed over and the own list is written out.
    int n = ToInt(o), m = ToInt(p), mode = 2;
    if (!(actionType == 2 && ownKind != parentKind)) {
      mode = 0;
      // The count step works on copies, so the walk itself stays on the first vertex whatever the
      // step does to them.
      std::int32_t op = w.OwnPosition(), pp = w.ParentPosition();
      CommonStrings::MergeScenarioField(actionType, ownKind == 0 ? 3 : 6, n, op, w.OwnLine(), m, pp, w.ParentLine(),
                                        kComma, o, p, os, mode, 0);
    }
    n = static_cast<int>(std::clamp<long>(n, -(w.OwnFieldsLeft() / ownWidth), w.OwnFieldsLeft() / ownWidth));
    m = static_cast<int>(std::clamp<long>(m, 0, w.ParentFieldsLeft() / parentWidth));
    w.Append(o, p, os, ps, mode);
    // Within one vertex type, an own count of 4 beside 3 copies the own 4 vertices and passes over
    // the parent's 3. An own count of -3 beside 3 copies the parent's vertices and passes over the
    // own 3 entries. Equal counts are merged number by number. In the first two cases both lines
    // are moved past their lists, so that the next field is read from the same place in each.
    if (ownKind != parentKind || (n != m && n >= 0)) {
      w.CopyOwn(static_cast<long>(n) * ownWidth);
      w.SkipParent(static_cast<long>(m) * parentWidth);
    } else if (n != m) {
      w.CopyParent(static_cast<long>(m) * parentWidth);
      w.SkipOwn(static_cast<long>(std::abs(n)) * ownWidth);
    } else {
      for (long i = 0; i < static_cast<long>(n) * ownWidth; ++i) {
        const std::string of = w.NextOwn(os);
        const std::string pf = w.NextParent(ps);
        w.Append(of, pf, os, ps, mode == 2 ? 2 : 0);
      }
    }
  }
  w.Plains(11);
  {
    int source = 2;
    // The viscosity part adds its own text and moves both positions itself. As it bypasses Append,
    // a source of 1 must be turned into the own-data mark by hand.
    w.Out() += CViscosityModel::BuildConfigScenarioData(actionType, w.OwnPosition(), scenarioString,
                                                        w.ParentPosition(), parentString, kComma, source,
                                                        std::string());
    if (source == 1) w.SetOwnData();
  }
  w.Plains(11);
  {
    std::string ownType, parentType;
    w.Plain(&ownType, &parentType);
    w.Plain();
    // A pair of pressure fields follows only for types 2 to 4. An empty own type beside a parent's
    // 3 counts as 3 and gives one entry on each side, while own 3 beside parent 1 gives one
    // against none.
    const auto pressures = [](const std::string& type) { return ToInt(type) >= 2 && ToInt(type) <= 4 ? 1 : 0; };
    w.Entries(pressures(ownType), pressures(parentType), 2, 36);
  }
  w.Plains(11);
  w.PlainOrEmpty();
  w.Plains(13);
  w.List(4, 64);
  w.Notes();
  w.Plains(27);
  std::string& result = w.Out();
  if (actionType == 2) {
    // The own-data mark alone is not enough: a result such as "12,,,," names the pipe and nothing
    // else, so it is also returned as "".
    const std::size_t comma = result.find(',');
    if (!w.OwnData() || comma == std::string::npos ||
        CommonStrings::IsRestOnlyCommas(result, static_cast<int>(comma) + 2)) {
      return std::string();
    }
  }
  return result;
}

namespace {

// The layout of a junction type part: runs of plain fields, lists, per-pipe lists and curves.
enum class Step { Plain, List, PerPipe, Curve };
struct Part {
  Step step;
  int count;  // fields, curves, or fields per pipe
  int slot;   // origin slot of a list
};

// The tables are built once and live as long as the program, so the returned pointer stays valid.
// With nullptr the merged junction line ends after the common part. Type 17 has no table because
// its records are not a fixed run of fields; it is merged by MergePumpPart.
const std::vector<Part>* TypeLayout(int type) {
  using S = Step;
  static const std::vector<Part> branch{{S::PerPipe, 3, 101}, {S::Plain, 25, 0}, {S::Curve, 2, 0}};
  static const std::vector<Part> reservoir{{S::PerPipe, 5, 201}, {S::Plain, 32, 0}, {S::Curve, 2, 0}};
  static const std::vector<Part> flow{{S::Plain, 31, 0}, {S::Curve, 2, 0}, {S::Plain, 4, 0}};
  static const std::vector<Part> pressure{{S::PerPipe, 3, 401}, {S::Plain, 30, 0}, {S::Curve, 2, 0}};
  static const std::vector<Part> areaChange{{S::Plain, 7, 0}};
  static const std::vector<Part> teeWye{{S::Plain, 4, 0}};
  static const std::vector<Part> valve{{S::Plain, 8, 0}, {S::List, 1, 810}, {S::Plain, 30, 0}, {S::Curve, 2, 0},
                                       {S::Plain, 1, 0}};
  static const std::vector<Part> controlValve{{S::Plain, 9, 0}, {S::Curve, 1, 0}, {S::Plain, 21, 0},
                                              {S::Curve, 3, 0}, {S::Plain, 7, 0}};
  static const std::vector<Part> checkValve{{S::Plain, 7, 0}, {S::List, 1, 1010}, {S::Plain, 10, 0},
                                            {S::Curve, 2, 0}, {S::Plain, 2, 0}};
  static const std::vector<Part> spray{{S::Plain, 8, 0}, {S::List, 1, 1610}, {S::Plain, 28, 0}, {S::Curve, 2, 0}};
  static const std::vector<Part> genComp{{S::Plain, 8, 0}, {S::List, 1, 2010}, {S::Plain, 4, 0}};
  static const std::vector<Part> reliefValve{{S::Plain, 8, 0}, {S::List, 1, 2110}, {S::Plain, 12, 0},
                                             {S::Curve, 2, 0}};
  switch (type) {
    case 1: return &branch;
    case 2: return &reservoir;
    case 3: return &flow;
    case 4: return &pressure;
    case 5: return &areaChange;
    case 7: return &teeWye;
    case 8: return &valve;
    case 9: return &controlValve;
    case 10: return &checkValve;
    case 16: return &spray;
    case 20: return &genComp;
    case 21: return &reliefValve;
    default: return nullptr;
  }
}

// The parts are taken in the order of the fields on the line. The two pipe counts come from the
// connected pipe list in the common part, since a per-pipe list has no count field of its own.
void MergeLayout(Walk& w, const std::vector<Part>& layout, int ownPipes, int parentPipes) {
  for (const Part& part : layout) {
    switch (part.step) {
      case Step::Plain: w.Plains(part.count); break;
      case Step::List: w.List(part.count, part.slot); break;
      case Step::Curve: w.Curves(part.count); break;
      case Step::PerPipe: {
        if (w.Action() == 3) break;
        // A count written as "-" and the parent's count stands for the parent's pipes.
        const int entries = ownPipes < 0 && -ownPipes == parentPipes ? parentPipes : ownPipes;
        w.Entries(entries, parentPipes, part.count, part.slot);
        break;
      }
    }
  }
}

// The codes as both lines gave them. They are kept apart because the merged line gets another
// product code, while each line's pump configurations still have to be read by that line's own
// version.
struct LineCodes {
  std::int16_t ownApp = 0, ownVersion = 0, parentApp = 0, parentVersion = 0;
};

// The pump's type part: its configurations are written whole whenever they differ anywhere.
void MergePumpPart(Walk& w, const LineCodes& codes) {
  const int action = w.Action();
  bool parentMayReplace = false;
  {
    // Looked at before the plain fields are merged, because the field that decides is the first of
    // them. An own line that leaves it empty beside a parent's "0" may later take the parent's
    // configurations.
    int os = 0, ps = 0;
    const std::string own = w.PeekOwn(os);
    const std::string parent = w.PeekParent(ps);
    parentMayReplace = os != 0 && parent == "0";
  }
  w.Plains(11);
  // The length of the text so far plus the comma before the count. Cutting back to it drops the
  // count and all records written after it, so that cutCount can begin the list again.
  const std::size_t keep = w.Out().size() + 1;
  int os = 0, ps = 0;
  const std::string ownText = w.NextOwn(os);
  const std::string parentText = w.NextParent(ps);
  // An own line without a count takes the parent's, so empty beside "2" leads to the record by
  // record merge below.
  int ownCount = os == 0 ? ToInt(ownText) : ToInt(parentText);
  int parentCount = ToInt(parentText);
  w.Append(ownText, parentText, os, ps, action == 3 ? 0 : 1);
  // A configuration record takes at least one field.
  ownCount = static_cast<int>(std::clamp<long>(ownCount, -w.OwnFieldsLeft(), w.OwnFieldsLeft()));
  parentCount = static_cast<int>(std::clamp<long>(parentCount, 0, w.ParentFieldsLeft()));
  CPumpConfiguration scratch;
  auto cutCount = [&](int count) {
    std::string& out = w.Out();
    out.resize(std::min(out.size(), keep));
    out += std::to_string(count);
  };
  // Configurations are passed by parsing them, not by a field count, which leaves the position
  // right behind the last one. The record is written back only on request.
  auto readPast = [&](bool own, int count, bool write) {
    for (int i = 0; i < count; ++i) {
      int status = 0;
      if (own) {
        scratch.ParseData(w.OwnLine(), w.OwnPosition(), kComma, codes.ownVersion, status);
      } else {
        scratch.ParseData(w.ParentLine(), w.ParentPosition(), kComma, codes.parentVersion, status);
      }
      if (write) w.Out() += scratch.BuildData(9999);
    }
  };
  // Equal counts are merged record by record. For actions 2 and 3 the first difference ends the
  // loop partway through the list, so both lines go back to their first record: the own list is
  // written whole and the parent's only read past. Both must end behind their lists for the plain
  // fields that follow.
  if (std::abs(ownCount) == parentCount) {
    int state = 2;
    const std::int32_t ownStart = w.OwnPosition(), parentStart = w.ParentPosition();
    for (int i = 0; i < parentCount; ++i) {
      std::string merged = scratch.BuildConfigScenarioData(action, w.OwnPosition(), w.OwnLine(), w.ParentPosition(),
                                                           w.ParentLine(), kComma, state, std::string(), codes.ownApp,
                                                           codes.ownVersion, codes.parentApp, codes.parentVersion);
      // Records of the first layout hold no best-efficiency fields: the two empty fields the
      // merge gives for them are not part of the line.
      if (codes.ownVersion <= 0 && codes.parentVersion <= 0 && merged.size() >= 2 &&
          merged.compare(merged.size() - 2, 2, ",,") == 0) {
        merged.resize(merged.size() - 2);
      }
      w.Out() += merged;
      if (state == 1 && (action == 2 || action == 3)) break;
    }
    if (state == 1 && (action == 2 || action == 3)) {
      w.SetOwnData();
      cutCount(ownCount);
      w.OwnPosition() = ownStart;
      readPast(true, std::abs(ownCount), true);
      w.ParentPosition() = parentStart;
      readPast(false, parentCount, false);
    }
  } else {
    // With unequal counts one list is taken whole. Own 3 beside parent 2 writes the own three. Own
    // 0 beside parent 2 writes the parent's two, with the count rewritten as 2, provided the first
    // field allowed it; otherwise the list stays empty.
    parentMayReplace = parentMayReplace && ownCount == 0 && parentCount > 0;
    if (parentMayReplace) cutCount(parentCount);
    readPast(true, std::abs(ownCount), !parentMayReplace);
    readPast(false, parentCount, parentMayReplace);
    w.SetOwnData();
  }
  w.Plains(43);
  w.Curves(2);
  w.Plains(9);
  w.Curves(1);
  w.Plains(6);
}

}  // namespace

std::string BuildJctScenarioData(int actionType, const std::string& parentString, const std::string& scenarioString) {
  if (actionType == 3) return std::string();
  Walk w(actionType, parentString, scenarioString, 1);
  int os = 0, ps = 0;
  const std::string typeText = w.NextOwn(os);
  w.NextParent(ps);
  const int type = ToInt(typeText);
  // Type, number, product code and version are written without the merge step, so they stand in a
  // differences line too and do not count as differences. The own line's type chooses the layout
  // by which both lines are walked.
  w.Out() = typeText;
  w.Out() += "," + w.NextOwn(os);
  w.NextParent(ps);
  LineCodes codes;
  codes.ownApp = static_cast<std::int16_t>(ToInt(w.NextOwn(os)));
  codes.parentApp = static_cast<std::int16_t>(ToInt(w.NextParent(ps)));
  // The line is held as this program's from now on.
  const std::int16_t product = GLOBAL::TemplateJct ? GLOBAL::TemplateJct->JctDataAppNum : std::int16_t{11};
  w.Out() += "," + std::to_string(product);
  codes.ownVersion = static_cast<std::int16_t>(ToInt(w.NextOwn(os)));
  codes.parentVersion = static_cast<std::int16_t>(ToInt(w.NextParent(ps)));
  w.Out() += "," + std::to_string(codes.ownVersion);
  w.Plain();
  int ownPipes = 0, parentPipes = 0;
  w.List(1, 5, &ownPipes, &parentPipes);
  w.Plains(21 + 1 + 4);
  w.PlainOrEmpty();
  w.Plains(10);
  w.Notes();
  w.Plains(9);
  if (type == 17) {
    MergePumpPart(w, codes);
  } else if (const std::vector<Part>* layout = TypeLayout(type)) {
    MergeLayout(w, *layout, ownPipes, parentPipes);
  }
  std::string& result = w.Out();
  if (actionType == 2) {
    std::size_t at = std::string::npos;
    // Finds the fourth comma, where the four leading fields end. A result like "8,12,11,3,,,," has
    // only commas from there on, so it holds no difference and becomes "". Fewer than four commas
    // give the same.
    for (int i = 0, from = 0; i < 4; ++i) {
      at = result.find(',', static_cast<std::size_t>(from));
      if (at == std::string::npos) break;
      from = static_cast<int>(at) + 1;
    }
    if (!w.OwnData() || at == std::string::npos || CommonStrings::IsRestOnlyCommas(result, static_cast<int>(at) + 1)) {
      return std::string();
    }
  }
  return result;
}

}  // namespace KalmereImport
