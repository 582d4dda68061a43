"""The engine fuzz tool runs the engine with the sanitizer options its caller set: it adds its own
defaults (leak detection, stack traces) only for the options the caller left unset."""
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


if __name__ == "__main__":
    sys.exit(unittest.main())
