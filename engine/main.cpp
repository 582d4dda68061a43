// Tarv-10D: the console simulation engine. Runs in the application's temp folder, takes no
// arguments and ends with its exit status (0 normal; 2 unreadable input; 3 an output that cannot
// be written; 2500 and 3030 recorded weather failures).
#include "run/main_program.h"

#include <cstdlib>

int main()
{
    std::exit(tarv::runEngine());
}
