// The table of the element kinds with a DIF/ASCII file of their own.

#include "interfaces/difelement.h"

#include <array>

#include "interfaces/detail/elementdif.h"
#include "interfaces/difelementspalten.h"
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
    int spalten;  // the columns of a line
};

// Students write and read the class's record.
constexpr std::array<SDifElement, 6> kDifElemente{{
    {'F', &Schreibe<CFa, IDifDatei&, WriteDifFa>, &Lies<CFa, IDifDatei&, ReadDifFa>, diffa::kAlias},
    {'H', &Schreibe<CGang, IDifDatei&, WriteDifGang>, nullptr, 0},
    {'K', &Schreibe<CKla, IDifDatei&, WriteDifKla>, &Lies<CKla, IDifDatei&, ReadDifKla>, difkla::kAlias},
    {'M', &Schreibe<CAbt, IDifDatei&, WriteDifAbt>, &Lies<CAbt, IDifDatei&, ReadDifAbt>, difelement::kLangname},
    {'R', &Schreibe<CRaum, IDifDatei&, WriteDifRaum>, &Lies<CRaum, IDifDatei&, ReadDifRaum>, difraum::kMerkmal2},
    {'T', &Schreibe<CKla, IDifDatei&, WriteDifKla>, &Lies<CKla, IDifDatei&, ReadDifKla>, difkla::kAlias},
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

int DifElementSpalten(char art)
{
    for (const SDifElement& eintrag : kDifElemente) {
        if (eintrag.art == art) return eintrag.lesen != nullptr ? eintrag.spalten : 0;
    }
    return 0;
}
