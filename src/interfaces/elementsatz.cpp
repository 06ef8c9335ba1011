// The table of the element kinds with fields of their own in the
// interchange record; every other kind carries the common fields only.

#include "interfaces/elementsatz.h"

#include <array>

#include "interfaces/detail/elementsaetze.h"
#include "model/fa.h"
#include "model/imexsatzkern.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/sttafel.h"
#include "model/student.h"

namespace {

using Schreiber = bool (*)(const CElement&, CImExSatzKern&);
using Leser = bool (*)(CElement&, CImExSatzKern&);

// A kind's pair, taken only when the element is of the kind's class.
template <class T, void (*Schreiben)(const T&, CImExSatzKern&)>
bool Schreibe(const CElement& element, CImExSatzKern& satz)
{
    const auto* art = dynamic_cast<const T*>(&element);
    if (art == nullptr) return false;
    Schreiben(*art, satz);
    return true;
}

template <class T, void (*Lesen)(T&, CImExSatzKern&)>
bool Lies(CElement& element, CImExSatzKern& satz)
{
    auto* art = dynamic_cast<T*>(&element);
    if (art == nullptr) return false;
    Lesen(*art, satz);
    return true;
}

struct SElementSatz {
    char art;
    Schreiber schreiben;
    Leser lesen;
};

constexpr std::array<SElementSatz, 6> kElementSaetze{{
    {'F', &Schreibe<CFa, WriteFaFelder>, &Lies<CFa, ReadFaFelder>},
    {'K', &Schreibe<CKla, WriteKlaFelder>, &Lies<CKla, ReadKlaFelder>},
    {'L', &Schreibe<CLe, WriteLeFelder>, &Lies<CLe, ReadLeFelder>},
    {'R', &Schreibe<CRaum, WriteRaumFelder>, &Lies<CRaum, ReadRaumFelder>},
    {'S', &Schreibe<CStTafel, WriteStTafelFelder>, &Lies<CStTafel, ReadStTafelFelder>},
    {'T', &Schreibe<CStudent, WriteStudentFelder>, &Lies<CStudent, ReadStudentFelder>},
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
