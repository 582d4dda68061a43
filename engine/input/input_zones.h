#pragma once

namespace tarv {

struct InputContext;

// The start of input section 7: reads up to the zone section's keyword line and checks it.
void readZoneKeyword(InputContext& input);

// Reads the rest of the zone section (input section 7): each zone's 32 lines and its surfaces,
// deriving the zone loads and the surfaces' shading, daylighting-device and slope values; then,
// from the building sketch that follows, each zone's number of identical floors and room height.
// Every value of a zone that is kept, and of its surfaces that are kept, is checked against its
// range, and a heating set point above the cooling set point in any hour is an error.
// Returns at the end of the sketch lines or of the file.
void readZones(InputContext& input);

}  // namespace tarv
