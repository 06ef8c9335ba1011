// The table of the element kinds with a DIF/ASCII file of their own.

#include "interfaces/difelement.h"

#include <array>

#include "interfaces/detail/elementdif.h"
#include "model/detail/elementart.h"
#include "model/abt.h"
#include "model/fa.h"
#include "model/gang.h"
#include "model/kla.h"
#include "model/raum.h"

namespace {

using elementart::Lies;
using elementart::Schreibe;

using Schreiber = bool (*)(const CElement&, IDifDatei&);
using Leser = bool (*)(CElement&, IDifDatei&);

struct SDifElement {
    char art;
    Schreiber schreiben;
    Leser lesen;  // null: the file is written only
};

// Students write and read the class's record.
constexpr std::array<SDifElement, 6> kDifElemente{{
    {'F', &Schreibe<CFa, IDifDatei&, WriteDifFa>, &Lies<CFa, IDifDatei&, ReadDifFa>},
    {'H', &Schreibe<CGang, IDifDatei&, WriteDifGang>, nullptr},
    {'K', &Schreibe<CKla, IDifDatei&, WriteDifKla>, &Lies<CKla, IDifDatei&, ReadDifKla>},
    {'M', &Schreibe<CAbt, IDifDatei&, WriteDifAbt>, &Lies<CAbt, IDifDatei&, ReadDifAbt>},
    {'R', &Schreibe<CRaum, IDifDatei&, WriteDifRaum>, &Lies<CRaum, IDifDatei&, ReadDifRaum>},
    {'T', &Schreibe<CKla, IDifDatei&, WriteDifKla>, &Lies<CKla, IDifDatei&, ReadDifKla>},
}};

}  // namespace

void WriteDifElement(const CElement& element, IDifDatei& datei)
{
    for (const SDifElement& art : kDifElemente) {
        if (art.art == element.m_cArt && art.schreiben(element, datei)) return;
    }
}

void ReadDifElement(CElement& element, IDifDatei& datei)
{
    for (const SDifElement& art : kDifElemente) {
        if (art.art == element.m_cArt && art.lesen != nullptr && art.lesen(element, datei)) return;
    }
}
