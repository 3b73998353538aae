#pragma once
// One pipe of a model while an older model file is converted: the data the older formats can
// fill, its length segments, elevations, drawing vertices and cross-section with their values in
// feet, its viscosity model and heat-transfer resistances, and its record line in the short
// layout (Vozidi 4.0 and Ravot 2.0 targets) or the long one (Vozidi 5.0 and Rurevuv 5.0).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "convert/CHTResistance.h"
#include "convert/CViscosityModel.h"

namespace cvt {

struct CDesignLimit {
  std::int16_t Parameter = 0;
  std::int16_t MinMax = 0;
  float Value = 0;
  std::string Units;
};

class CPipe {
 public:
  CPipe();

  // ---- plain fields ----
  std::int16_t VertexType = 0;
  std::string ActualXYZUnits = "None";
  bool Defined = false, Locked = false;
  std::int16_t UpstreamJctLabel = 0, DownstreamJctLabel = 0;
  std::int16_t Geometry = 0;
  float NonCylinderDimension1 = 0;
  std::string NonCylinderDimension1Units = "None";
  float NonCylinderDimension2 = 0;
  std::string NonCylinderDimension2Units = "None";
  std::string RoughnessDB = "None", Material = "None", Size = "None", MaterialType = "None";
  float DesignFactor = 1, DesignFactorLosses = 1, DesignFactorHeatTransfer = 1;
  double InitialFlow = 0;
  std::string InitialFlowUnits = "None";
  std::int16_t InitialFlowType = 0;
  std::int16_t FluidType = 0;
  std::string FluidName;
  float Pressure = 0;
  std::string PressureUnits = "None";
  float Temperature = 0;
  std::string TemperatureUnits = "None";
  float Density = 0;
  std::string DensityUnits = "None";
  float Viscosity = 0;
  std::string ViscosityUnits = "None";
  float VaporPressure = 0;
  std::string VaporPressureUnits = "None";
  std::int16_t SpecialCondition = 0, ModelStatus = 0;
  std::string PipeClosedBy;
  std::int16_t WorkspaceID = 1;
  float LabelX = -999999, LabelY = -999999, VRLabelX = -999999, VRLabelY = -999999;
  std::int16_t VRIndex = 0, ShowNameNum = 0, ShowOnWorkspace = 5, ShowInModelData = -1, ShowInOutput = -1, ShowOnVR = -1;
  std::int32_t PipeColor = -1;
  std::int16_t PipeStyle = -1, PipeThickness = -1;
  std::int16_t HeatTransferModel = 0;
  float U = 0;
  std::string U_Units = "None";
  std::int16_t Internal_hc = 0;
  float AmbientTemperature = 0;
  std::string AmbientTemperatureUnits = "None";
  float HTAreaRatio = 1;
  std::string ConductivityUnits = "None";
  std::int16_t ResistanceGeometry = 0;
  float StaticBoundaryAngle = -1;
  float WallTemperature = 0;
  std::string WallTempUnits = "None";
  std::string Notes;
  bool WSLabelDefaultLocation = true;
  std::string WSLabelFontName = "None";
  float WSLabelFontSize = 8;
  std::int16_t WSLabelFontBold = 0, WSLabelFontItalic = 0;
  std::int32_t WSLabelColor = -1;
  std::string PipeCostDBDesc = "All Cost Databases", AddLossCostDBDesc = "All Cost Databases",
              FlangeCostDBDesc = "All Cost Databases";
  std::int16_t LinkData = 0;

  // ---- properties ----
  std::int16_t Number() const { return number_; }
  void SetNumber(std::int16_t n) { number_ = n; }
  void UpdateTagOnly(std::int16_t n) { number_ = n; }
  const std::string& Name() const { return name_; }
  // The first 20 characters, line breaks and commas turned into blanks.
  void SetName(const std::string& name);
  const std::string& LengthUnits() const { return lengthUnits_; }
  void SetLengthUnits(const std::string& units);
  const std::string& ElevationUnits() const { return elevationUnits_; }
  void SetElevationUnits(const std::string& units);
  float BeginElevation() const { return beginElevation_; }
  void SetBeginElevation(float v);
  float BeginElevFeet() const { return beginElevFeet_; }
  std::int16_t NumLengthSegments() const { return static_cast<std::int16_t>(segLength_.size()); }
  float LengthSegmentLength(int i) const { return At(segLength_, i); }
  float LengthSegmentEndElev(int i) const { return At(segEndElev_, i); }
  float LengthSegmentEndElevFeet(int i) const { return At(segEndElevFeet_, i); }
  float LengthTotalFeet() const { return lengthTotalFeet_; }
  void AddSegment(float length, float endElevation);
  void ClearAllSegments();
  // Begin elevation from the upstream junction, the first segment's end elevation from the
  // downstream one (the converter's junction table).
  void SetEndElevtionsToJcts();
  // Each end vertex on the icon centre of the junction its end label names (the converter's
  // junction table), so that the drawing binds the pipe as its labels do.
  void PlaceEndsOnJcts();
  std::int16_t NumVerticies() const { return static_cast<std::int16_t>(x_.size()); }
  void AddVertex(int afterVert, float x, float y, float z);
  void RemoveVertex(int vertexNum);
  float Xwksp(int i) const { return At(x_, i); }
  float Ywksp(int i) const { return At(y_, i); }
  float Zwksp(int i) const { return At(z_, i); }
  void SetXwksp(int i, float v) { Put(x_, i, v); }
  void SetYwksp(int i, float v) { Put(y_, i, v); }
  void SetZwksp(int i, float v) { Put(z_, i, v); }
  void SetActualXYZ(int i, float x, float y, float z) {
    Put(ax_, i, x);
    Put(ay_, i, y);
    Put(az_, i, z);
  }
  float XEnd() const { return x_.empty() ? 0.0f : x_.back(); }
  float YEnd() const { return y_.empty() ? 0.0f : y_.back(); }
  float ID() const { return id_; }
  void SetID(float v);
  const std::string& IDUnits() const { return idUnits_; }
  void SetIDUnits(const std::string& units);
  double IDFeet() const { return idFeet_; }
  void SetIDFeet(double v);
  float Area() const { return area_; }
  float Coil_D_Ratio() const { return coilRatio_; }
  float Roughness() const { return roughness_; }
  void SetRoughness(float v) { roughness_ = v; }
  const std::string& RoughnessUnits() const { return roughnessUnits_; }
  void SetRoughnessUnits(const std::string& units);
  std::int16_t RoughnessType() const { return roughnessType_; }
  void SetRoughnessType(std::int16_t type);
  float eps() const { return eps_; }
  const std::string& ThicknessUnits() const { return thicknessUnits_; }
  void SetThicknessUnits(const std::string& units);
  CViscosityModel& ViscosityData() { return *viscosity_; }
  void SetViscosityData(std::shared_ptr<CViscosityModel> model);
  float Losses = 0;
  std::string PipeLossString;
  bool Optimize() const { return optimize_ != 0; }
  void SetOptimize(std::int16_t v) { optimize_ = v; }
  const std::string& PipeSizeRangeName() const { return sizeRange_; }
  void SetPipeSizeRangeName(const std::string& name) { sizeRange_ = name; }
  std::int16_t NumConstraints() const { return static_cast<std::int16_t>(constraints_.size()); }
  std::string ConstraintName(int i) const;
  void AddConstraint(const std::string& name);
  void DeleteConstraint(int i);
  void ClearConstraints() { constraints_.clear(); }
  CHTResistance& HTResistance(int slot) { return *resistances_[static_cast<std::size_t>(slot < 1 || slot > 6 ? 1 : slot) - 1]; }
  std::int16_t NumFlanges() const { return static_cast<std::int16_t>(flanges_.size()); }
  void AddFlange(const std::string& name, std::int32_t quantity);
  void ClearFlangeData() { flanges_.clear(); }
  std::int16_t NumDesignLimits() const { return static_cast<std::int16_t>(limits_.size()); }
  void AddDesignLimit(std::int16_t parameter, std::int16_t minMax, float value, const std::string& units);
  void ClearAllDesignLimits() { limits_.clear(); }
  bool IsPipeDefined() {
    Defined = true;
    return true;
  }
  bool Reading() const { return reading_; }

  // The record line for the run's target format.
  std::string BuildData() const;
  // Fills the pipe from a record line of either layout.
  void ParseData(const std::string& record);

 private:
  static float At(const std::vector<float>& v, int i) {
    return i >= 1 && i <= static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i - 1)] : 0.0f;
  }
  static void Put(std::vector<float>& v, int i, float value) {
    if (i >= 1 && i <= static_cast<int>(v.size())) v[static_cast<std::size_t>(i - 1)] = value;
  }
  void RecomputeLengthTotal();
  void RecomputeElevations();
  void RecomputeIDFeet();
  void RecomputeArea();
  void RecomputeEps();

  std::int16_t number_ = 0;
  std::string name_ = "Pipe";
  std::string lengthUnits_ = "None", elevationUnits_ = "None";
  float beginElevation_ = 0, beginElevFeet_ = 0;
  std::vector<float> segLength_, segEndElev_, segLengthFeet_, segEndElevFeet_;
  float lengthTotalFeet_ = 0;
  std::vector<float> x_, y_, z_, ax_, ay_, az_;
  float id_ = 0;
  std::string idUnits_ = "None";
  double idFeet_ = 0;
  float area_ = 0, coilRatio_ = 0;
  float roughness_ = 0;
  std::string roughnessUnits_ = "None";
  std::int16_t roughnessType_ = 0;
  float eps_ = 0;
  std::string thicknessUnits_ = "None";
  std::shared_ptr<CViscosityModel> viscosity_;
  std::int16_t optimize_ = 0;
  std::string sizeRange_ = "None";
  std::vector<std::string> constraints_;
  std::shared_ptr<CHTResistance> resistances_[6];
  std::vector<std::pair<std::string, std::int32_t>> flanges_;
  std::vector<CDesignLimit> limits_;
  bool reading_ = false;
};

namespace Convert {
// The pipes of the model being converted, 1-based (slot 0 unused).
extern std::vector<std::shared_ptr<CPipe>> Pipes;
// Index of the pipe whose number is the absolute value of the number; 0 when absent.
std::int32_t FindPipeIndexByNumber(std::int32_t number);
}  // namespace Convert

}  // namespace cvt
