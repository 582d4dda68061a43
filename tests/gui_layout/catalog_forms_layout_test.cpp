// The catalogs on the screen of this test run (1024x768 and 1920x1080): the construction catalog
// of walls and of windows, the materials chooser and the HVAC catalog, in I-P and SI. Each fits,
// no control lies outside its parent or over a sibling, no caption is cut, and every control has
// an accessible name. With HALDRIX_SCREENSHOTS set to a folder, each form is also saved there as
// a picture to look at.
#include "form_layout_check.h"

#include "definition/catalog_form.h"
#include "definition/hvac_form.h"
#include "gui/support/shell_fixture.h"

#include <QAction>

#include <string>

namespace haldrix {
namespace {

class CatalogFormsLayout : public test::ShellFixture, public ::testing::WithParamInterface<bool> {
protected:
    void check(QWidget& form, const std::string& name)
    {
        test::checkLayout(form, name);
        for (const std::string& fault : test::accessibleNameFaults(form))
            ADD_FAILURE() << name << ": " << fault;
    }
};

TEST_P(CatalogFormsLayout, EveryCatalogIsLegibleAndUncluttered)
{
    const bool si = GetParam();
    const std::string suffix = si ? "-si" : "";
    shell->start(2026, 3, 7);
    FormRegistry& forms = shell->forms();
    messages.answers.push_back(MessageAnswer::No);
    control<QRadioButton>(forms.form<StartupForm>(), si ? "unitnum_2" : "unitnum_1").click();
    control<QPushButton>(forms.form<StartupForm>(), "continue").click();
    document->edit(wholeProject, [](ProjectModel& m) {
        m.identity.energyCode = EnergyCode::Ashrae901_2016;
        m.identity.energyCodeCaption = m.vocabulary.energyCodeNames[EnergyCode::Ashrae901_2016];
        m.identity.buildingType = 24;  // the longest name of a residential type
        m.identity.projectName = "Riverside Apartments";
        m.weather.climateZone = "5A";
    });
    shell->refreshMainMenu();
    messages.shown.clear();

    shell->showMaterialsChooser();
    check(forms.form<MaterialsForm>(), "MaterialsDB" + suffix);
    forms.form<MaterialsForm>().choose(0);
    CatalogForm& catalog = forms.form<CatalogForm>();
    check(catalog, "catalog-walls" + suffix);
    catalog.cancel();
    shell->databaseCatalog(CatalogKind::Windows);
    check(catalog, "catalog-windows" + suffix);
    catalog.cancel();

    shell->databaseCatalog(CatalogKind::Hvac);
    HvacForm& hvac = forms.form<HvacForm>();
    check(hvac, "hvac" + suffix);
    hvac.cancel();
    EXPECT_TRUE(messages.shown.empty()) << lastText();
}

INSTANTIATE_TEST_SUITE_P(Units, CatalogFormsLayout, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& si) { return si.param ? "SI" : "IP"; });

}  // namespace
}  // namespace haldrix
