#pragma once
#include <optional>

#include "blocks/building.h"
#include "blocks/load_state.h"

namespace tarv {

// The printed values of the year end. The load calculation's year close (loads/year_close.h)
// forms them from the load state, which it leaves as it is, converting through the report units
// (ReportUnits, numerics/units.h); the year-end report sections read them. Every value is in the
// report's units. A value without definition (a division by zero) is empty and prints as a field
// of its own width.

// Section III's closing lines.
struct YearSummaryFigures {
    // The annual total row.
    float heatingEnergy = 0.0f;        // YHTEN, MBtu (GJ)
    float solarFraction = 0.0f;        // annual solar heating fraction
    float hotWaterEnergy = 0.0f;       // YHWEN, MBtu (GJ)
    float coolingKwh = 0.0f;           // YCLKWH, kWh
    float fanKwh = 0.0f;               // YFNKWH, kWh
    float lightsKwh = 0.0f;            // lights, outdoor lighting and receptacles, kWh
    float compressorHours = 0.0f;      // YCMPHR
    float systemHours = 0.0f;          // YSYSHR
    float gas = 0.0f;                  // YGAS, MBtu (GJ)
    float peakSum = 0.0f;              // YPKSUM, kW
    float electricityKwh = 0.0f;       // YELKWH

    // The annual cost row, $.
    float heatingCost = 0.0f, hotWaterCost = 0.0f, coolingCost = 0.0f, fanCost = 0.0f;
    float lightsCost = 0.0f, gasCost = 0.0f, demandCharge = 0.0f, electricEnergyCost = 0.0f;
    float electricityCost = 0.0f, bill = 0.0f;
    std::optional<float> billPerArea;  // $/sq.ft. ($/sq.m.)

    // The disaggregation lines: site energy of heating, hot water, cooling, fans, lights (with
    // outdoor lighting) and receptacles, MBtu (GJ).
    float outdoorKwh = 0.0f;
    float site[7] = {};                // 1..6
    float daylightKwh = 0.0f;
    float daylightCost = 0.0f;

    // The whole-building line: MBtu and kBtu/sq.ft. (GJ and MJ/sq.m.).
    float siteEnergy = 0.0f, sourceEnergy = 0.0f;
    std::optional<float> siteIntensity, sourceIntensity;

    // Emissions by fuel option 1..3 (gas, oil, coal) and pollutant 1..3 (CO-2, SO-2, NOx), short
    // tons (metric tonnes).
    float heatingEmission[kFuelOptions + 1][4] = {};
    float plantEmission[kFuelOptions + 1][4] = {};

    // The load category table, categories 1..12: values in kBtu/h and MBtu (kW and GJ), percents.
    float peakHeating[kLoadCategories + 1] = {}, peakHeatingPercent[kLoadCategories + 1] = {};
    float peakCooling[kLoadCategories + 1] = {}, peakCoolingPercent[kLoadCategories + 1] = {};
    float annualHeating[kLoadCategories + 1] = {}, annualHeatingPercent[kLoadCategories + 1] = {};
    float annualCooling[kLoadCategories + 1] = {}, annualCoolingPercent[kLoadCategories + 1] = {};
    float plantPeakHeating = 0.0f, plantPeakCooling = 0.0f;   // kBtu/h (kW)
    float annualHeatingTotal = 0.0f, annualCoolingTotal = 0.0f;  // MBtu (GJ)

    // The plant block.
    float tons = 0.0f;
    std::optional<float> areaPerTon;   // sq.ft. (sq.m.) per ton
    float economizerHours = 0.0f;      // the largest of all zones
    std::optional<float> heatingAir;   // cfm (L/s)
    std::optional<float> coolingAir;
    float heatingDryBulb = 0.0f, coolingDryBulb = 0.0f;  // degF (degC)
    float sensibleHeatRatio = 0.0f;
};

// Section IV's per-floor values of each zone and the totals, and the first costs the zones
// gather.
struct ZoneDesignFigures {
    float heatingLoad[kMaxZones + 1] = {};    // PKHTG per floor, kBtu/h (kW)
    float heatingSupplyAir[kMaxZones + 1] = {};  // HTGCFM per floor, cfm (L/s)
    float coolingLoad[kMaxZones + 1] = {};    // PKCLG per floor, kBtu/h (kW)
    float supplyAir[kMaxZones + 1] = {};      // CFMMAX per floor, at least the outdoor air, cfm (L/s)
    float floorArea[kMaxZones + 1] = {};      // per floor, sq.ft. (sq.m.)
    float electricHeating[kMaxZones + 1] = {};  // kW
    float hotWaterFlow[kMaxZones + 1] = {};   // GPM (L/s)
    float tons[kMaxZones + 1] = {};
    std::optional<float> airChanges[kMaxZones + 1];  // per hour
    float ductArea[kMaxZones + 1] = {};       // sq.in. (sq.cm.)

    // The totals line: sums of multiplier x per-floor value.
    float totalFloorArea = 0.0f, heating = 0.0f, electric = 0.0f, heatingAir = 0.0f;
    float hotWater = 0.0f, cooling = 0.0f, roomSensible = 0.0f, coilSensible = 0.0f;
    float totalTons = 0.0f, coolingAir = 0.0f, duct = 0.0f, economizerHours = 0.0f;
    std::optional<float> airChangesTotal;
    std::optional<float> roomRatio, coilRatio;
    float roomSensiblePart = 0.0f, coilSensiblePart = 0.0f;
    float roomLatentPart = 0.0f, coilLatentPart = 0.0f;

    // First costs of the run year, $: lighting, HVAC and its yearly maintenance.
    float lightingCost = 0.0f, hvacCost = 0.0f, maintenanceCost = 0.0f;
};

// Section V's peak-day profiles by hour: electricity in kW, gas in kBtu/h (MJ per hour).
struct PeakDayFigures {
    float summerElectric[kHoursPerDay + 1] = {}, summerGas[kHoursPerDay + 1] = {};
    float winterElectric[kHoursPerDay + 1] = {}, winterGas[kHoursPerDay + 1] = {};
};

// Section VI's seasonal profiles by hour, kind and quarter: heating and hot water in kBtu/h (kW),
// cooling and other electricity in kW.
struct SeasonProfileFigures {
    float profile[kHoursPerDay + 1][kSeasonKinds + 1][kSeasons + 1] = {};
};

// Section VII's cost table, $.
struct LifeCycleFigures {
    float construction = 0.0f, lighting = 0.0f, hvac = 0.0f, walls = 0.0f, windows = 0.0f;
    float totalFirstCost = 0.0f;
    float presentGas = 0.0f, presentElectricity = 0.0f, presentMaintenance = 0.0f;
    float operation = 0.0f, totalPresentWorth = 0.0f;
    std::optional<float> area;         // floor area of the per-area column (sq.ft. or sq.m.)
    float runYear = 0.0f;
};

struct YearEnd {
    YearSummaryFigures summary;
    ZoneDesignFigures zones;
    PeakDayFigures peakDays;
    SeasonProfileFigures seasons;
    LifeCycleFigures costs;
};

}  // namespace tarv
