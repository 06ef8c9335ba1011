#include "planning/cccsuche.h"

#include <algorithm>
#include <utility>

CCccSuche::CCccSuche(std::shared_ptr<const CCccSchnappschuss> quelle, const std::atomic<bool>& stop)
    : m_pQuelle(std::move(quelle)), m_bStop(stop), m_Arbeit(m_pQuelle)
{
    m_aKetten.reserve(kVergleichGrenze + 2);
}

void CCccSuche::AnalyseLesson(const CCccUnt& start)
{
    m_Arbeit.Reset();
    m_Arbeit.Add(start);
    m_Arbeit.m_nAktivLaenge = 0;
    const int worte = m_pQuelle->tageWorte;
    // Lessons with several teachers first, then those with several classes,
    // then the rest: the first 150 take part in the search.
    for (int durchgang = 1; durchgang <= 3; ++durchgang) {
        for (const CCccUnt& unt : m_pQuelle->unterrichte) {
            const bool mehrLehrer = unt.lehrerZahl >= 2;
            const bool mehrKlassen = unt.klassenZahl >= 2;
            const bool passt = durchgang == 1 ? mehrLehrer : durchgang == 2 ? (!mehrLehrer && mehrKlassen)
                                                                            : (!mehrLehrer && !mehrKlassen);
            if (!passt || !CccBereicheUeberlappen(start, unt, worte)) continue;
            if (m_Arbeit.CanAdd(unt, CCccKette::kMitErstem)) m_Arbeit.Add(unt);
        }
    }
    m_Arbeit.BuildConflicts();
    SearchChains();
}

void CCccSuche::SearchChains()
{
    if (m_Arbeit.m_nAktivLaenge < kMinGlieder) return;
    m_Arbeit.DeselectAll();
    m_Arbeit.Select(0);
    SearchFrom(1);
    m_nVariationenGesamt += m_nVariationen;
}

void CCccSuche::SearchFrom(int tiefe)
{
    const int laenge = m_Arbeit.m_nAktivLaenge;
    if (tiefe == 1) {
        m_nBudget = 0;
        m_nStufe = 1;
        m_nBesteStunden = 0;
        m_nVariationen = 0;
    }
    for (int i = tiefe; i < laenge; ++i) {
        if (Retreat(i) == 1) return;
        if (m_bStop.load(std::memory_order_relaxed)) return;
        if (m_Arbeit.ConflictsWithSelected(i)) {
            m_Arbeit.Select(i);
            if (i < laenge - 1) SearchFrom(i + 1);
        }
        if (i == laenge - 1) {
            if (++m_nFortschrittZaehler > kFortschrittTakt) {
                m_nFortschrittZaehler = 0;
                if (m_Fortschritt) m_Fortschritt();
            }
            ++m_nVariationen;
            if (m_nVariationen % kStufenTakt == 0) ++m_nStufe;
            m_nBudget = m_nStufe;
            if (m_Arbeit.m_nSelStunden > m_nBesteStunden && !m_Arbeit.HasCommonElement()) {
                RecordChain();
                m_nBesteStunden = m_Arbeit.m_nSelStunden;
            }
        }
        if (Retreat(i) == 1) return;
    }
}

int CCccSuche::Retreat(int i)
{
    if (!m_Arbeit.Glied(i).selektiert) return m_nBudget > 0 ? 1 : 0;
    m_Arbeit.Deselect(i);
    --m_nBudget;
    if (m_nBudget > 0) return 1;
    SearchFrom(i + 1);
    return 0;
}

void CCccSuche::RecordChain()
{
    const int anzahl = static_cast<int>(m_aKetten.size());
    const int grenze = std::min(anzahl, kVergleichGrenze);
    bool geaendert = false;
    if (anzahl > kVergleichGrenze + 1) {
        m_aKetten.pop_back();
        geaendert = true;
    }
    CCccKette kopie = m_Arbeit;
    kopie.Compact();
    int i = 0;
    for (; i < grenze; ++i) {
        const CCccKette& kette = m_aKetten[static_cast<std::size_t>(i)];
        if (kopie.m_nSelStunden > kette.m_nSelStunden) {
            m_aKetten.insert(m_aKetten.begin() + i, std::move(kopie));
            geaendert = true;
            break;
        }
        if (kopie.IsSubsetOf(kette)) break;
    }
    if (i == grenze && grenze < kVergleichGrenze) {
        m_aKetten.push_back(std::move(kopie));
        geaendert = true;
    }
    if (geaendert && m_KettenGeaendert) m_KettenGeaendert(m_aKetten);
}
