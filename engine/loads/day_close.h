#pragma once

namespace tarv {

struct RunState;

// The load calculation's close of a simulated day, called after the day's 24th hour with the
// month: sets the month's use flag NOUSE, adds the day's outdoor lighting to MOLKWH and, when an
// hour of the day set a new winter (NEWWPK) or summer (NEWSPK) peak, keeps the day's 24 hourly
// electric and fuel demands as that season's peak-day profile (PKDELW/PKDGSW, PKDELS/PKDGSS) and
// clears the flag.
void closeDay(RunState& run, int month);

}  // namespace tarv
