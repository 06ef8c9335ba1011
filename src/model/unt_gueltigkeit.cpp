// The lesson's validity range: built from the school year, the lesson
// group, the classes and the lesson's own dates, and shared with every
// lesson whose range covers the same school days (the school year's range
// list owns the ranges). Also the questions asked of the range: the days a
// lesson is taught, its latest start and earliest end, and values scaled to
// the current range.

#include <algorithm>
#include <string>

#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/zeitbereich.h"
#include "model/automeldungen.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/detail/textnummern.h"

namespace {

constexpr int kNieStatt = 10023;     // "Unterricht findet nie statt ..."
constexpr int kNieStattFlags = 43;

// The class as it is in the lesson's period: its copy for that period when
// the class holds another period's data; null when it has none there.
const CKla* KlasseInPeriode(CKla* kla, int periode)
{
    if (kla == nullptr || kla->m_nPeriode == periode) return kla;
    return dynamic_cast<const CKla*>(kla->GetPeriodEl(periode, 0));
}

// Both sets hold the same school days (the words in use compared).
bool GleicheTageGueltigkeit(const CTageBits& a, const CTageBits& b)
{
    const int worte = TageBitWorte();
    return std::equal(a.begin(), a.begin() + worte, b.begin());
}

// The period a lesson belongs to with several periods: its own with a
// period table, the active period without.
const CPeriode* PeriodeVon(const CUnt& unt)
{
    if (GetPeriodenZahl() < 2) return nullptr;
    const CPeriodenVerw& verw = ThePeriodenVerw();
    return verw.GetPeriode(unt.m_pPerioden != nullptr ? unt.m_nPeriode : verw.m_nAktivIndex);
}

}  // namespace

void CUnt::FillZeitbereich(CZeitbereich& bereich)
{
    CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    bereich.m_Von = schuljahr.GetBeginn();
    bereich.m_Bis = schuljahr.GetEnde();
    bereich.SetAllWeekTypes();
    bereich.ClearTeilbereiche();

    if (const CGru* gru = m_pGru) {
        if (gru->m_Von.GetTag() > bereich.m_Von.GetTag()) bereich.m_Von = gru->m_Von;
        if (!gru->m_Bis.IsEmpty() && gru->m_Bis.GetTag() < bereich.m_Bis.GetTag()) bereich.m_Bis = gru->m_Bis;
        if (gru->m_nWochentypen != 0) bereich.m_nWochentypen = gru->m_nWochentypen;
        bereich.m_Teilbereiche = gru->m_aUnterbrechungen;
    }
    for (CKla* eintrag : m_apKla) {
        const CKla* kla = KlasseInPeriode(eintrag, m_nPeriode);
        if (kla == nullptr) continue;
        if (kla->m_DatumVon.GetTag() > bereich.m_Von.GetTag()) {
            bereich.m_Von = kla->m_DatumVon;
            m_nZustand6 |= kZ6KlasseBereich;
        }
        if (!kla->m_DatumBis.IsEmpty() && kla->m_DatumBis.GetTag() < bereich.m_Bis.GetTag()) {
            bereich.m_Bis = kla->m_DatumBis;
            m_nZustand6 |= kZ6KlasseBereich;
        }
    }
    // The lesson's own dates win, earlier or later.
    if ((m_nLeer & kLeerVon) == 0) bereich.m_Von = m_VonDatum;
    if ((m_nLeer & kLeerBis) == 0) bereich.m_Bis = m_BisDatum;
    bereich.Recount();
}

void CUnt::BuildZeitbereich()
{
    if (IsGeloescht()) return;
    m_nZustand6 &= static_cast<std::uint8_t>(~kZ6KlasseBereich);
    // Built on the stack: most lessons share a range the list holds already.
    CZeitbereich bereich;
    FillZeitbereich(bereich);
    NormalizeKoppZeilen();
    bereich.Recount();
    if (bereich.m_nSchultage == 0 && m_nStunden > 0) {
        AutoMeldungIdText(kNieStatt, LinguaText(kTextUnterricht, 1) + ": " + std::to_string(m_nNummer), kNieStattFlags);
    }

    // The list stands in descending order of school days.
    CZeitbereichListe& liste = AktuellesSchuljahr().m_apZeitbereiche;
    auto stelle = liste.begin();
    for (; stelle != liste.end(); ++stelle) {
        if (GleicheTageGueltigkeit((*stelle)->m_Schultage, bereich.m_Schultage)) {
            m_pZeitbereich = stelle->get();
            return;
        }
        if ((*stelle)->m_nSchultage < bereich.m_nSchultage) break;
    }
    auto neu = std::make_unique<CZeitbereich>(std::move(bereich));
    m_pZeitbereich = neu.get();
    liste.insert(stelle, std::move(neu));
}

void CUnt::UpdateZeitbereich()
{
    if (!m_GruBereiche.has_value() || m_GruBereiche->size() < 2) {
        BuildZeitbereich();
        return;
    }
    CGru* eigene = m_pGru;
    for (auto& [gru, bereich] : *m_GruBereiche) {
        m_pGru = gru;
        m_pZeitbereich = nullptr;
        BuildZeitbereich();
        bereich = m_pZeitbereich;
    }
    m_pGru = eigene;
    const auto eintrag = eigene != nullptr ? m_GruBereiche->find(eigene) : m_GruBereiche->end();
    if (eintrag != m_GruBereiche->end() && eintrag->second != nullptr) {
        m_pZeitbereich = eintrag->second;
    } else {
        // Without an entry for its own group the lesson takes the range
        // its own group gives, so that it never stays without one.
        BuildZeitbereich();
    }
}

bool CUnt::IsValidIn(const CZeitbereich* bereich, CTageBits& tage) const
{
    if (m_pZeitbereich != nullptr) {
        CopyTageBits(tage, m_pZeitbereich->m_Schultage);
    } else {
        // No range yet: the whole school year.
        tage.fill(0xFFFFFFFFU);
    }
    if (bereich != nullptr) AndTageBits(tage, bereich->m_Schultage);
    if (const CPeriode* periode = PeriodeVon(*this)) AndTageBits(tage, periode->m_Schultage);
    return AnyTageBit(tage);
}

int CUnt::GetSpaetesterBeginn(int flags) const
{
    int tag = AktuellesSchuljahr().GetBeginn().GetTag();
    if (m_pGru != nullptr) tag = std::max(tag, m_pGru->m_Von.GetTag());
    for (CKla* eintrag : m_apKla) {
        if (const CKla* kla = KlasseInPeriode(eintrag, m_nPeriode)) tag = std::max(tag, kla->m_DatumVon.GetTag());
    }
    if ((m_nLeer & kLeerVon) == 0 && !m_VonDatum.IsEmpty()) tag = m_VonDatum.GetTag();
    if ((flags & kImPeriode) != 0) {
        if (const CPeriode* periode = GetPeriodenZahl() > 1 ? ThePeriodenVerw().GetPeriode(m_nPeriode) : nullptr) {
            tag = std::max(tag, periode->m_Von.GetTag());
        }
    }
    return tag;
}

int CUnt::GetFruehestesEnde(int flags) const
{
    const auto frueher = [](int tag, const CDatum& datum) { return datum.IsEmpty() ? tag : std::min(tag, datum.GetTag()); };
    int tag = AktuellesSchuljahr().GetEnde().GetTag();
    if (m_pGru != nullptr) tag = frueher(tag, m_pGru->m_Bis);
    for (CKla* eintrag : m_apKla) {
        if (const CKla* kla = KlasseInPeriode(eintrag, m_nPeriode)) tag = frueher(tag, kla->m_DatumBis);
    }
    if ((m_nLeer & kLeerBis) == 0 && !m_BisDatum.IsEmpty()) tag = m_BisDatum.GetTag();
    if ((flags & kImPeriode) != 0) {
        if (const CPeriode* periode = GetPeriodenZahl() > 1 ? ThePeriodenVerw().GetPeriode(m_nPeriode) : nullptr) {
            tag = frueher(tag, periode->m_Bis);
        }
    }
    return tag;
}

void CUnt::GetDatumsBereich(CDatum& von, CDatum& bis, int flags) const
{
    if (m_pZeitbereich != nullptr) {
        von = m_pZeitbereich->m_Von;
        bis = m_pZeitbereich->m_Bis;
    } else {
        von = AktuellesSchuljahr().GetBeginn();
        bis = AktuellesSchuljahr().GetEnde();
    }
    const CPeriode* aktiv = ThePeriodenVerw().m_pAktivePeriode;
    if ((flags & kImPeriode) != 0 && GetPeriodenZahl() > 1 && aktiv != nullptr) {
        von.SetMax(von, aktiv->m_Von);
        bis.SetMin(bis, aktiv->m_Bis);
    }
}

int CUnt::SkaliereAufBereich(int wert) const
{
    const CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    const CZeitbereich* aktuell = schuljahr.m_pAktuellerBereich;
    if (wert == 0 || m_pZeitbereich == nullptr || aktuell == nullptr || m_pZeitbereich == aktuell) return wert * 100;
    // The range list begins with the range of the whole school year.
    int jahresTage = 0;
    if (!schuljahr.m_apZeitbereiche.empty()) {
        jahresTage = schuljahr.m_apZeitbereiche.front()->m_nSchultage;
    } else {
        CZeitbereich jahr;
        jahr.Recount();
        jahresTage = jahr.m_nSchultage;
    }
    if (m_pZeitbereich->m_nSchultage == jahresTage) return wert * 100;
    // A current range without school days leaves nothing to share.
    const int tage = aktuell->m_nSchultage;
    if (tage == 0) return wert * 100;
    CTageBits gemeinsam = m_pZeitbereich->m_Schultage;
    AndTageBits(gemeinsam, aktuell->m_Schultage);
    return (CountTageBits(gemeinsam) * wert * 100 + tage / 2) / tage;
}
