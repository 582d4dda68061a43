#pragma once

namespace tarv {

struct RunState;

// Solar values of one surface in one hour (Btu/h ft2 and degF).
struct SurfaceSun {
    float c = 0.0f;    // cosine of the incidence angle
    float Fd = 1.0f;   // direct shading factor of the surface's devices
    float Ff = 1.0f;   // diffuse shading factor
    float Fs = 0.0f;   // sky view factor
    float Id0 = 0.0f;  // unshaded direct radiation
    float Id = 0.0f;   // shaded direct radiation
    float If = 0.0f;   // shaded diffuse and ground-reflected radiation
    float It = 0.0f;   // total incident radiation
    float rs = 0.0f;   // solar ground reflectance
    float rv = 0.0f;   // daylight ground reflectance
    float Ta = 0.0f;   // outdoor air temperature at the surface
};

// The share of the diffuse horizontal radiation that a surface receives from a clear sky (the
// sun's direct beam at least 30 Btu/h ft2), by the cosine c of the sun's incidence on it and its
// tilt: a vertical surface gets the clear sky's ratio for vertical surfaces, a horizontal one the
// horizontal diffuse itself, other tilts a blend of the two.
float clearSkyDiffuseRatio(float c, float sinTilt, float cosTilt);

// The sun on wall or roof n in a daylight hour: incidence, shading, direct, sky and
// ground-reflected radiation, and the air at the surface (warmed over asphalt and concrete).
SurfaceSun sunOnSurface(const RunState& run, int n);

}  // namespace tarv
