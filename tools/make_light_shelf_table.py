#!/usr/bin/env python3
"""Builds data/temp/LTSHLF.DAT, the daylight factor table of side-lit rooms.

A simple split-flux model of a reference room (textbook method, not measured data):
  * direct component: the sky seen from each work-plane point through the glazing,
    integrated over the window; an overhang or the outer part of a light shelf cuts
    off the high sky, the inner part of a shelf hides the clerestory from near points;
  * reflected component: the flux entering downward (sky) and upward (ground, shelf)
    spread by the split-flux rule E = (F_down R_fw + F_up R_cw) / (A (1 - R)), tapered
    from the window wall to the back wall;
  * light shelves: sun and sky reflected by the shelf top onto the ceiling, which
    lights the work plane through a diffuse ceiling-strip kernel (this is what carries
    light deep into the room).
Blocks: 1 direct sun (profile angle 40 deg, sun patch excluded), 2 clear-sky diffuse
sky and ground light (uniform sky, bright sunlit ground), 3 CIE overcast sky.
Factors are percent of the matching exterior illuminance on the window plane, for a
fully glazed wall; plain and overhang rows for glass transmittance 1, light-shelf rows
for shelf reflectance 0.9 and glass transmittance 0.6 (the engine scales by its own).
Along the light-shelf rows every depth point is then made monotone in the shelf depth
(least-squares monotone fit of the model's values).

Usage: make_light_shelf_table.py OUTPUT_FILE
"""
import math
import sys

DEPTHS = [0.286, 0.857, 1.43, 2.0, 2.57]   # distance from window / head height
OVERHANGS = [2.0, 4.0, 6.0]                 # ft
SHELVES = [1.0 + 0.5 * k for k in range(15)]  # ft, half outside and half inside
SUN_PROFILE = math.radians(40.0)
DIFFUSE_PROFILE = math.radians(35.0)
RHO_CEIL, RHO_WALL, RHO_FLOOR, RHO_SHELF, RHO_GROUND = 0.8, 0.5, 0.2, 0.9, 0.2
WIDTH = 20.0
WORK_PLANE = 2.5


def room(shelf):
    if shelf:
        return dict(head=10.0, ceiling=11.0, depth=30.0, shelf_height=7.0, tau=0.6)
    return dict(head=8.0, ceiling=9.0, depth=24.0, shelf_height=None, tau=1.0)


def reflectances(g):
    floor = ceil = WIDTH * g["depth"]
    perim = 2 * (WIDTH + g["depth"])
    lower = perim * WORK_PLANE * 1.8
    upper = perim * g["ceiling"] - lower
    area = floor + ceil + lower + upper
    r_avg = (floor * RHO_FLOOR + ceil * RHO_CEIL + (lower + upper) * RHO_WALL) / area
    r_fw = (floor * RHO_FLOOR + lower * RHO_WALL) / (floor + lower)
    r_cw = (ceil * RHO_CEIL + upper * RHO_WALL) / (ceil + upper)
    return area, r_avg, r_fw, r_cw


def sky_luminance(beta, overcast):
    return (1 + 2 * math.sin(beta)) / 3 if overcast else 1.0


def vertical_sky(overcast, n=90):
    """Illuminance on an unobstructed vertical plane from the sky, and its ground light."""
    e = 0.0
    for i in range(n):
        b = (i + 0.5) * (math.pi / 2) / n
        for j in range(n):
            p = -math.pi / 2 + (j + 0.5) * math.pi / n
            e += sky_luminance(b, overcast) * math.cos(b) * math.cos(p) * math.cos(b)
    e *= (math.pi / 2 / n) * (math.pi / n)
    if overcast:
        horiz = 7 * math.pi / 9
        ground_lum = RHO_GROUND * horiz / math.pi
    else:
        ground_lum = 0.8    # sunlit ground: four times the diffuse horizontal, reflectance 0.2
    return e, math.pi / 2 * ground_lum


def direct_component(r, g, proj, shelf, overcast, nx=60, nz=40):
    """Illuminance at a work-plane point r ft from the glass, from the sky seen through it."""
    tops = [(WORK_PLANE, g["head"])]
    if g["shelf_height"] is not None:
        tops = [(WORK_PLANE, g["shelf_height"]), (g["shelf_height"], g["head"])]
    total = 0.0
    for part, (z0, z1) in enumerate(tops):
        dz = (z1 - z0) / nz
        dx = WIDTH / nx
        for iz in range(nz):
            z = z0 + (iz + 0.5) * dz
            rise = z - WORK_PLANE
            for ix in range(nx):
                x = -WIDTH / 2 + (ix + 0.5) * dx
                length2 = x * x + r * r + rise * rise
                beta = math.atan2(rise, math.hypot(x, r))
                # the ray, followed outward by the projection, passes above the overhang's edge
                if part == 0 and proj > 0 and z + rise * proj / r > z1:
                    continue    # hidden by an overhang or the outer shelf
                if part == 1:
                    inner = shelf / 2
                    if r <= inner or WORK_PLANE + rise * (r - inner) / r < g["shelf_height"]:
                        continue    # the inner shelf hides the clerestory
                total += sky_luminance(beta, overcast) * rise * r / length2 ** 2 * dx * dz
    return total * g["tau"]    # point at the centre of a 20 ft wide glazed wall


def glass_flux(g, proj, shelf, overcast, n=40):
    """Downward (sky) and upward (ground) flux entering per ft of wall width."""
    down = up = 0.0
    ev_sky, ev_ground = vertical_sky(overcast)
    parts = [(WORK_PLANE, g["head"], proj)]
    if g["shelf_height"] is not None:
        parts = [(WORK_PLANE, g["shelf_height"], shelf / 2), (g["shelf_height"], g["head"], 0.0)]
    for z0, z1, p in parts:
        dz = (z1 - z0) / n
        for iz in range(n):
            z = z0 + (iz + 0.5) * dz
            cut = math.atan2(z1 - z, p) if p > 0 else math.pi / 2
            # share of the vertical sky illuminance below the cut-off profile angle
            share = 1.0
            if p > 0:
                share = vertical_sky_below(cut, overcast) / ev_sky
            down += ev_sky * share * dz
            up += ev_ground * dz
    return down * g["tau"], up * g["tau"]


_cache = {}


def vertical_sky_below(profile_cut, overcast, n=60):
    key = (round(profile_cut, 6), overcast)
    if key in _cache:
        return _cache[key]
    e = 0.0
    for i in range(n):
        b = (i + 0.5) * (math.pi / 2) / n
        for j in range(n):
            p = -math.pi / 2 + (j + 0.5) * math.pi / n
            if math.tan(b) / math.cos(p) <= math.tan(profile_cut):
                e += sky_luminance(b, overcast) * math.cos(b) ** 2 * math.cos(p)
    e *= (math.pi / 2 / n) * (math.pi / n)
    _cache[key] = e
    return e


def taper(x):
    return 1.3 - 0.25 * x


def ceiling_kernel(r, g, y0, y1, flux, inner, n=40):
    """Work-plane illuminance at r from a diffuse ceiling strip y0..y1 that received flux;
    the inner part of a light shelf hides the ceiling elements behind it."""
    if flux <= 0 or y1 <= y0:
        return 0.0
    h = g["ceiling"] - WORK_PLANE
    m = RHO_CEIL * flux / (y1 - y0)
    dy = (y1 - y0) / n
    e = 0.0
    for k in range(n):
        y = y0 + (k + 0.5) * dy
        if inner > 0:
            crossing = r + (y - r) * (g["shelf_height"] - WORK_PLANE) / h
            if crossing <= inner:
                continue
        e += 0.5 * h * h / ((y - r) ** 2 + h * h) ** 1.5 * dy
    return m * e


def shelf_flux_to_ceiling(g, shelf, profile, incident_per_ft_h):
    """Flux per ft of width that the shelf top throws onto the ceiling, and the strip it lights."""
    clear_height = g["head"] - g["shelf_height"]
    outer, inner = shelf / 2, shelf / 2
    reach = clear_height / math.tan(profile)
    flux = RHO_SHELF * g["tau"] * incident_per_ft_h * min(outer, reach)       # outside, then through glass
    flux += RHO_SHELF * g["tau"] * incident_per_ft_h * min(inner, reach)      # through glass, then shelf
    lift = (g["ceiling"] - g["shelf_height"]) / math.tan(profile)
    return flux, max(lift - outer, 0.0), lift + min(inner, reach)


def row_factors(proj, shelf):
    g = room(shelf > 0)
    area, r_avg, r_fw, r_cw = reflectances(g)
    area_per_ft = area / WIDTH
    blocks = []
    # block 1: direct sun, per unit direct illuminance on the window plane
    view_top = g["shelf_height"] or g["head"]
    view_height = view_top - WORK_PLANE
    shade = (proj if shelf == 0 else shelf / 2) * math.tan(SUN_PROFILE)
    down = max(view_height - shade, 0.0) * g["tau"]
    sun_shelf = (0.0, 0.0, 0.0)
    if shelf > 0:   # sun on the shelf top is thrown onto the ceiling; the rest of the clerestory beam falls deep
        sun_shelf = shelf_flux_to_ceiling(g, shelf, SUN_PROFILE, math.tan(SUN_PROFILE))
        clere = (g["head"] - g["shelf_height"]) * g["tau"]
        down += clere * max(1 - (shelf / 2) * math.tan(SUN_PROFILE) / (g["head"] - g["shelf_height"]), 0.0)
    up = sun_shelf[0]
    irc = (down * r_fw + up * RHO_CEIL * r_avg) / (area_per_ft * (1 - r_avg))
    blocks.append([100 * (irc * taper(x) + ceiling_kernel(x * g["head"], g, sun_shelf[1], sun_shelf[2], sun_shelf[0], shelf / 2))
                   for x in DEPTHS])
    # blocks 2 and 3: diffuse light, per unit exterior vertical illuminance (sky + ground)
    for overcast in (False, True):
        ev_sky, ev_ground = vertical_sky(overcast)
        ev = ev_sky + ev_ground
        down, up = glass_flux(g, proj, shelf, overcast)
        kernel = (0.0, 0.0, 0.0)
        if shelf > 0:
            # outer shelf top: lit by the open half of the sky, reflected up through the clerestory;
            # inner shelf top: lit by the part of the clerestory flux that falls on it
            horiz = 7 * math.pi / 9 if overcast else math.pi
            clear_height = g["head"] - g["shelf_height"]
            reach = clear_height / math.tan(DIFFUSE_PROFILE)
            # share of the outer shelf's diffuse reflection that reaches the clerestory glass
            outer = shelf / 2
            seen = 0.5 * (outer - math.hypot(outer, clear_height) + clear_height)
            outer_flux = RHO_SHELF * g["tau"] * 0.5 * horiz * seen
            clere_down = g["tau"] * ev_sky * clear_height
            landed = clere_down * min(shelf / 2 / reach, 1.0)
            down -= landed
            lift = (g["ceiling"] - g["shelf_height"]) / math.tan(DIFFUSE_PROFILE)
            kernel = (outer_flux + RHO_SHELF * landed, max(lift - shelf / 2, 0.0), lift + min(shelf / 2, reach))
        # the shelf light's first ceiling bounce is the kernel; only later bounces are spread
        irc = (down * r_fw + up * r_cw + kernel[0] * RHO_CEIL * r_avg) / (area_per_ft * (1 - r_avg))
        row = []
        for x in DEPTHS:
            r = x * g["head"]
            # the outer half of a shelf hides the high sky from the lower window as an overhang would
            cut = proj if shelf == 0 else shelf / 2
            e = direct_component(r, g, cut, shelf, overcast) + irc * taper(x)
            e += ceiling_kernel(r, g, kernel[1], kernel[2], kernel[0], shelf / 2)
            row.append(100 * e / ev)
        blocks.append(row)
    return blocks


def monotone_fit(values):
    """The least-squares monotone sequence nearest to values (pool adjacent violators), rising or
    falling, whichever fits better. Each depth point of the shelf rows changes in one direction as
    the shelf deepens; the model's reversals come mostly from its discrete sky grid, its hard shelf
    cut-offs and the ceiling strip that moves with the shelf."""
    def pooled(seq):
        blocks = []    # [sum, count]
        for v in seq:
            blocks.append([v, 1])
            while len(blocks) > 1 and blocks[-2][0] / blocks[-2][1] > blocks[-1][0] / blocks[-1][1]:
                total, count = blocks.pop()
                blocks[-1][0] += total
                blocks[-1][1] += count
        out = []
        for total, count in blocks:
            out += [total / count] * count
        return out

    rising = pooled(values)
    falling = [-v for v in pooled([-v for v in values])]
    error = lambda fit: sum((a - b) ** 2 for a, b in zip(fit, values))
    return rising if error(rising) <= error(falling) else falling


def shelf_rows_monotone(factors, first_shelf_row):
    """Replaces, for every block and depth point, the shelf rows' values by their monotone fit."""
    for b in range(3):
        for k in range(len(DEPTHS)):
            column = [f[b][k] for f in factors[first_shelf_row:]]
            for f, v in zip(factors[first_shelf_row:], monotone_fit(column)):
                f[b][k] = v


TITLES = [("direct sun, clear sky", "direct"),
          ("sky and ground light, clear sky", "diffuse"),
          ("overcast sky", "diffuse")]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    rows = [("PLAIN", 0.0, 0.0)] + [(f"OVHG{p:3.1f}", p, 0.0) for p in OVERHANGS] + \
           [(f"SHLF{s:3.1f}" if s < 10 else f"SHLF{s:4.1f}", 0.0, s) for s in SHELVES]
    factors = [row_factors(p, s) for _, p, s in rows]
    shelf_rows_monotone(factors, 1 + len(OVERHANGS))
    lines = []
    for b in range(3):
        sky, light = TITLES[b]
        lines.append(f"Block {b + 1} of 3: {sky} (textbook model, not measured)")
        lines.append(f"Daylight factor, % of the {light} illuminance on the window plane")
        lines.append("Name    Ovhg ft Shelf ft  x=0.29  x=0.86  x=1.43  x=2.00  x=2.57")
        for (name, p, s), f in zip(rows, factors):
            vals = "".join(f"{v:8.2f}" for v in f[b])
            lines.append(f"{name:<8.8s}{p:8.1f}{s:8.1f}{vals}")
    with open(sys.argv[1], "wb") as out:
        out.write(("\r\n".join(lines) + "\r\n").encode("latin-1"))


if __name__ == "__main__":
    main()
