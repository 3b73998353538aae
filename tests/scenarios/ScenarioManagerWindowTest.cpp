// The Scenario Manager window on a real model: each command is pressed as the user presses it
// and checked on the model (the scenario tree and the data each scenario shows), not only on the
// tree's text; a scenario saved to a file of its own opens as a model with that scenario as its
// base. Curve-data references, annotations and renumbered junctions follow the scenarios.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/CommonMessages.h"
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "common/windows/GeneralOptionsForm.h"
#include "common/windows/InfoForm.h"
#include "common/windows/NameForm.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/CAnnotateMgr.h"
#include "model/COMPDATA.h"
#include "model/CScenarioHost.h"
#include "model/VisualReportSettings.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/fluids/CFluid.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctType.h"
#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#include "scenarios/windows/ScenarioMgrForm.h"
#include "tests/support/ProjectFixture.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;
using ui::test::User;

namespace {

fs::path ManagerExampleModel(const std::string& name) {
  return fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" / name;
}

class ScenarioManagerWindowTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    JunctionTypes::RegisterBuiltInTypes();
    folder = fs::path(std::getenv("RUREVUV_HOME")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    ui::RouteCommonMessageBoxes();
    const fs::path copy = folder / "Loop.qrl";
    fs::copy_file(ManagerExampleModel("Pumped Loop With Valves.qrl"), copy);
    ASSERT_EQ(Open(copy), 0);
    base = Manager().Scenario(1)->FullPath();
    baseDiameter = Pipe(1).ID();
    baseSpeed = Pump().Speed;
    GLOBAL::DataSaved = true;
  }
  void TearDown() override {
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }

  static std::int16_t Open(const fs::path& path) {
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    GLOBAL::ModelFilePath = path.string();
    GLOBAL::ModelFileName = path.filename().string();
    std::int16_t result = 0;
    DIALOG::ReadModelFile(result);
    return result;
  }
  static CScenarioManager& Manager() { return *COMPDATA::ScenarioManager; }
  static CScenario* Find(const std::string& path) { return Manager().Scenario(Manager().GetScenarioIndex(path)); }
  static std::int16_t Index(const std::string& path) { return Manager().GetScenarioIndex(path); }
  static CJctCommon& Jct(std::int16_t number) {
    for (std::int32_t i = 1; i <= GLOBAL::NumJcts; ++i) {
      if (GLOBAL::JctList[static_cast<std::size_t>(i)]->Number() == number) return *GLOBAL::JctList[static_cast<std::size_t>(i)];
    }
    ADD_FAILURE() << "no junction " << number;
    return *GLOBAL::JctList[1];
  }
  // The scenarios (by number) in which the set references the junction.
  static std::vector<std::int16_t> ReferencingScenarios(const std::string& key, std::int16_t number) {
    std::vector<std::int16_t> found;
    const CRawDataSet* set = COMPDATA::RawDataManager().RawDataSet(COMPDATA::RawDataManager().GetDataSetIndex(key));
    for (std::int16_t r = 1; set && r <= set->NumRefObjects(); ++r) {
      if (set->RefObject(r) == number) found.push_back(set->RefObjectScenarioNum(r));
    }
    return found;
  }
  // The references line of a set in a model text.
  static std::string ReferenceLine(const std::string& text, const std::string& key) {
    const std::size_t section = text.find("[RAW DATA REFERENCES]");
    if (section == std::string::npos) return std::string();
    const std::size_t at = text.find("\r\n" + key + ",", section);
    if (at == std::string::npos) return std::string();
    return text.substr(at + 2, text.find("\r\n", at + 2) - at - 2);
  }
  static CPipe& Pipe(std::int16_t number) {
    for (std::int32_t i = 1; i <= GLOBAL::NumPipes; ++i) {
      if (GLOBAL::PipeList[static_cast<std::size_t>(i)]->Number() == number) return *GLOBAL::PipeList[static_cast<std::size_t>(i)];
    }
    ADD_FAILURE() << "no pipe " << number;
    return *GLOBAL::PipeList[1];
  }
  static CJctPump& Pump() {
    for (std::int32_t i = 1; i <= GLOBAL::NumJcts; ++i) {
      if (auto* pump = dynamic_cast<CJctPump*>(GLOBAL::JctList[static_cast<std::size_t>(i)]->SpecificJunctionType())) {
        return *pump;
      }
    }
    ADD_FAILURE() << "no pump";
    static CJctPump none;
    return none;
  }

  // Opens the window and lets `act` work in it; the window must be gone when act returns unless
  // it closes it itself.
  void InManager(const std::function<void(ScenarioMgrForm&, User&)>& act) {
    ScenarioMgrForm window(h);
    h.onModal<ScenarioMgrForm>([&](ScenarioMgrForm& f, User& u) {
      act(f, u);
      if (f.loaded() && f.visible()) u.click(f.BTN_Close);
    });
    window.load();
    window.show(ui::Modal);
    window.unload();
    h.verifyAllConsumed();
  }
  // Creates a child of the current scenario in the Scenario Manager and switches to it.
  void CreateAndSwitchTo(const std::string& name) {
    const std::string path = Manager().CurrentPathName() + "/" + name;
    InManager([&](ScenarioMgrForm& f, User& u) {
      NameIs(name);
      u.click(f.BTN_NewScenario);
      u.clickNode(f.TVW_Scenarios, path);
      u.click(f.BTN_SwitchToScenario);
    });
  }
  // Answers the name window with a name.
  void NameIs(const std::string& name) {
    h.onModal<NameForm>([name](NameForm& f, User& u) {
      u.type(f.TXT_Name, name);
      u.click(f.BTN_OK);
    });
  }
  // The children of a node, in tree order.
  static std::vector<std::string> Children(ScenarioMgrForm& f, const std::string& path) {
    std::vector<std::string> keys;
    if (ui::TreeView::Node* n = f.TVW_Scenarios.node(path))
      for (const ui::TreeView::Node* c : n->children) keys.push_back(c->key);
    return keys;
  }

  ui::test::Harness h;
  fs::path folder;
  std::string base;
  float baseDiameter = 0.0f, baseSpeed = 0.0f;
};

// Create Child, Load As Current and the edits of the loaded child: the child starts with its
// parent's data, keeps its own change, and the parent keeps its own.
TEST_F(ScenarioManagerWindowTest, CreatedChildIsLoadedAndKeepsItsOwnChange) {
  const std::string child = base + "/Larger main";
  InManager([&](ScenarioMgrForm& f, User& u) {
    EXPECT_EQ(f.LBL_CurrentScenario.caption(), base);
    // The base scenario cannot be deleted, cloned, promoted or saved to a file.
    for (int tool : {ScenarioMgrForm::kDelete, ScenarioMgrForm::kCloneWithoutChildren, ScenarioMgrForm::kPromote,
                     ScenarioMgrForm::kSaveWithChildren})
      EXPECT_FALSE(f.ABR_Local.tool(tool)->enabled) << tool;
    h.onPopup("Scenario").choose(ScenarioMgrForm::kDelete);
    u.click(f.BTN_Other);
    EXPECT_EQ(Manager().NumScenarios(), 1);
    NameIs("Larger main");
    u.click(f.BTN_NewScenario);
    ASSERT_NE(Find(child), nullptr);
    EXPECT_EQ(Find(child)->Parent, base);
    EXPECT_EQ(f.SelectedPath(), child);
    EXPECT_EQ(Children(f, base), std::vector<std::string>{child});
    EXPECT_FALSE(GLOBAL::DataSaved);
    // A name in use under the same parent is refused.
    u.clickNode(f.TVW_Scenarios, base);
    NameIs("Larger main");
    h.expectMessage(ui::test::StartsWith("The scenario name: Larger main is already in use."), ui::MsgOK);
    u.click(f.BTN_NewScenario);
    EXPECT_EQ(Manager().NumScenarios(), 2);
    // Notes typed for the child are stored with it, line breaks included.
    u.clickNode(f.TVW_Scenarios, child);
    u.type(f.TXT_Notes, "wider main\r\nsame pump");
    u.focus(f.BTN_NewScenario);
    EXPECT_EQ(Find(child)->Notes, "wider main\x15same pump");
    u.click(f.BTN_SwitchToScenario);
    EXPECT_FALSE(f.loaded());
  });
  EXPECT_EQ(Manager().CurrentPathName(), child);
  EXPECT_FLOAT_EQ(Pipe(1).ID(), baseDiameter);  // inherited from the base
  Pipe(1).SetID(baseDiameter * 2.0f);
  // Opening the window stores the working model into the current scenario first.
  InManager([&](ScenarioMgrForm& f, User& u) {
    EXPECT_EQ(f.LBL_CurrentScenario.caption(), child);
    EXPECT_EQ(f.SelectedPath(), child);
    u.clickNode(f.TVW_Scenarios, base);
    u.click(f.BTN_SwitchToScenario);
  });
  EXPECT_EQ(Manager().CurrentPathName(), base);
  EXPECT_FLOAT_EQ(Pipe(1).ID(), baseDiameter);
  ASSERT_EQ(Manager().LoadNewScenario(child), "");
  EXPECT_FLOAT_EQ(Pipe(1).ID(), baseDiameter * 2.0f);
}

// Clone, rename, move, promote and delete from the pop-up menu, each checked on the tree and on
// the data its scenarios show.
TEST_F(ScenarioManagerWindowTest, MenuCommandsReshapeTheTreeAndKeepEachScenariosData) {
  const std::string child = base + "/Larger main", grandchild = child + "/Slow pump";
  ASSERT_TRUE(Manager().AddScenario("Larger main", base, "", 0, 0));
  ASSERT_TRUE(Manager().AddScenario("Slow pump", child, "", 0, 0));
  ASSERT_EQ(Manager().LoadNewScenario(child), "");
  Pipe(1).SetID(baseDiameter * 2.0f);
  ASSERT_EQ(Manager().LoadNewScenario(grandchild), "");
  Pump().Speed = baseSpeed * 0.5f;
  ASSERT_EQ(Manager().LoadNewScenario(base), "");

  const std::string clone = base + "/Larger main(2)", renamed = base + "/Wide";
  InManager([&](ScenarioMgrForm& f, User& u) {
    u.clickNode(f.TVW_Scenarios, child);
    // A child of the base scenario has no grandparent to be promoted to.
    EXPECT_FALSE(f.ABR_Local.tool(ScenarioMgrForm::kPromote)->enabled);
    EXPECT_TRUE(f.ABR_Local.tool(ScenarioMgrForm::kCloneWithChildren)->enabled);
    h.onPopup("Scenario").choose(ScenarioMgrForm::kCloneWithChildren);
    u.click(f.BTN_Other);
    EXPECT_EQ(f.SelectedPath(), clone);
    EXPECT_EQ(Children(f, base), (std::vector<std::string>{child, clone}));
    EXPECT_EQ(Children(f, clone), std::vector<std::string>{clone + "/Slow pump"});
    // Rename: the clone's sub-tree moves with it.
    NameIs("Wide");
    h.onPopup("Scenario").choose(ScenarioMgrForm::kRename);
    u.click(f.BTN_Other);
    EXPECT_EQ(Find(clone), nullptr);
    ASSERT_NE(Find(renamed + "/Slow pump"), nullptr);
    // Move up: the renamed clone now comes first among the base's children, in the manager too.
    EXPECT_FALSE(f.BTN_MoveScenario[1].enabled());
    u.click(f.BTN_MoveScenario[0]);
    EXPECT_EQ(Children(f, base), (std::vector<std::string>{renamed, child}));
    EXPECT_LT(Manager().GetScenarioIndex(renamed), Manager().GetScenarioIndex(child));
    EXPECT_FALSE(f.BTN_MoveScenario[0].enabled());
    // Promote the clone's grandchild copy to a sibling of its parent.
    u.clickNode(f.TVW_Scenarios, renamed + "/Slow pump");
    h.expectMessage(ui::test::StartsWith("This will move the selected child scenario up one level"), ui::MsgYes);
    h.onPopup("Scenario").choose(ScenarioMgrForm::kPromote);
    u.click(f.BTN_Other);
    EXPECT_EQ(f.SelectedPath(), base + "/Slow pump");
    EXPECT_EQ(Children(f, renamed), std::vector<std::string>{});
    u.click(f.BTN_Close);
  });
  // Each scenario shows the data it showed before: the promoted one keeps the wider pipe it
  // inherited and its slower pump.
  struct Case {
    std::string path;
    float diameter, speed;
  };
  for (const Case& c : {Case{renamed, baseDiameter * 2.0f, baseSpeed}, Case{base + "/Slow pump", baseDiameter * 2.0f, baseSpeed * 0.5f},
                        Case{grandchild, baseDiameter * 2.0f, baseSpeed * 0.5f}, Case{base, baseDiameter, baseSpeed}}) {
    SCOPED_TRACE(c.path);
    ASSERT_EQ(Manager().LoadNewScenario(c.path), "");
    EXPECT_FLOAT_EQ(Pipe(1).ID(), c.diameter);
    EXPECT_FLOAT_EQ(Pump().Speed, c.speed);
  }

  // Deleting the current scenario with its branch loads the base scenario.
  ASSERT_EQ(Manager().LoadNewScenario(grandchild), "");
  InManager([&](ScenarioMgrForm& f, User& u) {
    u.clickNode(f.TVW_Scenarios, child);
    h.expectMessage("This will delete the selected scenario and all its children. Do you want to delete Larger main?",
                    ui::MsgYes);
    h.onPopup("Scenario").choose(ScenarioMgrForm::kDelete);
    u.click(f.BTN_Other);
    EXPECT_EQ(f.LBL_CurrentScenario.caption(), base);
    EXPECT_EQ(f.TVW_Scenarios.node(child), nullptr);
  });
  EXPECT_EQ(Find(child), nullptr);
  EXPECT_EQ(Find(grandchild), nullptr);
  EXPECT_EQ(Manager().NumScenarios(), 3);
  EXPECT_EQ(Manager().CurrentPathName(), base);
  EXPECT_FLOAT_EQ(Pipe(1).ID(), baseDiameter);
}

// Save Scenario to File With Children: the new model's base scenario is the saved scenario with
// all its data; its child keeps its own change; the open model is unchanged. A numeric name is
// refused.
TEST_F(ScenarioManagerWindowTest, ScenarioSavedToItsOwnFileOpensAsAModel) {
  const std::string child = base + "/Larger main", grandchild = child + "/Slow pump";
  ASSERT_TRUE(Manager().AddScenario("Larger main", base, "", 0, 0));
  ASSERT_TRUE(Manager().AddScenario("Slow pump", child, "", 0, 0));
  ASSERT_TRUE(Manager().AddScenario("1", base, "", 0, 0));
  ASSERT_EQ(Manager().LoadNewScenario(child), "");
  Pipe(1).SetID(baseDiameter * 2.0f);
  COMPDATA::SolutionControl.MaxIterations = 4321;
  ASSERT_EQ(Manager().LoadNewScenario(grandchild), "");
  Pump().Speed = baseSpeed * 0.5f;
  ASSERT_EQ(Manager().LoadNewScenario(base), "");
  const fs::path saved = folder / "Larger.qrl";
  InManager([&](ScenarioMgrForm& f, User& u) {
    u.clickNode(f.TVW_Scenarios, base + "/1");
    h.onFileDialog(ui::SaveDialog).returns((folder / "One.qrl").string());
    h.expectMessage(ui::test::StartsWith("The name of the new base scenario cannot be only numeric."), ui::MsgOK);
    h.onPopup("Scenario").choose(ScenarioMgrForm::kSaveWithoutChildren);
    u.click(f.BTN_Other);
    u.clickNode(f.TVW_Scenarios, child);
    h.onFileDialog(ui::SaveDialog).returns(saved.string());
    h.onPopup("Scenario").choose(ScenarioMgrForm::kSaveWithChildren);
    u.click(f.BTN_Other);
  });
  EXPECT_FALSE(fs::exists(folder / "One.qrl"));
  ASSERT_TRUE(fs::exists(saved));
  // The open model is as it was.
  EXPECT_EQ(Manager().NumScenarios(), 4);
  EXPECT_EQ(Find(child)->Parent, base);

  ASSERT_EQ(Open(saved), 0);
  ASSERT_EQ(Manager().NumScenarios(), 2);
  EXPECT_EQ(Manager().Scenario(1)->FullPath(), "Larger main");
  EXPECT_EQ(Manager().Scenario(2)->FullPath(), "Larger main/Slow pump");
  EXPECT_EQ(Manager().CurrentPathName(), "Larger main");
  EXPECT_FLOAT_EQ(Pipe(1).ID(), baseDiameter * 2.0f);
  EXPECT_FLOAT_EQ(Pump().Speed, baseSpeed);
  EXPECT_EQ(COMPDATA::SolutionControl.MaxIterations, 4321);
  ASSERT_EQ(Manager().LoadNewScenario("Larger main/Slow pump"), "");
  EXPECT_FLOAT_EQ(Pipe(1).ID(), baseDiameter * 2.0f);
  EXPECT_FLOAT_EQ(Pump().Speed, baseSpeed * 0.5f);
}

// Generate Disconnected Scenario: a child of the current scenario that holds the working data in
// full lines of its own, so that later changes of its parent do not reach it, through a save
// and reopen; the current scenario stays current.
TEST_F(ScenarioManagerWindowTest, DisconnectedScenarioKeepsItsDataWhateverItsParentDoes) {
  const std::string child = base + "/Larger main";
  ASSERT_TRUE(Manager().AddScenario("Larger main", base, "", 0, 0));
  ASSERT_EQ(Manager().LoadNewScenario(child), "");
  Pipe(1).SetID(baseDiameter * 2.0f);
  GLOBAL::DataSaved = true;
  std::string name = "Snapshot";
  ASSERT_NE(Manager().MakeDisconnectedScenario(name), 0);
  EXPECT_EQ(name, "Snapshot (*)");
  const std::string snapshot = child + "/Snapshot (*)";
  const CScenario* made = Find(snapshot);
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made->DisconnectedFlag, 0);
  EXPECT_EQ(made->NumScenarioPipes(), GLOBAL::NumPipes);  // every pipe in a line of its own
  EXPECT_FALSE(GLOBAL::DataSaved);
  EXPECT_EQ(Manager().CurrentPathName(), child);
  EXPECT_FLOAT_EQ(Pipe(1).ID(), baseDiameter * 2.0f);
  // The parent changes; the disconnected scenario does not follow, through a save and reopen.
  Pipe(1).SetID(baseDiameter * 3.0f);
  Pump().Speed = baseSpeed * 0.5f;
  const fs::path path = folder / "Loop.qrl";
  GLOBAL::ModelFilePath = path.string();
  ASSERT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));
  const std::int16_t prompt = COMPDATA::GeneralPrefs.PromptForScenario;
  COMPDATA::GeneralPrefs.PromptForScenario = 0;
  ASSERT_EQ(Open(path), 0);
  COMPDATA::GeneralPrefs.PromptForScenario = prompt;
  ASSERT_EQ(Manager().LoadNewScenario(snapshot), "");
  EXPECT_FLOAT_EQ(Pipe(1).ID(), baseDiameter * 2.0f);
  EXPECT_FLOAT_EQ(Pump().Speed, baseSpeed);
  ASSERT_EQ(Manager().LoadNewScenario(child), "");
  EXPECT_FLOAT_EQ(Pipe(1).ID(), baseDiameter * 3.0f);
}

// Opening a model whose user chooses "Open Scenario Manager" for the start: the window opens with
// Close off, and the scenario chosen there is the one the model opens with, its data whole.
TEST_F(ScenarioManagerWindowTest, ModelOpenedThroughTheScenarioManagerStartsOnTheChosenScenario) {
  const std::string child = base + "/Larger main";
  ASSERT_TRUE(Manager().AddScenario("Larger main", base, "", 0, 0));
  ASSERT_EQ(Manager().LoadNewScenario(child), "");
  Pipe(1).SetID(baseDiameter * 2.0f);
  const GeneralPrefsData savedPrefs = COMPDATA::GeneralPrefs;
  COMPDATA::GeneralPrefs.SaveLastScenario = -1;
  COMPDATA::GeneralPrefs.PromptForScenario = -1;
  const fs::path path = folder / "Loop.qrl";
  GLOBAL::ModelFilePath = path.string();
  ASSERT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, User& u) {
    u.click(f.OPT_GeneralOptions[2]);
    u.click(f.BTN_OK);
  });
  h.onModal<ScenarioMgrForm>([&](ScenarioMgrForm& f, User& u) {
    EXPECT_FALSE(f.BTN_Close.enabled());
    EXPECT_EQ(f.LBL_CurrentScenario.caption(), child);
    u.clickNode(f.TVW_Scenarios, base);
    u.click(f.BTN_SwitchToScenario);
  });
  ASSERT_EQ(Open(path), 0);
  h.verifyAllConsumed();
  EXPECT_EQ(Manager().CurrentPathName(), base);
  EXPECT_FLOAT_EQ(Pipe(1).ID(), baseDiameter);
  ASSERT_EQ(Manager().LoadNewScenario(child), "");
  EXPECT_FLOAT_EQ(Pipe(1).ID(), baseDiameter * 2.0f);
  ASSERT_EQ(Manager().LoadNewScenario(base), "");
  EXPECT_FLOAT_EQ(Pipe(1).ID(), baseDiameter);
  COMPDATA::GeneralPrefs = savedPrefs;
}

// An annotation shown in one scenario only: its child shows it too, a rename keeps it shown under
// the new paths, and deleting the branch drops the scenarios from it.
TEST_F(ScenarioManagerWindowTest, AnnotationsFollowTheScenariosTheyAreShownIn) {
  const std::string child = base + "/Notes", renamed = base + "/Marked";
  ASSERT_TRUE(Manager().AddScenario("Notes", base, "", 0, 0));
  CAnnotation& note = COMPDATA::AnnotateMgr.CreateNew();
  note.ShowInAllScenarios = false;
  note.AddScenario(child);
  InManager([&](ScenarioMgrForm& f, User& u) {
    u.clickNode(f.TVW_Scenarios, child);
    NameIs("Deeper");
    u.click(f.BTN_NewScenario);
    ASSERT_EQ(note.NumScenariosShown(), 2);
    EXPECT_EQ(note.ScenarioPathName(2), child + "/Deeper");
    u.clickNode(f.TVW_Scenarios, child);
    NameIs("Marked");
    h.onPopup("Scenario").choose(ScenarioMgrForm::kRename);
    u.click(f.BTN_Other);
  });
  ASSERT_EQ(note.NumScenariosShown(), 2);
  EXPECT_TRUE(note.IsAnnotationInScenario(note.OwnerForm, renamed));
  EXPECT_TRUE(note.IsAnnotationInScenario(note.OwnerForm, renamed + "/Deeper"));
  EXPECT_FALSE(note.IsAnnotationInScenario(note.OwnerForm, base));
  InManager([&](ScenarioMgrForm& f, User& u) {
    u.clickNode(f.TVW_Scenarios, renamed);
    h.expectMessage(ui::test::StartsWith("This will delete the selected scenario and all its children."), ui::MsgYes);
    h.onPopup("Scenario").choose(ScenarioMgrForm::kDelete);
    u.click(f.BTN_Other);
  });
  EXPECT_EQ(note.NumScenariosShown(), 0);
}

// Curve data in scenarios: a junction that uses a curve-data set in one scenario registers that
// scenario's reference, a copy of the scenario registers its own, and a scenario saved with its
// children as a model of its own writes the references under the numbers the scenarios have in
// that file.
TEST_F(ScenarioManagerWindowTest, ReferencesFollowTheScenariosThatUseTheCurveAndASavedSubTree) {
  CRawDataManager& curves = COMPDATA::RawDataManager();
  ASSERT_GT(curves.CreateRawDataSet("RDS1"), 0);
  curves.RawDataSet(curves.GetDataSetIndex("RDS1"))->AddXYData(1.0f, 2.0f, 1, 0);
  // Only the child "Curve" has valve 3 on the curve; its child "Deeper" inherits it; the
  // sibling "Plain" does not.
  const std::string curve = base + "/Curve", deeper = curve + "/Deeper", plain = base + "/Plain";
  ASSERT_TRUE(Manager().AddScenario("Plain", base, "", 0, 0));
  ASSERT_TRUE(Manager().AddScenario("Curve", base, "", 0, 0));
  ASSERT_TRUE(Manager().AddScenario("Deeper", curve, "", 0, 0));
  ASSERT_EQ(Manager().LoadNewScenario(curve), "");
  Jct(3).RawDataFileName = "RDS1";
  ASSERT_EQ(Manager().LoadNewScenario(deeper), "");
  ASSERT_EQ(Manager().LoadNewScenario(base), "");
  EXPECT_EQ(Jct(3).RawDataFileName, "None");

  // Registered from the scenarios' own data through the junctions' host, as the model reader
  // does for a file without a references section.
  curves.ClearAllReferences(0);
  JunctionModel::Host().SetRawDataRefForScenarios(0);
  EXPECT_EQ(ReferencingScenarios("RDS1", 3), (std::vector<std::int16_t>{Index(curve), Index(deeper)}));

  // A clone of the curve's scenario uses the curve too.
  const std::int16_t clone = Manager().CloneScenario(Index(curve), base, false, "");
  ASSERT_GT(clone, 0);
  EXPECT_EQ(ReferencingScenarios("RDS1", 3), (std::vector<std::int16_t>{Index(curve), Index(deeper), clone}));

  // Saved with its child as a model of its own, "Curve" is scenario 1 and "Deeper" scenario 2
  // of the new file; the other scenarios' references are left out.
  const std::string text = DIALOG::BuildModelText(Index(curve), true);
  EXPECT_EQ(ReferenceLine(text, "RDS1"), "RDS1,1,2,1,1,3,2,1,3");
  // The whole model keeps every reference under its own numbers.
  const std::string whole = DIALOG::BuildModelText(0, false);
  EXPECT_EQ(ReferenceLine(whole, "RDS1"), "RDS1,1,3," + std::to_string(Index(curve)) + ",1,3," +
                                              std::to_string(Index(deeper)) + ",1,3," + std::to_string(clone) +
                                              ",1,3");

  // The sub-tree file opens with its references on its own scenarios.
  const fs::path sub = folder / "Curve.qrl";
  std::ofstream(sub, std::ios::binary) << text;
  ASSERT_EQ(Open(sub), 0);
  EXPECT_EQ(Manager().NumScenarios(), 2);
  EXPECT_EQ(ReferencingScenarios("RDS1", 3), (std::vector<std::int16_t>{1, 2}));
  ASSERT_EQ(Manager().LoadNewScenario("Curve/Deeper"), "");
  EXPECT_EQ(Jct(3).RawDataFileName, "RDS1");
}

// A junction renumbered in a scenario carries its own line and its descendants' lines to the new
// number, and the number register knows the new number.
TEST_F(ScenarioManagerWindowTest, RenumberedJunctionCarriesItsScenarioLinesAlong) {
  const std::string child = base + "/Child", grandchild = child + "/Grandchild";
  ASSERT_TRUE(Manager().AddScenario("Child", base, "", 0, 0));
  ASSERT_TRUE(Manager().AddScenario("Grandchild", child, "", 0, 0));
  ASSERT_EQ(Manager().LoadNewScenario(grandchild), "");
  Jct(3).SetName("Throttle in the grandchild");
  ASSERT_EQ(Manager().LoadNewScenario(child), "");
  Jct(3).SetNumber(30);
  ASSERT_EQ(Manager().LoadNewScenario(grandchild), "");
  EXPECT_EQ(Jct(30).Name(), "Throttle in the grandchild");
  EXPECT_EQ(Manager().Scenario(Index(grandchild))->FindScenarioArrayIndex(1, 3), 0);
  EXPECT_GT(Manager().Scenario(Index(grandchild))->FindScenarioArrayIndex(1, 30), 0);
  ASSERT_NE(COMPDATA::JctTagRegister, nullptr);
  EXPECT_FALSE(COMPDATA::JctTagRegister->IsTagOKToUse(30));
  // The base scenario keeps its junction 3.
  ASSERT_EQ(Manager().LoadNewScenario(base), "");
  EXPECT_EQ(Jct(3).Number(), 3);
}

// A pipe renumbered in a scenario carries its descendants' own lines to the new number: the
// model saved and opened again shows the grandchild's own change on the renumbered pipe.
TEST_F(ScenarioManagerWindowTest, RenumberedPipeCarriesItsDescendantsLinesAlong) {
  const std::string child = base + "/Child", grandchild = child + "/Grandchild";
  ASSERT_TRUE(Manager().AddScenario("Child", base, "", 0, 0));
  ASSERT_TRUE(Manager().AddScenario("Grandchild", child, "", 0, 0));
  ASSERT_EQ(Manager().LoadNewScenario(grandchild), "");
  Pipe(1).SetID(baseDiameter * 2.0f);
  ASSERT_EQ(Manager().LoadNewScenario(child), "");
  Pipe(1).SetNumber(10);
  ASSERT_EQ(Manager().LoadNewScenario(base), "");
  const fs::path saved = folder / "Renumbered.qrl";
  std::ofstream(saved, std::ios::binary) << DIALOG::BuildModelText(0, false);
  ASSERT_EQ(Open(saved), 0);
  ASSERT_EQ(Manager().LoadNewScenario(grandchild), "");
  EXPECT_FLOAT_EQ(Pipe(10).ID(), baseDiameter * 2.0f);
  ASSERT_EQ(Manager().LoadNewScenario(base), "");
  EXPECT_FLOAT_EQ(Pipe(1).ID(), baseDiameter);
}

// The visual report settings are kept per scenario: a child that changes the report's font size
// writes that one key under its own heading, and after the model is read again each scenario
// shows its own settings when it becomes current.
TEST_F(ScenarioManagerWindowTest, VisualReportSettingsBelongToTheirScenarioThroughSaveAndReopen) {
  const std::string child = base + "/Larger main";
  CreateAndSwitchTo("Larger main");
  ASSERT_EQ(Manager().CurrentPathName(), child);
  const float baseSize = GRAPHICS::VisualReportPrefs.TextFontSize;
  GRAPHICS::VisualReportPrefs.TextFontSize = baseSize + 4;
  GRAPHICS::VisualReportPrefs.ShowTime = -1;
  // Leaving the child stores its settings; the base takes its own back.
  ASSERT_EQ(Manager().LoadNewScenario(base), "");
  EXPECT_FLOAT_EQ(GRAPHICS::VisualReportPrefs.TextFontSize, baseSize);
  ASSERT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));

  std::ifstream in(GLOBAL::ModelFilePath, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t own = text.find("\r\n[VISUAL PREFERENCES -- SCENARIO #2 -- Larger main]\r\n");
  ASSERT_NE(own, std::string::npos);
  // Only what differs: one show flag (fourteen empty fields) and the font style.
  const std::string section = text.substr(own, text.find("\r\n\r\n", own + 2) - own);
  EXPECT_NE(section.find("VRShowOptions= ,,,,,,,,,,,,,,-1\r\n"), std::string::npos) << section;
  EXPECT_NE(section.find("VRFontStyle= " + CommonNumbers::FileNumberText(baseSize + 4) + ",0,0"), std::string::npos);
  EXPECT_EQ(section.find("VRTitleFontStyle"), std::string::npos);
  EXPECT_EQ(section.find("VRNumDigits"), std::string::npos);
  // The base scenario writes every setting under the plain heading.
  const std::size_t plain = text.find("\r\n[VISUAL PREFERENCES]\r\n");
  ASSERT_NE(plain, std::string::npos);
  EXPECT_LT(plain, own);
  EXPECT_NE(text.find("VRNumDigits= ", plain), std::string::npos);

  ASSERT_EQ(Open(GLOBAL::ModelFilePath), 0);
  ASSERT_EQ(Manager().LoadNewScenario(base), "");
  EXPECT_FLOAT_EQ(GRAPHICS::VisualReportPrefs.TextFontSize, baseSize);
  EXPECT_EQ(GRAPHICS::VisualReportPrefs.ShowTime, 0);
  ASSERT_EQ(Manager().LoadNewScenario(child), "");
  EXPECT_FLOAT_EQ(GRAPHICS::VisualReportPrefs.TextFontSize, baseSize + 4);
  EXPECT_EQ(GRAPHICS::VisualReportPrefs.ShowTime, -1);
  // A change of the base's digits reaches the child, which does not set them itself.
  ASSERT_EQ(Manager().LoadNewScenario(base), "");
  GRAPHICS::VisualReportPrefs.NumDigits = 4;
  ASSERT_EQ(Manager().LoadNewScenario(child), "");
  EXPECT_EQ(GRAPHICS::VisualReportPrefs.NumDigits, 4);
  EXPECT_FLOAT_EQ(GRAPHICS::VisualReportPrefs.TextFontSize, baseSize + 4);
}

// The databases a model connects belong to its scenarios: a child that drops one of its parent's
// two databases keeps one removal line, each scenario connects its own list when it becomes
// current (also after the model is read again), and Same As Parent takes the parent's list back.
TEST_F(ScenarioManagerWindowTest, DatabaseConnectionsBelongToTheirScenarioThroughSaveAndReopen) {
  // Two engineering databases beside the model, as the Database Manager connects them.
  for (const auto& [file, title] : {std::pair<const char*, const char*>{"pumps.dat", "PUMP DATA"},
                                    std::pair<const char*, const char*>{"valves.dat", "VALVE DATA"}}) {
    std::ofstream(folder / file, std::ios::binary) << title << "\r\n";
  }
  const auto connect = [](const std::vector<std::string>& titles) {
    std::vector<std::string> names{std::string(), "NUMBER OF DATABASES"};
    std::vector<std::string> values{std::string(), std::to_string(titles.size())};
    for (std::size_t k = 0; k < titles.size(); ++k) {
      names.push_back("DATABASE" + std::to_string(k + 1));
      const std::string file = titles[k] == "PUMP DATA" ? "pumps.dat" : "valves.dat";
      values.push_back("0," + titles[k] + ",1,4,None," + file + ",None");
    }
    READMOD::LoadSectionEntries(static_cast<std::int32_t>(names.size()) - 1, names, values);
    std::string text;
    ASSERT_TRUE(IOFILES::ConnectModelDatabases(0, text)) << text;
  };
  const auto connected = [] {
    std::vector<std::string> titles;
    for (std::int32_t i = COMPDATA::NumStandardDatabaseConnections + 1; i <= COMPDATA::NumDatabaseConnections; ++i) {
      titles.push_back(COMPDATA::Connection(static_cast<std::int16_t>(i))->Description);
    }
    return titles;
  };
  const std::vector<std::string> both{"PUMP DATA", "VALVE DATA"}, pumpsOnly{"PUMP DATA"};
  // Found beside the model only, they are added to the available list with a note; this test's
  // program has no list file to keep them in, so the note would come at every connection.
  h.onModal<InfoForm>([](InfoForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Databases Added");
    u.click(f.BTN_Close);
  });
  connect(both);
  h.verifyAllConsumed();
  struct Quiet {
    Quiet() { GLOBAL::BatchMode = true; }
    ~Quiet() { GLOBAL::BatchMode = false; }
  } quiet;
  const std::string child = base + "/Larger main";
  CreateAndSwitchTo("Larger main");
  ASSERT_EQ(Manager().CurrentPathName(), child);
  EXPECT_EQ(connected(), both);  // inherited
  connect(pumpsOnly);
  ASSERT_EQ(Manager().LoadNewScenario(base), "");
  EXPECT_EQ(connected(), both);
  ASSERT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));

  std::ifstream in(GLOBAL::ModelFilePath, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t plain = text.find("\r\n[DATABASE CONNECTIONS]\r\nNumber of Databases= 2\r\n");
  ASSERT_NE(plain, std::string::npos);
  EXPECT_NE(text.find("Database2= 0,VALVE DATA,1,4,None,valves.dat,None\r\n", plain), std::string::npos);
  EXPECT_NE(text.find("\r\n[DATABASE CONNECTIONS -- SCENARIO #2 -- Larger main]\r\nNumber of Databases= 1\r\n"
                      "Database1= -1,VALVE DATA,1,4,None,valves.dat,None\r\n"),
            std::string::npos);

  ASSERT_EQ(Open(GLOBAL::ModelFilePath), 0);
  EXPECT_EQ(connected(), both);
  ASSERT_EQ(Manager().LoadNewScenario(child), "");
  EXPECT_EQ(connected(), pumpsOnly);
  COMPDATA::ScenarioHost().SetDBConnectsSameAsParent(1);
  EXPECT_EQ(connected(), both);
  // Taken back from the parent, the child stores no database lines of its own.
  ASSERT_EQ(Manager().LoadNewScenario(base), "");
  EXPECT_EQ(Manager().Scenario(Manager().GetScenarioIndex(child))->DBLines.Count(), 0);
}

// The database lines of a scenario applied to a list: a line for a listed database replaces it
// in place, a removal of a database the list does not hold changes nothing, and a damaged count
// is held to its limit rather than looped over.
TEST(ScenarioDatabaseLines, ApplyReplacesInPlaceAndIgnoresUnknownRemovals) {
  const auto database = [](const std::string& line) {
    CDatabaseObject d;
    d.ParseDBInfo(line, "None");
    return d;
  };
  std::vector<CDatabaseObject> list{database("0,PUMP DATA,1,4,None,pumps.dat,None"),
                                    database("0,VALVE DATA,1,4,None,valves.dat,None")};
  CScenario scenario;
  scenario.DBLines.Add("Number of Databases", "3");
  scenario.DBLines.Add("Database1", "0,VALVE DATA,1,4,None,valves2.dat,None");
  scenario.DBLines.Add("Database2", "-1,GONE DATA,1,4,None,gone.dat,None");
  scenario.DBLines.Add("Database3", "0,TANK DATA,1,4,None,tanks.dat,None");
  CScenario::ApplyScenarioDBLines(scenario, list);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1].Description, "VALVE DATA");
  EXPECT_EQ(list[1].FileName, "valves2.dat");
  EXPECT_EQ(list[2].Description, "TANK DATA");

  scenario.DBLines.Clear();
  scenario.DBLines.Add("Number of Databases", "2147483647");
  scenario.DBLines.Add("Database1", "-1,PUMP DATA,1,4,None,pumps.dat,None");
  CScenario::ApplyScenarioDBLines(scenario, list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Description, "VALVE DATA");
}


// A pipe's heat transfer layers belong to their scenario field by field: a child that gives one
// layer a thickness of its own keeps it through a save and a reopen, takes its parent's later
// change of another layer, and keeps its own value of a field after the layers.
TEST_F(ScenarioManagerWindowTest, HeatTransferLayersAreInheritedFieldByField) {
  const std::string child = base + "/Thick Wall";
  const auto layers = [](float wall, float outside) {
    CPipe& pipe = Pipe(1);
    CHTResistance& layer2 = pipe.HTResistance(2);
    layer2.Applied = true;
    layer2.SetThicknessUnits("inches");
    layer2.SetThickness(wall);
    layer2.Conductivity = 26.0f;
    CHTResistance& layer6 = pipe.HTResistance(6);
    layer6.Applied = true;
    layer6.ConvectionCoeff = outside;
  };
  layers(0.25f, 5.0f);
  CreateAndSwitchTo("Thick Wall");
  ASSERT_EQ(Manager().CurrentPathName(), child);
  EXPECT_FLOAT_EQ(Pipe(1).HTResistance(2).Thickness(), 0.25f);
  Pipe(1).HTResistance(2).SetThickness(0.5f);
  Pipe(1).SetNumParallelPipes(3);
  ASSERT_EQ(Manager().LoadNewScenario(base), "");
  EXPECT_FLOAT_EQ(Pipe(1).HTResistance(2).Thickness(), 0.25f);
  EXPECT_EQ(Pipe(1).NumParallelPipes(), 1);
  // The parent's outside coefficient changes after the child took its own wall.
  Pipe(1).HTResistance(6).ConvectionCoeff = 8.0f;
  ASSERT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));

  ASSERT_EQ(Open(GLOBAL::ModelFilePath), 0);
  ASSERT_EQ(Manager().LoadNewScenario(child), "");
  EXPECT_FLOAT_EQ(Pipe(1).HTResistance(2).Thickness(), 0.5f);
  EXPECT_FLOAT_EQ(Pipe(1).HTResistance(2).Conductivity, 26.0f);
  EXPECT_FLOAT_EQ(Pipe(1).HTResistance(6).ConvectionCoeff, 8.0f);
  EXPECT_EQ(Pipe(1).NumParallelPipes(), 3);
  ASSERT_EQ(Manager().LoadNewScenario(base), "");
  EXPECT_FLOAT_EQ(Pipe(1).HTResistance(2).Thickness(), 0.25f);
  EXPECT_FLOAT_EQ(Pipe(1).HTResistance(6).ConvectionCoeff, 8.0f);
  EXPECT_EQ(Pipe(1).NumParallelPipes(), 1);
}

// Where every pipe names its fluid, the child's fluid list holds the base's two fluids in the
// other order and its pipes come from the base's lines: after a switch in the Scenario Manager
// each pipe's fluid-list entry is still the fluid it names, in the child and back in the base.
TEST_F(ScenarioManagerWindowTest, PipesFindTheirFluidsInTheListOfTheScenarioLoaded) {
  const fs::path copy = folder / "Fluid Order.qrl";
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "scenarios" / "Fluid Order.qrl", copy);
  ASSERT_EQ(Open(copy), 0);
  ASSERT_EQ(COMPDATA::SysProps.PropertyVariation, 1);
  const std::string child = base + "/Oil First";
  ASSERT_NE(Find(child), nullptr);
  const std::vector<std::string> named{"Cooling Water", "Light Oil", "Cooling Water", "Light Oil"};
  // The fluid of each pipe's list entry, by pipe number.
  const auto fluids = [] {
    std::vector<std::string> found;
    for (std::int16_t number = 1; number <= 4; ++number) {
      const CFluid* fluid = COMPDATA::SysProps.Fluid(Pipe(number).FluidIndex);
      found.push_back(fluid ? fluid->FluidName : std::string("(none)"));
    }
    return found;
  };
  EXPECT_EQ(fluids(), named);
  const auto switchTo = [&](const std::string& path) {
    InManager([&](ScenarioMgrForm& f, User& u) {
      u.clickNode(f.TVW_Scenarios, path);
      u.click(f.BTN_SwitchToScenario);
    });
    ASSERT_EQ(Manager().CurrentPathName(), path);
  };
  switchTo(child);
  ASSERT_EQ(COMPDATA::SysProps.Fluid(1)->FluidName, "Light Oil");
  EXPECT_EQ(fluids(), named);
  EXPECT_EQ(Pipe(2).FluidIndex, 1);
  EXPECT_FLOAT_EQ(Pipe(2).FluidDensity, 53.0f);
  switchTo(base);
  ASSERT_EQ(COMPDATA::SysProps.Fluid(1)->FluidName, "Cooling Water");
  EXPECT_EQ(fluids(), named);
}

}  // namespace
