// Tarv-10D: the console simulation engine. Runs in the application's temp folder.
#include <cstdio>

int main()
{
    std::puts("Tarv-10D");
    return 0;
}
