#pragma once
// The six vehicle designs (one source file each).
#include "content/vehicles/VehicleBlueprint.h"

namespace content::vehicles {

VehicleBlueprint DesignSedan(Resolution resolution);
VehicleBlueprint DesignSportsCar(Resolution resolution);
VehicleBlueprint DesignMotorcycle(Resolution resolution);
VehicleBlueprint DesignAutonomousCar(Resolution resolution);
VehicleBlueprint DesignHelicopter(Resolution resolution);
VehicleBlueprint DesignYacht(Resolution resolution);

// How much the paint layer stands off the panels it covers.
inline constexpr float kPaintInflate = 0.012f;
// The see-through share of glass.
inline constexpr float kGlassAlpha = 0.45f;

}  // namespace content::vehicles
