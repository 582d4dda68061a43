/*
 * Records the filesSerial of the temp results a view read, and refreshes the output-set name only
 * while that serial still matches the model's.
 */
#include "results/shown_results.h"

#include "model/project/project_model.h"
#include "results/tabular_viewer.h"

namespace haldrix::results {

void ShownResults::take(const ProjectModel& model)
{
    number_ = model.tempResults.filesSerial;
    outputSetName_ = reportOutputSetName(model);
}

void ShownResults::follow(const ProjectModel& model)
{
    if (number_ == model.tempResults.filesSerial)
        outputSetName_ = reportOutputSetName(model);
}

}  // namespace haldrix::results
