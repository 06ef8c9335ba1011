// The student columns of the catalogue and the small kinds' columns:
// corridors and departments, descriptions and absence reasons.

#include <array>
#include <vector>

#include "input/detail/stammarten.h"
#include "model/absenzgrund.h"
#include "model/beschreibung.h"
#include "model/elementetext.h"
#include "model/kla.h"
#include "model/student.h"

namespace stammarten {

using namespace stammzugriff;

namespace {

CZugriff StudentZugriff(CElement& element, int spalte)
{
    auto& student = static_cast<CStudent&>(element);
    switch (spalte) {
    case 2: return &student.m_strLangname;
    case 3: return AusMaske(student, 12255);
    case 4: return AusMaske(student, 12257);
    case 8: return AusMaske(student, 12686);
    case 9: return &student.m_strText;
    case 11: return ElementFlag(student, CElement::kMarkiert);
    case 12: return ElementFlag(student, CElement::kNichtDrucken);
    case 13: return Liste{&student.m_aMerkmale};
    case 14: return AusMaske(student, 12787);
    case 17: return AusMaske(student, 13079);
    default: return {};
    }
}

bool StudentSetzen(CElement& element, const std::string& text, int spalte)
{
    auto& student = static_cast<CStudent&>(element);
    switch (spalte) {
    case 5: student.SetKlasse(static_cast<CKla*>(RefSetzen('K', text))); return true;
    case 6: GeschlechtSetzen(student.m_nStudentFlags, CStudent::kMaennlich, CStudent::kWeiblich, text); return true;
    case 7: GeschlechtSetzen(student.m_nStudentFlags, CStudent::kWeiblich, CStudent::kMaennlich, text); return true;
    case 10: student.m_pBeschreibung = static_cast<CBeschreibung*>(RefSetzen('=', text)); return true;
    case 15: {
        std::vector<CElement*> klassen;
        ParseElementeText('K', klassen, text, -1, 0);
        student.m_apKlassen.clear();
        for (CElement* klasse : klassen) student.m_apKlassen.push_back(static_cast<CKla*>(klasse));
        return true;
    }
    default: return false;
    }
}

std::string StudentText(CElement& element, int spalte)
{
    auto& student = static_cast<CStudent&>(element);
    switch (spalte) {
    case 1: return student.m_strName;
    case 5: return RefText(student.m_pKlasse);
    case 6: return Haken((student.m_nStudentFlags & CStudent::kMaennlich) != 0);
    case 7: return Haken((student.m_nStudentFlags & CStudent::kWeiblich) != 0);
    case 10: return RefText(student.m_pBeschreibung);
    case 15: {
        const std::vector<CElement*> klassen(student.m_apKlassen.begin(), student.m_apKlassen.end());
        return ElementeText('K', klassen, -1, 0);
    }
    case 16: {
        const std::uint8_t f = student.m_nFlags1;
        const std::array<CKennzeichen, 2> k{{{101602, (f & CElement::kMarkiert) != 0},
                                             {100702, (f & CElement::kNichtDrucken) != 0}}};
        return KennzeichenText(k);
    }
    default: return {};
    }
}

// Corridors and departments.
CZugriff NameZugriff(CElement& element, int spalte)
{
    return spalte == 2 ? CZugriff{&element.m_strLangname} : CZugriff{};
}

CZugriff BeschreibungZugriff(CElement& element, int spalte)
{
    if (spalte == 3) return Liste{&element.m_aMerkmale};
    return NameZugriff(element, spalte);
}

CZugriff AbsenzGrundZugriff(CElement& element, int spalte)
{
    auto& grund = static_cast<CAbsenzGrund&>(element);
    switch (spalte) {
    case 3: return Flag{&grund.m_nGrundFlags, CAbsenzGrund::kZ};
    case 4: return Flag{&grund.m_nGrundFlags, CAbsenzGrund::kG};
    case 5: return Flag{&grund.m_nGrundFlags, CAbsenzGrund::kF};
    default: return NameZugriff(element, spalte);
    }
}

bool KeinEigenesSetzen(CElement& /*element*/, const std::string& /*text*/, int /*spalte*/) { return false; }

std::string NurName(CElement& element, int spalte) { return spalte == 1 ? element.m_strName : std::string(); }

}  // namespace

const CArtRegeln& StudentRegeln()
{
    static constexpr CArtRegeln kRegeln{18, StudentZugriff, StudentSetzen, StudentText, {}};
    return kRegeln;
}

const CArtRegeln& NameRegeln()
{
    static constexpr CArtRegeln kRegeln{3, NameZugriff, KeinEigenesSetzen, NurName, {}};
    return kRegeln;
}

const CArtRegeln& BeschreibungRegeln()
{
    static constexpr CArtRegeln kRegeln{4, BeschreibungZugriff, KeinEigenesSetzen, NurName, {}};
    return kRegeln;
}

const CArtRegeln& AbsenzGrundRegeln()
{
    static constexpr CArtRegeln kRegeln{6, AbsenzGrundZugriff, KeinEigenesSetzen, NurName, {}};
    return kRegeln;
}

}  // namespace stammarten
