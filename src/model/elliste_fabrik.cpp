// The element factory: the class of each kind letter.

#include "model/abt.h"
#include "model/absenzgrund.h"
#include "model/anrechnung.h"
#include "model/anrechnungsgrund.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/elementdatei.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/ferien.h"
#include "model/gang.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/lesezustand.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/sttafel.h"

std::unique_ptr<CElement> CElListe::NewElement(char art)
{
    switch (art) {
    case '=':
        return std::make_unique<CBeschreibung>();
    case 'C':
        return std::make_unique<CAnrechnung>();
    case 'E':
        return std::make_unique<CAnrechnungsGrund>();
    case 'F':
        return std::make_unique<CFa>();
    case 'G':
        return std::make_unique<CGru>();
    case 'H':
        return std::make_unique<CGang>();
    case 'I':
        return std::make_unique<CFerien>();
    case 'K':
        return std::make_unique<CKla>();
    case 'L':
        return std::make_unique<CLe>();
    case 'M':
        return std::make_unique<CAbt>();
    case 'R':
        return std::make_unique<CRaum>();
    case 'S':
        return std::make_unique<CStTafel>();
    case 'T':
        return std::make_unique<CStudent>();
    case 'W':
        return std::make_unique<CAbsenzGrund>();
    default:
        return nullptr;
    }
}

namespace {

// The kinds whose record constructor does more than reading the main record
// (a corridor drops the letters I and N, for example) are made through it.
template <typename T>
std::unique_ptr<CElement> AusSatz(std::string_view line)
{
    return std::make_unique<T>(line);
}

}  // namespace

std::unique_ptr<CElement> CElListe::NewElementFromRecord(char art, std::string_view line)
{
    switch (art) {
    case '=': return AusSatz<CBeschreibung>(line);
    case 'F': return AusSatz<CFa>(line);
    case 'G': return AusSatz<CGru>(line);
    case 'H': return AusSatz<CGang>(line);
    case 'I': return AusSatz<CFerien>(line);
    case 'K': return AusSatz<CKla>(line);
    case 'L': return AusSatz<CLe>(line);
    case 'R': return AusSatz<CRaum>(line);
    case 'S': return AusSatz<CStTafel>(line);
    case 'T': return AusSatz<CStudent>(line);
    default: break;
    }
    std::unique_ptr<CElement> element = NewElement(art);
    if (element == nullptr) return nullptr;
    TheLeseZustand().m_pListe = TheDaten().GetListe(art);
    ReadElementRecord(*element, line);
    return element;
}
