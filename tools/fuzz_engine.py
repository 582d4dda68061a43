#!/usr/bin/env python3
"""Runs the engine on mutated inputs and sorts how each run ended.

Each case takes one of the repository's engine inputs (the converted sample projects and the
small test office), mutates one to three fields within their line formats (a value line's columns
11-20, a statistics line's 6-column fields, the numbers of a free-format line, or a coded field:
an exposure, a season code, a Yes/No answer, shading devices, a lamp type, a blind, an outdoor-air
basis or the header's unit word of an I-P or an SI input, set to a value of its set or one outside
it), sometimes a run
parameter, and sometimes a record of the recorded weather year (12839.tm2 in the TMY2 layout, or
703165TY.csv as a custom-layout year): out-of-range, negative, huge and 40-digit values,
missing-value codes, records cut short or dropped. Run types, weather sources and periods vary
(most runs simulate a few weeks, a quarter of them the whole year).

Every run is sorted by the exit status its process ended with into one outcome: input errors (the
run ended after its input with exit status 5, the errors counted in the progress log or the
printed report), an input check, a stop with its status and message, a success, a crash (a signal
or a sanitizer report), a hang, or a run that ended without saying why. A progress log whose exit
status is not the process's is a fault. Input errors (an error line or their count) told with any
other status, or without their count, and a run simulated in spite of them are faults; only the
stops the engine makes at once, whatever it found before, may follow them with their own status:
a line of the engine input that cannot be read, and a project larger than the engine's tables.
A successful run is checked on its own outputs,
independently of the engine's guard: no "NaN" or "Inf" anywhere, no negative number in the
monthly rows and totals of section III, and with hourly output every zone-hour's temperature
within -150 to 212 F and its humidity within 0 to 100 %. A success that fails these is an
impossible result.

Build the engine with the sanitizers in a folder of its own first:
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \\
          -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer"
    cmake --build build-asan --target tarv-10d app_data

The runs keep the caller's ASAN_OPTIONS and UBSAN_OPTIONS (halt_on_error=0 to see every report,
for instance); detect_leaks=1 and print_stacktrace=1 are added where the caller did not set them.

Usage: fuzz_engine.py --app build-asan/app [--cases 3000] [--seed 1] [--jobs 3] [--keep DIR]

The summary goes to the console (and --summary FILE); with --keep, the inputs of every crash,
hang, unexplained end and impossible result are kept there. The exit status is 1 when any run
crashed, hung, ended unexplained or reported an impossible result as a success.
"""
import argparse
import collections
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

REPO = Path(__file__).resolve().parents[1]
SUCCESS = "$$ Program ended successfully $$"
MONTHS = ["JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"]
STATISTICS_KEYS = ("DB Ave:", "Ave Std:", "DB Max:", "Max Std:", "DP Ave:", "DP Std:", "Solar:", "Wind:")
FREE_KEYS = ("OA CFM", "Ext. Shd.", "DesTemps:", "DemChgRate", "Zone No.")
INTEGER_KEYS = ("ID. #", "Wall ID.", "Window ID", "Occ. Prof", "HW.  Prof", "Lite Type", "Lite Prof",
                "Recep.Prof", "Fan Prof", "Clg. Stat", "Htg. Stat", "HVAC Type", "Htg. Type", "Ven. Blnd",
                "Code Num")
# Coded fields: the line's beginning, then values of the field's set and values outside it.
CODED_FIELDS = {
    "Surf Exp.": (["1", "2", "3", "4", "5", "6", "7", "71", "72", "73", "74", "75", "76"],
                  ["0", "8", "9", "70", "77", "6.5", "2.5", "-2"]),
    "S/W/B": (["B", "S", "W", "", "SW"], ["X", "Summer", "1", "B both"]),
    "Nat. Vent": (["Yes", "No", " Yes", ""], ["Maybe", "1", "Yes no"]),
    "Daylight": (["Yes", "No", " No", ""], ["Perhaps", "0"]),
    "Econ.Cycle": (["Yes", "No", "yes"], ["Y es", "2"]),
    "DemCharge": (["N", " N"], ["Maybe", "es"]),
    "Lite Type": ([str(n) for n in range(0, 10)], ["10", "12", "-1"]),
    "Ven. Blnd": (["0", "1", "5"], ["2", "3", "9"]),
    # A device of value 0 is none, whatever its letter ("0", "X0.").
    "Ext. Shd.": (["N0. N0. N0.", " R1. L1. T.5", " N0. N0. F.35", "N.5 N0. T.5", "0", "X0. N0. N0.", "N0. 0 N0."],
                  ["X.5 N0. N0.", "N0. .3 N0.", "N0. N0. TR.5", "Q1"]),
    "OA CFM": (["CP15", "CS .085", "PA20"], ["cs .085", "XY 15", "CSX.1"]),
}
# The header's unit word: the input's own, or a word outside the set (an SI input's comfort band is
# given in degrees C, so its unit word must not be read as I-P's).
UNIT_WORDS_OUTSIDE = ["si", "ip", "Si", "XX", "S", ""]
COLDEST_ZONE, WARMEST_ZONE = -150.0, 212.0
INPUT_ERRORS = 5
# The header's unit word is a kind of its own: among the many coded lines it would hardly be met.
KIND_WEIGHTS = {"value": 10, "free": 5, "statistics": 2, "station": 1, "sketch": 1, "code": 4, "unit word": 1}
NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
DIGITS = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)")


# --- the inputs --------------------------------------------------------------------------------

def read_lines(path):
    return path.read_bytes().decode("latin-1").replace("\r\n", "\n").split("\n")


def custom_year_from_tmy3(path):
    """The TMY3 CSV year as a custom-layout file, as the engine's tests build it."""
    lines = read_lines(path)
    out = ["Real year", "Year Month Day Time DryBulb(F) DewPoint(F) Global(W/m2) Wind(mph)"]
    for line in lines[2:]:
        f = line.split(",")
        if len(f) < 48:
            continue
        month, day = int(f[0][0:2]), int(f[0][3:5])
        hour = int(f[1][0:2])
        db = float(f[31]) * 1.8 + 32.0
        dp = float(f[34]) * 1.8 + 32.0
        out.append("%02d %d %d %d %.1f %.1f %.0f %.1f" % (97, month, day, hour * 100, db, dp,
                                                          float(f[4]), float(f[46]) * 2.236936))
    return out


def base_inputs():
    inputs = sorted((REPO / "tests/fixtures/engine-loads").glob("*.inp"))
    inputs.append(REPO / "tests/fixtures/engine-input/small.inp")
    return [(p.name, read_lines(p)) for p in inputs]


# --- mutations ---------------------------------------------------------------------------------

def number_text(rng, original, width, free, whole=False):
    """A new number for a field: out of range, negative, huge, tiny, a boundary or a random
    value. A free-format line has no exponents (a letter ends a number there) and, without a
    width, takes any length; a fixed field takes what fits its width; a whole-number field gets
    a whole number."""
    try:
        x = float(original)
    except ValueError:
        x = 1.0
    # Half the changes keep the value's order of magnitude, so that many runs go on to simulate.
    choice = rng.randrange(24)
    if choice == 0:
        v = 0.0
    elif choice == 1:
        v = -abs(x) if x != 0 else -1.0
    elif choice == 2:
        v = x * 10.0 ** rng.randint(1, 8)
    elif choice == 3:
        v = x / 10.0 ** rng.randint(1, 4)
    elif choice == 4:
        v = rng.choice([1, -1, 0.5, 1.5, 2, 7, 8, 24, 25, 32, 100, 101, 120, 150, 360, 361, 1000, 1e7, 1e8])
    elif choice == 5:
        v = rng.uniform(-1e4, 1e4)
    elif choice == 6:
        v = rng.choice([1e30, -1e30, 3e38, -3.4e38, 1e38, 1e-30])
    elif choice == 7 and free:
        return rng.choice(["-", ""]) + "9" * rng.randint(39, 45)
    elif choice == 8:
        v = x + rng.uniform(-0.5, 0.5) * (abs(x) + 1)
    elif choice == 9:
        v = -x * rng.uniform(1, 100)
    else:
        v = x * rng.uniform(0.3, 3.0)
    if whole:
        v = int(v) if abs(v) < 1e9 else rng.randint(-40000, 40000)
        return str(v)[:width] if width else str(v)
    if free:
        text = ("%.6f" % v).rstrip("0").rstrip(".") if abs(v) < 1e15 else "%d" % int(v)
        text = text if text not in ("", "-") else "0"
        return text[:width] if width and len(text) > width else text
    for form in ("%g", "%.3g", "%.1e", "%.0e"):
        text = form % v
        if len(text) <= width:
            return text
    return "0"


def coded_value(rng, valid, outside):
    """A value of the field's set or, as often, one outside it."""
    return ("in set", rng.choice(valid)) if rng.random() < 0.5 else ("outside its set", rng.choice(outside))


def mutate_code(rng, lines, i):
    """Sets the coded field of line i (the header's unit word on line 0); returns a note of what."""
    line = lines[i]
    if i == 0:
        own = line[24:26]
        kind, word = coded_value(rng, [own], UNIT_WORDS_OUTSIDE)
        lines[0] = (line[:24] + word).rstrip()
        return "code unit word of %s %s" % (own, kind)
    key = next(k for k in CODED_FIELDS if line.startswith(k))
    kind, value = coded_value(rng, *CODED_FIELDS[key])
    fixed = key in ("Surf Exp.", "Lite Type", "Ven. Blnd")
    lines[i] = line[:10] + ((" " + value + " ") if fixed else value)
    return "code %s %s" % (key, kind)


def mutate_project(rng, lines):
    """Mutates one field of a project line within its format; returns a note of what."""
    candidates = [(0, "unit word")] if lines and lines[0][24:26] in ("IP", "SI") else []
    for i, line in enumerate(lines):
        if i == 0 or line.startswith("BUILDING MATRIX") or re.fullmatch(r"[0-9 ]{60,}", line or "x"):
            continue
        # A coded line is also a number's line (an exposure, a rate after its basis).
        if line.startswith(tuple(CODED_FIELDS)):
            candidates.append((i, "code"))
        if line.startswith(STATISTICS_KEYS):
            candidates.append((i, "statistics"))
        elif line.startswith('"') or line.startswith(FREE_KEYS):
            candidates.append((i, "free"))
        elif i > 0 and "HDD =" in lines[i - 1]:
            candidates.append((i, "station"))
        elif line.startswith(("No. of Flrs", "Room Height")):
            candidates.append((i, "sketch"))
        elif len(line) > 10 and NUMBER.search(line[10:20] if len(line) > 10 else ""):
            candidates.append((i, "value"))
    # A kind of line first, then one line of it: the many value lines would crowd out the rest.
    kinds = sorted({k for _, k in candidates})
    kind = rng.choices(kinds, weights=[KIND_WEIGHTS[k] for k in kinds])[0]
    i = rng.choice([j for j, k in candidates if k == kind])
    line = lines[i]
    if kind in ("code", "unit word"):
        return mutate_code(rng, lines, i)
    if kind == "statistics":
        fields = [line[10 + 6 * k:16 + 6 * k] for k in range(12)]
        k = rng.randrange(12)
        fields[k] = number_text(rng, fields[k].strip(), 6, False).rjust(6)
        lines[i] = line[:10].ljust(10) + "".join(fields)
        return "statistics %s month %d" % (line[:8].strip(), k + 1)
    if kind == "value":
        field = line[10:20]
        whole = line.startswith(INTEGER_KEYS)
        lines[i] = line[:10] + number_text(rng, field.strip(), 10, False, whole).ljust(10) + line[20:]
        return "value %s" % line[:10].strip()
    if kind == "sketch":
        lines[i] = line[:13] + number_text(rng, line[13:23].strip(), 10, False)
        return "sketch %s" % line[:11]
    if kind == "station":
        # Latitude, longitude, time meridian and elevation in columns 57-96.
        site = (line[56:96].split() + ["0"] * 4)[:4]
        k = rng.randrange(4)
        site[k] = number_text(rng, site[k], 9, True)
        lines[i] = line[:56].ljust(56) + "".join(" %9s" % v for v in site)
        return "station number %d" % (k + 1)
    start = 10 if not line.startswith('"') else 5
    matches = list(DIGITS.finditer(line, start))
    if not matches:
        return "none"
    m = rng.choice(matches)
    new = number_text(rng, m.group(0), 0, True)
    lines[i] = (line[: m.start()] + " " + new + " " + line[m.end():])[:132]
    return "%s %s" % (kind, line[:10].strip())


def mutate_run_parameters(rng, params):
    """One run parameter out of its set or range."""
    which = rng.randrange(6)
    if which == 0:
        params["run"] = rng.randint(-1, 6)
    elif which == 1:
        params["weather"] = rng.randint(-1, 6)
    elif which == 2:
        params["comfort"] = "%-10s%s" % (rng.choice(["68", "79", "-300", "1e30", "0", "50"]),
                                         rng.choice(["79", "68", "300", "1e30", "0", "-5"]))
    elif which == 3:
        params["begin"], params["end"] = rng.randint(-5, 400), rng.randint(-5, 400)
    elif which == 4:
        params["skip"] = " ".join(str(rng.randint(0, 14)) for _ in range(rng.randint(1, 3)))
    else:
        params["hourly"] = rng.randint(-1, 3)
    return "run parameter %d" % which


TMY2_FIELDS = {"dry bulb": (68, 4), "dew point": (74, 4), "pressure": (85, 4), "wind": (96, 3),
               "sky cover": (60, 2), "global": (18, 4), "direct": (24, 4), "diffuse": (30, 4),
               "month": (4, 2), "day": (6, 2), "hour": (8, 2)}


def mutate_tmy2(rng, records, last_hour):
    """One record of the TMY2 year (record 1 follows the header line)."""
    r = rng.randint(1, max(1, min(last_hour, len(records) - 1)))
    kind = rng.randrange(10)
    if kind == 0:
        records[r] = records[r][: rng.randint(1, 97)]
        return "tmy2 record cut short"
    if kind == 1:
        del records[r]
        return "tmy2 record dropped"
    name = rng.choice(sorted(TMY2_FIELDS))
    first, width = TMY2_FIELDS[name]
    value = rng.choice(["9" * width, "-" + "9" * (width - 1), "0" * width,
                        str(rng.randint(-10 ** (width - 1) + 1, 10 ** width - 1)), "x" * width])
    line = records[r].ljust(first - 1 + width)
    records[r] = line[: first - 1] + value.rjust(width)[:width] + line[first - 1 + width:]
    return "tmy2 " + name


def mutate_custom(rng, records, last_hour):
    """One record of the custom-layout year (two heading lines first)."""
    r = rng.randint(2, max(2, min(last_hour + 1, len(records) - 1)))
    tokens = records[r].split()
    kind = rng.randrange(8)
    if kind == 0:
        records[r] = " ".join(tokens[: rng.randint(1, 7)])
        return "custom record cut short"
    k = rng.randrange(len(tokens))
    tokens[k] = rng.choice(["1e30", "-1e30", "999.9", "-999", "9999", "0", "x", str(rng.uniform(-500, 500))])
    records[r] = " ".join(tokens)
    return "custom value %d" % k


# --- a run -------------------------------------------------------------------------------------

def parameter_text(p):
    weather = "Wthr type : %d" % p["weather"]
    return "\r\n".join([
        "Run type  : %d" % p["run"], weather, "1st day   : 1",
        "Run begin : %d" % p["begin"], "Run end   : %d" % p["end"],
        "Hourly out: %d" % p["hourly"], "Code Num  : 2", "Skip month: " + p["skip"],
        "Comfort   : " + p["comfort"], ""])


def crlf(lines):
    return "\r\n".join(lines).rstrip("\r\n") + "\r\n"


def make_case(rng, bases, weathers):
    name, lines = rng.choice(bases)
    lines = list(lines)
    si = lines[0][24:26] == "SI"
    params = {"run": rng.choice([3, 3, 3, 4, 4, 1]), "weather": rng.choice([0, 0, 1, 3]),
              "begin": 1, "end": 365, "hourly": 1 if rng.random() < 0.3 else 0, "skip": "",
              "comfort": "20        26" if si else "68        79"}
    if rng.random() < 0.75:
        params["begin"] = rng.randint(1, 330)
        params["end"] = params["begin"] + rng.randint(0, 45)
    notes = []
    for _ in range(rng.randint(1, 3)):
        notes.append(mutate_project(rng, lines))
    if rng.random() < 0.1:
        notes.append(mutate_run_parameters(rng, params))
    weather = []
    if params["weather"] == 1:
        weather = list(weathers["tmy2"])
    elif params["weather"] == 3:
        weather = list(weathers["custom"])
    if weather and rng.random() < 0.4:
        last = max(1, min(params["end"], 365)) * 24
        notes.append((mutate_tmy2 if params["weather"] == 1 else mutate_custom)(rng, weather, last))
    return {"base": name, "input": crlf(lines), "params": parameter_text(params), "run": params["run"],
            "weather": crlf(weather) if weather else None, "notes": notes}


def numbers_of(line):
    return [float(t) for t in re.findall(r"(?<![\w.])-?\d+\.?\d*(?![\w.])", line)]


def impossible_results(temp):
    """What a successful run's own outputs show that cannot be."""
    problems = []
    for name in ("Sim$.out", "Kcalc$.flt", "Monitor.txt", "Kcalc$.hry", "Ktemp$.hry", "Kweth$.hry", "Kcalc$.wth"):
        path = temp / name
        if not path.exists():
            continue
        text = path.read_bytes().decode("latin-1")
        if re.search(r"(?<![A-Za-z])(NaN|-?Inf|nan|-?inf)(?![A-Za-z])", text):
            problems.append("NaN or Inf in " + name)
    report = (temp / "Sim$.out").read_bytes().decode("latin-1").split("\r\n")
    in_section_three = False
    for line in report:
        if line.startswith("III."):
            in_section_three = True
        elif line.startswith("IV."):
            break
        elif in_section_three and line[:3] in MONTHS + ["TOT"]:
            if any(v < 0 for v in numbers_of(line[3:])):
                problems.append("negative value in section III: " + line.strip()[:60])
    hourly = temp / "Ktemp$.hry"
    if hourly.exists() and hourly.stat().st_size > 0:
        rows = hourly.read_bytes().decode("latin-1").split("\r\n")
        si = "(SI Units)" in rows[2] if len(rows) > 2 else False
        low = (COLDEST_ZONE - 32) / 1.8 if si else COLDEST_ZONE
        high = (WARMEST_ZONE - 32) / 1.8 if si else WARMEST_ZONE
        for row in rows[5:]:
            fields = row.split("\t")
            if len(fields) < 8:
                continue
            for k in range(5, len(fields) - 2, 3):
                try:
                    t, rh = float(fields[k]), float(fields[k + 2])
                except ValueError:
                    problems.append("unreadable zone value: " + row[:40])
                    break
                if not low <= t <= high:
                    problems.append("zone temperature %g: %s" % (t, row[:16]))
                if not 0 <= rh <= 100:
                    problems.append("zone humidity %g: %s" % (rh, row[:16]))
            if len(problems) > 5:
                break
    return problems


# Sanitizer options the runs need unless the caller chose otherwise: leaks are reported, and a
# runtime error comes with its stack.
SANITIZER_DEFAULTS = {"ASAN_OPTIONS": {"detect_leaks": "1"}, "UBSAN_OPTIONS": {"print_stacktrace": "1"}}


def engine_environment(caller):
    """The caller's environment, with the defaults above added only for the options it left unset."""
    env = dict(caller)
    for variable, defaults in SANITIZER_DEFAULTS.items():
        given = env.get(variable, "")
        # A sanitizer takes its options separated by colons, commas or blanks.
        named = {item.split("=", 1)[0] for item in re.split(r"[:,\s]+", given) if item}
        added = ["%s=%s" % (key, value) for key, value in defaults.items() if key not in named]
        env[variable] = ":".join(([given] if given else []) + added)
    return env


def run_case(case, engine, temp, timeout):
    for name in ("Kcalc$.inp", "Kcalc$.tmp", "Kcalc$.tmy"):
        (temp / name).unlink(missing_ok=True)
    (temp / "Kcalc$.inp").write_bytes(case["input"].encode("latin-1"))
    (temp / "Kcalc$.tmp").write_bytes(case["params"].encode("latin-1"))
    if case["weather"]:
        (temp / "Kcalc$.tmy").write_bytes(case["weather"].encode("latin-1"))
    try:
        done = subprocess.run([str(engine)], cwd=temp, capture_output=True, timeout=timeout,
                              env=engine_environment(os.environ))
    except subprocess.TimeoutExpired:
        return "hang", ""
    console = (done.stdout + done.stderr).decode("latin-1")
    if done.returncode < 0:
        return "crash (signal %d)" % -done.returncode, console
    if re.search(r"ERROR: (Address|Leak)Sanitizer|runtime error:", console):
        return "sanitizer report", console
    monitor = (temp / "Monitor.txt").read_bytes().decode("latin-1") if (temp / "Monitor.txt").exists() else ""
    report = (temp / "Sim$.out").read_bytes().decode("latin-1") if (temp / "Sim$.out").exists() else ""
    return outcome_of(done.returncode, monitor, report, case["run"], lambda: impossible_results(temp)), console


# The stops the engine makes at once on what it reads, whatever input errors it found before: a
# line of the engine input that cannot be read, and a project larger than its tables.
STOPS_AFTER_ANY_ERRORS = re.compile(r"^Kcalc\$\.inp line \d+|^the project has more zones, surfaces, assemblies "
                                    r"or profiles than the engine holds")


def outcome_of(status, monitor, report, run_type, impossible):
    """How a run ended, from its process's exit status, its progress log and its printed report;
    `impossible` gives what a successful run's outputs show that cannot be."""
    # Errors of the input readers are totalled in the progress log, the set-up's in the report;
    # each is told on an error line as it is found.
    errors = [int(e) for e in re.findall(r"(\d+) ERRORS EXIST IN INPUT DATA", monitor + report)]
    counted = bool(errors) and max(errors) > 0
    told = counted or "** ERROR **" in monitor + report
    if SUCCESS in monitor:
        if status != 0:
            return "success line with status %d" % status
        if counted:
            return "success line after input errors"
        problems = impossible()
        return ("impossible result: " + "; ".join(problems[:3])) if problems else "success"
    if status != 0:
        reason = re.search(r"\*\*\* ENGINE STOPPED: (.*)", monitor)
        logged = re.search(r"\*\*\* Exit status +(\d+)", monitor)
        if not reason or not logged:
            return "stop without a message (status %d)" % status
        # A parent sees the low 8 bits of the status the log gives whole (2500 as 196).
        full = int(logged.group(1))
        if full % 256 != status:
            return "stop logged with status %d, ended with status %d" % (full, status)
        if status == INPUT_ERRORS:
            if not counted:
                return "input errors without their count"
            if "III.  M O N T H L Y" in report:
                return "input errors yet simulated"
            return "input errors"
        if told and not STOPS_AFTER_ANY_ERRORS.match(reason.group(1)):
            return "input errors ended with status %d" % status
        kind = re.sub(r"(?<![A-Za-z\d])[-+]?\d[\d.]*(?:e[-+]?\d+)?|\"[^\"]*\"", "#", reason.group(1).rstrip())[:72]
        shown = str(status) if full == status else "%d (%d in the log)" % (status, full)
        return "stopped %s: %s" % (shown, kind)
    if told:
        return "input errors ended with status 0"
    if run_type == 1 and "END OF INPUT DATA INTEGRITY PREPROCESSING" in monitor:
        return "input check"
    return "ended without success or message"


FAULTS = ("crash", "sanitizer", "hang", "impossible", "without", "success line", "yet simulated", "ended with status",
          "logged with status")


def worker(job, cases, app, timeout, keep):
    folder = Path(tempfile.mkdtemp(prefix="tarv-fuzz-%d-" % job))
    try:
        for part in ("Codes", "temp"):
            shutil.copytree(app / part, folder / part)
        shutil.copy2(app / "tarv-10d", folder / "tarv-10d")
        results = []
        for index, case in cases:
            outcome, console = run_case(case, folder / "tarv-10d", folder / "temp", timeout)
            results.append((index, case, outcome))
            if keep and any(f in outcome for f in FAULTS):
                target = keep / ("case-%05d" % index)
                target.mkdir(parents=True, exist_ok=True)
                for name in ("Kcalc$.inp", "Kcalc$.tmp", "Kcalc$.tmy", "Monitor.txt"):
                    if (folder / "temp" / name).exists():
                        shutil.copy2(folder / "temp" / name, target / name)
                (target / "outcome.txt").write_text(outcome + "\n" + "\n".join(case["notes"]) + "\n" + console)
        return results
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--app", required=True, type=Path, help="the built application folder (with tarv-10d)")
    parser.add_argument("--cases", type=int, default=3000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--timeout", type=int, default=600, help="seconds a run may take")
    parser.add_argument("--keep", type=Path, help="a folder for the inputs of faulty runs")
    parser.add_argument("--summary", type=Path, help="a file for the summary")
    args = parser.parse_args()

    rng = random.Random(args.seed)
    bases = base_inputs()
    weathers = {"tmy2": read_lines(REPO / "tests/fixtures/realdata/12839.tm2"),
                "custom": custom_year_from_tmy3(REPO / "tests/fixtures/realdata/703165TY.csv")}
    cases = [(i, make_case(rng, bases, weathers)) for i in range(args.cases)]
    shares = [cases[j::args.jobs] for j in range(args.jobs)]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        done = [pool.submit(worker, j, share, args.app, args.timeout, args.keep) for j, share in enumerate(shares)]
        results = [r for d in done for r in d.result()]

    outcomes = collections.Counter(outcome for _, _, outcome in results)
    by_group = collections.Counter(outcome.split(":")[0] for _, _, outcome in results)
    # Coded fields by field and by whether the value lay in its set; other mutations by kind.
    mutated = collections.Counter(note if note.startswith("code") else note.split(" ")[0]
                                  for _, case, _ in results for note in case["notes"])
    faulty = [(i, o) for i, _, o in results if any(f in o for f in FAULTS)]
    lines = ["Engine fuzz: %d cases, seed %d, engine %s" % (len(results), args.seed, args.app / "tarv-10d"),
             "", "Outcomes by kind:"]
    lines += ["  %6d  %s" % (n, k) for k, n in sorted(by_group.items(), key=lambda kv: -kv[1])]
    lines += ["", "Outcomes in detail:"]
    lines += ["  %6d  %s" % (n, k) for k, n in sorted(outcomes.items(), key=lambda kv: -kv[1])]
    lines += ["", "Mutations made (one to five a case):"]
    lines += ["  %6d  %s" % (n, k) for k, n in sorted(mutated.items(), key=lambda kv: -kv[1])]
    counts = {f: sum(1 for _, o in faulty if f in o) for f in ("crash", "sanitizer", "hang", "impossible")}
    lines += ["", "Crashes: %d, sanitizer reports: %d, hangs: %d, successful runs with an impossible result: %d, "
                  "other faults: %d" % (counts["crash"], counts["sanitizer"], counts["hang"], counts["impossible"],
                                        len(faulty) - sum(counts.values()))]
    lines += ["  case %d: %s" % (i, o) for i, o in faulty[:20]]
    text = "\n".join(lines) + "\n"
    sys.stdout.write(text)
    if args.summary:
        args.summary.write_text(text)
    return 1 if faulty else 0


if __name__ == "__main__":
    sys.exit(main())
