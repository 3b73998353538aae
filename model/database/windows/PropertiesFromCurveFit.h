#pragma once
// Takes the thermal properties a user entered in the curve-fit window (material or insulation
// mode) into a property set: the temperature range and units, each property's units, curve-fit
// type and constants, the density, and the raw data table.
class CurveFitConfigurationForm;
class CPhysicalProperties;

namespace PropertiesFromCurveFit {
void Read(const CurveFitConfigurationForm& window, CPhysicalProperties& properties);
}  // namespace PropertiesFromCurveFit
