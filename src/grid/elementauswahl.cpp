#include "grid/elementauswahl.h"

#include <algorithm>

#include "base/textformat.h"
#include "base/texttabelle.h"
#include "model/abt.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elementiter.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"

namespace {

struct SAuswahlArt {
    char art;
    int nr;
    int zeile;
};

constexpr SAuswahlArt kAuswahlArten[] = {{'F', 1053, 2}, {'H', 6025, 1},  {'K', 1051, 2},  {'L', 1052, 2},
                                         {'M', 6038, 1}, {'R', 1054, 2},  {'S', 11208, 2}, {'T', 6019, 3},
                                         {'W', 6017, 3}, {'b', 40211, 1}, {'c', 16267, 1}};

bool AuswahlHatBuchstabe(const CElement& element, const std::string& buchstaben)
{
    return std::any_of(buchstaben.begin(), buchstaben.end(), [&element](char c) {
        return std::find(element.m_aMerkmale.begin(), element.m_aMerkmale.end(), static_cast<std::uint8_t>(c)) !=
               element.m_aMerkmale.end();
    });
}

}  // namespace

CElementAuswahl::CElementAuswahl(CElementPtrListe& auswahl, int flags) : m_pAuswahl(&auswahl) { Init(auswahl, flags); }

void CElementAuswahl::Init(CElementPtrListe& auswahl, int flags)
{
    m_pAuswahl = &auswahl;
    m_nFlags = flags;
    m_nOptionen = 0x101;
    m_pOptObjekt = nullptr;
    m_nOptNummer = 0;
    m_nFillTyp = kBehalten;
    m_nAnzahl = static_cast<int>(auswahl.m_apElemente.size());
    m_nGesamt = 0;
    m_nSpalten = 7;
    m_pKlasse = nullptr;
    m_pAbteilung = nullptr;
    m_pAbtFilter = nullptr;
    m_strMuss.clear();
    m_strNicht.clear();
}

void CElementAuswahl::SetOptionen(int optionen, void* objekt, int nummer)
{
    m_nOptionen = optionen;
    m_pOptObjekt = objekt;
    m_nOptNummer = nummer;
}

void CElementAuswahl::SetFilter(CElement* abteilung, std::string muss, std::string nicht)
{
    m_pAbtFilter = abteilung;
    m_strMuss = std::move(muss);
    m_strNicht = std::move(nicht);
}

std::string CElementAuswahl::ArtText(char art)
{
    for (const SAuswahlArt& a : kAuswahlArten) {
        if (a.art == art) return LinguaText(a.nr, a.zeile);
    }
    return LinguaText(2912, 1);
}

std::string CElementAuswahl::GetAuswahlText() const
{
    return FormatText("%s: %d/%d", ArtText(m_pAuswahl->GetArt()).c_str(), m_nAnzahl, m_nGesamt);
}

bool CElementAuswahl::FilterElement(CElement& /*element*/) { return true; }

bool CElementAuswahl::FilterGruppe(CUntFolg& gruppe)
{
    if (gruppe.m_apUnterrichte.empty()) return true;
    gruppe.UpdateKlassen();
    const auto& unt = gruppe.m_apUnterrichte;
    if ((m_nOptionen & kOptNummer) != 0 &&
        std::none_of(unt.begin(), unt.end(), [this](const CUnt* u) { return u != nullptr && u->m_nNummer == m_nOptNummer; })) {
        return false;
    }
    if ((m_nOptionen & kOptUnterricht) != 0 && std::find(unt.begin(), unt.end(), m_pOptObjekt) == unt.end()) return false;
    return true;
}

bool CElementAuswahl::PasstOptionen(const CElement& element) const
{
    const auto* student = dynamic_cast<const CStudent*>(&element);
    if (student == nullptr) return true;
    if (student->m_strName == ".") return false;
    if (m_pOptObjekt != nullptr && student->m_pKlasse != m_pOptObjekt) return false;
    if (m_nOptNummer > 0 && student->m_pKlasse != nullptr && student->m_pKlasse->m_nJahrgang != m_nOptNummer) return false;
    return (student->m_nStudentFlags & CStudent::kExtern) == 0 || (m_nFlags & kMitExternen) != 0;
}

bool CElementAuswahl::IstWaehlbar(const CElement& element, bool mitIgnorierten) const
{
    const bool student = element.m_cArt == 'T';
    if ((m_nFlags & kNichtDruckenNie) != 0 && (element.m_nFlags1 & CElement::kNichtDrucken) != 0) return false;
    if (!mitIgnorierten && !student && (m_nFlags & kOhneIgnorierte) != 0 && element.IsIgnoriert()) return false;
    return (m_nFlags & kOhneMinus) == 0 || !AuswahlHatBuchstabe(element, "-");
}

int CElementAuswahl::GetIterFlags() const { return (m_nFlags & kMitGeloeschten) != 0 ? CElementIter::kAlleGeloeschten : 0; }

void CElementAuswahl::FillListe(int typ)
{
    m_nFillTyp = typ;
    const CElementPtrListe vorher = *m_pAuswahl;
    m_pAuswahl->m_apElemente.clear();
    m_nGesamt = 0;
    m_pAuswahl->m_apGruppen.clear();
    m_pAuswahl->m_apKurse.clear();
    const char art = m_pAuswahl->GetArt();
    if (const char gruppenTyp = CElementPtrListe::GruppenTyp(art); gruppenTyp != 0) {
        FillGruppen(gruppenTyp, typ, vorher);
    } else if (art == 'c') {
        FillKurse(typ, vorher);
    } else {
        FillElemente(typ, vorher);
    }
    m_nAnzahl = m_pAuswahl->GetAnzahl();
}

std::vector<CKurs*> CElementAuswahl::AngeboteneKurse() const
{
    return kursplanung::WalkKurse(m_nOptionen, static_cast<const CKla*>(m_pOptObjekt), m_nOptNummer,
                                  m_pAuswahl->GetWert());
}

void CElementAuswahl::FillGruppen(char gruppenTyp, int typ, const CElementPtrListe& vorher)
{
    CUntFolgIter iter(gruppenTyp);
    while (CUntFolg* gruppe = iter.Next(0)) {
        if (!FilterGruppe(*gruppe)) continue;
        ++m_nGesamt;
        if (typ == kBehalten && std::find(vorher.m_apGruppen.begin(), vorher.m_apGruppen.end(), gruppe) == vorher.m_apGruppen.end()) {
            continue;
        }
        m_pAuswahl->m_apGruppen.push_back(gruppe);
    }
}

void CElementAuswahl::FillKurse(int typ, const CElementPtrListe& vorher)
{
    std::vector<CKurs*>& gewaehlt = m_pAuswahl->m_apKurse;
    for (CKurs* kurs : AngeboteneKurse()) {
        if (!FilterKurs(*kurs)) continue;
        if ((m_nFlags & kKurseJeFach) != 0 &&
            std::any_of(gewaehlt.begin(), gewaehlt.end(), [kurs](const CKurs* k) { return k->m_pFa == kurs->m_pFa; })) {
            continue;
        }
        ++m_nGesamt;
        if (typ == kMarkierte && (kurs->m_nFlags & CKurs::kMarkiert) == 0) continue;
        if (typ == kBehalten && std::find(vorher.m_apKurse.begin(), vorher.m_apKurse.end(), kurs) == vorher.m_apKurse.end()) {
            continue;
        }
        gewaehlt.push_back(kurs);
    }
}

void CElementAuswahl::FillElemente(int typ, const CElementPtrListe& vorher)
{
    CElementIter iter(m_pAuswahl->GetArt(), m_pAuswahl->GetWert(), GetIterFlags());
    for (CElement* element = iter.ErstesEl(); element != nullptr; element = iter.NaeEl()) {
        const bool angeboten = FilterElement(*element);
        if (!PasstOptionen(*element)) continue;
        if (!angeboten) continue;
        ++m_nGesamt;
        const bool markiert = (element->m_nFlags1 & CElement::kMarkiert) != 0;
        if (typ == kMarkierte && !markiert) continue;
        if (typ == kBehalten && !vorher.ContainsName(element->m_strName)) continue;
        if (!IstWaehlbar(*element, false)) continue;
        if ((m_nFlags & kNurMarkierte) != 0 && !markiert) continue;
        const char art = element->m_cArt;
        if (m_pAbtFilter != nullptr && (art == 'K' || art == 'L' || art == 'R') &&
            !element->IsInAbt(dynamic_cast<const CAbt*>(m_pAbtFilter))) {
            continue;
        }
        if (!m_strMuss.empty() && !AuswahlHatBuchstabe(*element, m_strMuss)) continue;
        if (!m_strNicht.empty() && AuswahlHatBuchstabe(*element, m_strNicht)) continue;
        m_pAuswahl->m_apElemente.push_back(element);
    }
}
