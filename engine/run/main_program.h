#pragma once

namespace tarv {

struct Channels;
struct RunState;

// The engine's main program: runs in the current folder (the application's temp folder), reads
// the run parameters, the code tables and the whole engine input, checks it, calls the load
// calculation's set-up and, unless the run only checks the input, the simulation clock.
// Returns the exit status: 0 after a normal end (also after an input check only that found no
// error), 5 when the input or the load set-up's checks found errors, or the status of an
// EngineStop (2 for input that cannot be read, 3 for an output that cannot be written, 4 for a
// result that cannot be, 2500 and 3030 for recorded-weather failures). After any status but 0 the
// reason and the full status are in the progress log (when it can be written) and on the console.
// As a process status only the low 8 bits reach the parent: 2500 becomes 196, 3030 214.
int runEngine();

// Opens the channels of the run's outputs (the progress log, the printed report, the weather,
// comfort and summary reports, the hourly files and the debug trace), each created when it is
// missing and emptied when it exists; the main program opens them before its input channels.
void openOutputChannels(Channels& files);

// The main program on a given run state (what runEngine does after allocating it): returns 0, or
// 5 after input errors (told in the progress log and on the console). Throws EngineStop.
int TARV10D(RunState& run);

}  // namespace tarv
