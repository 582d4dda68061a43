#pragma once
// What a result view keeps of the results it shows: their number (ResultsInTemp::filesSerial)
// when it read them and the output set they came from, which its foot names. While they are the
// results in temp the name follows them (a save names them); once other results have taken their
// place (a run, a retrieved set) the view still names the source of what it shows.
#include <string>

namespace haldrix {
struct ProjectModel;
}

namespace haldrix::results {

class ShownResults {
public:
    // The view has just read the results in temp.
    void take(const ProjectModel& model);
    // The name follows a save of the results shown while they are still those in temp.
    void follow(const ProjectModel& model);

    unsigned long long number() const { return number_; }
    // The set the results were saved as or retrieved from, else "Output results not yet saved".
    const std::string& outputSetName() const { return outputSetName_; }

private:
    unsigned long long number_ = 0;
    std::string outputSetName_;
};

}  // namespace haldrix::results
