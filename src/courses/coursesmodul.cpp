#include "courses/coursesmodul.h"

#include "courses/bandmatrix_fenster.h"
#include "courses/coursesbefehle.h"
#include "courses/coursesleisten.h"
#include "courses/kopplung_fenster.h"
#include "courses/kurs_schwierigkeit.h"
#include "courses/kursbestand.h"
#include "courses/kursdaten_refresh.h"
#include "courses/kursstud_fenster.h"
#include "courses/kursstudmatrix_fenster.h"
#include "courses/lektjahr_fenster.h"
#include "courses/skw_fenster.h"
#include "document/befehle.h"
#include "document/fensterleisten.h"
#include "document/fensterliste.h"

namespace {

struct SKursFenster {
    const char* typ;
    bool (*da)();
    void (*anmelden)();
};

constexpr SKursFenster kKursFenster[] = {
    {"Cj", [] { return GetJahrWFenster() != nullptr; }, &JahrWFensterAnmelden},
    {"Kb", [] { return GetKbdFenster() != nullptr; }, &KbdFensterAnmelden},
    {"Kk", [] { return GetKursKopplungFenster() != nullptr; }, &KursKopplungFensterAnmelden},
    {"Ks", [] { return GetFensterKursStud() != nullptr; }, &KursStudFensterAnmelden},
    {"Sk", [] { return GetFensterSkw() != nullptr; }, &SkwFensterAnmelden},
    {"Sm", [] { return GetKursStudMatrixFenster() != nullptr; }, &KursStudMatrixFensterAnmelden},
};

}  // namespace

void KursFensterEinsetzen()
{
    for (const SKursFenster& fenster : kKursFenster)
        if (!fenster.da()) fenster.anmelden();
}

void CCoursesModul::Anmelden(CDienstRegister& dienste)
{
    BefehleAnmelden(dienste, CoursesBefehle());
    FensterLeistenAnmelden(dienste, CoursesLeisten());
    // The course windows' descriptors take the places of the plain ones; a
    // descriptor put in before (the test main puts them in for tests that
    // load no module) stays at unload.
    for (const SKursFenster& fenster : kKursFenster) {
        if (fenster.da()) continue;
        m_Eingesetzt.push_back(FensterTyp(fenster.typ));
        fenster.anmelden();
    }
    KursPlanungAnmelden();
    KursDatenAnmelden();
    KursSchwierigkeitAnmelden();
}

void CCoursesModul::Abmelden()
{
    for (const std::uint16_t typ : m_Eingesetzt) StatischesFensterZuruecknehmen(typ);
    m_Eingesetzt.clear();
}
