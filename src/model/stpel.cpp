// The timetable element's own fields: defaults, copy and comparison.

#include "model/stpel.h"

#include "base/meldung.h"
#include "base/zeitrasterbasis.h"
#include "model/abt.h"
#include "model/aktabteilung.h"
#include "model/daten.h"

CStpEl::CStpEl() { CStpEl::Reset(); }

CStpEl::~CStpEl() = default;

void CStpEl::ClearStpFelder()
{
    m_nStpFlags = 0;
    m_nPeriode = 0;
    m_nMinPause = 0;
    m_nWochenStunden = 0;
    m_nVerplant = 0;
    m_nFehlendVormittag = 0;
    m_pPerioden = nullptr;
}

void CStpEl::Reset()
{
    ClearStpFelder();
    m_nStpFlags = kPauseLeer;
    // One record for every slot of the grid in force, never fewer.
    m_aSlots.Dimensionieren(AktivesZeitraster().GetStunden());
    m_apUnterrichte.clear();
    m_nMinPause = kStandardPause;
}

bool CStpEl::IsEqual(const CElement& other) const
{
    if (!CElement::IsEqual(other)) return false;
    if (IsGeloescht() && other.IsGeloescht()) return true;
    const auto* stpEl = dynamic_cast<const CStpEl*>(&other);
    return stpEl != nullptr && m_nMinPause == stpEl->m_nMinPause;
}

void CStpEl::CopyStpTeil(const CStpEl& quelle)
{
    m_aSlots = quelle.m_aSlots;
    m_apUnterrichte = quelle.m_apUnterrichte;
    m_apUntPerioden = quelle.m_apUntPerioden;
    m_nStpFlags = quelle.m_nStpFlags;
    m_nPeriode = quelle.m_nPeriode;
    m_nMinPause = quelle.m_nMinPause;
    m_nWochenStunden = quelle.m_nWochenStunden;
    m_nVerplant = quelle.m_nVerplant;
    m_nFehlendVormittag = quelle.m_nFehlendVormittag;
    // A copy never shares the source's period group.
    m_pPerioden = nullptr;
}

void CStpEl::CopyFrom(const CElement& source, int flags)
{
    if (&source == this) return;
    if ((flags & 1) == 0) ClearData();
    CElement::CopyFrom(source, flags | 1);
    if (const auto* quelle = dynamic_cast<const CStpEl*>(&source)) CopyStpTeil(*quelle);
}

void CStpEl::ClearData()
{
    m_aSlots.clear();
    m_aSlots.shrink_to_fit();
    m_apUnterrichte.clear();
    CElement::ClearData();
}

int CStpEl::GetPeriodNr() const { return GetPeriodenZahl() > 1 ? m_nPeriode + 1 : 0; }

int CStpEl::CheckAktAbt(int flags) const
{
    // The department the planner chose to work in.
    const auto* abt = static_cast<const CAbt*>(GetAktAbteilung());
    if (abt == nullptr || IsInAbt(abt)) return 1;
    if ((flags & 1) != 0) {
        // "Sie können nur Elemente der aktuellen Abteilung bearbeiten"
        ShowMeldung(10275, ElementText(abt, false, kTextMitArt) + "\n" + ElementText(this, false, kTextMitArt));
    }
    return 0;
}

void CStpEl::ClearMarks()
{
    CElement::ClearMarks();
    m_apUnterrichte.clear();
}

std::string CStpEl::GetText(int druck) const { return ElementText(this, druck != 0, 0); }

void CStpEl::SetSPAbteilung(std::string_view /*name*/, CAbt* /*abt*/) {}

std::unique_ptr<CElement> NewStpEl(char art)
{
    if (art != 'K' && art != 'L' && art != 'R') return nullptr;
    return CElListe::NewElement(art);
}

CElPerioden* PeriodenGruppe(const CElement* element)
{
    const auto* stpEl = dynamic_cast<const CStpEl*>(element);
    return stpEl != nullptr ? stpEl->m_pPerioden : nullptr;
}
