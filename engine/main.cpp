// Tarv-10D: the console simulation engine. Runs in the application's temp folder, takes no
// arguments and ends with its exit status (0 normal; 2 unreadable input; 3 an output that cannot
// be written; 4 a result that cannot be; 5 errors in the project input; 2500 and 3030 recorded
// weather failures, which a parent sees as 196 and 214, the low 8 bits: the progress log holds
// the full status).
#include "run/main_program.h"

#include <cstdlib>

int main()
{
    std::exit(tarv::runEngine());
}
