// The journey further on: what a planner meets after the first windows,
// the ways between windows, and the windows' sizes on the demo school.
#include <gtest/gtest.h>

#include <string>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/ui/mainframe.h"
#include "model/element.h"
#include "journey/rundgang_fixture.h"
#include "support/testenv.h"
#include "timetable/ui/stpelementedit.h"
#include "timetable/ui/stpfrm.h"

namespace {

// The texts of the message boxes shown so far, one a line.
std::string Gezeigt()
{
    std::string texte;
    for (const MeldungBox& box : testenv::Meldungen().boxes) texte += "\n  " + box.text;
    return texte;
}

// A class timetable opened while the subjects' mask lies maximised over
// the classes' one: no message, the class shown.
TEST_F(Rundgang, TimetableOpensOverAMaximisedMaskWithoutMessage)
{
    Vorher("klassen");
    QMdiSubWindow* klassen = Frame().MdiArea()->activeSubWindow();
    ASSERT_NE(klassen, nullptr);
    klassen->showMaximized();
    Vorher("faecher");
    testenv::Meldungen().Clear();
    Gehen("stundenplan_klasse", [](QWidget& fenster, CBefunde& befunde) {
        const auto* form = fenster.findChild<CStpFrm*>();
        if (form == nullptr) {
            befunde.push_back({befund::kFehlt, "no timetable form"});
            return;
        }
        const CElement* element = form->ElementEdit().GetElement();
        if (element == nullptr || element->m_cArt != 'K') {
            befunde.push_back({befund::kFehlt, "the element box shows \"" + form->ElementEdit().text().toStdString() + "\", no class"});
        }
    });
    EXPECT_TRUE(testenv::Meldungen().boxes.empty()) << "messages:" << Gezeigt();
    Melden();
}

}  // namespace
