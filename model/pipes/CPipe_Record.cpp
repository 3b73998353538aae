// The pipe record line: one line of comma-separated positional fields that scenarios, model
// files and the clipboard carry. Older lines are told apart by the loss field's version mark
// and by missing trailing fields.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/CTagRegister.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/READMOD_Fields.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/fluids/CViscosityModel.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeAddLoss.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeText.h"

using namespace PipeText;

namespace {

// The fittings-list version mark in front of the loss string.
const std::string kLossVersion = "06 ";
// A list with this mark goes through ConvertImportedLossItems alone, while a field with neither
// mark has its codes converted first. Both marks are three characters long, which the substr(3)
// calls in ParseRecord depend on.
const std::string kLossVersion05 = "05 ";

// Writes a visible word for an empty text; for the fluid name and PipeClosedBy, ParseRecord turns
// "None" back into an empty text.
std::string NoneIfEmpty(const std::string& text) { return text.empty() ? "None" : text; }

// Field readers of the record: status 1 (beyond the end of the line) leaves a value as it was,
// except that an integer read there becomes 0. A number field that holds no number (or one
// beyond its type's range) is read as 0, as the general readers take it, and named in Notes();
// the next field is read on from the next comma.
class RecordReader {
 public:
  // The reader keeps a reference to the line, not a copy, so the string must outlive the reader.
  explicit RecordReader(const std::string& line) : line_(line) {}
  std::int32_t& Position() { return position_; }
  int Status() const { return status_; }
  bool Missing() const { return status_ == 1; }

  // Because a missing integer becomes 0, a count read past the end of an older line gives an empty
  // list, and its loop does not run.
  std::int16_t Int(std::int16_t& value) {
    // The start is kept before the read moves position_, so that a bad field can be read again as
    // text for its note.
    const std::int32_t at = position_;
    READMOD::ReadCheckedIntegerField(line_, position_, 0, value, status_);
    if (status_ == 1) value = 0;
    if (status_ == 2) ReadAsZero(at, value);
    return value;
  }
  // The integer and the reader's status, with nothing changed beyond the end of the line.
  int RawInt(std::int16_t& value) {
    const std::int32_t at = position_;
    READMOD::ReadCheckedIntegerField(line_, position_, 0, value, status_);
    if (status_ == 2) ReadAsZero(at, value);
    return status_;
  }
  std::int16_t Int() {
    std::int16_t value = 0;
    return Int(value);
  }
  void Long(std::int32_t& value) {
    const std::int32_t at = position_;
    READMOD::ReadNextLongField(line_, position_, 0, value, status_);
    if (status_ == 2) ReadAsZero(at, value);
  }
  void Single(float& value) {
    const std::int32_t at = position_;
    READMOD::ReadCheckedSingleField(line_, position_, 0, value, status_);
    if (status_ == 2) ReadAsZero(at, value);
  }
  void Double(double& value) {
    const std::int32_t at = position_;
    READMOD::ReadCheckedDoubleField(line_, position_, 0, value, status_);
    if (status_ == 2) ReadAsZero(at, value);
  }
  void Flag(bool& value) { READMOD::ReadNextBooleanField(line_, position_, 0, value, status_); }
  void Text(std::string& value, bool trim = true) {
    READMOD::ReadNextTextField(line_, position_, 0, value, status_, trim);
  }
  void Text(SharedText& value, bool trim = true) {
    READMOD::ReadNextTextField(line_, position_, 0, value, status_, trim);
  }
  // A text for a setter: false when the field lies beyond the end of the line.
  bool Text(std::string& value, const std::string& current) {
    // The caller's current value is put in first, so text holds something sensible even when the
    // line has ended and the setter is skipped.
    value = current;
    Text(value);
    return !Missing();
  }
  // Positions count from 1, so a line of 10 characters is at its end from position 11 on. The list
  // loops test this so that a large count on a short line stops early.
  bool AtEnd() const { return position_ > static_cast<std::int32_t>(line_.size()); }
  const std::string& Line() const { return line_; }

  // A length, diameter or elevation: a field that holds no number or a number no single holds
  // is read as 0, and a negative size as 0 too; each is named in Notes(). False only then.
  enum class Bound { Finite, NotNegative };
  bool Measure(float& value, Bound bound) {
    const std::int32_t at = position_;
    std::string why;
    // True also covers a field beyond the end of the line, so callers that must not set anything
    // then ask Missing() as well.
    if (READMOD::ReadNextMeasureField(line_, position_, 0, value, bound == Bound::NotNegative, status_, why)) return true;
    value = 0.0f;
    // The 0 counts as a value that was read: Missing() is false and the caller's setter still runs
    // with it.
    status_ = 0;
    Note(at, why);
    return false;
  }

  // The fields read as 0, each as "field N: what it held", in line order.
  std::vector<std::string>& Notes() { return notes_; }
  // Names the field that starts at position `at` with what it held.
  void Note(std::int32_t at, const std::string& what) {
    // Turns the position, which counts from 1, into an offset and holds it within the line, so the
    // count below cannot run past its end.
    const std::size_t start = at < 1 ? 0 : std::min(static_cast<std::size_t>(at) - 1, line_.size());
    // The field number is one more than the commas before it: in "12,abc,3.5" the second field
    // starts at position 4, one comma precedes it, and it is field 2. Commas inside the notes text
    // count too.
    const auto field = 1 + std::count(line_.begin(), line_.begin() + static_cast<std::ptrdiff_t>(start), ',');
    notes_.push_back("field " + std::to_string(field) + ": " + what);
  }

 private:
  // The field at `at` held no number the value's type takes: the value is 0 and the field named.
  template <class T>
  void ReadAsZero(std::int32_t at, T& value) {
    value = 0;
    status_ = 0;
    // Reads from a copy of the position, so naming the bad field does not move the reader away
    // from the next one.
    std::int32_t from = at;
    std::string held;
    int textStatus = 0;
    READMOD::ReadNextTextField(line_, from, 0, held, textStatus, true);
    char* end = nullptr;
    // Tells the two messages apart: "70000" in a 16-bit field parses as a number and is called out
    // of range, while "abc" does not parse and is called not a number.
    std::strtod(held.c_str(), &end);
    const bool number = !held.empty() && end && end != held.c_str();
    Note(at, "\"" + CommonStrings::MessageExcerpt(held) + (number ? "\" is out of range" : "\" is not a number"));
  }

 private:
  const std::string& line_;
  // Counts characters from 1, so the offset into line_ is one less.
  std::int32_t position_ = 1;
  int status_ = 0;
  std::vector<std::string> notes_;
};


}  // namespace

// Writes the fields in exactly the order in which ParseRecord reads them. They carry no names, so
// a field added, dropped or moved here must change there too, or later fields take each other's
// values. Lists are preceded by their counts, and ParseData uses the result as its way back.
std::string CPipe::BuildData() const {
  std::string s;
  s.reserve(1024);
  const auto add = [&s](const std::string& field) {
    s += ',';
    s += field;
  };
  // The first field goes in without add(), which would put a comma in front of it.
  s += IntText(number_);
  add(Trim(name_));  // the name setter keeps commas out of names
  add(Trim(lengthUnits_));
  add(Trim(elevationUnits_));
  add(SingleText(beginElevation_));
  // The count must equal the number of pairs that follow, since the reader has nothing else to
  // tell where the segments end.
  add(IntText(numLengthSegments_));
  for (std::int32_t i = 1; i <= numLengthSegments_; ++i) {
    add(SingleText(segLength(i)));
    add(SingleText(segEndElev(i)));
  }
  add(IntText(VertexType));
  add(IntText(numVerticies_));
  for (std::int32_t i = 1; i <= numVerticies_; ++i) {
    add(SingleText(vx(i)));
    add(SingleText(vy(i)));
    add(SingleText(vz(i)));
    // A vertex takes three fields, or six when VertexType is 1; the type is written before the
    // vertices so that the reader knows which.
    if (VertexType == 1) {
      // Without stored actual coordinates three zeros are written, which keeps the six fields per
      // vertex that type 1 promises.
      const std::array<float, 3> actual = actual_ ? (*actual_)[static_cast<std::size_t>(i)] : std::array<float, 3>{};
      for (const float value : actual) add(SingleText(value));
    }
  }
  add(Trim(ActualXYZUnits));
  add(FlagText(Defined));
  add(FlagText(Locked));
  add(IntText(UpstreamJctLabel));
  add(IntText(DownstreamJctLabel));
  add(SingleText(id_));
  add(Trim(idUnits_));
  add(SingleText(dim1_));
  add(Trim(dim1Units_));
  add(SingleText(dim2_));
  add(Trim(dim2Units_));
  add(Trim(roughnessDB_));
  add(IntText(roughnessType_));
  add(SingleText(roughness_));
  add(Trim(roughnessUnits_));
  // The viscosity model writes its own run of fields here, and ParseRecord hands the same stretch
  // to CViscosityModel::ParseData.
  add(ViscosityData().BuildData());
  add(IntText(geometry_));
  add(Trim(Material));
  add(Trim(Size));
  add(Trim(MaterialType));
  add(SingleText(Losses));
  // The current mark goes in front even of "None", so that the reader does not take the list for
  // an older one and convert it.
  add(kLossVersion + (IsSpecified(pipeLossString_) ? pipeLossString_ : std::string("None")));
  add(SingleText(DesignFactor));
  add(SingleText(DesignFactorLosses));
  add(IntText(InitialFlowType));
  add(DoubleText(InitialFlow));
  add(Trim(InitialFlowUnits));
  add(IntText(FluidType));
  // A comma in a fluid name would split the field, so it is encoded here and decoded on reading.
  add(EncodeCommas(NoneIfEmpty(Trim(FluidName))));
  // These two fields exist for fluid types 2 to 4 alone; ParseRecord tests the same range, and the
  // two tests must stay alike.
  if (FluidType >= 2 && FluidType <= 4) {
    add(SingleText(FluidPressure));
    add(NoneIfEmpty(Trim(FluidPressureUnits)));
  }
  add(SingleText(FluidTemperature));
  add(NoneIfEmpty(Trim(FluidTemperatureUnits)));
  add(SingleText(FluidDensity));
  add(NoneIfEmpty(Trim(FluidDensityUnits)));
  add(SingleText(FluidViscosity));
  add(NoneIfEmpty(Trim(FluidViscosityUnits)));
  add(SingleText(FluidVaporPressure));
  add(NoneIfEmpty(Trim(FluidVaporPressureUnits)));
  add(IntText(specialCondition_));
  add(IntText(ModelStatus));
  add(NoneIfEmpty(PipeClosedBy));
  add(IntText(WorkspaceID));
  add(SingleText(LabelX));
  add(SingleText(LabelY));
  add(SingleText(VRLabelX));
  add(SingleText(VRLabelY));
  add(IntText(ShowNameNum));
  add(IntText(ShowOnWorkspace));
  add(FlagText(ShowInModelData));
  add(FlagText(ShowInOutput));
  add(IntText(ShowOnVR));
  add(IntText(PipeColor));
  add(IntText(PipeStyle));
  add(IntText(PipeThickness));
  add(IntText(HeatTransferModel));
  add(SingleText(U()));
  add(Trim(U_Units()));
  add(FlagText(Internal_hc()));
  add(SingleText(AmbientTemperature()));
  add(Trim(AmbientTemperatureUnits()));
  add(SingleText(HTAreaRatio()));
  add(IntText(NumDesignLimits()));
  for (const auto& limit : Lists().designLimits) {
    add(IntText(limit->Parameter));
    add(IntText(limit->MinMax));
    add(SingleText(limit->Value));
    add(Trim(limit->Units));
  }
  // Notes travel as their length and the text itself, commas included.
  const std::string notes = Trim(Notes).substr(0, 32767);
  // The text is cut at 32767 characters, the largest length that the 16-bit integer used on
  // reading can hold.
  add(IntText(static_cast<std::int32_t>(notes.size())));
  add(notes);
  add(SingleText(DesignFactorHeatTransfer));
  add(FlagText(WSLabelDefaultLocation));
  add(CommonNumbers::NormalizeDecimalPoint(WSLabelFontName));
  add(SingleText(WSLabelFontSize));
  add(IntText(WSLabelFontBold));
  add(IntText(WSLabelFontItalic));
  add(IntText(WSLabelColor));
  add(IntText(OptimizeFlag));
  add(EncodeCommas(Trim(pipeSizeRangeName_)));
  add(IntText(linkData_));
  add(IntText(NumConstraints()));
  for (const std::string& name : Cost().constraints) add(EncodeCommas(Trim(name)));
  add(SingleText(StaticBoundaryAngle));
  add(Trim(ConductivityUnits()));
  add(Trim(ThicknessUnits()));
  add(IntText(ResistanceGeometry()));
  // Only the layers that hold data travel.
  std::string layers;
  std::int16_t numLayers = 0;
  for (std::int16_t i = 1; i <= 6; ++i) {
    const CHTResistance& layer = Layer(i);
    // A coefficient other than zero counts as data even when negative, so the -1 that ParseRecord
    // gives the inner layer of a converted record is written out and comes back.
    if (layer.Thickness() > 0.0f || layer.ConvectionCoeff != 0.0f) {
      ++numLayers;
      layers += "," + layer.BuildData();
    }
  }
  // The layers were gathered first because their count has to stand before them.
  add(IntText(numLayers));
  // Each layer already begins with its own comma, so the text is appended directly and not through
  // add().
  s += layers;
  // Keeps the place of the obsolete list with a count of 0, followed by three texts that the
  // reader still expects at this point.
  add("0");
  add("NA");
  add("NA");
  add("NA");
  add(SingleText(StaticBoundaryAngleDownstream));
  add(IntText(MomentumMixingLossUpstream));
  add(SingleText(ScalingFactor));
  add(IntText(KbaseComponentType));
  add(IntText(numParallelPipes_));
  add(IntText(NumCostDBsUsed()));
  const CostParts& cost = Cost();
  for (const std::string& db : cost.costDBs) add(EncodeCommas(Trim(db)));
  add(IntText(NumCostMults()));
  add(costMultUnits_);
  for (std::size_t i = 0; i < cost.costMultKinds.size(); ++i) {
    add(IntText(cost.costMultKinds[i]));
    add(SingleText(cost.costMultValues[i]));
  }
  add(IntText(NumService));
  add(ServiceUnits);
  add(SingleText(ServiceStart));
  add(SingleText(ServiceEnd));
  add(FlagText(ZeroCostIfOptIsInitial));
  // The index is written just when properties vary from pipe to pipe; otherwise 0 takes its place.
  add(IntText(COMPDATA::SysProps.PropertyVariation == 1 ? FluidIndex : 0));
  return s;
}

// Reads the line into this pipe, or returns false with the former record read back and the reason
// in ReadError(). What BuildData does not write is not brought back by this.
bool CPipe::ParseData(const std::string& dataString) {
  // The record as it stands, to return to when the line is refused part way.
  const std::string before = BuildData();
  if (ParseRecord(dataString)) return true;
  // The reason is copied, because reading the old record back clears the stored one; it is put in
  // place again afterwards.
  const std::string reason = ReadError();
  ParseRecord(before);
  EditMessages().readError = reason;
  return false;
}

// Like ParseData, but a refused line leaves the pipe with the record of a newly made CPipe and not
// its former one, which saves building the old record first.
bool CPipe::ParseNewData(const std::string& dataString) {
  if (ParseRecord(dataString)) return true;
  const std::string reason = ReadError();
  ParseRecord(CPipe().BuildData());
  EditMessages().readError = reason;
  return false;
}

// Without a messages part there was no error, and a shared empty string is returned. The reference
// shows live text that the next reading clears, so copy it to keep it.
const std::string& CPipe::ReadError() const {
  static const std::string none;
  return messages_ ? messages_->readError : none;
}

// Fields that a successful reading took as 0, as gathered by RecordReader. The list is emptied
// when the next reading begins.
const std::vector<std::string>& CPipe::ReadNotes() const {
  static const std::vector<std::string> none;
  return messages_ ? messages_->readNotes : none;
}

// Reads the line field by field straight into the pipe. A refusal in the middle leaves it half
// changed, so callers go through ParseData or ParseNewData, which put it right.
bool CPipe::ParseRecord(const std::string& dataString) {
  if (messages_) {
    messages_->readError.clear();
    messages_->readNotes.clear();
  }
  // Saved so that each way out, refused or complete, gives the caller its own flag back.
  const bool savedLoadFlag = loadFlag_;
  // A count beyond its limit ends the reading; the caller restores the pipe.
  auto refuse = [&](const std::string& what, std::int32_t count, std::int32_t limit) {
    EditMessages().readError = "Pipe record refused: " + what + " " + std::to_string(count) + " is beyond the limit of " +
                 std::to_string(limit) + ".";
    loadFlag_ = savedLoadFlag;
    return false;
  };
  // Set before the first setter is called, so that the setters run in the loading state until all
  // the fields are in.
  loadFlag_ = true;
  RecordReader r(dataString);
  std::string text;
  float single = 0.0f;

  r.Int(number_);
  if (r.Text(text, name_)) name_ = text;
  if (r.Text(text, lengthUnits_)) SetLengthUnits(text);
  if (r.Text(text, elevationUnits_)) SetElevationUnits(text);
  // Starts from the present value, which stays as it is when the line ends before this field.
  single = beginElevation_;
  r.Measure(single, RecordReader::Bound::Finite);
  SetBeginElevation(single);
  ClearAllLengthSegments();
  // Lists counted in 16 bits hold at most 32766 entries, so that 16-bit loops over them end.
  constexpr std::int32_t kMaxListCount = 32766;
  // A count beyond the range of a 16-bit integer is beyond its limit and refuses the record. So
  // does a count that holds no number: taken as none, the list's fields would be read as the
  // fields after it, and every later field of the pipe would take the value of another. (A
  // record of changes leaves it empty.)
  const auto readCount = [&](std::int16_t& count, const std::string& what, std::int32_t limit) {
    // The field is read twice: first as text to judge it, then from the same position as the count
    // itself.
    const std::int32_t countAt = r.Position();
    std::string countText;
    r.Text(countText);
    r.Position() = countAt;
    char* end = nullptr;
    const double number = countText.empty() ? 0.0 : std::strtod(countText.c_str(), &end);
    // "abc" is refused here, while an empty field passes and is left to the integer reader.
    if (!countText.empty() && (!end || end == countText.c_str())) {
      EditMessages().readError =
          "Pipe record refused: " + what + " \"" + CommonStrings::MessageExcerpt(countText) + "\" is not a number.";
      return false;
    }
    // "40000" is refused here, before the 16-bit read. "32767" passes this test, and for segments
    // is refused below, being above 32766.
    if (end && end != countText.c_str() && std::fabs(number) > 32767.0) {
      EditMessages().readError = "Pipe record refused: " + what + " \"" + CommonStrings::MessageExcerpt(countText) +
                                 "\" is beyond the limit of " + std::to_string(limit) + ".";
      return false;
    }
    count = r.Int();
    if (count > limit) {
      refuse(what, count, limit);
      return false;
    }
    return true;
  };
  std::int16_t numSegments = 0;
  if (!readCount(numSegments, "the number of length segments", kMaxListCount)) {
    // readCount does not restore the flag on each of its own refusals, so its callers do.
    loadFlag_ = savedLoadFlag;
    return false;
  }
  // Stops at the end of the line even when the count promises more. The counter is wider than the
  // count, so it cannot overflow.
  for (std::int32_t i = 1; i <= numSegments && !r.AtEnd(); ++i) {
    float length = 0.0f, elevation = 0.0f;
    r.Measure(length, RecordReader::Bound::NotNegative);
    r.Measure(elevation, RecordReader::Bound::Finite);
    AddLengthSegment(length, elevation);
  }
  r.Int(VertexType);
  std::int16_t numVertices = 0;
  if (!readCount(numVertices, "the number of vertices", kMaxVertices)) {
    loadFlag_ = savedLoadFlag;
    return false;
  }
  // A negative count becomes 0; the loop below then runs on the number the pipe really has.
  SetNumVerticies(numVertices < 0 ? 0 : numVertices);
  if (VertexType == 1 && !actual_)
    actual_ = std::make_unique<std::vector<std::array<float, 3>>>(static_cast<std::size_t>(numVerticies_) + 1,
                                                                   std::array<float, 3>{});
  // Vertices count from 1, which is why the actual coordinates are made with one entry more than
  // there are vertices.
  for (std::int32_t i = 1; i <= numVerticies_; ++i) {
    r.Single(vx(i));
    r.Single(vy(i));
    r.Single(vz(i));
    if (VertexType == 1) {
      for (float& value : (*actual_)[static_cast<std::size_t>(i)]) r.Single(value);
    }
  }
  RepairVertices();
  r.Text(ActualXYZUnits);
  r.Flag(Defined);
  r.Flag(Locked);
  r.Int(UpstreamJctLabel);
  r.Int(DownstreamJctLabel);
  single = id_;
  r.Measure(single, RecordReader::Bound::NotNegative);
  // When the line ends before this field the setter is not called at all, so the diameter stays
  // untouched.
  if (!r.Missing()) SetID(single);
  if (r.Text(text, idUnits_)) SetIDUnits(text);
  single = dim1_;
  r.Measure(single, RecordReader::Bound::NotNegative);
  if (!r.Missing()) SetNonCylinderDimension1(single);
  if (r.Text(text, dim1Units_)) SetNonCylinderDimension1Units(text);
  single = dim2_;
  r.Measure(single, RecordReader::Bound::NotNegative);
  if (!r.Missing()) SetNonCylinderDimension2(single);
  if (r.Text(text, dim2Units_)) SetNonCylinderDimension2Units(text);
  if (r.Text(text, roughnessDB_)) SetRoughnessDB(text);
  std::int16_t roughnessType = r.Int();
  SetRoughnessType(roughnessType);
  single = roughness_;
  r.Single(single);
  SetRoughness(single);
  if (r.Text(text, roughnessUnits_)) SetRoughnessUnits(text);
  {
    // A fresh model is filled from the reader's position and then handed over, so the pipe's old
    // model is not altered field by field.
    auto model = std::make_unique<CViscosityModel>();
    model->ParseData(dataString, r.Position());
    SetViscosityData(std::move(model));
  }
  SetGeometry(r.Int());
  r.Text(Material);
  r.Text(Size);
  r.Text(MaterialType);
  // Older records kept stainless schedules ("40S") under "Steel".
  if (Material == "Steel" && MaterialType.size() > 1 && MaterialType.back() == 'S' &&
      MaterialType.front() != 'X') {
    Material = "Stainless Steel";
    // The trailing S is cut, so "40S" becomes "40". The tests above leave alone a lone "S" and
    // names that begin with X, such as "XS".
    MaterialType = MaterialType.substr(0, MaterialType.size() - 1);
  }
  r.Single(Losses);
  // The loss field is read untrimmed so that the version mark keeps its blank.
  std::string lossField;
  r.Text(lossField, false);
  std::string lossString;
  // A field shorter than the mark cannot hold a list; it gives an empty one, and the step below
  // that turns a bare K into an entry is passed over too.
  if (r.Missing() || lossField.size() < kLossVersion.size()) {
    lossString.clear();
  } else if (lossField.compare(0, 3, kLossVersion) == 0) {
    lossString = lossField.substr(3);
  } else if (lossField.compare(0, 3, kLossVersion05) == 0) {
    lossString = PIPEMod::ConvertImportedLossItems(lossField.substr(3));
  } else {
    lossString = PIPEMod::ConvertImportedLossItems(PIPEMod::ConvertImportedLossCodes(lossField));
  }
  // A K kept beside an empty list (older records, or a total K changed directly on a pipe
  // without fittings) becomes the additional K entry, so that reading the line keeps it.
  if (!r.Missing() && lossField.size() >= kLossVersion.size() && !IsSpecified(Trim(lossString)) &&
      Losses > 0.0f)
    lossString = std::string("800:1:") + SingleText(Losses) + ":-1";
  lossString = Trim(lossString);
  // Anything that counts as unspecified, such as the word written for no fittings, is handed on as
  // an empty string.
  SetPipeLossString(IsSpecified(lossString) ? lossString : "");
  r.Single(DesignFactor);
  r.Single(DesignFactorLosses);
  r.Int(InitialFlowType);
  r.Double(InitialFlow);
  r.Text(InitialFlowUnits);
  r.Int(FluidType);
  // "None" is compared before decoding, because BuildData writes that word for an empty name.
  if (r.Text(text, FluidName)) FluidName = text == "None" ? "" : DecodeCommas(text);
  if (FluidType >= 2 && FluidType <= 4) {
    r.Single(FluidPressure);
    r.Text(FluidPressureUnits);
  }
  r.Single(FluidTemperature);
  r.Text(FluidTemperatureUnits);
  r.Single(FluidDensity);
  r.Text(FluidDensityUnits);
  r.Single(FluidViscosity);
  r.Text(FluidViscosityUnits);
  r.Single(FluidVaporPressure);
  r.Text(FluidVaporPressureUnits);
  SetSpecialCondition(r.Int());
  r.Int(ModelStatus);
  if (r.Text(text, PipeClosedBy)) PipeClosedBy = text == "None" ? "" : text;
  r.Int(WorkspaceID);
  r.Single(LabelX);
  r.Single(LabelY);
  r.Single(VRLabelX);
  r.Single(VRLabelY);
  r.Int(ShowNameNum);
  r.Int(ShowOnWorkspace);
  r.Flag(ShowInModelData);
  r.Flag(ShowInOutput);
  r.Int(ShowOnVR);
  r.Long(PipeColor);
  r.Int(PipeStyle);
  r.Int(PipeThickness);
  r.Int(HeatTransferModel);
  single = U();
  r.Single(single);
  SetU(single);
  if (r.Text(text, U_Units())) SetU_Units(text);
  SetInternal_hc(r.Int() != 0);
  single = AmbientTemperature();
  r.Single(single);
  SetAmbientTemperature(single);
  if (r.Text(text, AmbientTemperatureUnits())) SetAmbientTemperatureUnits(text);
  single = HTAreaRatio();
  r.Single(single);
  // A ratio of zero or less, as a blank field can give, is replaced by 1, the neutral factor.
  SetHTAreaRatio(single <= 0.0f ? 1.0f : single);
  ClearAllDesignLimits();
  const std::int32_t numLimits = r.Int();
  if (numLimits > kMaxListCount) return refuse("the number of design limits", numLimits, kMaxListCount);
  // Each limit is four fields, in the order in which BuildData writes them.
  for (std::int32_t i = 1; i <= numLimits && !r.AtEnd(); ++i) {
    std::int16_t parameter = 0, minMax = 0;
    float value = 0.0f;
    std::string units;
    r.Int(parameter);
    r.Int(minMax);
    r.Single(value);
    r.Text(units);
    AddDesignLimit(parameter, minMax, value, units);
  }
  // Notes: exactly L characters from the field's start, then past the comma that follows.
  const std::int16_t notesLength = r.Int();
  {
    std::int32_t& at = r.Position();
    // Characters left from the field's start to the end: a line of 20 with the reader at 11 leaves
    // 10, so a length of 10 still fits and 11 does not.
    const std::int32_t available = static_cast<std::int32_t>(dataString.size()) - at + 1;
    if (notesLength >= 1 && available >= notesLength) {
      Notes = dataString.substr(static_cast<std::size_t>(at - 1), static_cast<std::size_t>(notesLength));
      // Moves past the text by its length, not by searching for a comma, since the notes may
      // contain commas themselves.
      at += notesLength;
      if (at <= static_cast<std::int32_t>(dataString.size()) && dataString[static_cast<std::size_t>(at - 1)] == ',')
        ++at;
      else if (at > static_cast<std::int32_t>(dataString.size()))
        at = static_cast<std::int32_t>(dataString.size()) + 1;
    } else {
      std::string skipped;
      // A length of 0 still has an empty field behind it, which must be consumed to keep the later
      // fields in step.
      r.Text(skipped);
    }
  }
  r.Single(DesignFactorHeatTransfer);
  r.Flag(WSLabelDefaultLocation);
  r.Text(WSLabelFontName, false);
  r.Single(WSLabelFontSize);
  r.Int(WSLabelFontBold);
  r.Int(WSLabelFontItalic);
  // Without a font name, the name, size, bold and italic are taken together from the workspace
  // preferences, so the values just read for them are replaced as well.
  if (!IsSpecified(Trim(WSLabelFontName))) {
    const WorkspacePrefsData& ws = COMPDATA::WorkspacePrefs;
    WSLabelFontName = ws.LabelFontName;
    WSLabelFontSize = ws.LabelFontSize;
    WSLabelFontBold = ws.LabelFontBold;
    WSLabelFontItalic = ws.LabelFontItalic;
  }
  r.Long(WSLabelColor);
  if (WSLabelColor < 0) WSLabelColor = COMPDATA::WorkspacePrefs.LabelColor;
  r.Int(OptimizeFlag);
  // Both -1 and 4 are taken as 5, the value that the pop-up shows as "Optimized".
  if (OptimizeFlag == -1 || OptimizeFlag == 4) OptimizeFlag = 5;
  if (r.Text(text, pipeSizeRangeName_)) SetPipeSizeRangeName(DecodeCommas(text));
  r.Int(linkData_);
  ClearConstraints();
  const std::int32_t numConstraints = r.Int();
  if (numConstraints > kMaxListCount) return refuse("the number of constraints", numConstraints, kMaxListCount);
  for (std::int32_t i = 1; i <= numConstraints && !r.AtEnd(); ++i) {
    std::string name;
    r.Text(name);
    AddConstraint(DecodeCommas(name));
  }
  r.Single(StaticBoundaryAngle);
  if (r.Text(text, ConductivityUnits())) SetConductivityUnits(text);
  // A line that ends before the thickness units sets them to "None", whereas the conductivity
  // units just above stay as they were.
  if (r.Text(text, ThicknessUnits()))
    SetThicknessUnits(text);
  else
    SetThicknessUnits("None");
  // Remembers whether the line reached the resistance geometry; if it did not, no layer count is
  // looked for further down.
  const bool field78Read = [&] {
    std::int16_t geometry = ResistanceGeometry();
    r.Int(geometry);
    SetResistanceGeometry(geometry);
    return !r.Missing();
  }();

  if (HeatTransferModel == 2 && U() > 0.0f) {
    // An older single-coefficient record: build the layers from the old fields.
    ClearHTResistance(0);
    for (std::int16_t i = 1; i <= 6; ++i) {
      EditLayer(i).ResistanceType = i;
      EditLayer(i).Applied = false;
    }
    // The single outer coefficient goes into layer 6. The inner layer 1 is applied just when
    // Internal_hc was set, and it then takes the area ratio that layer 6 gets otherwise.
    EditLayer(6).Applied = true;
    EditLayer(6).ConvectionCoeff = U();
    if (Internal_hc()) {
      EditLayer(1).Applied = true;
      EditLayer(1).ConvectionCoeff = -1.0f;
      EditLayer(1).ConductivitySourceType = 1;
      EditLayer(1).HTAreaRatio = HTAreaRatio();
    } else {
      EditLayer(1).ConductivitySourceType = 1;
      EditLayer(6).HTAreaRatio = HTAreaRatio();
    }
    SetHTAreaRatio(1.0f);
    // With U at -1 a record built from this pipe fails the U() > 0 test, so the next reading takes
    // the layers and does not convert a second time. The ratio and the inner flag have moved into
    // the layers and are reset with it.
    PutHeat(&HeatValues::U, -1.0f);
    SetInternal_hc(false);
    if (!IsSpecified(ConductivityUnits()))
      SetConductivityUnits(COMPDATA::InputPrefs.PreferredUnits[Units::kConductivity]);
    if (!IsSpecified(ThicknessUnits()))
      SetThicknessUnits(COMPDATA::InputPrefs.PreferredUnits[Units::kDiameter]);
  } else if (field78Read) {
    const std::int16_t numLayers = r.Int();
    if (numLayers > kMaxHTLayers) return refuse("the number of heat transfer layers", numLayers, kMaxHTLayers);
    for (std::int32_t i = 1; i <= numLayers && !r.AtEnd(); ++i) {
      auto layer = std::make_unique<CHTResistance>();
      layer->ParseData(dataString, r.Position());
      // The layer's own type, not its place in the line, picks its slot, because empty layers are
      // not written. A type outside 1 to 6 is read and dropped, and a repeated type replaces the
      // earlier layer.
      const std::int16_t slot = layer->ResistanceType;
      if (slot >= 1 && slot <= 6) LayerSlot(slot) = std::move(layer);
    }
  }

  // An obsolete list: its count and that many pairs of a text and a long.
  const std::int32_t obsolete = r.Int();
  // Stepping over each pair keeps the fields behind the list in their places.
  for (std::int32_t i = 1; i <= obsolete && !r.AtEnd(); ++i) {
    std::string skippedText;
    std::int32_t skippedLong = 0;
    r.Text(skippedText);
    r.Long(skippedLong);
  }
  // Older lines name a single cost database here; it is used further down if the list itself turns
  // out empty.
  if (r.Text(text, PipeCostDBDesc)) PipeCostDBDesc = DecodeCommas(text);
  if (r.Text(text, AddLossCostDBDesc)) AddLossCostDBDesc = DecodeCommas(text);
  r.Text(text);
  r.Single(StaticBoundaryAngleDownstream);
  r.Int(MomentumMixingLossUpstream);
  r.Single(ScalingFactor);
  r.Int(KbaseComponentType);
  {
    // Held in 32 bits and started from the present number, which is handed back unchanged when the
    // field is missing.
    std::int32_t parallel = numParallelPipes_;
    r.Long(parallel);
    SetNumParallelPipes(parallel);
  }
  // The list is gathered first, so that a pipe given the default list keeps its cost part unmade.
  std::vector<std::string> costDBs;
  const auto addCostDB = [&costDBs](const std::string& db) {
    // Drops a name that is already in the list and keeps the order of first appearance.
    if (std::find(costDBs.begin(), costDBs.end(), db) == costDBs.end()) costDBs.push_back(db);
  };
  std::int16_t numCostDBs = 0;
  // A line that ends before this count gets "%ALL%", which is different from a count of 0: that
  // leaves the list empty, for the older description to fill.
  if (r.RawInt(numCostDBs) == 1 || r.Status() == -1) {
    costDBs.push_back("%ALL%");
  } else {
    if (numCostDBs > kMaxListCount) return refuse("the number of cost databases", numCostDBs, kMaxListCount);
    for (std::int32_t i = 1; i <= numCostDBs && !r.AtEnd(); ++i) {
      std::string db;
      r.Text(db);
      db = DecodeCommas(db);
      if (!db.empty()) addCostDB(db);
    }
  }
  // The older description counts just when the list gave nothing: its "all" wording becomes
  // "%ALL%", and another name except "NA" becomes the single entry.
  if (PipeCostDBDesc == "All Cost Databases" && costDBs.empty())
    addCostDB("%ALL%");
  else if (costDBs.empty() && !PipeCostDBDesc.empty() && PipeCostDBDesc != "NA")
    addCostDB(PipeCostDBDesc);
  // The name now lives in the list, and "NA" keeps a later reading of a shorter line from adding
  // it again.
  PipeCostDBDesc = "NA";
  PutCostDBs(std::move(costDBs));

  const std::int32_t numMults = r.Int();
  if (numMults > kMaxListCount) return refuse("the number of cost multipliers", numMults, kMaxListCount);
  if (numMults > 0) {
    std::string units;
    r.Text(units, false);
    if (!Trim(units).empty()) TakeCostMultUnits(Trim(units));
  }
  for (std::int32_t i = 1; i <= numMults && !r.AtEnd(); ++i) {
    std::int32_t kind = 0;
    float value = 0.0f;
    // Each multiplier is a kind and its value, a pair of fields written together by BuildData.
    r.Long(kind);
    r.Single(value);
    PutCostMult(kind, value, true);
  }
  r.Int(NumService);
  r.Text(ServiceUnits, false);
  r.Single(ServiceStart);
  r.Single(ServiceEnd);
  ZeroCostIfOptIsInitial = r.Int() != 0;
  r.Int(FluidIndex);

  // Notes are handed over just for a reading that succeeds; a refused line returns before this
  // point and leaves its reason alone.
  if (!r.Notes().empty()) EditMessages().readNotes = std::move(r.Notes());
  // The fields are all in, so the setters and updates that follow run outside the loading state,
  // whatever state the caller was in.
  loadFlag_ = false;
  // Temporary pipes stay out of the tag register, so that reading one does not redirect a number
  // to it.
  if (!ThisIsATempObj && COMPDATA::PipeTagRegister)
    COMPDATA::PipeTagRegister->UpdateTagIndexMap(number_, PipeIndex);
  // Setting the units to their own value looks idle, but the setter now runs with loadFlag_ false,
  // which it did not while the field was read.
  SetThicknessUnits(ThicknessUnits());
  SetU_Units(U_Units());
  // From here on values are worked out from the inputs. They wait until the end because diameter,
  // geometry, material and layers come from fields far apart in the line.
  UpdateIDFeetFromInput();
  UpdateDerivedSizes(0);
  UpdateEps();
  UpdateWallLayerThickness(0);
  UpdateConvectionCoefs(0);
  UpdateHTResistanceOrder();
  // Gives back the caller's flag, so a reading nested in a larger load does not end that load's
  // state.
  loadFlag_ = savedLoadFlag;
  return true;
}
