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

std::unique_ptr<CElement> CElListe::NewElementFromRecord(char art, std::string_view line)
{
    std::unique_ptr<CElement> element = NewElement(art);
    if (element == nullptr) return nullptr;
    // Teachers and holidays leave the list being read as it was.
    if (art != 'L' && art != 'I') TheLeseZustand().m_pListe = TheDaten().GetListe(art);
    ReadElementRecord(*element, line);
    // A corridor is never ignored or left out of print.
    if (art == 'H') element->m_nFlags1 &= static_cast<std::uint8_t>(~(CElement::kIgnoriert | CElement::kNichtDrucken));
    return element;
}
