#pragma once
#include <memory>
#include <string>

namespace tarv {

class ListDirectedReader;

// Date and hour of a weather record as the file gives them.
struct RecordDate {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
};

// State of the record reader, kept for the whole run.
struct RecordedWeatherState {
    int requests = 0;             // records asked for; reported as the line of a bad record
    RecordDate previous;          // date of the record the previous call returned
    RecordDate current;           // date of the record returned last (kept at end of file)
    bool headerRead = false;
    bool customFirstFound = false;
    float customPreviousCC = 0.0f;
    std::string line;             // the line last read (kept to reuse its storage)
    double customValues[8] = {};  // custom layout: the values of the record last read
    std::shared_ptr<ListDirectedReader> freeReader;  // custom layout after the first record
};

}  // namespace tarv
