// The export fills of the substitution planning's records: absences,
// substitutions and events.

#include <algorithm>
#include <string>
#include <vector>

#include "interfaces/imexsatz.h"
#include "model/absenzgrund.h"
#include "model/element.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"
#include "substitution/verlegung.h"
#include "substitution/vertretung.h"

namespace {

// Type flags of substitution field 21.
constexpr int kTypEntfall = 0x1;
constexpr int kTypBetreuung = 0x2;
constexpr int kTypSondereinsatz = 0x4;
constexpr int kTypVerlegt = 0x8;
constexpr int kTypFreisetzung = 0x10;
constexpr int kTypPlus = 0x20;
constexpr int kTypTeil = 0x40;
constexpr int kTypVerknuepft = 0x80;
constexpr int kTypRaum = 0x10000;
constexpr int kTypPause = 0x20000;
constexpr int kTypFrei = 0x40000;
constexpr int kTypOhneBedarf = 0x100000;

// The substitution's flag letters and the bits that carry them.
constexpr CVertretung::Bit kFlagE = CVertretung::kEntfall;
constexpr CVertretung::Bit kFlagB = CVertretung::kBetreuung;
constexpr CVertretung::Bit kFlagS = CVertretung::kSondereinsatz;
constexpr CVertretung::Bit kFlagF = CVertretung::kFreisetzung;
constexpr CVertretung::Bit kFlagP = CVertretung::kPlus;
constexpr CVertretung::Bit kFlagT = CVertretung::kTeilKopie;
constexpr CVertretung::Bit kFlagR = CVertretung::kRaumVtr;
constexpr CVertretung::Bit kFlagL = CVertretung::kKlassenEntfall;
constexpr CVertretung::Bit kFlagN = CVertretung::kOhneBedarf;

std::string NamenListe(const std::vector<CElement*>& elemente)
{
    std::string text;
    for (const CElement* element : elemente) {
        if (element == nullptr) continue;
        if (!text.empty()) text += '~';
        text += element->m_strName;
    }
    return text;
}

std::string MerkmalText(const CElement* element)
{
    if (element == nullptr) return {};
    return std::string(element->m_aMerkmale.begin(), element->m_aMerkmale.end());
}

// The letter of a substitution type; empty for a type without one.
std::string_view ArtBuchstabe(int art)
{
    static constexpr std::string_view kBuchstaben[] = {"", "T", "F", "W", "S", "A", "C", "L", "P", "R", "B", "-", "~", "E"};
    return art >= 1 && art < static_cast<int>(std::size(kBuchstaben)) ? kBuchstaben[art] : std::string_view();
}

// The other half of a move or swap: the further substitution of the move
// this one belongs to.
const CVertretung* Verknuepfte(const CVertretung& vertretung)
{
    if (vertretung.m_nVerlegung == 0) return nullptr;
    for (const auto& verlegung : TheTavero().GetVerlegungen()) {
        const auto& liste = verlegung->m_apVertretungen;
        if (verlegung->IsGeloescht() || std::find(liste.begin(), liste.end(), &vertretung) == liste.end()) continue;
        for (const CVertretung* andere : liste) {
            if (andere != nullptr && andere != &vertretung && !andere->IsGeloescht()) return andere;
        }
    }
    return nullptr;
}

int TypFlags(const CVertretung& v, const CVertretung* verknuepft)
{
    int flags = 0;
    if (v.Hat(kFlagE)) flags |= kTypEntfall;
    if (v.Hat(kFlagB)) flags |= kTypBetreuung;
    if (v.Hat(kFlagS) && v.m_nUntNr == 0) flags |= kTypSondereinsatz;
    if (v.m_nVerlegung == CVertretung::kVerlegt || v.m_nVerlegung == CVertretung::kVerlegtVon) flags |= kTypVerlegt;
    if (v.Hat(kFlagF)) flags |= kTypFreisetzung;
    if (v.Hat(kFlagP)) flags |= kTypPlus;
    if (v.Hat(kFlagT)) flags |= kTypTeil;
    if (verknuepft != nullptr) flags |= kTypVerknuepft;
    if (v.Hat(kFlagR) && !v.Hat(kFlagL)) flags |= kTypRaum;
    if (v.m_pGang != nullptr) flags |= kTypPause;
    if (v.IstTagFrei()) flags |= kTypFrei;
    if (v.Hat(kFlagN)) flags |= kTypOhneBedarf;
    return flags;
}

}  // namespace

int CImExSatz::ExportAbsenz()
{
    if (NextStep() != 0) return 1;
    CAbsenz* absenz = TheTavero().GetAbsenzen()[static_cast<std::size_t>(m_nPos)].get();
    if (absenz == nullptr) return 2;
    m_pAktuell = absenz;
    SetZeile(0, std::to_string(absenz->m_nNummer), kFeldErsetzen);
    SetFeldInt(CAbsenzFeld::Nummer, absenz->m_nNummer);
    if (absenz->m_pElement != nullptr) {
        SetFeldChar(CAbsenzFeld::Art, absenz->m_pElement->m_cArt);
        SetFeld(CAbsenzFeld::Element, absenz->m_pElement->m_strName);
    }
    if (!absenz->m_Von.IsEmpty()) SetFeldDatum(CAbsenzFeld::Von, absenz->m_Von);
    if (!absenz->m_Bis.IsEmpty()) SetFeldDatum(CAbsenzFeld::Bis, absenz->m_Bis);
    SetFeldInt(CAbsenzFeld::StundeVon, absenz->m_nStundeVon);
    SetFeldInt(CAbsenzFeld::StundeBis, absenz->m_nStundeBis);
    if (const CAbsenzGrund* grund = absenz->m_pGrund; grund != nullptr) SetFeld(CAbsenzFeld::Grund, grund->m_strName);
    SetFeld(CAbsenzFeld::Text, absenz->m_strText);
    return 0;
}

int CImExSatz::ExportVertretung()
{
    if (NextStep() != 0) return 1;
    CVertretung* v = TheTavero().GetVertretungen()[static_cast<std::size_t>(m_nPos)].get();
    if (v == nullptr) return 2;
    m_pAktuell = v;
    SetZeile(0, std::to_string(v->m_nNummer), kFeldErsetzen);
    SetFeldInt(CVertretungFeld::Nummer, v->m_nNummer);
    SetFeldDatum(CVertretungFeld::Datum, v->m_Tag);
    SetFeldInt(CVertretungFeld::Stunde, v->m_nStunde);
    if (const CAbsenz* absenz = v->GetAbsenz(0); absenz != nullptr) {
        SetFeldInt(CVertretungFeld::Absenz, absenz->m_nNummer);
        if (absenz->m_pElement != nullptr) {
            SetFeld(CVertretungFeld::AbsenzName, absenz->m_pElement->m_strName);
            SetFeld(CVertretungFeld::AbsenzLangname, absenz->m_pElement->m_strLangname);
        }
    }
    SetFeldInt(CVertretungFeld::Unterricht, v->m_nUntNr);
    if (static_cast<unsigned char>(v->m_cStatistik) > ' ') SetFeldChar(CVertretungFeld::Statistik, v->m_cStatistik);
    const CVertretung* verknuepft = Verknuepfte(*v);
    SetFeldInt(CVertretungFeld::Flags, TypFlags(*v, verknuepft));
    // Without a substitute or a substitution room the lesson's own stand,
    // unless the classes' lesson is cancelled or all its classes are away.
    const bool klassenDa = static_cast<int>(v->m_apKlassen.size()) > v->AbwesendeKlassen();
    const bool vorgabe = !v->Hat(kFlagL) && klassenDa;
    if (v->m_pLehrer != nullptr) SetFeld(CVertretungFeld::Lehrer, v->m_pLehrer->m_strName);
    const CElement* vertreter = v->m_pVertreter != nullptr ? v->m_pVertreter : vorgabe ? v->m_pLehrer : nullptr;
    if (vertreter != nullptr) SetFeld(CVertretungFeld::VtrLehrer, vertreter->m_strName);
    if (v->m_pFach != nullptr) {
        SetFeld(CVertretungFeld::Fach, v->m_pFach->m_strName);
        SetFeld(CVertretungFeld::FachStatistik, MerkmalText(v->m_pFach));
    }
    if (v->m_pVtrFach != nullptr) {
        SetFeld(CVertretungFeld::VtrFach, v->m_pVtrFach->m_strName);
        SetFeld(CVertretungFeld::VtrFachStatistik, MerkmalText(v->m_pVtrFach));
    }
    if (v->m_pRaum != nullptr) SetFeld(CVertretungFeld::Raum, v->m_pRaum->m_strName);
    const CElement* raum = v->m_pVtrRaum != nullptr ? v->m_pVtrRaum : vorgabe ? v->m_pRaum : nullptr;
    if (raum != nullptr) SetFeld(CVertretungFeld::VtrRaum, raum->m_strName);
    SetFeld(CVertretungFeld::Klassen, NamenListe(v->m_apKlassen));
    SetFeld(CVertretungFeld::VtrKlassen, NamenListe(v->m_apVtrKlassen));
    SetFeld(CVertretungFeld::Text, v->m_strText);
    SetFeld(CVertretungFeld::Typ, ArtBuchstabe(v->GetArt()));
    if (verknuepft != nullptr) {
        SetFeldInt(CVertretungFeld::PartnerNummer, verknuepft->m_nNummer);
        if (!verknuepft->m_Tag.IsEmpty()) SetFeldDatum(CVertretungFeld::PartnerDatum, verknuepft->m_Tag);
        SetFeldInt(CVertretungFeld::PartnerStunde, verknuepft->m_nStunde);
    }
    return 0;
}

int CImExSatz::ExportEreignis()
{
    if (NextStep() != 0) return 1;
    CVeranstaltung* ereignis = TheTavero().GetVeranstaltungen()[static_cast<std::size_t>(m_nPos)].get();
    if (ereignis == nullptr) return 2;
    m_pAktuell = ereignis;
    SetZeile(0, std::to_string(ereignis->m_nNummer), kFeldErsetzen);
    SetFeldInt(CEreignisFeld::Nummer, ereignis->m_nNummer);
    if (!ereignis->m_Von.IsEmpty()) SetFeldDatum(CEreignisFeld::Von, ereignis->m_Von);
    if (!ereignis->m_Bis.IsEmpty()) SetFeldDatum(CEreignisFeld::Bis, ereignis->m_Bis);
    SetFeldInt(CEreignisFeld::StundeVon, ereignis->m_nStundeVon);
    SetFeldInt(CEreignisFeld::StundeBis, ereignis->m_nStundeBis);
    return 0;
}
