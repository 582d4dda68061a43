#pragma once
// The pictures of the city weather database, drawn from its region files: for each region a map
// of its cities (Region1/USA.jpg, Region2/Canada.jpg) and for the regions 3 to 8 one map per place
// (Region<r>/<place>.jpg, the items of the region's map list). A map is a plain latitude and
// longitude grid around the cities, each city a dot (filled for a real typical year, open for an
// estimated city) with its name, under the place's name and its count of cities.
#include <QDir>

// Draws every picture into `weatherFolder` (the shipped data/Weather); false when a region file
// cannot be read or a picture cannot be written.
bool drawWeatherMaps(const QDir& weatherFolder);
