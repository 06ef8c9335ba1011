// The table of the element kinds with fields of their own in the
// interchange record; every other kind carries the common fields only.

#include "interfaces/elementsatz.h"

#include <array>

#include "interfaces/detail/elementsaetze.h"
#include "model/detail/elementart.h"
#include "model/fa.h"
#include "model/imexsatzkern.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/sttafel.h"
#include "model/student.h"

namespace {

using elementart::Lies;
using elementart::Schreibe;

using Schreiber = bool (*)(const CElement&, CImExSatzKern&);
using Leser = bool (*)(CElement&, CImExSatzKern&);

struct SElementSatz {
    char art;
    Schreiber schreiben;
    Leser lesen;
};

constexpr std::array<SElementSatz, 6> kElementSaetze{{
    {'F', &Schreibe<CFa, CImExSatzKern&, WriteFaFelder>, &Lies<CFa, CImExSatzKern&, ReadFaFelder>},
    {'K', &Schreibe<CKla, CImExSatzKern&, WriteKlaFelder>, &Lies<CKla, CImExSatzKern&, ReadKlaFelder>},
    {'L', &Schreibe<CLe, CImExSatzKern&, WriteLeFelder>, &Lies<CLe, CImExSatzKern&, ReadLeFelder>},
    {'R', &Schreibe<CRaum, CImExSatzKern&, WriteRaumFelder>, &Lies<CRaum, CImExSatzKern&, ReadRaumFelder>},
    {'S', &Schreibe<CStTafel, CImExSatzKern&, WriteStTafelFelder>, &Lies<CStTafel, CImExSatzKern&, ReadStTafelFelder>},
    {'T', &Schreibe<CStudent, CImExSatzKern&, WriteStudentFelder>, &Lies<CStudent, CImExSatzKern&, ReadStudentFelder>},
}};

}  // namespace

void WriteImEx(const CElement& element, CImExSatzKern& satz)
{
    for (const SElementSatz& art : kElementSaetze) {
        if (art.art == element.m_cArt && art.schreiben(element, satz)) return;
    }
    WriteElFelder(element, satz);
}

void ReadImEx(CElement& element, CImExSatzKern& satz)
{
    for (const SElementSatz& art : kElementSaetze) {
        if (art.art == element.m_cArt && art.lesen(element, satz)) return;
    }
    ReadElFelder(element, satz);
}
