"""The engine fuzz tool runs the engine with the sanitizer options its caller set: it adds its own
defaults (leak detection, stack traces) only for the options the caller left unset; and it sorts
each run by its exit status and its own logs."""
import importlib.util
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


if __name__ == "__main__":
    sys.exit(unittest.main())
