// The model's fluid list and the fluid utilities.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/COMMON.h"
#include "common/CPathObj.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CViscosityModel.h"
#include "model/fluids/FLUID.h"
#include "model/pipes/CPipe.h"
#include "tests/support/ProjectFixture.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

#include "tests/support/MessageCapture.h"

namespace {

using testsupport::g_messages;
using testsupport::Record;

// Exercises the shared fluid list in COMPDATA::SysProps and the FLUID functions that search,
// shrink, compare and label its entries. The fixture puts a placeholder at slot 0 of the pipe
// list, so that pipes count from 1, and sends message box texts to a recorder. Tests add fluids
// and pipes through the helpers, call a FLUID function and read the same global lists back. Pipes
// refer to fluids by name and type, or in per-pipe mode by FluidIndex, so a removal must keep list
// and pipes in step. A derived fixture adds a folder of Chempak data files.
class FluidList : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    g_messages.clear();
    COMMON::SetMessageBoxHandler(&Record);
  }

  // Gives the list ownership of the new fluid and returns its position, which counts from 1.
  static std::int16_t AddFluid(const std::string& name, std::int16_t type) {
    auto fluid = std::make_unique<CFluid>();
    fluid->FluidName = name;
    fluid->FluidNameAlias = name + " (alias)";
    fluid->FluidType = type;
    return COMPDATA::SysProps.AddFluid(std::move(fluid));
  }
  // The number and the position in the list are separate things: the first pipe added sits at 1
  // whatever its number. NumPipes leaves out the placeholder at slot 0. The returned reference
  // stays valid when more pipes are added, because the list holds pointers and the pipe itself
  // does not move.
  static CPipe& AddPipe(std::int32_t number, const std::string& fluid, std::int16_t type, std::int16_t index) {
    auto pipe = std::make_unique<CPipe>();
    pipe->SetLoadFlagForObj(true);  // numbered outside the number register
    pipe->SetNumber(static_cast<std::int16_t>(number));
    pipe->SetLoadFlagForObj(false);
    pipe->FluidName = fluid;
    pipe->FluidType = type;
    pipe->FluidIndex = index;
    GLOBAL::PipeList.push_back(std::move(pipe));
    GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
    return *GLOBAL::PipeList.back();
  }
  // The index must name an existing entry, because Fluid gives a null pointer past the end of the
  // list.
  static std::string NameAt(int index) { return COMPDATA::SysProps.Fluid(index)->FluidName; }
};

TEST_F(FluidList, FindByNameAndType) {
  AddFluid("Water", 1);
  AddFluid("Water", 4);
  // Name and type must both match, the name with its capitals; 0 means not found. The last
  // argument 0 searches without a pipe.
  EXPECT_EQ(FLUID::FindFluidIndex(COMPDATA::SysProps, "Water", 4, 0), 2);
  EXPECT_EQ(FLUID::FindFluidIndex(COMPDATA::SysProps, "Water", 1, 0), 1);
  EXPECT_EQ(FLUID::FindFluidIndex(COMPDATA::SysProps, "water", 1, 0), 0);
  EXPECT_EQ(FLUID::FindFluidIndex(COMPDATA::SysProps, "Water", 2, 0), 0);
  // Per-pipe entries: the pipe's own entry when its name and type match.
  AddFluid("Water", 4);
  AddPipe(10, "Water", 4, 3);
  COMPDATA::SysProps.PropertyVariation = 1;
  WORKMOD::EnableZavuzFeatures = true;
  // The last argument is the pipe's list position 1, not its number 10. Its FluidIndex 3 wins over
  // entry 2, which has the same name and type.
  EXPECT_EQ(FLUID::FindFluidIndex(COMPDATA::SysProps, "Water", 4, 1), 3);
  // Type 1 does not match the pipe's own entry, so the list search decides and finds entry 1.
  EXPECT_EQ(FLUID::FindFluidIndex(COMPDATA::SysProps, "Water", 1, 1), 1);
  EXPECT_EQ(FLUID::GetFluidAlias("Water"), "Water (alias)");
  EXPECT_EQ(FLUID::GetFluidAlias("Oil"), "Oil");
}

TEST_F(FluidList, RemovingMovesTheLastEntryAndRenumbersThePipes) {
  COMPDATA::SysProps.PropertyVariation = 1;
  WORKMOD::EnableZavuzFeatures = true;
  for (const char* name : {"A", "B", "C", "D"}) AddFluid(name, 1);
  CPipe& p1 = AddPipe(1, "D", 1, 4);
  CPipe& p2 = AddPipe(2, "C", 1, 3);
  // With B gone from slot 2, D moves there from slot 4 and its pipe changes from 4 to 2. C stays
  // at 3, so its pipe must not change.
  FLUID::RemoveFluidFromList("B", 1, 2);
  ASSERT_EQ(COMPDATA::SysProps.NumFluids, 3);
  EXPECT_EQ(NameAt(2), "D");
  EXPECT_EQ(p1.FluidIndex, 2);
  EXPECT_EQ(p2.FluidIndex, 3);
  // Removing the last entry needs no move.
  FLUID::RemoveFluidFromList("C", 1, 0);
  EXPECT_EQ(COMPDATA::SysProps.NumFluids, 2);
  EXPECT_EQ(NameAt(2), "D");
  EXPECT_EQ(COMPDATA::SysProps.Fluid(3), nullptr);
}

TEST_F(FluidList, UnusedFluidsGoButNeverTheSystemFluid) {
  for (const char* name : {"System", "Piped", "Grouped", "Unused"}) AddFluid(name, 1);
  // This pipe has no fluid index, so in this mode its name and type alone keep the fluid in use.
  AddPipe(5, "Piped", 1, 0);
  CGroup& group = COMPDATA::GroupManager.AddGroup("G1");
  group.FluidName = "Grouped";
  group.FluidType = 1;
  FLUID::RemoveUnusedFluids();
  ASSERT_EQ(COMPDATA::SysProps.NumFluids, 3);
  // No pipe or group uses this fluid; it stays because it is entry 1.
  EXPECT_EQ(NameAt(1), "System");
  EXPECT_EQ(FLUID::FindFluidIndex(COMPDATA::SysProps, "Unused", 1, 0), 0);
  EXPECT_TRUE(FLUID::IsFluidUsedByOtherPipe("Piped", 1, 0));
  // The last argument is the pipe number to leave out, and pipe 5 is the sole user. With 0 no pipe
  // is left out; for groups the empty name does the same.
  EXPECT_FALSE(FLUID::IsFluidUsedByOtherPipe("Piped", 1, 5));
  EXPECT_TRUE(FLUID::IsFluidUsedByOtherGroup("Grouped", 1, ""));
  EXPECT_FALSE(FLUID::IsFluidUsedByOtherGroup("Grouped", 1, "G1"));

  // Per-pipe mode: an entry is in use when a pipe points to it.
  COMPDATA::SysProps = SysPropsData();
  COMPDATA::SysProps.PropertyVariation = 1;
  WORKMOD::EnableZavuzFeatures = true;
  for (const char* name : {"S", "P2", "P3"}) AddFluid(name, 1);
  // Keeps the placeholder at slot 0 and drops the pipe of the first half, whose name and type
  // would otherwise still count.
  GLOBAL::PipeList.resize(1);
  AddPipe(7, "P3", 1, 3);
  AddPipe(8, "P3", 1, 3);
  AddPipe(9, "X", 1, 99);  // an index outside the list is ignored
  FLUID::RemoveUnusedFluids();
  // P2 goes, since no pipe points to entry 2, and P3 moves from 3 to 2. S stays as entry 1
  // although nothing points to it.
  ASSERT_EQ(COMPDATA::SysProps.NumFluids, 2);
  EXPECT_EQ(NameAt(2), "P3");
  EXPECT_EQ(GLOBAL::PipeList[1]->FluidIndex, 2);
  // Pipe 8 still uses P3 when pipe 7 is left out, whereas X has no user besides pipe 9.
  EXPECT_TRUE(FLUID::IsFluidUsedByOtherPipe("P3", 1, 7));
  EXPECT_FALSE(FLUID::IsFluidUsedByOtherPipe("X", 1, 9));
}

TEST_F(FluidList, MixturesAndSolidsCompared) {
  CFluid a, b;
  // True is also the answer when there is no mixture to compare, so it does not prove that
  // components differ.
  EXPECT_TRUE(FLUID::MixtureDiffers(&a, &b));  // two identical pure fluids
  a.FluidType = b.FluidType = 3;
  for (CFluid* f : {&a, &b}) {
    f->AddMixtureItem();
    f->CPMixture(1)->FluidName = "METHANE";
    f->CPMixture(1)->MixtureFraction = 0.9f;
  }
  EXPECT_FALSE(FLUID::MixtureDiffers(&a, &b));
  b.CPMixture(1)->MixtureFraction = 0.8f;
  EXPECT_TRUE(FLUID::MixtureDiffers(&a, &b));

  EXPECT_FALSE(FLUID::SolidsDiffer(&a, nullptr));  // no slurry model: never
  WORKMOD::EnableZavuzFeatures = true;
  // With the slurry model on, a missing second fluid counts as different.
  EXPECT_TRUE(FLUID::SolidsDiffer(&a, nullptr));
  EXPECT_FALSE(FLUID::SolidsDiffer(&a, &b));
  b.VsmValue = 3.0f;
  EXPECT_TRUE(FLUID::SolidsDiffer(&a, &b));
  // Looks at the system's list, to which a and b do not belong.
  EXPECT_FALSE(FLUID::AnyFluidHasSolids());
  AddFluid("S", 1);
  COMPDATA::SysProps.Fluid(1)->NumSolidsAdded = 1;
  EXPECT_TRUE(FLUID::AnyFluidHasSolids());
}

TEST_F(FluidList, SystemPropertiesComplete) {
  SysPropsData& sp = COMPDATA::SysProps;
  AddFluid("Water", 4);
  EXPECT_FALSE(FLUID::AreSystemPropertiesDefined());  // no density or viscosity
  sp.FluidDensity = 62.3f;
  sp.FluidDensityUnits = "lbm/ft3";
  sp.FluidViscosity = 1.0f;
  sp.FluidViscosityUnits = "centipoise";
  EXPECT_TRUE(FLUID::AreSystemPropertiesDefined());
  // The text (None) counts as a missing unit even though the viscosity value is still there.
  sp.FluidViscosityUnits = "(None)";
  EXPECT_FALSE(FLUID::AreSystemPropertiesDefined());
  sp.FluidViscosityUnits = "centipoise";
  // Model 3 needs both of its constants; one alone leaves the properties incomplete.
  sp.ViscosityModel->SetViscosityModel(3);
  sp.ViscosityModel->SetViscosityConstant(1, 0.5f);
  EXPECT_FALSE(FLUID::AreSystemPropertiesDefined());  // n missing
  sp.ViscosityModel->SetViscosityConstant(2, 0.8f);
  EXPECT_TRUE(FLUID::AreSystemPropertiesDefined());
  // The constants entered for model 3 do not satisfy model 6.
  sp.ViscosityModel->SetViscosityModel(6);
  EXPECT_FALSE(FLUID::AreSystemPropertiesDefined());  // no scale-up data
}

TEST_F(FluidList, AliasesOfMixtureComponents) {
  AddFluid("Water", 1);
  const std::int16_t m = AddFluid("Air", 3);
  CFluid* air = COMPDATA::SysProps.Fluid(m);
  air->AddMixtureItem();
  air->CPMixture(1)->FluidName = "NITROGEN";
  air->CPMixture(1)->FluidNameAlias = "Nitrogen gas";
  // The alias comes from a component inside the mixture, not from an entry of the list itself.
  EXPECT_EQ(FLUID::GetFluidAlias("NITROGEN"), "Nitrogen gas");
  EXPECT_EQ(FLUID::GetFluidAlias("Air"), "Air");  // a mixture entry is searched by its components
  EXPECT_EQ(FLUID::GetFluidAlias("Water"), "Water (alias)");
}

TEST_F(FluidList, SteamPropertiesOfASlurry) {
  const std::int16_t index = AddFluid("Water", 4);
  CFluid* fluid = COMPDATA::SysProps.Fluid(index);
  // The reference value, taken with the slurry flag off. The comparisons with it are exact, so the
  // slurry path may not disturb the result when it has nothing to add.
  const double clear = FLUID::GetSteamProperty(1, 2, 13, 50.0, 530.0, 0, false, index);
  EXPECT_EQ(FLUID::GetSteamProperty(1, 2, 13, 50.0, 530.0, 0, true, index), clear);  // no solids
  fluid->NumSolidsAdded = 1;
  fluid->SolidMassFraction = 0.1f;
  fluid->OverrideViscosity = true;
  fluid->NewViscosity = 1.0f;
  fluid->NewViscosityUnits = "lbm/s-ft";
  // The override is entered in the unit the function returns, so 1.0 comes back as 1.0; the
  // tolerance leaves room for rounding. The override needs both the flag and a solid in the fluid.
  EXPECT_NEAR(FLUID::GetSteamProperty(1, 2, 13, 50.0, 530.0, 0, true, index), 1.0, 1e-6);
  EXPECT_EQ(FLUID::GetSteamProperty(1, 2, 13, 50.0, 530.0, 0, false, index), clear);
  const double sound = FLUID::GetSteamProperty(1, 2, 16, 50.0, 530.0, 0, false, index);
  // Property 16 has no override here and stays the same with solids present.
  EXPECT_EQ(FLUID::GetSteamProperty(1, 2, 16, 50.0, 530.0, 0, true, index), sound);
}

TEST_F(FluidList, KeysAndLabels) {
  EXPECT_EQ(FLUID::BuildFluidListKey(0, 0), "PXXXXX");
  EXPECT_EQ(FLUID::BuildFluidListKey(1, 12), "MP0012");
  EXPECT_EQ(FLUID::BuildFluidListKey(2, 7), "MC0007");
  EXPECT_EQ(FLUID::BuildFluidListKey(3, 7), "");
  // Each key head has six characters. PXXXXX357 carries 357 after them; MP0012 has nothing there,
  // so its number reads 0 and its 12 is read as the code.
  EXPECT_EQ(FLUID::FluidKeyNumber(FLUID::BuildFluidListKey(0, 0) + "357"), 357);
  EXPECT_EQ(FLUID::FluidKeyCode("MP0012"), 12);
  EXPECT_EQ(FLUID::FluidKeyNumber("MP0012"), 0);
  EXPECT_EQ(FLUID::GetFluidKeyKind("MC0003"), 2);
  EXPECT_EQ(FLUID::GetFluidKeyKind("MP0003"), 1);
  EXPECT_EQ(FLUID::GetFluidKeyKind("Q"), 0);

  EXPECT_EQ(FLUID::GetFluidPropertyLabel(5, 0), "Bulk Modulus of Elasticity");
  EXPECT_EQ(FLUID::GetFluidPropertyLabel(6, -1), "Rig. Coef.");
  EXPECT_EQ(FLUID::GetFluidPropertyLabel(1, 1), "");
  EXPECT_EQ(FLUID::GetFluidPropertyLabel(8, 0), "");
  EXPECT_EQ(FLUID::GetSolidPropertyLabel(2, 0), "Thermal Conductivity");
  EXPECT_EQ(FLUID::GetSolidPropertyLabel(3, 0), "");
  EXPECT_EQ(FLUID::GetIndependentVariableName(2, 1, 0), "Solids Concentration (Bingham Plastic)");
  EXPECT_EQ(FLUID::GetIndependentVariableName(1, 0, 0), "solids concentration (Newtonian)");
  EXPECT_EQ(FLUID::GetIndependentVariableName(0, 0, 1), "t");
  EXPECT_EQ(FLUID::GetIndependentVariableName(2, 1, 1), "Solids");
  EXPECT_EQ(FLUID::GetIndependentVariableName(3, 1, 0), "");
  EXPECT_EQ(FLUID::GetHTCorrelationName(4), "Dittus-Boelter");
  EXPECT_EQ(FLUID::GetHTCorrelationIndex("Dittus-Boelter"), -1);
  EXPECT_EQ(FLUID::GetHTCorrelationList(), "Dittus-Boelter");
}

// Points search path 9 at a folder of its own, so each test decides which data files exist. The
// availability flag starts true because the version check is expected to clear it.
class ChempakFiles : public FluidList {
 protected:
  void SetUp() override {
    FluidList::SetUp();
    folder_ = fs::path(std::getenv("RUREVUV_HOME")) / "chempak";
    fs::create_directories(folder_);
    GLOBAL::SearchPaths.resize(16);
    GLOBAL::SearchPaths[9] = std::make_unique<CPathObj>();
    GLOBAL::SearchPaths[9]->SetUpPathObj("Chempak", "CP0.DTR", folder_.string());
    FLUID::ChempakFluidsAvailable = true;
  }
  void TearDown() override {
    fs::remove_all(folder_);
    GLOBAL::SearchPaths[9].reset();
    FluidList::TearDown();
  }
  // The temporary stream closes at the end of the statement, so the content is on disk before the
  // next call reads it. Writing a name again replaces the old file.
  void Write(const std::string& name, const std::string& content) {
    std::ofstream(folder_ / name, std::ios::binary) << content;
  }
  fs::path folder_;
};

TEST_F(ChempakFiles, DataVersionCheck) {
  EXPECT_EQ(FLUID::ReadChempakDataVersion(), "0");  // no CP30.DTR
  FLUID::CheckChempakDataVersion();
  EXPECT_FALSE(FLUID::ChempakFluidsAvailable);
  Write("CP30.DTR", "x");
  // CP30.DTR alone is enough for version 1, whatever it contains; a more exact version comes from
  // cp_ver.txt.
  EXPECT_EQ(FLUID::ReadChempakDataVersion(), "1");
  // 2.2 is refused although it is higher than 1.2, so the check is not a plain minimum.
  const struct { const char* version; bool accepted; } cases[] = {
      {"1.3", true}, {"1.2", true}, {"1.1", false}, {"2.2", false}};
  for (const auto& c : cases) {
    Write("cp_ver.txt", std::string(c.version) + "\r\n");
    // Set again for each case: after 1.1 has cleared the flag, 2.2 would otherwise seem refused
    // without being checked.
    FLUID::ChempakFluidsAvailable = true;
    FLUID::CheckChempakDataVersion();
    EXPECT_EQ(FLUID::ChempakFluidsAvailable, c.accepted) << c.version;
  }
}

TEST_F(ChempakFiles, ComponentList) {
  FLUID::LoadChempakFluidList();  // no files: a warning and an empty list
  EXPECT_EQ(FLUID::NumChempakComponents, 0);
  ASSERT_EQ(g_messages.size(), 1u);
  EXPECT_NE(g_messages[0].find("Cannot find Chempak data file "), std::string::npos);
  EXPECT_NE(g_messages[0].find("CP18.DTR. Chempak fluids cannot be loaded."), std::string::npos);

  // Component 2 in use: flag word 6(i-1)+5 of CP0.DTR; five 40-byte texts in CP18.DTR.
  std::string flags(12 * 750, '\0');
  // Each component has six 2-byte words, 12 bytes. For component 2 the flag is word 11, which
  // starts at byte (6 + 4) * 2 = 20; a 1 in its low byte sets it.
  flags[(6 * 1 + 4) * 2] = 1;
  Write("CP0.DTR", flags);
  std::string names(200 * 750, ' ');
  const char* texts[] = {"H2O", "WATER", "", "", "H-O-H"};
  // Component 2 starts after the five texts of component 1, at byte 5 * 40 = 200, and its fifth
  // text at byte 360. Each replacement keeps the length, so the blanks that pad a text to 40 bytes
  // remain.
  for (int r = 0; r < 5; ++r) names.replace(static_cast<std::size_t>((5 + r) * 40), std::string(texts[r]).size(), texts[r]);
  Write("CP18.DTR", names);
  FLUID::LoadChempakFluidList();
  // The count is the size of the table, not the number of components in use, which is one here.
  ASSERT_EQ(FLUID::NumChempakComponents, 750);
  const auto& slot = FLUID::ChempakComponentNames[2];
  EXPECT_EQ(slot[0], "H2O");
  EXPECT_EQ(slot[1], "WATER");
  EXPECT_EQ(slot[2], "-");
  EXPECT_EQ(slot[3], "-");
  EXPECT_EQ(slot[4], "H-O-H");
  // An unused component keeps empty names, while a blank text of a used one becomes a dash.
  EXPECT_TRUE(FLUID::ChempakComponentNames[1][1].empty());
}

}  // namespace
