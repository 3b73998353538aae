// The contents of the bill of materials: the entry lists of the pipe part and of each kind of
// junction and pipe fitting, and the order and conditions of the sections.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/COMPDATA_Prefs.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/WORKMOD_Model.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctAreaChange.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctTeeWye.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeAddLoss.h"
#include "optimization/windows/BillForm.h"

namespace {

using Entries = BillForm::Entries;

// Fitting categories of the bill.
constexpr std::int32_t kAreaChangeLosses = 0, kElbowLosses = 1, kValveLosses = 2, kCheckValveLosses = 3,
                       kOrificeLosses = 4, kOtherLosses = 6;

// Pipe positions count from 1, so 0 is refused along with anything beyond NumPipes or the end of
// the list. An empty slot also gives nullptr, and callers test for that instead of checking the
// range themselves.
const CPipe* BillPipeAt(std::int32_t index) {
  if (index < 1 || index > GLOBAL::NumPipes || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

// The inner diameter of a pipe as the bill names it: the value and units the user entered.
std::string DiameterText(const CPipe& pipe) { return CommonNumbers::NumberToText(pipe.ID()) + " " + pipe.IDUnits(); }

// Gathers entries with the diameter (feet) they sort by; equal diameters keep their order.
class Gathering {
 public:
  bool full() const { return items_.size() >= static_cast<std::size_t>(BillForm::kMaxEntries); }
  // Once kMaxEntries is reached, further entries are dropped without notice. The limit acts while
  // gathering, before the sort, so the entries kept are the first ones met, not the smallest ones.
  void add(double key, std::string text) {
    if (!full()) items_.emplace_back(key, std::move(text));
  }
  void addPipe(const CPipe& pipe, const std::string& suffix = std::string()) {
    // The key is in feet and the text in the user's own units, so pipes entered in different units
    // still sort by real size.
    add(pipe.IDFeet(0), DiameterText(pipe) + suffix);
  }
  // Moves the texts out of the items, so call it once, as the last step of a gathering.
  Entries sorted() {
    // Compares the numeric key, not the text: "2 inch" comes before "10 inch", where a sort by
    // text would put "10" first. It also brings pipes of one size together, which the later
    // counting of equal neighbours needs.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Entries entries;
    entries.reserve(items_.size());
    for (auto& item : items_) entries.push_back(std::move(item.second));
    return entries;
  }

 private:
  std::vector<std::pair<double, std::string>> items_;
};

const std::vector<CJctCommon*>& JunctionsOfType(std::int16_t typeCode) {
  // The function returns a reference, so the empty list must outlive the call; a plain local would
  // leave the caller with a dangling reference.
  static const std::vector<CJctCommon*> none;
  if (typeCode < 1 || static_cast<std::size_t>(typeCode) >= GLOBAL::JctTypeLists.size()) return none;
  return GLOBAL::JctTypeLists[static_cast<std::size_t>(typeCode)];
}

// Calls visit for each junction of the type (entry 0 of a type list is unused).
template <class Visit>
void ForEachJunction(std::int16_t typeCode, Visit visit) {
  const std::vector<CJctCommon*>& list = JunctionsOfType(typeCode);
  // Starts at 1 to pass over the unused entry, and skips null pointers, so visit can take a
  // reference.
  for (std::size_t k = 1; k < list.size(); ++k)
    if (list[k]) visit(*list[k]);
}

// A junction's custom name as the entries add it: a blank and the name, or nothing.
std::string CustomNameSuffix(const CJctCommon& jct) {
  return jct.CustomName != "None" && !jct.CustomName.empty() ? " " + jct.CustomName : std::string();
}

// The entry of a junction on its pipe at a position (1 the first connected pipe); a junction
// with no pipe there names no size and is left out.
void AddJunction(Gathering& gathering, const CJctCommon& jct, std::int16_t position, bool withName) {
  // The sign of a pipe number plays no part here: -12 and 12 name the same pipe. Zero means that
  // nothing is connected at this position.
  const std::int32_t number = std::abs(static_cast<std::int32_t>(jct.PipeNumber(position)));
  if (number == 0) return;
  // A junction stores the pipe's number, while the list is addressed by position, so the number is
  // translated first. If the position found is out of range, BillPipeAt returns nullptr and the
  // junction adds no entry.
  if (const CPipe* pipe = BillPipeAt(WORKMOD::GetPipeIndex(number)))
    gathering.addPipe(*pipe, withName ? CustomNameSuffix(jct) : "");
}

template <class TypeObject>
const TypeObject* TypeOf(const CJctCommon& jct) {
  // Gives nullptr when the junction's specific object is missing or is of another class, so
  // callers must test the result before reading its fields.
  return dynamic_cast<const TypeObject*>(jct.SpecificJunctionType());
}

// Adds every fitting of a category whose library item passes the test, once per unit of its
// quantity, naming the pipe that carries it; pipes in their list order.
template <class Match>
void AddFittings(Gathering& gathering, std::int32_t category, Match match) {
  // The fullness test stands here and in the unit loop: here it ends the walk over the pipes
  // early, there it stops a large quantity from looping on after the limit.
  for (std::int32_t p = 1; p <= GLOBAL::NumPipes && !gathering.full(); ++p) {
    const CPipe* pipe = BillPipeAt(p);
    if (!pipe) continue;
    const CPipeAddLoss& losses = pipe->AddLossObj();
    for (std::int16_t n = 1; n <= losses.NumAddLosses(); ++n) {
      if (losses.LossCategory(n) != category || !match(losses, n)) continue;
      // A fitting with quantity 3 on a 4 inch pipe adds three equal entries, which the bill later
      // folds into one line with the count 3. A quantity of zero or less adds nothing.
      for (std::int32_t unit = 0; unit < losses.Quantity(n) && !gathering.full(); ++unit) gathering.addPipe(*pipe);
    }
  }
}

// The fittings of a category whose library item is of the loss type; none when the type name
// is not specified.
void AddFittingsOfType(Gathering& gathering, std::int32_t category, const std::string& lossTypeName) {
  if (!CommonStrings::IsTextSpecified(lossTypeName)) return;
  AddFittings(gathering, category, [&](const CPipeAddLoss& losses, std::int16_t n) {
    // A fitting holds only an index into the library, so its type name has to be looked up there.
    // With no library manager or no such item, the fitting does not match.
    const CAddLoss* item = COMPDATA::AddLossMgr ? COMPDATA::AddLossMgr->AddLossItem(losses.LossIndex(n)) : nullptr;
    return item && item->AddLossType == lossTypeName;
  });
}

// The junctions of a type on their first pipe, with their custom names unless told otherwise.
Entries PlainJunctions(std::int16_t typeCode, bool withName) {
  // Shared by the junction kinds that need no test of their type object and have no matching pipe
  // fittings.
  Gathering gathering;
  ForEachJunction(typeCode, [&](const CJctCommon& jct) { AddJunction(gathering, jct, 1, withName); });
  return gathering.sorted();
}

std::string PreferredLengthUnits() {
  // The total pipe length is given in these units; without a preference it stays in feet, the unit
  // the lengths are summed in.
  const std::string& units = COMPDATA::InputPrefs.PreferredUnits[0];
  return CommonStrings::IsTextSpecified(units) ? units : std::string("feet");
}

// The loss types of a fitting category: index 0 the type "None", then the library's types.
std::vector<std::string> LossTypeNames(std::int32_t category) {
  // "None" is present even without a library or category, so sections built from this list still
  // make their pass for user specified items. Junctions without a library type are collected in
  // that pass.
  std::vector<std::string> names{"None"};
  const CAddLossCategory* cat = COMPDATA::AddLossMgr ? COMPDATA::AddLossMgr->AddLossCategory(category) : nullptr;
  if (!cat) return names;
  for (std::int32_t t = 1; t <= cat->NumTypes(); ++t) names.push_back(cat->TypeName(t));
  return names;
}

std::string SubHeading(const std::string& typeName) {
  return CommonStrings::IsTextUnspecified(typeName) ? std::string("User Specified") : typeName;
}

}  // namespace

// ---- the pipe part ----

BillForm::Entries BillForm::CollectPipeEntries(std::array<bool, 8>& categoryUsed) {
  // One walk over the pipes does two jobs: it marks which fitting categories occur, and it groups
  // the pipes by material or, without one, by diameter. BillLines reads the marks to choose its
  // sections, so this must run before the junction and fitting sections.
  categoryUsed.fill(false);
  struct Group {
    std::vector<const CPipe*> pipes;
    double diameterFeet = 0;
  };
  std::map<std::string, Group> materials;  // ascending by character code
  // A vector, not a map, because these groups are ordered by size in feet and not by their text.
  // Groups are matched by text, so 12 inches and 1 feet would form two groups.
  std::vector<std::pair<std::string, Group>> diameters;
  for (std::int32_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = BillPipeAt(p);
    if (!pipe) continue;
    const CPipeAddLoss& losses = pipe->AddLossObj();
    for (std::int16_t n = 1; n <= losses.NumAddLosses(); ++n) {
      const std::int32_t category = losses.LossCategory(n);
      // Keeps the index inside the eight flags; a category outside 0 to 7 is ignored.
      if (category >= 0 && category < 8) categoryUsed[static_cast<std::size_t>(category)] = true;
    }
    // A pipe with a material is grouped by material, size and type joined into one text, which
    // later serves as the block's heading. The continue keeps it out of the diameter groups.
    if (pipe->Material != "None") {
      materials[pipe->Material + " " + pipe->Size + " " + pipe->MaterialType].pipes.push_back(pipe);
      continue;
    }
    const std::string text = DiameterText(*pipe);
    auto found = std::find_if(diameters.begin(), diameters.end(), [&](const auto& g) { return g.first == text; });
    if (found == diameters.end()) {
      // The first pipe of a new diameter supplies the group's sort key.
      diameters.push_back({text, Group{{}, pipe->IDFeet(0)}});
      // push_back may move the vector's storage, so the iterator is taken again before it is used.
      found = diameters.end() - 1;
    }
    found->second.pipes.push_back(pipe);
  }
  std::stable_sort(diameters.begin(), diameters.end(),
                   [](const auto& a, const auto& b) { return a.second.diameterFeet < b.second.diameterFeet; });

  Entries entries;
  const std::string units = PreferredLengthUnits();
  const float toUnits = Units::FeetToLengthFactor(units);
  auto push = [&](std::string text) {
    // The limit counts headings, totals and blank separators as well as lengths, so a long bill
    // can end in the middle of a group.
    if (entries.size() < static_cast<std::size_t>(kMaxEntries)) entries.push_back(std::move(text));
  };
  // Writes one block in a fixed order: heading, number of segments, total length, the single
  // lengths, then an empty entry. AddPipePart recognises the lines by this order and wording, so
  // both must change together. The pipes are taken by value, so sorting them leaves the group as
  // it was.
  auto addGroup = [&](const std::string& heading, std::vector<const CPipe*> pipes) {
    double totalFeet = 0;
    for (const CPipe* pipe : pipes) totalFeet += pipe->LengthTotalFeet();
    push(heading);
    // For pipes of 10, 20 and 20 feet with feet preferred, the count is 3 and the total 50; the
    // lengths then appear as 10 once and 20 with a count of 2.
    push("Number of Pipe Segments= " + std::to_string(pipes.size()));
    push("Total Length of Pipe= " + CommonNumbers::NumberToText(static_cast<float>(totalFeet * toUnits)) + " " + units);
    // Sorts by feet because each length is printed in its own units. Equal lengths end up side by
    // side, ready to be counted.
    std::stable_sort(pipes.begin(), pipes.end(),
                     [](const CPipe* a, const CPipe* b) { return a->LengthTotalFeet() < b->LengthTotalFeet(); });
    for (const CPipe* pipe : pipes) push(CommonNumbers::NumberToText(pipe->LengthTotal()) + " " + pipe->LengthUnits());
    // The empty entry closes the block and tells AddPipePart that the next entry is a heading.
    push(std::string());
  };
  // Pipes with a known material come first, then those known only by diameter.
  for (auto& [description, group] : materials) addGroup(description, group.pipes);
  for (auto& [text, group] : diameters) addGroup("Diameter: " + text + " (unspecified material)", group.pipes);
  return entries;
}

// ---- junctions and fittings ----

BillForm::Entries BillForm::CollectElbowEntries(std::int16_t elbowType, const std::string& lossTypeName) {
  Gathering gathering;
  // A negative type leaves the bends out and lists only fittings. BillLines gets -1 from
  // ElbowTypeOfLossType for library types that match no kind of bend.
  if (elbowType >= 0) {
    ForEachJunction(6, [&](const CJctCommon& jct) {
      const CJctElbow* bend = TypeOf<CJctElbow>(jct);
      if (bend && bend->ElbowType == elbowType) AddJunction(gathering, jct, 1, true);
    });
  }
  AddFittingsOfType(gathering, kElbowLosses, lossTypeName);
  return gathering.sorted();
}

BillForm::Entries BillForm::CollectTeeEntries() {
  Gathering gathering;
  ForEachJunction(7, [&](const CJctCommon& jct) {
    const CJctTeeWye* tee = TypeOf<CJctTeeWye>(jct);
    if (!tee) return;
    // The run that sizes the fitting: pipe A for the straight runs, pipe B for the area change
    // run, pipe C for the symmetrical wye.
    const std::int16_t leg = tee->TYType == 0 || tee->TYType == 1 ? 1 : tee->TYType == 2 ? 2 : tee->TYType == 3 ? 3 : 0;
    // The chosen leg is passed on as the pipe position, so a symmetrical wye is sized by its third
    // pipe. Any other TYType gives leg 0 and is left out. No custom names are added, so fittings
    // of one size can share a line.
    if (leg > 0) AddJunction(gathering, jct, leg, false);
  });
  // Tee fittings on pipes have no category of their own; they are picked out of the general one by
  // type name.
  AddFittingsOfType(gathering, kOtherLosses, "Tee");
  return gathering.sorted();
}

BillForm::Entries BillForm::CollectBranchEntries() {
  // A branch is described by its number of pipes, not by a size. The number is kept beside the
  // text so that "4 pipe branch" sorts before "10 pipe branch".
  std::vector<std::pair<std::int32_t, std::string>> items;
  ForEachJunction(1, [&](const CJctCommon& jct) {
    if (items.size() < static_cast<std::size_t>(kMaxEntries))
      items.emplace_back(jct.NumberOfPipes(), std::to_string(jct.NumberOfPipes()) + " pipe branch");
  });
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  Entries entries;
  for (auto& item : items) entries.push_back(std::move(item.second));
  return entries;
}

// Dead ends are listed without custom names, so those of one size fall into one counted line; the
// other kinds below add their names.
BillForm::Entries BillForm::CollectDeadEndEntries() { return PlainJunctions(11, false); }
BillForm::Entries BillForm::CollectSprayEntries() { return PlainJunctions(16, true); }
BillForm::Entries BillForm::CollectThreeWayValveEntries() { return PlainJunctions(27, true); }
BillForm::Entries BillForm::CollectVenturiEntries() { return PlainJunctions(13, true); }
BillForm::Entries BillForm::CollectHeatExchangerEntries() { return PlainJunctions(15, true); }

BillForm::Entries BillForm::CollectValveEntries(std::int16_t flag, const std::string& lossTypeName) {
  Gathering gathering;
  // BillLines passes 1 for the type "None" and -1 for the others. The junctions are thus listed
  // once, under the user specified valves, and not repeated under each library type.
  if (flag >= 1) ForEachJunction(8, [&](const CJctCommon& jct) { AddJunction(gathering, jct, 1, true); });
  AddFittingsOfType(gathering, kValveLosses, lossTypeName);
  return gathering.sorted();
}

// Control valves have no counterpart among the pipe fittings, so only junctions are searched, and
// a valve is listed only under its own type.
BillForm::Entries BillForm::CollectControlValveEntries(std::int16_t valveType) {
  Gathering gathering;
  ForEachJunction(9, [&](const CJctCommon& jct) {
    const CJctControlValve* valve = TypeOf<CJctControlValve>(jct);
    if (valve && valve->ValveType == valveType) AddJunction(gathering, jct, 1, true);
  });
  return gathering.sorted();
}

BillForm::Entries BillForm::CollectCheckValveEntries(std::int16_t valveType, const std::string& lossTypeName) {
  // The value 3 works as a switch: BillLines passes it with the type "None" and passes -1
  // otherwise, so the junctions appear under one sub-heading only.
  Gathering gathering;
  // A check valve junction carries no fitting type of its own: every one is user specified.
  if (valveType == 3) ForEachJunction(10, [&](const CJctCommon& jct) { AddJunction(gathering, jct, 1, true); });
  AddFittingsOfType(gathering, kCheckValveLosses, lossTypeName);
  return gathering.sorted();
}

BillForm::Entries BillForm::CollectReliefValveEntries(std::int16_t valveType) {
  Gathering gathering;
  if (valveType >= 1) {
    ForEachJunction(21, [&](const CJctCommon& jct) {
      const CJctReliefValve* valve = TypeOf<CJctReliefValve>(jct);
      if (valve && valve->ValveType == valveType) AddJunction(gathering, jct, 1, true);
    });
  }
  return gathering.sorted();
}

BillForm::Entries BillForm::CollectOrificeEntries() {
  Gathering gathering;
  ForEachJunction(12, [&](const CJctCommon& jct) { AddJunction(gathering, jct, 1, true); });
  // Every fitting of the orifice category counts, whatever its library type, so the test lets all
  // of them through.
  AddFittings(gathering, kOrificeLosses, [](const CPipeAddLoss&, std::int16_t) { return true; });
  return gathering.sorted();
}

BillForm::Entries BillForm::CollectScreenEntries() {
  Gathering gathering;
  ForEachJunction(14, [&](const CJctCommon& jct) { AddJunction(gathering, jct, 1, true); });
  // Screens share the general category with tees and other components and are told apart by the
  // type name.
  AddFittingsOfType(gathering, kOtherLosses, "Screen");
  return gathering.sorted();
}

BillForm::Entries BillForm::CollectAreaChangeEntries(std::int16_t transition) {
  Gathering gathering;
  ForEachJunction(5, [&](const CJctCommon& jct) {
    const CJctAreaChange* change = TypeOf<CJctAreaChange>(jct);
    if (change && change->Transition == transition) AddJunction(gathering, jct, 1, true);
  });
  // Built-in area changes of a pipe: 1 and 3 contract, 2 and 4 expand.
  AddFittings(gathering, kAreaChangeLosses, [&](const CPipeAddLoss& losses, std::int16_t n) {
    const std::int32_t id = losses.LossID(n);
    // Transition 2 asks for contractions and the value 1 passed by BillLines for expansions. A
    // fitting with id 3 is therefore listed for 2 and not for 1, and an id outside 1 to 4 is in
    // neither list.
    return transition == 2 ? id == 1 || id == 3 : id == 2 || id == 4;
  });
  return gathering.sorted();
}

BillForm::Entries BillForm::CollectGeneralComponentEntries(std::int16_t flag, const std::string& lossTypeName) {
  Gathering gathering;
  // Here 0 already includes the junctions, unlike the valves, which need at least 1. BillLines
  // passes 0 for "None" and -1 for the library types.
  if (flag >= 0) ForEachJunction(20, [&](const CJctCommon& jct) { AddJunction(gathering, jct, 1, true); });
  AddFittingsOfType(gathering, kOtherLosses, lossTypeName);
  return gathering.sorted();
}

// Used for equipment listed by name instead of by pipe size. A junction without a custom name
// falls back on Name(), so each one visited is listed until the limit is reached.
BillForm::Entries BillForm::CollectNamedJctEntries(std::int16_t typeCode) {
  Entries entries;
  ForEachJunction(typeCode, [&](const CJctCommon& jct) {
    if (entries.size() < static_cast<std::size_t>(kMaxEntries))
      entries.push_back(jct.CustomName != "None" && !jct.CustomName.empty() ? jct.CustomName.str() : jct.Name());
  });
  // Besides giving the order by name, sorting puts equal names together so that they are counted
  // as one line.
  std::sort(entries.begin(), entries.end());
  return entries;
}

// ---- the bill ----

namespace {

// Puts a sorted entry list out as counted lines: equal neighbours make one line; an empty
// entry is a blank line.
void AddCountedEntries(std::vector<BillForm::Line>& lines, const Entries& entries, BillForm::LineKind kind) {
  // run is the length of the current series of equal entries, written out at its last member. "2
  // inch", "2 inch", "4 inch" gives one line with count 2 and one with count 1. Equal entries that
  // are not neighbours stay on separate lines, so the list must come in sorted.
  std::int32_t run = 1;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].empty()) {
      lines.push_back({BillForm::LineKind::Blank, " ", 0});
      run = 1;
    } else if (i + 1 >= entries.size() || entries[i + 1] != entries[i]) {
      lines.push_back({kind, entries[i], run});
      run = 1;
    } else {
      ++run;
    }
  }
}

// Collects the lines of the bill in the order they are written. Lines added through add carry a
// quantity of 0; only counted entries have a real one.
class BillWriter {
 public:
  using Kind = BillForm::LineKind;
  std::vector<BillForm::Line> lines;
  void add(Kind kind, const std::string& text) { lines.push_back({kind, text, 0}); }
  void heading(const std::string& text) {
    add(Kind::Blank, " ");
    add(Kind::Heading, text);
  }
  // "Total= " and the counted entries; nothing for an empty list.
  void entries(const Entries& list) {
    if (list.empty()) return;
    // The total is the number of single items before equal ones are folded, so it equals the sum
    // of the counts below it.
    add(Kind::Total, "Total= " + std::to_string(list.size()));
    AddCountedEntries(lines, list, Kind::Entry);
  }
  // A section whose heading stands only above a sub-section with entries.
  struct Deferred {
    // Held by reference: the section writes straight into the bill and must not outlive its
    // writer.
    BillWriter& w;
    std::string title;
    bool shown = false;
    void sub(const std::string& subHeading, const Entries& list) {
      if (list.empty()) return;
      // The first list with entries brings the title out, and shown keeps later ones from
      // repeating it. With no entries at all the section leaves no trace.
      if (!shown) w.heading(title);
      shown = true;
      // An empty sub-heading puts the entries directly below the section's title.
      if (!subHeading.empty()) w.add(Kind::SubHeading, subHeading);
      w.entries(list);
    }
  };
};

void AddPipePart(std::vector<BillForm::Line>& lines, const Entries& pipes) {
  using Kind = BillForm::LineKind;
  // Starts as if a blank had just been read, so the first entry of the first block becomes a
  // heading.
  bool afterEmpty = true;
  std::int32_t run = 1;
  for (std::size_t i = 0; i < pipes.size(); ++i) {
    const std::string& entry = pipes[i];
    if (entry.empty()) {
      lines.push_back({Kind::Blank, " ", 0});
      afterEmpty = true;
      run = 1;
    } else if (afterEmpty) {
      lines.push_back({Kind::BlockHeading, entry, 0});
      afterEmpty = false;
      run = 1;
    } else if (entry.find("Number of Pipe Segments") != std::string::npos ||
               entry.find("Total Length of Pipe") != std::string::npos) {
      // The segment count and total length are found by their wording and passed on uncounted, so
      // they do not mix with the series of equal lengths.
      lines.push_back({Kind::BlockLine, entry, 0});
    } else if (i + 1 >= pipes.size() || pipes[i + 1] != entry) {
      // The last of a series of equal lengths is written with the count; the bounds test comes
      // first so that the final entry never looks past the end.
      lines.push_back({Kind::PipeLength, entry, run});
      run = 1;
    } else {
      ++run;
    }
  }
}

// The elbow type of the bends listed under a loss type of the elbow category.
std::int16_t ElbowTypeOfLossType(const std::string& name) {
  if (name == "None") return 3;
  if (name == "Standard Threaded") return 1;
  if (name == "Mitre") return 2;
  if (name == "Smooth Flanged") return 0;
  // No bend type belongs to this name, and CollectElbowEntries then lists fittings only.
  return -1;
}

}  // namespace

std::vector<BillForm::Line> BillForm::BillLines() {
  // Prepares the fitting library before the loss type names and library items are read from it
  // further down.
  if (COMPDATA::AddLossMgr) COMPDATA::AddLossMgr->SetupAddLossInfo();
  std::array<bool, 8> used{};
  // Fills the category marks as a side effect; the section conditions below depend on them.
  const Entries pipes = CollectPipeEntries(used);
  BillWriter w;
  AddPipePart(w.lines, pipes);
  auto exists = [](std::int16_t typeCode) { return COMPDATA::JctTypeCounts[static_cast<std::size_t>(typeCode)] >= 1; };
  auto categoryUsed = [&](std::int32_t category) { return used[static_cast<std::size_t>(category)]; };
  // A section with a heading whenever it is called for, and sub-sections by loss type.
  auto byLossType = [&](const std::string& title, std::int32_t category, auto collect) {
    // The heading is written before anything is collected, so it stands even when no type has
    // entries.
    w.heading(title);
    for (const std::string& name : LossTypeNames(category)) {
      const Entries list = collect(name);
      if (list.empty()) continue;
      w.add(LineKind::SubHeading, SubHeading(name));
      w.entries(list);
    }
  };
  // The list is collected before the call, but the heading appears even if it is empty; entries
  // then writes nothing.
  auto simple = [&](const std::string& title, const Entries& list) {
    w.heading(title);
    w.entries(list);
  };

  if (exists(6) || categoryUsed(kElbowLosses)) {
    byLossType("Elbows", kElbowLosses,
               [](const std::string& name) { return CollectElbowEntries(ElbowTypeOfLossType(name), name); });
    // Bends of a kind that no fitting type of the library names still count, under the name of
    // their kind.
    const std::vector<std::string> types = LossTypeNames(kElbowLosses);
    for (const char* kind : {"Standard Threaded", "Mitre", "Smooth Flanged"}) {
      // A kind that the library names was already handled by the pass above; without this test its
      // bends would be listed twice.
      if (std::find(types.begin(), types.end(), kind) != types.end()) continue;
      const Entries list = CollectElbowEntries(ElbowTypeOfLossType(kind), kind);
      if (list.empty()) continue;
      w.add(LineKind::SubHeading, kind);
      w.entries(list);
    }
  }
  // The general category also covers screens and other components, so its mark does not prove that
  // there are tees. The deferred heading avoids an empty section in that case.
  if (exists(7) || categoryUsed(kOtherLosses)) BillWriter::Deferred{w, "Tees and Wyes"}.sub("", CollectTeeEntries());
  if (exists(1)) simple("Branches", CollectBranchEntries());
  if (exists(11)) simple("Dead Ends", CollectDeadEndEntries());
  if (exists(16)) simple("Spray Discharge Exits", CollectSprayEntries());
  if (exists(8) || categoryUsed(kValveLosses))
    byLossType("Valves", kValveLosses, [](const std::string& name) {
      return CollectValveEntries(static_cast<std::int16_t>(name == "None" ? 1 : -1), name);
    });
  if (exists(9)) {
    BillWriter::Deferred section{w, "Control Valves"};
    // The constant pressure drop valves (type 3) follow the three setpoint kinds.
    const char* subHeadings[] = {"PRV's", "PSV's", "FCV's", "PDCV's"};
    // The type number doubles as the index of the sub-heading, so the order of the texts must
    // follow the ValveType values.
    for (std::int16_t type = 0; type <= 3; ++type) section.sub(subHeadings[type], CollectControlValveEntries(type));
  }
  if (exists(10) || categoryUsed(kCheckValveLosses))
    byLossType("Check Valves", kCheckValveLosses, [](const std::string& name) {
      return CollectCheckValveEntries(static_cast<std::int16_t>(name == "None" ? 3 : -1), name);
    });
  if (exists(27)) simple("Three-Way Valves", CollectThreeWayValveEntries());
  if (exists(21)) {
    w.heading("Relief Valves");
    const std::pair<std::int16_t, const char*> kinds[] = {{1, "Relief Valves Internal"}, {2, "Relief Valves at Exit"}};
    for (const auto& [type, subHeading] : kinds) {
      const Entries list = CollectReliefValveEntries(type);
      if (list.empty()) continue;
      w.add(LineKind::SubHeading, subHeading);
      w.entries(list);
    }
  }
  if (exists(12) || categoryUsed(kOrificeLosses)) simple("Orifices", CollectOrificeEntries());
  if (exists(14) || categoryUsed(kOtherLosses)) BillWriter::Deferred{w, "Screens"}.sub("", CollectScreenEntries());
  if (exists(13)) simple("Venturis", CollectVenturiEntries());
  if (exists(5) || categoryUsed(kAreaChangeLosses)) {
    BillWriter::Deferred section{w, "Area Changes"};
    // Contractions are asked for first, although their transition number is the higher one.
    section.sub("Contractions", CollectAreaChangeEntries(2));
    section.sub("Expansions", CollectAreaChangeEntries(1));
  }
  if (exists(15)) simple("Heat Exchangers", CollectHeatExchangerEntries());
  if (exists(20) || categoryUsed(kOtherLosses)) {
    BillWriter::Deferred section{w, "General Components"};
    for (const std::string& typeName : LossTypeNames(kOtherLosses)) {
      // Screens and tees of this category stand in their own sections.
      const bool ownSection = typeName == "Screen" || typeName == "Tee";
      // For "Screen" and "Tee" the name becomes "None" while the flag stays -1. That asks for no
      // junctions and names no fitting type, which keeps these fittings from being billed a second
      // time here.
      const std::string name = ownSection ? std::string("None") : typeName;
      const auto flag = static_cast<std::int16_t>(typeName == "None" ? 0 : -1);
      section.sub(SubHeading(name), CollectGeneralComponentEntries(flag, name));
    }
  }
  // Pumps, jet pumps and reservoirs are listed by name and depend only on their junction counts,
  // since no fitting category feeds them.
  if (exists(17)) simple("Pumps", CollectNamedJctEntries(17));
  if (exists(18)) simple("Jet Pumps", CollectNamedJctEntries(18));
  if (exists(2)) simple("Reservoirs", CollectNamedJctEntries(2));
  return w.lines;
}
