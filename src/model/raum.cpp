#include "model/raum.h"

#include "base/periodenzahl.h"
#include "model/abt.h"
#include "model/automeldungen.h"
#include "model/detail/elementlink.h"
#include "model/elliste.h"

namespace {

constexpr int kAndereDislozierung = 10108;  // "Ausweichraum hat andere Dislozierung als Raum"
constexpr int kFehlerInOptimierung = 10148;  // "Achtung dadurch können Fehler ... auftreten !!!"
constexpr int kDislozierungFlags = 43;
constexpr int kFehlerInOptimierungFlags = 64;

}  // namespace

CRaum::CRaum() { CRaum::Reset(); }

CRaum::CRaum(const CRaum& quelle) : CRaum() { CopyFrom(quelle, 0); }

CRaum& CRaum::AssignCopy(const CElement& quelle)
{
    CopyFrom(quelle, 0);
    return *this;
}

void CRaum::ResetRaumFelder()
{
    m_cDisloz = ' ';
    m_nGewicht = kStandardGewicht;
    m_nRaumFlags = kKapazitaetLeer | kGewichtLeer;
    m_nKapazitaet = 0;
    m_pAbt = nullptr;
}

void CRaum::Reset()
{
    ResetRaumFelder();
    m_strAbtName.clear();
    m_cArt = 'R';
}

bool CRaum::IsEqual(const CElement& other) const
{
    if (!CStpEl::IsEqual(other)) return false;
    const auto* raum = dynamic_cast<const CRaum*>(&other);
    if (raum == nullptr) return false;
    if (IsGeloescht() && raum->IsGeloescht()) return true;
    return m_strGang1 == raum->m_strGang1 && m_strGang2 == raum->m_strGang2 && m_pAbt == raum->m_pAbt &&
           m_cDisloz == raum->m_cDisloz && m_nGewicht == raum->m_nGewicht && m_nKapazitaet == raum->m_nKapazitaet;
}

void CRaum::CopyFrom(const CElement& source, int flags)
{
    if (&source == this) return;
    if ((flags & 1) == 0) ClearData();
    CStpEl::CopyFrom(source, flags | 1);
    const auto* raum = dynamic_cast<const CRaum*>(&source);
    if (raum == nullptr) return;
    m_strGang1 = raum->m_strGang1;
    m_strGang2 = raum->m_strGang2;
    m_strAbtName = raum->m_strAbtName;
    m_cDisloz = raum->m_cDisloz;
    m_nGewicht = raum->m_nGewicht;
    m_nRaumFlags = raum->m_nRaumFlags;
    m_nKapazitaet = raum->m_nKapazitaet;
    m_pAbt = raum->m_pAbt;
    m_nAusweichNr = raum->m_nAusweichNr;
}

void CRaum::Normalize()
{
    if (static_cast<unsigned char>(m_cDisloz) <= ' ') m_cDisloz = ' ';
}

void CRaum::SetSPAbteilung(std::string_view name, CAbt* abt)
{
    m_strAbtName = name;
    if (abt != nullptr) m_pAbt = abt;
}

bool CRaum::IsInAbt(const CAbt* abt) const { return abt == nullptr || abt == m_pAbt; }

void CRaum::ResolveRefs()
{
    if (ResolveRaumLink()) {
        const CRaum* ausweich = GetAusweichraum();
        if (ausweich != nullptr && ausweich->m_cDisloz != m_cDisloz) {
            // A lesson moved to the alternative room would change buildings.
            std::string text = ElementText(this, false, kTextMitArt);
            if (GetPeriodenZahl() > 1) text += " - " + GetPeriodText(0);
            AutoMeldungIdText(kAndereDislozierung, text, kDislozierungFlags);
            AutoMeldungIdText(kFehlerInOptimierung, {}, kFehlerInOptimierungFlags);
        }
    }
    ResolveBeschreibungLink();
    elementlink::NachName(m_pAbt, m_strAbtName, 'M', CElListe::kNameMeldung | CElListe::kNameMeldung2);
}

CRaum* CRaum::GetAusweichraum() const { return dynamic_cast<CRaum*>(m_pRaum); }
