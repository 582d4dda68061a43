#pragma once
// Letters alike but for their case: the simple case folding of Unicode (each letter to one
// letter: "É" to "é", "Σ" and "ς" to "σ", "K" the Kelvin sign to "k"), by which the path helper
// matches names. Written by tools/make_case_folding.py.

namespace paths {

// The letter `letter` folds to; any other character as it is.
char32_t foldedCase(char32_t letter);

}  // namespace paths
