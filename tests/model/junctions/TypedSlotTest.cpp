// A junction's type slot as a class: its object for the type's own class and for each of that
// class's junction-type bases, none for a class it is not of.
#include "tests/model/junctions/ValveTestSupport.h"

#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctOrifice.h"

namespace {

using TypedSlotTest = ValveFixture;

TEST_F(TypedSlotTest, SlotIsFoundAsItsOwnClassAndItsBasesOnly) {
  CJctCommon& valveJct = AddTyped(8, 1);
  CJctCommon& checkJct = AddTyped(10, 2);
  CJctCommon& orificeJct = AddTyped(12, 3);
  CJctType* const valve = valveJct.SpecificJunctionType();
  CJctType* const check = checkJct.SpecificJunctionType();
  CJctType* const orifice = orificeJct.SpecificJunctionType();
  ASSERT_NE(valve, nullptr);
  // The own class and the bases: the same object, at the base's address.
  EXPECT_EQ(valveJct.TypedSlot<CJctValve>(8), dynamic_cast<CJctValve*>(valve));
  EXPECT_EQ(valveJct.TypedSlot<CJctLossValve>(8), dynamic_cast<CJctLossValve*>(valve));
  EXPECT_EQ(valveJct.TypedSlot<CJctType>(8), valve);
  EXPECT_EQ(checkJct.TypedSlot<CJctCheckValve>(10), dynamic_cast<CJctCheckValve*>(check));
  EXPECT_EQ(checkJct.TypedSlot<CJctLossValve>(10), dynamic_cast<CJctLossValve*>(check));
  EXPECT_EQ(orificeJct.TypedSlot<CJctOrifice>(12), dynamic_cast<CJctOrifice*>(orifice));
  EXPECT_EQ(orificeJct.TypedSlot<CJctLossComp>(12), dynamic_cast<CJctLossComp*>(orifice));
  // Another class, or another type's slot: none.
  EXPECT_EQ(valveJct.TypedSlot<CJctCheckValve>(8), nullptr);
  EXPECT_EQ(valveJct.TypedSlot<CJctLossComp>(8), nullptr);
  EXPECT_EQ(checkJct.TypedSlot<CJctValve>(10), nullptr);
  EXPECT_EQ(orificeJct.TypedSlot<CJctLossValve>(12), nullptr);
  EXPECT_EQ(valveJct.TypedSlot<CJctValve>(10), nullptr);
}

}  // namespace
