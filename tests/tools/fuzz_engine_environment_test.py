"""The engine fuzz tool runs the engine with the sanitizer options its caller set: it adds its own
defaults (leak detection, stack traces) only for the options the caller left unset; it sorts each
run by its process's exit status and its own logs; and it mutates the unit word of I-P and SI inputs
alike."""
import collections
import importlib.util
import random
import sys
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "fuzz_engine.py"
spec = importlib.util.spec_from_file_location("fuzz_engine", TOOL)
fuzz_engine = importlib.util.module_from_spec(spec)
spec.loader.exec_module(fuzz_engine)


class SanitizerEnvironment(unittest.TestCase):
    def test_the_callers_options_are_kept(self):
        cases = [
            # caller's environment, expected ASAN_OPTIONS, expected UBSAN_OPTIONS
            ({}, "detect_leaks=1", "print_stacktrace=1"),
            ({"ASAN_OPTIONS": "detect_leaks=0"}, "detect_leaks=0", "print_stacktrace=1"),
            ({"ASAN_OPTIONS": "halt_on_error=0"}, "halt_on_error=0:detect_leaks=1", "print_stacktrace=1"),
            ({"ASAN_OPTIONS": "halt_on_error=0:detect_leaks=0,abort_on_error=1"},
             "halt_on_error=0:detect_leaks=0,abort_on_error=1", "print_stacktrace=1"),
            ({"UBSAN_OPTIONS": "halt_on_error=1:print_stacktrace=0"},
             "detect_leaks=1", "halt_on_error=1:print_stacktrace=0"),
            ({"UBSAN_OPTIONS": "suppressions=ub.supp"}, "detect_leaks=1", "suppressions=ub.supp:print_stacktrace=1"),
            ({"ASAN_OPTIONS": ""}, "detect_leaks=1", "print_stacktrace=1"),
        ]
        for caller, asan, ubsan in cases:
            with self.subTest(caller=caller):
                env = fuzz_engine.engine_environment(dict(caller, PATH="/bin"))
                self.assertEqual(env["ASAN_OPTIONS"], asan)
                self.assertEqual(env["UBSAN_OPTIONS"], ubsan)
                self.assertEqual(env["PATH"], "/bin")


class Outcomes(unittest.TestCase):
    """Runs are sorted by their exit status and their own logs: input errors end with status 5."""

    COUNT = "\r\n     0 ERRORS EXIST IN INPUT DATA.\r\n"
    ERRORS = "   ** ERROR ** WALL NO. 1: EXPOSURE 9 IS NONE OF 1 TO 7 AND 71 TO 76\r\n" \
             "           1 ERRORS EXIST IN INPUT DATA.\r\n"
    STOPPED_5 = "*** ENGINE STOPPED: the project input has 1 error\r\n*** Exit status     5\r\n"
    STOPPED_2 = "*** ENGINE STOPPED: Kcalc$.inp line 134, columns 11-20: \"1920-1\" is not a number\r\n" \
                "*** Exit status     2\r\n"
    UNIT_WORD = "   ** ERROR ** PROJECT: UNIT WORD \"XX\" OF THE HEADER LINE IS NONE OF IP AND SI\r\n"
    BAND_STOP = "*** ENGINE STOPPED: Kcalc$.tmp line 9: the comfort band 20 to 27 F lies outside 32 to 120 F.\r\n" \
                "*** Exit status     2\r\n"
    OVERFLOW = "   ** ERROR ** PROFILE NO.  13 IS OUTSIDE 1 TO 12\r\n           1 ERRORS EXIST IN INPUT DATA.\r\n" \
               "*** ENGINE STOPPED: the project has more zones, surfaces, assemblies or profiles than the engine " \
               "holds (see the errors above)\r\n*** Exit status     2\r\n"
    WEATHER_STOP = "*** ENGINE STOPPED: Kcalc$.tmy line 40: a record cut short\r\n*** Exit status  2500\r\n"
    FULL_DISK = "*** ENGINE STOPPED: Sim$.out cannot be written\r\n*** Exit status     3\r\n"
    SECTION_III = "III.  M O N T H L Y   S U M M A R I E S\r\n"
    INTEGRITY = "** END OF INPUT DATA INTEGRITY PREPROCESSING **\r\n"
    SUCCESS = fuzz_engine.SUCCESS + "\r\n"

    def test_each_run_is_sorted_by_its_status_and_logs(self):
        cases = [
            # status, progress log, printed report, run type, outcome
            (5, self.ERRORS + self.STOPPED_5, "           1 ERRORS EXIST IN INPUT DATA.", 3, "input errors"),
            (5, self.COUNT + self.STOPPED_5, "           2 ERRORS EXIST IN INPUT DATA.", 1, "input errors"),
            (5, self.ERRORS + self.STOPPED_5, self.SECTION_III, 3, "input errors yet simulated"),
            (5, self.COUNT + self.STOPPED_5, "", 3, "input errors without their count"),
            (5, self.ERRORS, "", 3, "stop without a message (status 5)"),
            (0, self.ERRORS, "", 3, "input errors ended with status 0"),
            (0, self.ERRORS + self.SUCCESS, self.SECTION_III, 3, "success line after input errors"),
            (5, self.ERRORS + self.SUCCESS, "", 3, "success line with status 5"),
            (0, self.COUNT + self.INTEGRITY, self.INTEGRITY, 1, "input check"),
            (0, self.COUNT + self.SUCCESS, self.SECTION_III, 3, "success"),
            (2, self.STOPPED_2, "", 3, "stopped 2: Kcalc$.inp line #, columns #-#: # is not a number"),
            (0, self.COUNT, "", 3, "ended without success or message"),
            # Input errors told, then a stop with another status: a fault, unless the stop is one the
            # engine makes at once whatever it found before.
            (2, self.UNIT_WORD + self.BAND_STOP, "", 3, "input errors ended with status 2"),
            (3, self.ERRORS + self.FULL_DISK, "", 3, "input errors ended with status 3"),
            (0, self.UNIT_WORD + self.INTEGRITY, self.INTEGRITY, 1, "input errors ended with status 0"),
            (2, self.UNIT_WORD + self.STOPPED_2, "", 3,
             "stopped 2: Kcalc$.inp line #, columns #-#: # is not a number"),
            (2, self.OVERFLOW, "", 3, "stopped 2: the project has more zones, surfaces, assemblies or profiles "
                                      "than the en"),
            # The process's status labels the stop; its log gives the whole status, which must agree.
            (196, self.WEATHER_STOP, "", 3, "stopped 196 (2500 in the log): Kcalc$.tmy line #: a record cut short"),
            (2, self.ERRORS + self.STOPPED_5, "", 3, "stop logged with status 5, ended with status 2"),
            (5, self.STOPPED_2, "", 3, "stop logged with status 2, ended with status 5"),
        ]
        for status, monitor, report, run_type, outcome in cases:
            with self.subTest(outcome=outcome, status=status):
                found = fuzz_engine.outcome_of(status, monitor, report, run_type, lambda: [])
                self.assertEqual(found, outcome)
                faulty = any(f in found for f in fuzz_engine.FAULTS)
                self.assertEqual(faulty, outcome not in ("input errors", "input check", "success") and
                                 not outcome.startswith("stopped"), found)

    def test_a_success_is_checked_on_its_outputs(self):
        found = fuzz_engine.outcome_of(0, self.COUNT + self.SUCCESS, self.SECTION_III, 3,
                                       lambda: ["NaN or Inf in Sim$.out"])
        self.assertEqual(found, "impossible result: NaN or Inf in Sim$.out")


class UnitWordMutations(unittest.TestCase):
    """The header's unit word is mutated in I-P and SI inputs: to the input's own word, or to one
    outside the set."""

    def test_the_unit_word_of_either_units_is_mutated(self):
        for own in ("IP", "SI"):
            header = "HALDRIX10 .83766422  4  " + own
            words = collections.Counter()
            for seed in range(400):
                rng = random.Random(seed)
                lines = [header, "Bld. Type Office", "Surf Exp.  2 "]
                note = fuzz_engine.mutate_project(rng, lines)
                if lines[0] != header or note.startswith("code unit word"):
                    self.assertTrue(note.startswith("code unit word of " + own), note)
                    words[lines[0][24:]] += 1
            with self.subTest(units=own):
                self.assertGreater(words[own], 0)
                outside = set(words) - {own}
                self.assertEqual(outside, set(fuzz_engine.UNIT_WORDS_OUTSIDE))


if __name__ == "__main__":
    sys.exit(unittest.main())
