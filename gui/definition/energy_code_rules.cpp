#include "definition/energy_code_rules.h"

#include "model/project/project_model.h"

namespace haldrix {

int codeOfVersionAnswer(MessageAnswer answer)
{
    return answer == MessageAnswer::Yes ? EnergyCode::Ashrae901_2016 : EnergyCode::Ashrae901_2010;
}

int codeOfFamily(int family, MessageAnswer versionAnswer)
{
    return family == CodeFamily::Ashrae189 ? EnergyCode::Ashrae189_2017 : codeOfVersionAnswer(versionAnswer);
}

int familyOfCode(int energyCode)
{
    return energyCode == EnergyCode::Ashrae189_2017 ? CodeFamily::Ashrae189 : CodeFamily::Ashrae901;
}

std::string confirmationQuestion(const ProjectModel& model, int energyCode)
{
    return "You've selected the ASHRAE Standard " +
           model.vocabulary.energyCodeNames.at(static_cast<std::size_t>(energyCode)) + "\rIs this correct?";
}

void applyEnergyCodeChoice(ProjectModel& m, int energyCode)
{
    m.identity.energyCode = energyCode;
    const std::string& name = m.vocabulary.energyCodeNames.at(static_cast<std::size_t>(energyCode));
    m.identity.energyCodeCaption = name;
    m.identity.projectInfo[ProjectInfoField::EnergyCodeName] = name;
    m.session.workflowSteps[WorkflowStep::EnergyCodeStep] = 1;
}

}  // namespace haldrix
