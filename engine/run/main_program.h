#pragma once

namespace tarv {

struct Channels;
struct RunState;

// The engine's main program: runs in the current folder (the application's temp folder), reads
// the run parameters, the code tables and the whole engine input, checks it, calls the load
// calculation's set-up and, unless the run only checks the input, the simulation clock.
// Returns the exit status: 0 after a normal end (also after input errors and after an input check
// only), or the status of an EngineStop (2 for input that cannot be read, 2500 and 3030 for
// recorded-weather failures), whose message is then in the progress log and on the console.
int runEngine();

// Opens the channels of the run's outputs (the printed report, the progress log, the weather,
// comfort and summary reports, the hourly files and the debug trace), each created empty when
// it is missing; the main program opens them after its input channels.
void openOutputChannels(Channels& files);

// The main program on a given run state (what runEngine does after allocating it). Throws
// EngineStop.
void TARV10D(RunState& run);

}  // namespace tarv
