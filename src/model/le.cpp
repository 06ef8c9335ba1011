#include "model/le.h"

#include <algorithm>

#include "model/abt.h"
#include "model/daten.h"
#include "model/untdatenbank.h"

CLe::CLe() { CLe::Reset(); }

CLe::CLe(const CLe& quelle) : CLe() { CLe::CopyFrom(quelle, 0); }

void CLe::ClearBlock()
{
    m_nPlanZaehler1 = 0;
    m_nFolgeMax = 0;
    m_nHohlMin = 0;
    m_nHohlMax = 0;
    m_nBereitschaftMax = 0;
    m_nVertretungsSperre = 0;
    m_nTagesrandPause = 0;
    m_nPlanZaehler2 = 0;
    m_nHohlZeitMin = 0;
    m_nPausenZeitMax = 0;
    m_nFolgeZeitMax = 0;
    m_nLeFlagsA = 0;
    m_nLeFlagsB = 0;
    m_nLeFlagsC = 0;
    m_nAufsichtMax = 0;
    m_Geburtsdatum.Reset();
    m_Eintritt.Reset();
    m_Austritt.Reset();
    m_nWochenSoll = 0;
    m_nWochenSollMax = 0;
    m_nJahresSollMax = 0;
    m_nJahresSoll = 0;
    m_pReduktionen.reset();
    m_pFunktionen.reset();
    m_pVorgaenge.reset();
    m_cOptKennzeichen = 0;
    m_nStundensatz = 0;
}

void CLe::CopyBlock(const CLe& quelle)
{
    m_nPlanZaehler1 = quelle.m_nPlanZaehler1;
    m_nFolgeMax = quelle.m_nFolgeMax;
    m_nHohlMin = quelle.m_nHohlMin;
    m_nHohlMax = quelle.m_nHohlMax;
    m_nBereitschaftMax = quelle.m_nBereitschaftMax;
    m_nVertretungsSperre = quelle.m_nVertretungsSperre;
    m_nTagesrandPause = quelle.m_nTagesrandPause;
    m_nPlanZaehler2 = quelle.m_nPlanZaehler2;
    m_nHohlZeitMin = quelle.m_nHohlZeitMin;
    m_nPausenZeitMax = quelle.m_nPausenZeitMax;
    m_nFolgeZeitMax = quelle.m_nFolgeZeitMax;
    m_nLeFlagsA = quelle.m_nLeFlagsA;
    m_nLeFlagsB = quelle.m_nLeFlagsB;
    m_nLeFlagsC = quelle.m_nLeFlagsC;
    m_nAufsichtMax = quelle.m_nAufsichtMax;
    m_Geburtsdatum = quelle.m_Geburtsdatum;
    m_Eintritt = quelle.m_Eintritt;
    m_Austritt = quelle.m_Austritt;
    m_nWochenSoll = quelle.m_nWochenSoll;
    m_nWochenSollMax = quelle.m_nWochenSollMax;
    m_nJahresSollMax = quelle.m_nJahresSollMax;
    m_nJahresSoll = quelle.m_nJahresSoll;
    // A copy has none of the optional lists.
    m_pReduktionen.reset();
    m_pFunktionen.reset();
    m_pVorgaenge.reset();
    m_cOptKennzeichen = quelle.m_cOptKennzeichen;
    m_nStundensatz = quelle.m_nStundensatz;
}

void CLe::Reset()
{
    ClearBlock();
    m_cArt = 'L';
    m_strStatus.clear();
    m_aLbef.clear();
    m_apAbt.clear();
    m_aAbtNamen.clear();
    m_aLpListe.clear();
    m_aAufsichtSperren.clear();
    m_WertTabelle = {};
    m_nLeFlagsC = kGeburtLeer | kEintrittLeer | kAustrittLeer | kFolgeZeitLeer | kHohlZeitLeer | kPausenZeitLeer |
                  kStundensatzLeer;
    m_nLeFlagsA = kAufsichtLeer;
    m_nLeFlagsB = 0xFF;
    m_nFolgeMax = kKeineGrenze;
    m_nHohlMax = kKeineGrenze;
    m_nWochenSoll = kStandardWochenSoll;
    m_nWochenSollMax = kStandardWochenSollMax;
    m_nPausenZeitMax = kGanzerTag;
}

void CLe::ClearData()
{
    CKlaLe::ClearData();
    m_aLbef.clear();
    m_aLpListe.clear();
    m_apAbt.clear();
    m_aAbtNamen.clear();
    m_aZusatz.clear();
    m_pReduktionen.reset();
    m_pFunktionen.reset();
    m_pVorgaenge.reset();
}

void CLe::CopyFrom(const CElement& source, int flags)
{
    // Copying a teacher onto itself would first clear what it copies.
    if (&source == this) return;
    if ((flags & 1) == 0) ClearData();
    CKlaLe::CopyFrom(source, flags | 1);
    const auto* quelle = dynamic_cast<const CLe*>(&source);
    if (quelle == nullptr) return;
    m_aAbtNamen = quelle->m_aAbtNamen;
    m_apAbt = quelle->m_apAbt;
    m_strPersonalNr = quelle->m_strPersonalNr;
    m_strStatus = quelle->m_strStatus;
    m_strVorname = quelle->m_strVorname;
    m_strTitel = quelle->m_strTitel;
    m_strStammschule = quelle->m_strStammschule;
    m_strEntfallGrund = quelle->m_strEntfallGrund;
    m_strEmail = quelle->m_strEmail;
    m_strTelefon = quelle->m_strTelefon;
    m_aLbef = quelle->m_aLbef;
    m_aZusatz = quelle->m_aZusatz;
    m_aLpListe = quelle->m_aLpListe;
    m_aAufsichtSperren = quelle->m_aAufsichtSperren;
    m_WertTabelle = quelle->m_WertTabelle;
    CopyBlock(*quelle);
}

bool CLe::IsEqual(const CElement& other) const
{
    if (!CKlaLe::IsEqual(other)) return false;
    if (IsGeloescht() && other.IsGeloescht()) return true;
    const auto* andere = dynamic_cast<const CLe*>(&other);
    if (andere == nullptr) return false;
    const CLe& o = *andere;
    if (m_strPersonalNr != o.m_strPersonalNr || m_strStatus != o.m_strStatus || m_strVorname != o.m_strVorname ||
        m_strTitel != o.m_strTitel || m_strStammschule != o.m_strStammschule ||
        m_strEntfallGrund != o.m_strEntfallGrund || m_strEmail != o.m_strEmail || m_strTelefon != o.m_strTelefon) {
        return false;
    }
    const auto gleicheLbef = [](const CLbef& a, const CLbef& b) {
        return a.m_strFach == b.m_strFach && a.m_nVon == b.m_nVon && a.m_nBis == b.m_nBis;
    };
    if (!std::equal(m_aLbef.begin(), m_aLbef.end(), o.m_aLbef.begin(), o.m_aLbef.end(), gleicheLbef)) return false;
    // The limits, then the minute values, all three flag bytes, the
    // break-supervision word, the dates and the four targets.
    if (m_nFolgeMax != o.m_nFolgeMax || m_nHohlMin != o.m_nHohlMin || m_nHohlMax != o.m_nHohlMax ||
        m_nAufsichtMax != o.m_nAufsichtMax || m_nBereitschaftMax != o.m_nBereitschaftMax ||
        m_nVertretungsSperre != o.m_nVertretungsSperre || m_nTagesrandPause != o.m_nTagesrandPause) {
        return false;
    }
    if (m_nHohlZeitMin != o.m_nHohlZeitMin || m_nPausenZeitMax != o.m_nPausenZeitMax ||
        m_nFolgeZeitMax != o.m_nFolgeZeitMax || m_nLeFlagsA != o.m_nLeFlagsA || m_nLeFlagsB != o.m_nLeFlagsB ||
        m_nLeFlagsC != o.m_nLeFlagsC || m_Geburtsdatum != o.m_Geburtsdatum || m_Eintritt != o.m_Eintritt ||
        m_Austritt != o.m_Austritt || m_nWochenSoll != o.m_nWochenSoll || m_nWochenSollMax != o.m_nWochenSollMax ||
        m_nJahresSollMax != o.m_nJahresSollMax || m_nJahresSoll != o.m_nJahresSoll) {
        return false;
    }
    // The same departments, in any order.
    const auto inAnderen = [&](const CAbt* abt) { return std::ranges::find(o.m_apAbt, abt) != o.m_apAbt.end(); };
    const auto inEigenen = [&](const CAbt* abt) { return std::ranges::find(m_apAbt, abt) != m_apAbt.end(); };
    if (!std::ranges::all_of(m_apAbt, inAnderen) || !std::ranges::all_of(o.m_apAbt, inEigenen)) return false;
    return m_aZusatz == o.m_aZusatz && m_aLpListe == o.m_aLpListe && m_aAufsichtSperren == o.m_aAufsichtSperren;
}

bool CLe::IsInAbt(const CAbt* abt) const
{
    return abt == nullptr || std::ranges::find(m_apAbt, abt) != m_apAbt.end();
}

void CLe::ResolveRefs()
{
    CKlaLe::ResolveRefs();
    // A database load set the departments from their ids (a name may stand
    // twice for one department); it keeps them.
    if (IsUntDbLaden()) return;
    CElListe* abteilungen = TheDaten().GetListe('M');
    if (abteilungen == nullptr) return;
    m_apAbt.clear();
    std::erase_if(m_aAbtNamen, [&](const std::string& name) {
        auto* abt = name.empty() ? nullptr : dynamic_cast<CAbt*>(abteilungen->FindByName(name, 0));
        if (abt == nullptr) return true;
        m_apAbt.push_back(abt);
        return false;
    });
}

CLe& CLe::AssignCopy(const CElement& quelle)
{
    CopyFrom(quelle, 0);
    return *this;
}

void CLe::SetSPAbteilung(std::string_view name, CAbt* abt)
{
    m_aAbtNamen.assign(1, std::string(name));
    m_apAbt.clear();
    if (abt != nullptr) m_apAbt.push_back(abt);
}

void CLe::RemoveLbef(const CElement* element)
{
    if (element == nullptr) return;
    const auto it = std::ranges::find(m_aLbef, element->m_strName, &CLbef::m_strFach);
    if (it != m_aLbef.end()) m_aLbef.erase(it);
}

void CLe::SortLpListe() { std::ranges::sort(m_aLpListe); }

bool IsLePlatzhalter(const CLe* lehrer)
{
    if (lehrer == nullptr) return false;
    const std::string_view name = lehrer->m_strName;
    return (lehrer->m_nLeFlagsA & CLe::kPlatzhalter) != 0 || name == "?" || name.starts_with("?-");
}
