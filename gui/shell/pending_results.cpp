#include "shell/pending_results.h"

#include "model/text/text_layer.h"
#include "platform/messages.h"
#include "shell/results_assembly.h"
#include "shell/shell.h"

namespace haldrix {

bool PendingResults::writeFrontMatter()
{
    replaceFileAtomically(resultsFilePath(shell_.model()), "");
    return true;
}

void PendingResults::notYet(const std::string& what)
{
    shell_.messages().box(what + " comes with a later version of HALDRIX-10.", "Not available yet", MessageButtons::Ok,
                  MessageIcon::Information);
}

bool PendingResults::showEnergyBreakdown()
{
    notYet("The breakdown of annual energy");
    return false;
}

bool PendingResults::showSpaceComfortTable()
{
    notYet("The space comfort pages");
    return false;
}

void PendingResults::showTable(int)
{
    notYet("This table of results");
}

void PendingResults::showGraph(int)
{
    notYet("This graph of results");
}

void PendingResults::showSaveOutputDialog(const SaveOutputRequest&)
{
    notYet("Saving an output set");
}

void PendingResults::showRetrieveDialog()
{
    notYet("Retrieving a saved output set");
}

}  // namespace haldrix
