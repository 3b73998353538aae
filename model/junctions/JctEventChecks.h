#pragma once
// The check lines of the event values of a junction type with time tables: "Event Value" or
// "First Event Value" for the first event, "Second Event Value" for the second, each defined
// when its value carries units.
#include "common/CommonStrings.h"
#include "model/junctions/CJctTransientData.h"
#include "model/pipes/PIPEMod.h"

template <class AddFn>
void AddEventValueCheckLines(const CJctTransientData& family, AddFn add) {
  if (family.AbsoluteTime > 0 && PIPEMod::GetEventParameterKind(family.EventParameter[0]) < 3) {
    add(family.AbsoluteTime == 1 ? "Event Value" : "First Event Value",
        CommonStrings::IsTextSpecified(family.EventValueUnits[0]));
  }
  if (family.AbsoluteTime >= 2 && PIPEMod::GetEventParameterKind(family.EventParameter[1]) <= 2) {
    add("Second Event Value", CommonStrings::IsTextSpecified(family.EventValueUnits[1]));
  }
}
