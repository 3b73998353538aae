#pragma once
// A fixture for the global junction edit grid, the pop-up and the listing columns: the
// program's own junction types, a heat-transfer switch, a grid to fill and helpers that read and
// tick its rows by item id.
#include <string>
#include <utility>
#include <vector>

#include "model/junctions/JctGridRows.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"
#include "tests/model/junctions/JctTestSupport.h"

class GridHost : public RecordingHost {
 public:
  bool HeatTransfer = false;
  bool IsHeatTransferModel() const override { return HeatTransfer; }
  std::int16_t Slurry = 0;
  std::int16_t SlurryModelMode() const override { return Slurry; }
};

class GridFixture : public JunctionFixture {
 protected:
  void SetUp() override {
    JunctionFixture::SetUp();
    JunctionModel::SetHost(&gridHost);
    JunctionTypes::RegisterBuiltInTypes();
    savedAtm = COMPDATA::SysProps.AtmPressurePsia;
    savedVariation = COMPDATA::SysProps.PropertyVariation;
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setRows(0);
    grid.setCols(5);
  }
  void TearDown() override {
    COMMON::SetRegionalSettings(".", ",");
    COMPDATA::SysProps.AtmPressurePsia = savedAtm;
    COMPDATA::SysProps.PropertyVariation = savedVariation;
    JunctionFixture::TearDown();
  }
  // A junction of one of the program's own types in the junction list.
  CJctCommon& Real(std::int16_t type, std::int16_t number) {
    auto jct = std::make_unique<CJctCommon>();
    jct->SetLoadFlagForObj(1);
    jct->SetNumber(number);
    jct->SetLoadFlagForObj(0);
    jct->InitializeJctType(type);
    GLOBAL::JctList.push_back(std::move(jct));
    GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
    CJctCommon& added = *GLOBAL::JctList.back();
    added.SetJctIndex(GLOBAL::NumJcts);
    return added;
  }
  template <class T>
  static T& Type(CJctCommon& jct) {
    return *dynamic_cast<T*>(jct.SpecificJunctionType());
  }

  // The rows of the grid as "label=value" (data rows) or "[title]" (section rows).
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int r = 0; r < grid.rows(); ++r) {
      if (grid.textMatrix(r, 0).empty()) {
        lines.push_back(grid.textMatrix(r, 3) + "=" + grid.textMatrix(r, 4));
      } else {
        lines.push_back("[" + grid.textMatrix(r, 0) + "]");
      }
    }
    return lines;
  }
  // The row of an item id, -1 when none.
  int RowOf(std::int16_t id) const {
    for (int r = 0; r < grid.rows(); ++r) {
      if (grid.textMatrix(r, 0).empty() && ui::ToDouble(grid.rowData(r)) == id) return r;
    }
    return -1;
  }
  std::string ValueOf(std::int16_t id) const {
    const int r = RowOf(id);
    return r < 0 ? std::string("<no row>") : grid.textMatrix(r, 4);
  }
  // Ticks the rows of the ids (a row that is missing fails the test); the action text goes into
  // the action cell when given.
  void Tick(std::initializer_list<std::int16_t> ids, const std::string& action = std::string()) {
    for (std::int16_t id : ids) {
      const int r = RowOf(id);
      ASSERT_GE(r, 0) << "no row " << id;
      grid.setCell(ui::CellProp::Checked, r, 1, ui::CheckChecked);
      if (!action.empty()) grid.setTextMatrix(r, 2, action);
    }
  }
  // Ticks every data row of the grid.
  void TickAll() {
    for (int r = 0; r < grid.rows(); ++r) {
      if (grid.textMatrix(r, 0).empty()) grid.setCell(ui::CellProp::Checked, r, 1, ui::CheckChecked);
    }
  }
  // Fills the grid from the template, ticks every row and copies it into the target; the result
  // of the copy.
  bool CopyAll(const CJctCommon& source, CJctCommon& target) {
    const_cast<CJctCommon&>(source).FillEditGrid(grid);
    TickAll();
    return target.CopyDataFromGrid(source, grid);
  }
  // A grid holding only the data rows of the ids, ticked (for copies whose filling is not wanted).
  void TickedOnly(std::initializer_list<std::int16_t> ids, const std::string& action = std::string()) {
    grid.setRows(0);
    grid.setCols(5);
    for (std::int16_t id : ids) JctGridRows::Row(grid, id, "row", "value");
    Tick(ids, action);
  }
  // The listing cells of one type parameter of a junction.
  static std::vector<std::string> Cells(const CJctCommon& jct, std::int16_t param) {
    std::string clip;
    jct.SpecificJunctionType()->FillJctTypeMDGrid(jct, param, clip);
    return JctGridRows::SplitTabbedCells(clip);
  }
  // The header texts of one type parameter.
  std::vector<std::string> Headers(const CJctCommon& jct, std::int16_t param) {
    ui::FlexGrid header(form, "HDR");
    header.setRows(2);
    header.setCols(2);
    int col = 0;
    jct.SpecificJunctionType()->LoadJctTypeMDHeader(header, col, param);
    std::vector<std::string> texts;
    for (int c = 1; c <= col; ++c) texts.push_back(header.textMatrix(0, c));
    return texts;
  }

  GridHost gridHost;
  float savedAtm = 0.0f;
  std::int16_t savedVariation = 0;
  ui::test::Harness harness;
  ui::Form form{harness, "F"};
  ui::FlexGrid grid{form, "GRD"};
};
