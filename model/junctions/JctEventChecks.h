#pragma once
// The check lines of the event values of a junction type with time tables: "Event Value" or
// "First Event Value" for the first event, "Second Event Value" for the second, each defined
// when its value carries units.
#include "common/CommonStrings.h"
#include "model/junctions/CJctTransientData.h"
#include "model/pipes/PIPEMod.h"

template <class AddFn>
void AddEventValueCheckLines(const CJctTransientData& family, AddFn add) {
  if (family.Events().AbsoluteTime > 0 &&
      PIPEMod::GetEventParameterKind(family.Events().EventParameter[0]) < 3) {
    add(family.Events().AbsoluteTime == 1 ? "Event Value" : "First Event Value",
        CommonStrings::IsTextSpecified(family.Events().EventValueUnits[0]));
  }
  if (family.Events().AbsoluteTime >= 2 &&
      PIPEMod::GetEventParameterKind(family.Events().EventParameter[1]) <= 2) {
    add("Second Event Value", CommonStrings::IsTextSpecified(family.Events().EventValueUnits[1]));
  }
}
