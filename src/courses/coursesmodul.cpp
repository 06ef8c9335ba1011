#include "courses/coursesmodul.h"

#include "courses/bandmatrix_fenster.h"
#include "courses/coursesbefehle.h"
#include "courses/kopplung_fenster.h"
#include "courses/kursbestand.h"
#include "courses/kursdaten_refresh.h"
#include "courses/kursstud_fenster.h"
#include "courses/kursstudmatrix_fenster.h"
#include "courses/lektjahr_fenster.h"
#include "courses/skw_fenster.h"
#include "document/befehle.h"
#include "document/fensterliste.h"

void CCoursesModul::Anmelden(CDienstRegister& dienste)
{
    BefehleAnmelden(dienste, CoursesBefehle());
    // The course windows' descriptors take the places of the plain ones; a
    // descriptor put in before (by a caller of its own) stays at unload.
    const auto einsetzen = [this](const char* typ, bool schonDa, void (*anmelden)()) {
        if (!schonDa) m_Eingesetzt.push_back(FensterTyp(typ));
        anmelden();
    };
    einsetzen("Cj", GetJahrWFenster() != nullptr, &JahrWFensterAnmelden);
    einsetzen("Kb", GetKbdFenster() != nullptr, &KbdFensterAnmelden);
    einsetzen("Kk", GetKursKopplungFenster() != nullptr, &KursKopplungFensterAnmelden);
    einsetzen("Ks", GetFensterKursStud() != nullptr, &KursStudFensterAnmelden);
    einsetzen("Sk", GetFensterSkw() != nullptr, &SkwFensterAnmelden);
    einsetzen("Sm", GetKursStudMatrixFenster() != nullptr, &KursStudMatrixFensterAnmelden);
    KursPlanungAnmelden();
    KursDatenAnmelden();
}

void CCoursesModul::Abmelden()
{
    for (const std::uint16_t typ : m_Eingesetzt) StatischesFensterZuruecknehmen(typ);
    m_Eingesetzt.clear();
}
