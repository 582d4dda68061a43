#pragma once

namespace tarv {

// Present worth factor of a yearly amount over `years` years at discount rate `discount`: the
// amount of year one is (1 + escalation) times the base amount and grows by `escalation` each
// year. Equal rates give the number of years. A discount rate of -1 (no defined present worth)
// gives 0.
float PWIF(float escalation, float discount, float years);

}  // namespace tarv
