/*
 * Builds the zone editor's menu bar and later fills in the lamp captions. Every item gets an
 * object name made of a prefix and its number (profile_N, ac_N, heat_N, light_N, surface_K,
 * wprof_N), and showLampCaptions uses those names to find the lamp items again. The profile, HVAC,
 * heating, lamp and exposure choices all go to the editor state. Except for the profile items,
 * each is followed by refresh so the widgets show the new state. The lamp items start out as bare
 * numbers, so showLampCaptions must run after buildMenus has created them.
 */
#include "zones/zone_editor_form.h"

#include "common/app_context.h"
#include "common/latin1.h"
#include "common/project_document.h"
#include "model/data/hvac_table.h"
#include "platform/messages.h"
#include "zones/profile_editor_state.h"
#include "zones/zone_choices.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// The zone editor's menu bar: the use profiles, the HVAC system and heating type, the lamp type,
// the exterior exposure of a surface, the envelope type tables, the help and the daylighting
// question.

namespace haldrix::zones {

void ZoneEditorForm::buildMenus()
{
    QMenuBar* bar = menuBar();
    QMenu* profiles = bar->addMenu("Profiles ");
    profiles->menuAction()->setObjectName("Profilemenu");
    // The blank at index 0 lets each kind number pick its caption directly, so the loop reads
    // kinds[1] through kinds[profileKindCount].
    const char* kinds[] = {"", "Occupancy", "Hot Water", "Lights", "Receptacles", "Fans / Ventilation",
                           "Summer Thermostat", "Winter Thermostat"};
    for (int kind = 1; kind <= profileKindCount; ++kind) {
        QAction* item = profiles->addAction(kinds[kind]);
        item->setObjectName(QString("profile_%1").arg(kind));
        // A profile item works like a click on that profile's box: the box is made the active
        // field first, so what the click opens belongs to the same field.
        connect(item, &QAction::triggered, this, [this, kind] {
            state_.setActiveZoneField(profileFieldOfKind(kind));
            clickBox(profileFieldOfKind(kind));
        });
    }

    QMenu* hvac = bar->addMenu("HVAC System ");
    hvac->menuAction()->setObjectName("hvac");
    QMenu* acTypes = hvac->addMenu("AC Type");
    acTypes->menuAction()->setObjectName("actypesitem");
    // Item n takes systems[n - 1], and n itself is the system number passed to chooseHvacSystem.
    const char* systems[] = {"1. VAV w/ parallel FCU (Cent. Chilled Water & C.T.)",
                             "2. VAV w/ reheat boxes (Cent. chilled water & C.T.)",
                             "3. Packaged VAV w/ parallel fan-powered boxes (DX)",
                             "4. Packaged VAV w/ reheat (DX)",
                             "5. Two-pipe CV fan-coil (Chiller & C.T.)",
                             "6. Water-source heat pump, CV (DX, 86F sink source)",
                             "7. Four-pipe CV fan-coil units (Chiller & C.T.)",
                             "8. Packaged terminal heat pump, CV (DX)",
                             "9. Packaged roof-top heat pump, CV (DX)",
                             "10. Packaged terminal CV air conditioner (DX)",
                             "11. Packaged roof-top CV air conditioner (DX)",
                             "12. Residential unitary A.C., CV (DX split)",
                             "13. Residential unitary heat pump, CV (DX split)",
                             "14. Window unit, CV (DX residential)",
                             "15. Evaporative cooler, CV (fan-only)"};
    for (int n = 1; n <= hvacMenuSystems; ++n) {
        // The HVAC table's names, as the table writes them.
        QAction* item = acTypes->addAction(literalCaption(systems[n - 1]));
        item->setObjectName(QString("ac_%1").arg(n));
        connect(item, &QAction::triggered, this, [this, n] {
            // The choice is made against the open project's model, because the state alone does
            // not hold what the system number implies. refresh then redraws every box it may have
            // changed.
            chooseHvacSystem(state_, context_.document().model(), n);
            refresh();
        });
    }
    // Two places the menu keeps empty.
    for (int n = 16; n <= 17; ++n) {
        // These items keep the names ac_16 and ac_17 but are disabled and hidden, so they can
        // never be triggered.
        QAction* item = acTypes->addAction(" ");
        item->setObjectName(QString("ac_%1").arg(n));
        item->setEnabled(false);
        item->setVisible(false);
    }
    QMenu* heating = hvac->addMenu("Heating Type");
    heating->menuAction()->setObjectName("heattype");
    const char* heaters[] = {"1. Gas", "2. Elec. Resistance", "3. Heat Pump"};
    for (int n = 1; n <= 3; ++n) {
        QAction* item = heating->addAction(heaters[n - 1]);
        item->setObjectName(QString("heat_%1").arg(n));
        connect(item, &QAction::triggered, this, [this, n] {
            // Heating types 1 to 3 follow the same path as the AC types: the state is changed
            // through the model, then the form is redrawn.
            chooseHeatingType(state_, context_.document().model(), n);
            refresh();
        });
    }

    QMenu* lighting = bar->addMenu("Lighting");
    lighting->menuAction()->setObjectName("lightingmenu");
    QAction* heading = lighting->addAction("Lamp type                              Efficacy");
    // The disabled heading takes light_0, so the lamp items' names light_1 onward match their lamp
    // numbers.
    heading->setObjectName("light_0");
    heading->setEnabled(false);
    // The captions come from the shipped lamp table when a zone is opened (showLampCaptions).
    for (int n = 1; n <= lampTypeCount; ++n) {
        QAction* item = lighting->addAction(QString("%1.").arg(n));
        item->setObjectName(QString("light_%1").arg(n));
        connect(item, &QAction::triggered, this, [this, n] {
            chooseLampType(state_, context_.document().model(), n);
            refresh();
        });
    }

    QMenu* exposures = bar->addMenu("Exterior Exposure ");
    exposures->menuAction()->setObjectName("surfacemenu");
    // There are eight entries, indexed 0 to 7. chooseExposure turns items 0 to 6 into exposure
    // codes 1 to 7 and item 7 into SurfaceExposure::BelowGradeLast. For example, item 2 (Grass
    // area) writes code 3.
    const char* items[] = {"1. Asphalt pavement",
                           "2. Concrete pavement",
                           "3. Grass area",
                           "4. Trees or high vegetation",
                           "5. Water surface (pool or lake)",
                           "6. Roof exposed to sky",
                           "7. Slab edge or shallow below grade",
                           "76. Deeper below grade or under mid-slab "};
    for (int k = 0; k <= 7; ++k) {
        QAction* item = exposures->addAction(items[k]);
        item->setObjectName(QString("surface_%1").arg(k));
        connect(item, &QAction::triggered, this, [this, k] {
            // The code is written into the grid row marked by exposureRow_, offset by the current
            // page. If no visible row is marked, or the item is outside 0 to 7, the state changes
            // nothing.
            state_.chooseExposure(k);
            refresh();
        });
    }

    QMenu* properties = bar->addMenu("Envelope Properties ");
    properties->menuAction()->setObjectName("properties");
    const char* tables[] = {"Wall & Roof", "Window & Skylight"};
    for (int n = 1; n <= 2; ++n) {
        QAction* item = properties->addAction(literalCaption(tables[n - 1]));
        item->setObjectName(QString("wprof_%1").arg(n));
        // The table number picks the picker: 1 opens the wall and roof types, 2 the window and
        // skylight types.
        connect(item, &QAction::triggered, this, [this, n] { openTypePicker(n); });
    }

    QMenu* help = bar->addMenu("Help");
    help->menuAction()->setObjectName("helpitem");
    QAction* tutorial = help->addAction("Tutorial");
    tutorial->setObjectName("tutorial");
    // The tutorial item only re-emits the form's helpWanted signal; whoever is connected to it
    // shows the help.
    connect(tutorial, &QAction::triggered, this, &ZoneEditorForm::helpWanted);

    // This action sits directly on the menu bar rather than in a menu. It shows only a message and
    // leaves the zone untouched.
    QAction* daylighting = bar->addAction("Does the code require daylighting in my building?");
    daylighting->setObjectName("Daylighting");
    connect(daylighting, &QAction::triggered, this, [this] {
        context_.messages().box(
            "You can choose to turn on the daylighting switch in any zone you wish, but only 15 of the 40 building "
            "types are required by code to have daylighting controls in some, but not all spaces.\r\n"
            "These are:\r\n"
            "   Automotive,  Convention Center, Courthouse, Exercize Center, Library,\r\n"
            "   Fire Station (bay area), Gymnasium, Manufacturing Facility,\r\n"
            "   Office Spaces, Retail Store and Mall, Sports Arena, Town/Civic Hall,\r\n"
            "   Transportation (seating areas), Warehouse, and Workshop.\r\n"
            "\r\n"
            "Haldrix will have already turned on the daylighting switch in the interior spaces of the above "
            "mentioned building types. You may select any other spaces that you want.\r\n"
            "\r\n"
            "Skylights and vertical windows are main sources of daylight.  These will help to offset some of the "
            "requirement for electrical lighting required to maintain a certain required seeing condition within "
            "the building.\r\n"
            "\r\n"
            "So, in effect, the choice to have daylighting also means there needs to be daylight sensors and "
            "lighting dimmers installed in the building.  Keep this in mind.",
            "Daylighting Requirements:", MessageButtons::Ok, MessageIcon::None);
    });
}

// Looks up each light_N action by its object name and skips any it cannot find. Each caption is
// built from the lamp number and the lamp table entry at that same index, so the table is read
// from index 1 and entry 0 is never shown.
void ZoneEditorForm::showLampCaptions()
{
    const auto& lamps = context_.document().model().catalog.lampTypes;
    for (int n = 1; n <= lampTypeCount; ++n)
        if (auto* item = findChild<QAction*>(QString("light_%1").arg(n)))
            item->setText(literalCaption(lampMenuCaption(n, lamps[static_cast<std::size_t>(n)])));
}

}  // namespace haldrix::zones
