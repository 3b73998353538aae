#pragma once
// Writes a small synthetic Chempak data set in the record layouts of the real files: the
// correlation text file, the 24 generalized grids and per-component files for a few made-up
// components. Grids and tables are given as functions so that tests can use flat or linear
// data and compute the expected properties by hand.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace chempak_fixture {

namespace fs = std::filesystem;

// Reduced-temperature axis 0.3, 0.4, ... 5.2 and reduced-pressure axis 0, 0.2, ... 6.8.
inline float AxisTr(int i) { return 0.3f + 0.1f * static_cast<float>(i - 1); }
inline float AxisPr(int j) { return 0.2f * static_cast<float>(j - 1); }

struct Component {
  std::int16_t Number = 1;
  std::array<std::int16_t, 6> Integers{0, 13, 1, 0, 1, 1};  // type, polarity class, polar, range, in use
  std::array<float, 14> Header{};                           // CP1 items 1..13
  std::array<std::string, 5> Texts{"C9H9", "Testane", "", "", ""};
  std::array<float, 7> Zero{};  // ZERO items 1..6
  // Liquid tables as functions of T on Tmin..Tmax; gas tables on 50..1300 K.
  std::function<float(float)> Density, SpecHeat, Conductivity, Viscosity, LnReducedPv, Enthalpy, Entropy;
  std::function<float(float)> GasViscosity, GasConductivity, IdealCp, IdealH, IdealS;
  // Raw first points written in place of the function's value (to check what the reader keeps).
  float FirstEnthalpyPoint = 0.0f, FirstEntropyPoint = 0.0f;
  bool OverrideFirstPoints = false;
};

// A liquid component: M 100, data from 200 K to 400 K (360 to 720 deg. R), Tc 500 K, Pc 5 MPa;
// ln(Pv/Pc) = -3 + 0.01 (T - 350), so omega = 0.434294 * 3 - 1 = 0.302882; density
// 1000 - (T - 200).
inline Component TestLiquid() {
  Component c;
  c.Number = 1;
  c.Header = {0, 100, 200, 400, 7, 350, 500, 5e6f, 0.004f, 0.5f, 0.005f, 0, 0, 0};
  c.Zero = {0, 298.15f, 101325, 1000, 100, 500, 50};
  c.Density = [](float T) { return 1000.0f - (T - 200.0f); };
  c.SpecHeat = [](float) { return 1500.0f; };
  c.Conductivity = [](float) { return 0.15f; };
  c.Viscosity = [](float T) { return 1e-4f * std::exp(600.0f / T); };
  c.LnReducedPv = [](float T) { return -3.0f + 0.01f * (T - 350.0f); };
  c.GasViscosity = [](float T) { return 1e-5f + 2e-8f * (T - 50.0f); };
  c.GasConductivity = [](float) { return 0.02f; };
  c.IdealCp = [](float) { return 2000.0f; };
  c.IdealH = [](float T) { return 1000.0f * T; };
  c.IdealS = [](float T) { return 3000.0f + 2.0f * T; };
  return c;
}

// A user liquid (number 601) of 950 kg/m3, cp 800 J/kg-K, k 0.2 W/m-K and viscosity
// 1e-3 exp(300 / T) Pa-s, from 250 K to 350 K.
inline Component TestUserLiquid() {
  Component user;
  user.Number = 601;
  user.Texts = {"", "User liquid", "", "", ""};
  user.Header = {0, 0, 250, 350, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0};
  user.Density = [](float) { return 950.0f; };
  user.SpecHeat = [](float) { return 800.0f; };
  user.Conductivity = [](float) { return 0.2f; };
  user.Viscosity = [](float T) { return 1e-3f * std::exp(300.0f / T); };
  user.Enthalpy = [](float T) { return 2000.0f * (T - 250.0f) + 500.0f; };
  user.Entropy = [](float T) { return 5.0f * (T - 250.0f) + 7.0f; };
  return user;
}

class Writer {
 public:
  explicit Writer(fs::path folder) : folder_(std::move(folder)) { fs::create_directories(folder_); }

  // The correlation file with the given constants of items 11, 13 and 14 (others zero) and
  // grids given by grid(table, fluid, Tr, Pr), table in the order VZ LV LDH LDS VDH VDS VDCP VDCV.
  void WriteCorrelations(const std::vector<float>& viscosityCoefs, const std::vector<float>& conductivityCoefs,
                         const std::vector<float>& gasViscosityCoefs,
                         const std::function<float(int, int, float, float)>& grid) {
    std::ostringstream out;
    auto numbers = [&](const std::string& heading, int count, const std::function<float(int)>& value) {
      out << heading << "\r\n";
      for (int i = 1; i <= count; ++i) out << value(i) << (i % 7 == 0 || i == count ? "\r\n" : ",");
    };
    auto zeros = [](int) { return 0.0f; };
    auto fromList = [](const std::vector<float>& v) {
      return [v](int i) { return i <= static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i - 1)] : 0.0f; };
    };
    out.precision(9);
    numbers("Item one", 24, zeros);
    numbers("Item two", 7, zeros);
    numbers("Item three", 8, zeros);
    numbers("Item four", 70, zeros);
    numbers("Item five", 8, zeros);
    numbers("Reduced temperatures", 50, [](int i) { return AxisTr(i); });
    numbers("Reduced pressures", 35, [](int j) { return AxisPr(j); });
    numbers("Item eight", 22, zeros);
    for (int k = 0; k < 3; ++k) numbers("Item nine", 44, zeros);
    numbers("Item ten", 8, zeros);
    numbers("Liquid viscosity", 18, fromList(viscosityCoefs));
    numbers("Item twelve", 9, zeros);
    numbers("Dense gas conductivity", 28, fromList(conductivityCoefs));
    numbers("Gas viscosity", 22, fromList(gasViscosityCoefs));
    std::ofstream(folder_ / "CPUC.DTR", std::ios::binary) << out.str();

    const char* names[8] = {"VZ", "LV", "LDH", "LDS", "VDH", "VDS", "VDCP", "VDCV"};
    for (int t = 0; t < 8; ++t)
      for (int fluid = 1; fluid <= 3; ++fluid) {
        std::vector<float> values;
        for (int i = 1; i <= 50; ++i)
          for (int j = 1; j <= 35; ++j) values.push_back(grid(t, fluid, AxisTr(i), AxisPr(j)));
        std::ofstream f(folder_ / (std::string(names[t]) + std::to_string(fluid) + ".DTR"), std::ios::binary);
        f.write(reinterpret_cast<const char*>(values.data()), static_cast<std::streamsize>(values.size() * 4));
      }
  }

  void WriteComponent(const Component& c) {
    const int n = c.Number;
    for (int i = 1; i <= 5; ++i) PutInteger("CP0.DTR", 6 * (n - 1) + i, c.Integers[static_cast<std::size_t>(i)]);
    PutInteger("CP0.DTR", 6 * (n - 1) + 6, 0);
    for (int i = 1; i <= 13; ++i) PutReal("CP1.DTR", 13 * (n - 1) + i, c.Header[static_cast<std::size_t>(i)]);
    for (int i = 1; i <= 5; ++i) PutText("CP18.DTR", 5 * (n - 1) + i, c.Texts[static_cast<std::size_t>(i - 1)]);
    for (int i = 1; i <= 6; ++i) PutReal("ZERO.DTR", 6 * (n - 1) + i, c.Zero[static_cast<std::size_t>(i)]);
    const float tmin = c.Header[2], tmax = c.Header[3];
    auto liquid = [&](const char* file, const std::function<float(float)>& f) {
      for (int i = 1; i <= 11; ++i) {
        const float T = tmin + static_cast<float>(i - 1) * (tmax - tmin) / 10.0f;
        PutReal(file, 11 * (n - 1) + i, f ? f(T) : 0.0f);
      }
    };
    auto gas = [&](const char* file, const std::function<float(float)>& f) {
      for (int i = 1; i <= 11; ++i) PutReal(file, 11 * (n - 1) + i, f ? f(50.0f + 125.0f * static_cast<float>(i - 1)) : 0.0f);
    };
    liquid("CP2.DTR", c.Density);
    liquid("CP3.DTR", c.SpecHeat);
    liquid("CP4.DTR", c.Conductivity);
    liquid("CP5.DTR", c.Viscosity);
    liquid("CP6.DTR", nullptr);
    liquid("CP7.DTR", c.LnReducedPv);
    liquid("CP9.DTR", c.Enthalpy);
    liquid("CP10.DTR", c.Entropy);
    if (c.OverrideFirstPoints) {
      PutReal("CP9.DTR", 11 * (n - 1) + 1, c.FirstEnthalpyPoint);
      PutReal("CP10.DTR", 11 * (n - 1) + 1, c.FirstEntropyPoint);
    }
    gas("CP30.DTR", c.GasViscosity);
    gas("CP31.DTR", c.GasConductivity);
    gas("CP8A.DTR", c.IdealCp);
    gas("CP8B.DTR", c.IdealH);
    gas("CP8C.DTR", c.IdealS);
  }

  void WriteVersion(const std::string& text) { std::ofstream(folder_ / "cp_ver.txt", std::ios::binary) << text << "\r\n"; }

  // Reads back one record.
  std::int16_t Integer(const char* file, int record) {
    std::int16_t v = 0;
    Get(file, record, 2, &v);
    return v;
  }
  float Real(const char* file, int record) {
    float v = 0.0f;
    Get(file, record, 4, &v);
    return v;
  }
  std::string Text(const char* file, int record) {
    char b[40] = {};
    Get(file, record, 40, b);
    return std::string(b, 40);
  }

 private:
  void Put(const char* file, int record, int length, const void* bytes) {
    const fs::path path = folder_ / file;
    if (!fs::exists(path)) std::ofstream(path, std::ios::binary).flush();
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(static_cast<std::streamoff>(record - 1) * length);
    f.write(static_cast<const char*>(bytes), length);
  }
  void Get(const char* file, int record, int length, void* bytes) {
    std::ifstream f(folder_ / file, std::ios::binary);
    f.seekg(static_cast<std::streamoff>(record - 1) * length);
    f.read(static_cast<char*>(bytes), length);
  }
  // The test machines are little-endian, like the data files.
  void PutInteger(const char* file, int record, std::int16_t v) { Put(file, record, 2, &v); }
  void PutReal(const char* file, int record, float v) { Put(file, record, 4, &v); }
  void PutText(const char* file, int record, const std::string& text) {
    std::string padded = text.substr(0, 40);
    padded.resize(40, ' ');
    Put(file, record, 40, padded.data());
  }

  fs::path folder_;
};

}  // namespace chempak_fixture
