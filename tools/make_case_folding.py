#!/usr/bin/env python3
"""Writes paths/case_folding.cpp, the table by which the path helper matches two names alike
but for the case of their letters.

The table is the simple case folding of the Unicode Character Database (CaseFolding.txt,
statuses C and S: every letter to one letter), taken from the database of the Python that runs
this tool (unicodedata.unidata_version names it): a letter's full folding (str.casefold) where it
is one letter, else its lower case where that is one letter (the S lines: U+1E9E to U+00DF, the
Greek capitals with prosgegrammeni), else none (U+0130, whose folding is two letters).
Consecutive letters that fold by the same difference, each or every second one, are one run.

Usage: make_case_folding.py OUTPUT_FILE
"""
import sys
import unicodedata


def foldings():
    table = {}
    for code in range(0x110000):
        if 0xD800 <= code <= 0xDFFF:
            continue
        letter = chr(code)
        folded = letter.casefold()
        if len(folded) != 1:
            folded = letter.lower()
        if len(folded) == 1 and folded != letter:
            table[code] = ord(folded)
    return table


def runs(table):
    found = []  # [first, last, difference, step]
    for code, folded in sorted(table.items()):
        difference = folded - code
        if found:
            run = found[-1]
            step = code - run[1]
            if run[2] == difference and (run[3] == step or (run[3] == 0 and step in (1, 2))):
                run[1] = code
                run[3] = step
                continue
        found.append([code, code, difference, 0])
    for run in found:
        run[3] = run[3] or 1
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    table = foldings()
    lines = [
        "// Written by tools/make_case_folding.py from the Unicode Character Database "
        + unicodedata.unidata_version + ": do not edit.",
        "#include \"paths/case_folding.h\"",
        "",
        "#include <algorithm>",
        "#include <iterator>",
        "",
        "namespace paths {",
        "",
        "namespace {",
        "",
        "// Letters first to last, every step-th one, fold to the letter `difference` away.",
        "struct FoldingRun {",
        "    char32_t first;",
        "    char32_t last;",
        "    int difference;",
        "    char32_t step;",
        "};",
        "",
        "constexpr FoldingRun foldingRuns[] = {",
    ]
    for first, last, difference, step in runs(table):
        lines.append("    {0x%04X, 0x%04X, %d, %d}," % (first, last, difference, step))
    lines += [
        "};",
        "",
        "}  // namespace",
        "",
        "char32_t foldedCase(char32_t letter)",
        "{",
        "    const auto after = std::upper_bound(std::begin(foldingRuns), std::end(foldingRuns), letter,",
        "                                        [](char32_t code, const FoldingRun& run) { return code < run.first; });",
        "    if (after == std::begin(foldingRuns))",
        "        return letter;",
        "    const FoldingRun& run = *std::prev(after);",
        "    if (letter > run.last || (letter - run.first) % run.step != 0)",
        "        return letter;",
        "    return static_cast<char32_t>(static_cast<int>(letter) + run.difference);",
        "}",
        "",
        "}  // namespace paths",
    ]
    with open(sys.argv[1], "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
