// Chempak data files: the readers of the current component, the correlation tables, the
// store of built pseudo-components and the writer of a stored mixture.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "model/fluids/Chempak.h"

namespace Chempak {

ChempakCorrelationData CorrelationData;
ChempakComponentData ComponentData;
ChempakState State;
ChempakMixtureWork MixtureWork;
ChempakPseudoComponentStore Store;
std::string DataFolder;

namespace {

std::string DataPath(const char* name) { return (std::filesystem::path(DataFolder) / name).string(); }

// A random-access file of fixed-length records, record r at byte (r - 1) * length.
class RecordFile {
 public:
  RecordFile(const char* name, int length, bool forWriting = false) : length_(length) {
    const std::string path = DataPath(name);
    if (forWriting) {
      if (!std::filesystem::exists(path)) std::ofstream(path, std::ios::binary).flush();
      file_.open(path, std::ios::binary | std::ios::in | std::ios::out);
    } else {
      file_.open(path, std::ios::binary | std::ios::in);
    }
    ok_ = file_.is_open();
  }
  bool ok() const { return ok_; }

  bool Read(std::int32_t record, void* bytes) {
    if (!ok_) return false;
    file_.clear();
    file_.seekg(static_cast<std::streamoff>(record - 1) * length_);
    if (!file_.read(static_cast<char*>(bytes), length_)) ok_ = false;
    return ok_;
  }
  std::int16_t Integer(std::int32_t record) {
    unsigned char b[2] = {0, 0};
    if (!Read(record, b)) return 0;
    return static_cast<std::int16_t>(b[0] | (b[1] << 8));
  }
  float Real(std::int32_t record) {
    unsigned char b[4] = {0, 0, 0, 0};
    if (!Read(record, b)) return 0.0f;
    const std::uint32_t bits = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
  }
  void Table(std::int32_t firstRecord, Table11& table) {
    for (int i = 1; i <= 11; ++i) table[static_cast<std::size_t>(i)] = Real(firstRecord + i - 1);
  }

  void Write(std::int32_t record, const void* bytes) {
    if (!ok_) return;
    file_.clear();
    file_.seekp(static_cast<std::streamoff>(record - 1) * length_);
    if (!file_.write(static_cast<const char*>(bytes), length_)) ok_ = false;
  }
  void WriteInteger(std::int32_t record, std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    const unsigned char b[2] = {static_cast<unsigned char>(u & 0xFF), static_cast<unsigned char>(u >> 8)};
    Write(record, b);
  }
  void WriteReal(std::int32_t record, float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, 4);
    const unsigned char b[4] = {static_cast<unsigned char>(bits & 0xFF), static_cast<unsigned char>((bits >> 8) & 0xFF),
                                static_cast<unsigned char>((bits >> 16) & 0xFF),
                                static_cast<unsigned char>(bits >> 24)};
    Write(record, b);
  }
  void WriteText(std::int32_t record, const std::string& text) {
    std::string padded = text.substr(0, 40);
    padded.resize(40, ' ');
    Write(record, padded.data());
  }
  void WriteTable(std::int32_t firstRecord, const Table11& table) {
    for (int i = 1; i <= 11; ++i) WriteReal(firstRecord + i - 1, table[static_cast<std::size_t>(i)]);
  }

 private:
  std::fstream file_;
  int length_;
  bool ok_ = false;
};

// Reads the 11 points of component n from a table file.
bool ReadTable(const char* name, std::int32_t n, Table11& table) {
  RecordFile f(name, 4);
  f.Table(11 * (n - 1) + 1, table);
  return f.ok();
}

// The items of "CPUC.DTR": headings and numbers separated by commas or line ends.
class ItemReader {
 public:
  explicit ItemReader(std::ifstream& in) {
    std::string line;
    while (std::getline(in, line)) {
      std::size_t start = 0;
      while (start <= line.size()) {
        std::size_t end = line.find(',', start);
        if (end == std::string::npos) end = line.size();
        std::string item = line.substr(start, end - start);
        const auto first = item.find_first_not_of(" \t\r\"");
        const auto last = item.find_last_not_of(" \t\r\"");
        item = first == std::string::npos ? std::string() : item.substr(first, last - first + 1);
        if (!item.empty()) items_.push_back(item);
        start = end + 1;
      }
    }
  }
  void Heading() { ++pos_; }
  float Number() {
    if (pos_ >= items_.size()) {
      ok_ = false;
      return 0.0f;
    }
    const std::string& text = items_[pos_++];
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) ok_ = false;
    return static_cast<float>(value);
  }
  std::vector<float> Numbers(int count) {
    std::vector<float> values(static_cast<std::size_t>(count) + 1, 0.0f);
    for (int i = 1; i <= count; ++i) values[static_cast<std::size_t>(i)] = Number();
    return values;
  }
  bool ok() const { return ok_ && pos_ <= items_.size(); }

 private:
  std::vector<std::string> items_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

const char* const kGridFiles[kNumGeneralized][3] = {
    {"VZ1.DTR", "VZ2.DTR", "VZ3.DTR"},       {"LV1.DTR", "LV2.DTR", "LV3.DTR"},
    {"LDH1.DTR", "LDH2.DTR", "LDH3.DTR"},    {"LDS1.DTR", "LDS2.DTR", "LDS3.DTR"},
    {"VDH1.DTR", "VDH2.DTR", "VDH3.DTR"},    {"VDS1.DTR", "VDS2.DTR", "VDS3.DTR"},
    {"VDCP1.DTR", "VDCP2.DTR", "VDCP3.DTR"}, {"VDCV1.DTR", "VDCV2.DTR", "VDCV3.DTR"}};

// Pressure limits of a component read from the files or loaded from the store.
float VaporPressureLimit() { return InterpChempakVaporPressure(ComponentData.Tmin()); }

}  // namespace

bool IsUserComponent(std::int32_t number) { return number >= 601 && number <= 750; }

bool LoadChempakCorrelationTables() {
  auto& c = CorrelationData;
  c.R = kGasConstant;
  c.OmegaReference = 0.3978f;
  c.OmegaPolarReference = 0.344f;
  MixtureWork.PseudoFirst = 1001;
  MixtureWork.PseudoLast = 1500;
  State.Mode = 1;
  State.Phase = 1;

  std::ifstream in(DataPath("CPUC.DTR"), std::ios::binary);
  if (!in) return false;
  ItemReader r(in);
  c.Items.assign(15, {});
  const int counts[] = {0, 24, 7, 8, 70, 8, 50, 35, 22, 0, 8, 18, 9, 28, 22};
  for (int item = 1; item <= 14; ++item) {
    if (item == 9) {
      for (int k = 0; k < 3; ++k) {
        r.Heading();
        r.Numbers(44);
      }
      continue;
    }
    r.Heading();
    c.Items[static_cast<std::size_t>(item)] = r.Numbers(counts[item]);
  }
  if (!r.ok()) return false;
  std::copy(c.Items[6].begin(), c.Items[6].end(), c.ReducedTemperatures.begin());
  std::copy(c.Items[7].begin(), c.Items[7].end(), c.ReducedPressures.begin());
  std::copy(c.Items[11].begin(), c.Items[11].end(), c.LiquidViscosityCoefs.begin());
  std::copy(c.Items[13].begin(), c.Items[13].end(), c.GasConductivityCoefs.begin());
  std::copy(c.Items[14].begin(), c.Items[14].end(), c.GasViscosityCoefs.begin());

  for (int t = 0; t < kNumGeneralized; ++t) {
    for (int fluid = 1; fluid <= 3; ++fluid) {
      std::ifstream grid(DataPath(kGridFiles[t][fluid - 1]), std::ios::binary);
      std::vector<float> values(50 * 35, 0.0f);
      std::vector<unsigned char> bytes(values.size() * 4);
      if (!grid || !grid.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return false;
      for (std::size_t k = 0; k < values.size(); ++k) {
        const unsigned char* b = &bytes[4 * k];
        const std::uint32_t bits = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
        std::memcpy(&values[k], &bits, 4);
      }
      c.Grids[static_cast<std::size_t>(t)][static_cast<std::size_t>(fluid)] = std::move(values);
    }
  }
  return true;
}

bool ReadChempakComponent() {
  auto& d = ComponentData;
  const std::int32_t n = d.Number;
  {
    RecordFile cp0("CP0.DTR", 2);
    const std::int32_t base = 6 * (n - 1);
    d.TypeCode = cp0.Integer(base + 1);
    d.PolarityClass = cp0.Integer(base + 2);
    d.PolarFlag = cp0.Integer(base + 3);
    d.LiquidRangeFlag = cp0.Integer(base + 4);
    d.InUse = cp0.Integer(base + 5);
    if (!cp0.ok()) return false;
  }
  if (d.InUse != 1) return true;
  {
    RecordFile cp1("CP1.DTR", 4);
    const std::int32_t base = 13 * (n - 1);
    for (int i = 1; i <= 8; ++i) d.Header[static_cast<std::size_t>(i)] = cp1.Real(base + i);
    d.Header[10] = cp1.Real(base + 10);
    if (d.Header[10] < 0.01f) d.Header[10] = 0.0f;
    if (!cp1.ok()) return false;
  }
  bool ok = ReadTable("CP2.DTR", n, d.Density) && ReadTable("CP3.DTR", n, d.SpecHeat) &&
            ReadTable("CP5.DTR", n, d.Viscosity) && ReadTable("CP4.DTR", n, d.Conductivity) &&
            ReadTable("CP7.DTR", n, d.LnReducedPv) && ReadTable("CP30.DTR", n, d.GasViscosity) &&
            ReadTable("CP31.DTR", n, d.GasConductivity) && ReadTable("CP8A.DTR", n, d.IdealCp) &&
            ReadTable("CP8B.DTR", n, d.IdealH) && ReadTable("CP8C.DTR", n, d.IdealS);
  if (!ok) return false;
  if (d.TypeCode <= 13) {
    RecordFile zero("ZERO.DTR", 4);
    for (int i = 1; i <= 6; ++i) d.Reference[static_cast<std::size_t>(i)] = zero.Real(6 * (n - 1) + i);
    if (!zero.ok()) return false;
  }
  SetUpChempakComponent();
  if (d.TypeCode > 15) InitChempakComponentState();
  if (d.TypeCode <= 13 || d.TypeCode == 16 || d.TypeCode == 17) {
    d.PMax = 20.0f * d.Pc();
    d.PMin = 100.0f;
    if (d.Tmin() < d.Tc()) d.PMin = VaporPressureLimit();
    if (d.PMin > 100.0f) d.PMin = 100.0f;
  }
  if (d.TypeCode == 16) {
    RecordFile cp21("CP21.DTR", 4);
    const std::int32_t base = 20 * (n - 1001);
    d.Critical1 = {cp21.Real(base + 5), cp21.Real(base + 6), cp21.Real(base + 7), cp21.Real(base + 8)};
    d.Critical2 = {cp21.Real(base + 9), cp21.Real(base + 10), cp21.Real(base + 11), cp21.Real(base + 12)};
    if (!cp21.ok()) return false;
  }
  return true;
}

bool ReadChempakUserComponent() {
  auto& d = ComponentData;
  const std::int32_t n = d.Number;
  {
    RecordFile cp0("CP0.DTR", 2);
    d.LiquidRangeFlag = cp0.Integer(6 * (n - 1) + 4);
    d.InUse = cp0.Integer(6 * (n - 1) + 5);
    if (!cp0.ok()) return false;
  }
  {
    RecordFile cp1("CP1.DTR", 4);
    const std::int32_t base = 13 * (n - 1);
    d.Header[2] = cp1.Real(base + 2);
    d.Header[3] = cp1.Real(base + 3);
    d.Header[6] = cp1.Real(base + 6);
    if (!cp1.ok()) return false;
  }
  const bool ok = ReadTable("CP2.DTR", n, d.Density) && ReadTable("CP3.DTR", n, d.SpecHeat) &&
                  ReadTable("CP5.DTR", n, d.Viscosity) && ReadTable("CP4.DTR", n, d.Conductivity) &&
                  ReadTable("CP9.DTR", n, d.Enthalpy) && ReadTable("CP10.DTR", n, d.Entropy);
  d.Enthalpy[1] = 0.0f;
  d.Entropy[1] = 0.0f;
  d.SpecificGasConstant = kGasConstant;
  d.Step = (d.Tmax() - d.Tmin()) / 10.0f;
  d.Header[7] = 0.0f;
  d.LnReducedPv.fill(0.0f);
  return ok;
}

bool LoadChempakComponentData() {
  if (!MixtureWork.FileMode) {
    LoadChempakMixture();
    return true;
  }
  return IsUserComponent(ComponentData.Number) ? ReadChempakUserComponent() : ReadChempakComponent();
}

void AllocateChempakMixtureArrays() {
  const std::size_t slots = static_cast<std::size_t>(std::max<std::int16_t>(Store.NumSlots, 1)) + 1;
  Store.Slots.assign(slots, ChempakStoreSlot{});
  for (auto& slot : Store.Slots) slot.Composition.assign(static_cast<std::size_t>(MixtureWork.WorkSize) + 1, {});
}

void AllocateChempakTableArrays() {
  MixtureWork.WorkSize = std::max<std::int16_t>(MixtureWork.NumComponents, 50);
}

void AllocateChempakComponentArrays() {
  const std::size_t n = static_cast<std::size_t>(MixtureWork.NumComponents) + 1;
  MixtureWork.InputFractions.assign(n, 0.0);
  MixtureWork.Fractions.assign(n, {0.0, 0.0, 0.0});
  MixtureWork.Components.assign(n, ChempakListedComponent{});
}

void StoreChempakMixtureRecord() {
  auto& w = MixtureWork;
  if (Store.CurrentSlot < 1 || Store.CurrentSlot >= static_cast<std::int16_t>(Store.Slots.size())) return;
  auto& s = Store.Slots[static_cast<std::size_t>(Store.CurrentSlot)];
  w.BuildHeader[4] = 999.0f;
  w.BuildHeader[10] = 999.0f;
  w.BuildIntegers[1] = 16;
  w.BuildIntegers[5] = 1;
  s.Name = std::string(40, ' ');
  s.Composition.assign(static_cast<std::size_t>(w.NumComponents) + 1, {});
  for (int i = 1; i <= w.NumComponents; ++i) {
    const auto k = static_cast<std::size_t>(i);
    s.Composition[k] = {static_cast<float>(w.Numbers[k]) + 0.01f, static_cast<float>(w.Fractions[k][1]),
                        static_cast<float>(w.Fractions[k][2])};
  }
  s.Integers = w.BuildIntegers;
  s.Header = w.BuildHeader;
  s.Header[11] = 0.0f;
  s.Header[13] = 0.0f;
  s.Critical = w.BuildCritical;
  s.Density = w.BuildDensity;
  s.SpecHeat = w.BuildSpecHeat;
  s.Conductivity = w.BuildConductivity;
  s.Viscosity = w.BuildViscosity;
  s.SurfaceTension = w.BuildSurfaceTension;
  s.LnReducedPv = w.BuildLnReducedPv;
  s.IdealCp = w.BuildIdealCp;
  s.IdealH = w.BuildIdealH;
  s.IdealS = w.BuildIdealS;
  s.GasViscosity = w.BuildGasViscosity;
  s.GasConductivity = w.BuildGasConductivity;
}

void LoadChempakMixture() {
  if (Store.CurrentSlot < 1 || Store.CurrentSlot >= static_cast<std::int16_t>(Store.Slots.size())) return;
  const auto& s = Store.Slots[static_cast<std::size_t>(Store.CurrentSlot)];
  auto& d = ComponentData;
  d.TypeCode = s.Integers[1];
  d.PolarityClass = s.Integers[2];
  d.PolarFlag = s.Integers[3];
  d.LiquidRangeFlag = s.Integers[4];
  d.InUse = s.Integers[5];
  if (d.InUse != 1) return;
  for (int i = 1; i <= 8; ++i) d.Header[static_cast<std::size_t>(i)] = s.Header[static_cast<std::size_t>(i)];
  d.Header[10] = s.Header[10] < 0.01f ? 0.0f : s.Header[10];
  d.Density = s.Density;
  d.SpecHeat = s.SpecHeat;
  d.Conductivity = s.Conductivity;
  d.Viscosity = s.Viscosity;
  d.SurfaceTension = s.SurfaceTension;
  d.LnReducedPv = s.LnReducedPv;
  d.IdealCp = s.IdealCp;
  d.IdealH = s.IdealH;
  d.IdealS = s.IdealS;
  d.GasViscosity = s.GasViscosity;
  d.GasConductivity = s.GasConductivity;
  SetUpChempakComponent();
  d.Critical1 = {s.Critical[5], s.Critical[6], s.Critical[7], s.Critical[8]};
  d.Critical2 = {s.Critical[9], s.Critical[10], s.Critical[11], s.Critical[12]};
  d.PMax = 20.0f * d.Pc();
  d.PMin = 100.0f;
  if (d.Tmin() < d.Tc()) d.PMin = VaporPressureLimit();
  if (d.PMin < 100.0f) d.PMin = 100.0f;
  InitChempakComponentState();
}

bool WriteChempakStoredMixture() {
  auto& w = MixtureWork;
  const std::int32_t m = w.PseudoNumber;
  if (m < 1001 || m > 1500) return false;
  w.BuildHeader[4] = 999.0f;
  w.BuildHeader[10] = 999.0f;
  w.BuildIntegers[1] = 16;
  w.BuildIntegers[5] = 1;
  RecordFile cp0("CP0.DTR", 2, true);
  for (int i = 1; i <= 5; ++i) cp0.WriteInteger(6 * (m - 1) + i, w.BuildIntegers[static_cast<std::size_t>(i)]);
  RecordFile cp1("CP1.DTR", 4, true);
  for (int i = 1; i <= 12; ++i) {
    if (i == 11) continue;
    cp1.WriteReal(13 * (m - 1) + i, w.BuildHeader[static_cast<std::size_t>(i)]);
  }
  bool ok = cp0.ok() && cp1.ok();
  const std::pair<const char*, const Table11*> tables[] = {
      {"CP2.DTR", &w.BuildDensity},          {"CP3.DTR", &w.BuildSpecHeat},     {"CP4.DTR", &w.BuildConductivity},
      {"CP5.DTR", &w.BuildViscosity},        {"CP6.DTR", &w.BuildSurfaceTension}, {"CP7.DTR", &w.BuildLnReducedPv},
      {"CP30.DTR", &w.BuildGasViscosity},    {"CP31.DTR", &w.BuildGasConductivity}, {"CP8A.DTR", &w.BuildIdealCp},
      {"CP8B.DTR", &w.BuildIdealH},          {"CP8C.DTR", &w.BuildIdealS}};
  for (const auto& [name, table] : tables) {
    RecordFile f(name, 4, true);
    f.WriteTable(11 * (m - 1) + 1, *table);
    ok = ok && f.ok();
  }
  RecordFile cp18("CP18.DTR", 40, true);
  cp18.WriteText(5 * (m - 1) + 2, std::string());
  RecordFile cp21("CP21.DTR", 4, true);
  for (int i = 1; i <= 12; ++i) cp21.WriteReal(20 * (m - 1001) + i, w.BuildCritical[static_cast<std::size_t>(i)]);
  // Composition block of K records; three records per component, never past the block.
  const std::int32_t k = std::max<std::int32_t>(50, w.NumComponents);
  RecordFile cp23("CP23.DTR", 4, true);
  for (int i = 1; i <= w.NumComponents && 3 * i <= k; ++i) {
    const auto idx = static_cast<std::size_t>(i);
    const std::int32_t base = (m - 1001) * k + 3 * (i - 1);
    cp23.WriteReal(base + 1, static_cast<float>(w.Numbers[idx]) + 0.01f);
    cp23.WriteReal(base + 2, static_cast<float>(w.Fractions[idx][1]));
    cp23.WriteReal(base + 3, static_cast<float>(w.Fractions[idx][2]));
  }
  return ok && cp18.ok() && cp21.ok() && cp23.ok();
}

bool ClearChempakStoredMixture() {
  const std::int32_t m = MixtureWork.PseudoNumber;
  if (m < 1) return false;
  RecordFile cp18("CP18.DTR", 40, true);
  cp18.WriteText(5 * (m - 1) + 2, "not in use");
  RecordFile cp0("CP0.DTR", 2, true);
  for (int i = 1; i <= 5; ++i) cp0.WriteInteger(6 * (m - 1) + i, 0);
  return cp18.ok() && cp0.ok();
}

}  // namespace Chempak
