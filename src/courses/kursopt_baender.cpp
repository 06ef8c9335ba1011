// The course optimisation's working bands: a course's place in them, the
// recount of their hours and students, dissolving, the test whether a
// course may join a band, the re-test of a band, finalising and opening.

#include <algorithm>
#include <numeric>

#include "courses/kursopt.h"
#include "model/kurs.h"
#include "model/kursplanung.h"

namespace {

// The working fields of a band in the engine's words.
constexpr std::size_t kGroesste = 0;
constexpr std::size_t kKleinste = 1;
constexpr std::size_t kFertig = 2;
constexpr std::size_t kPassend = 3;
constexpr std::size_t kErledigt = 4;


}  // namespace

bool CKursOptimierung::HatSlot0(int kurs) const
{
    const auto& slots = m_aKurse[static_cast<std::size_t>(kurs)].m_pKurs->m_apBandSlots;
    return !slots.empty() && slots.front() != nullptr;
}

void CKursOptimierung::KursInBand(int kurs, CKursBand& band, bool slot0)
{
    CKurs& k = *m_aKurse[static_cast<std::size_t>(kurs)].m_pKurs;
    band.AddKurs(&k);
    auto& slots = k.m_apBandSlots;
    if (std::find(slots.begin(), slots.end(), &band) != slots.end()) return;
    if (slot0) {
        if (slots.empty() || slots.front() != nullptr) {
            slots.insert(slots.begin(), &band);
        } else {
            slots.front() = &band;
        }
        return;
    }
    const auto frei = std::find(slots.begin() + (slots.empty() ? 0 : 1), slots.end(), nullptr);
    if (frei != slots.end()) {
        *frei = &band;
    } else {
        slots.push_back(&band);
    }
}

void CKursOptimierung::KursAusBand(int kurs, CKursBand& band)
{
    CKurs& k = *m_aKurse[static_cast<std::size_t>(kurs)].m_pKurs;
    for (CKurs*& eintrag : band.m_apKurse) {
        if (eintrag == &k) eintrag = nullptr;
    }
    auto& slots = k.m_apBandSlots;
    for (CKursBand*& slot : slots) {
        if (slot == &band) slot = nullptr;
    }
}

void CKursOptimierung::NormalisiereSlots(int kurs)
{
    const CKursOptKurs& ko = m_aKurse[static_cast<std::size_t>(kurs)];
    auto& slots = ko.m_pKurs->m_apBandSlots;
    std::vector<CKursBand*> baender;
    for (CKursBand* b : slots) {
        if (b != nullptr) baender.push_back(b);
    }
    slots.clear();
    if (ko.m_nOffen > 0 || baender.empty()) slots.push_back(nullptr);
    slots.insert(slots.end(), baender.begin(), baender.end());
}

void CKursOptimierung::BandStunden(CKursBand& band)
{
    const int alle = static_cast<int>(m_apStudenten.size());
    band.Compact();
    int studenten = 0;
    if (KursOptIstFertig(band)) {
        band.m_aArbeit[kGroesste] = band.GetStunden();
        for (CKurs* k : band.m_apKurse) {
            if (k != nullptr) studenten += m_aKurse[static_cast<std::size_t>(IndexOf(k))].m_nZugeordnet;
        }
        band.m_nStudentenSumme = std::min(studenten, alle);
        return;
    }
    int stunden = band.GetStunden();
    if ((m_bBaenderGebildet || stunden == 0) && !m_bMischen) stunden = 255;
    if (m_Einst.m_bKollisionErlaubt) stunden = std::min(stunden, std::max(0, m_nBudget - m_nBenutzt));
    stunden = std::min(stunden, m_Einst.m_nMaxBandStunden);
    int groesste = 0;
    std::vector<int> bleiben;
    for (CKurs* k : band.m_apKurse) {
        if (k == nullptr) continue;
        const int i = IndexOf(k);
        const CKursOptKurs& ko = m_aKurse[static_cast<std::size_t>(i)];
        if (ko.m_nOffen <= 0) {
            KursAusBand(i, band);
            continue;
        }
        bleiben.push_back(i);
        studenten += ko.m_nZugeordnet;
        stunden = std::min(stunden, ko.m_nOffen);
        groesste = std::max(groesste, ko.m_nOffen);
    }
    if (bleiben.empty()) stunden = 0;
    band.Compact();
    band.SetStunden(stunden);
    band.m_aArbeit[kGroesste] = groesste;
    band.m_nStudentenSumme = std::min(studenten, alle);
    for (const int i : bleiben) m_aKurse[static_cast<std::size_t>(i)].m_nOffen -= stunden;
}

void CKursOptimierung::Nachzaehlen()
{
    for (CKursOptKurs& k : m_aKurse) k.m_nOffen = k.m_nNochZuPlatzieren;
    std::vector<CKursBand*> reihe;
    for (auto& b : m_aBaender) {
        if (b->IsGeloescht()) continue;
        b->Compact();
        int studenten = 0;
        int groesste = 0;
        int kleinste = 99;
        const int plus = (KursOptIstFest(*b) || KursOptIstFertig(*b)) ? b->GetStunden() : 0;
        for (CKurs* k : b->m_apKurse) {
            if (k == nullptr) continue;
            const CKursOptKurs& ko = m_aKurse[static_cast<std::size_t>(IndexOf(k))];
            studenten += ko.m_nZugeordnet;
            groesste = std::max(groesste, ko.m_nOffen + plus);
            kleinste = std::min(kleinste, ko.m_nOffen + plus);
        }
        b->m_nStudentenSumme = std::min(studenten, static_cast<int>(m_apStudenten.size()));
        b->m_aArbeit[kGroesste] = groesste;
        b->m_aArbeit[kKleinste] = kleinste;
        b->m_aArbeit[kErledigt] = 0;
        reihe.push_back(b.get());
    }
    m_nBudget = m_Einst.m_nMaxGesamtStunden;
    if (!m_bMischen) m_nBudget += 2 * (m_nBudget - m_nFertigStunden) / 10;
    m_nBenutzt = 0;
    m_nFertigStunden = 0;
    m_nFertigBaender = 0;
    m_nOffeneBaender = 0;
    auto schluessel = [](const CKursBand* b) {
        return b->m_nStudentenSumme + 4 * b->m_aArbeit[kKleinste] + 2 * b->CountKurse() - b->m_aArbeit[kGroesste] +
               (KursOptIstFertig(*b) ? 1000 : 0);
    };
    std::stable_sort(reihe.begin(), reihe.end(),
                     [&](const CKursBand* a, const CKursBand* b) { return schluessel(a) > schluessel(b); });
    bool nullStunden = false;
    for (CKursBand* b : reihe) {
        BandStunden(*b);
        b->m_aArbeit[kErledigt] = 1;
        if (b->GetStunden() == 0) {
            nullStunden = true;
            continue;
        }
        m_nBenutzt += b->GetStunden();
        if (KursOptIstFertig(*b)) {
            ++m_nFertigBaender;
            m_nFertigStunden += b->GetStunden();
        } else {
            ++m_nOffeneBaender;
        }
    }
    for (CKursBand* b : reihe) {
        b->m_nOffeneKurse = 0;
        for (CKurs* k : b->m_apKurse) {
            if (k != nullptr && m_aKurse[static_cast<std::size_t>(IndexOf(k))].m_nOffen > 0) ++b->m_nOffeneKurse;
        }
        if (nullStunden && (b->CountKurse() == 0 || b->GetStunden() == 0)) Aufloesen(*b);
    }
    for (std::size_t i = 0; i < m_aKurse.size(); ++i) NormalisiereSlots(static_cast<int>(i));
}

void CKursOptimierung::Aufloesen(CKursBand& band)
{
    for (CKurs* k : band.m_apKurse) {
        if (k != nullptr) KursAusBand(IndexOf(k), band);
    }
    band.Compact();
    if (KursOptIstFertig(band)) {
        --m_nFertigBaender;
        m_nFertigStunden -= band.GetStunden();
    } else if (band.GetStunden() > 0) {
        --m_nOffeneBaender;
    }
    band.m_nFlags1 |= CUntFolg::kGeloescht;
    if (m_pAktuell == &band) m_pAktuell = nullptr;
}

void CKursOptimierung::Aufraeumen()
{
    RemoveGeloeschteBaender(m_aBaender, m_aVerworfen);
    for (std::size_t i = 0; i < m_aKurse.size(); ++i) NormalisiereSlots(static_cast<int>(i));
}

bool CKursOptimierung::BandTest(int kurs, CKursBand& band)
{
    CKursOptKurs& c = m_aKurse[static_cast<std::size_t>(kurs)];
    const bool fest = KursOptIstFest(band);
    const int kurse = band.CountKurse();
    if (m_nToleranz == 0 && c.m_nZugeordnet * 3 < c.m_nBedarf && c.m_nZugeordnet < c.m_nMinimum && kurse > 0 && !fest) {
        return false;
    }
    if (HatSlot0(kurs)) return false;
    if (!fest) {
        const int alle = static_cast<int>(m_apStudenten.size());
        int bedarf = c.m_nBedarf;
        int studenten = c.m_nZugeordnet;
        for (CKurs* k : band.m_apKurse) {
            if (k == nullptr) continue;
            const int i = IndexOf(k);
            const CKursOptKurs& b = m_aKurse[static_cast<std::size_t>(i)];
            bedarf += b.m_nBedarf;
            studenten += b.m_nZugeordnet;
            const int wert = m_pMatrix->Get(kurs, i);
            if (wert > m_nToleranz && wert <= 15000) {
                const bool spaetErlaubt = m_bSpaetphase && wert >= 10000 && wert <= 10999 && wert - 10000 <= m_nToleranz;
                if (!spaetErlaubt) return false;
            }
        }
        if (bedarf > alle * 120 / 100 + 2 || studenten > alle * 108 / 100) return false;
        for (const CBedingung& bed : m_aBedingungen) {
            auto enthaelt = [&bed](int i) { return std::find(bed.m_aKurse.begin(), bed.m_aKurse.end(), i) != bed.m_aKurse.end(); };
            if (!enthaelt(kurs)) continue;
            int imBand = 0;
            for (CKurs* k : band.m_apKurse) {
                if (k != nullptr && enthaelt(IndexOf(k))) ++imBand;
            }
            if (imBand >= bed.m_nLimit) return false;
        }
    }
    if (m_apStudenten.empty()) return false;
    int fehler = 0;
    int gewicht = 0;
    for (auto& s : m_apStudenten) {
        bool nennt = false;
        for (const CKursOptWahl& w : s->m_aWahlen) {
            for (const CKursOptEintrag& e : w.m_aEintraege) nennt = nennt || e.m_nKurs == kurs;
        }
        if (!nennt) continue;
        bool gewaehlt = false;
        if (!SucheIdeal(*s, kurs, &band, &gewaehlt)) {
            ++fehler;
            if (fehler > m_nToleranz || !m_bSpaetphase) return false;
            continue;
        }
        // A student none of whose other connected courses has the band
        // can always take the course.
        bool andereImBand = false;
        for (const CKursOptWahl& w : s->m_aWahlen) {
            if (!w.m_bVerbunden) continue;
            for (const CKursOptEintrag& e : w.m_aEintraege) {
                if (e.m_nKurs == kurs) continue;
                const auto& slots = m_aKurse[static_cast<std::size_t>(e.m_nKurs)].m_pKurs->m_apBandSlots;
                if (std::find(slots.begin(), slots.end(), &band) != slots.end()) andereImBand = true;
            }
        }
        if (gewaehlt || !andereImBand) gewicht += s->m_nGewicht;
    }
    const int teiler = (fest && m_bLaden) ? 2 : 4;
    if (gewicht * teiler < c.m_nBedarf) return false;
    KursInBand(kurs, band, true);
    return true;
}

void CKursOptimierung::Anpassen(CKursBand& band, bool nurKandidaten)
{
    int studenten = 0;
    int groesste = 0;
    int kleinste = 999;
    int offen = 0;
    int kurse = 0;
    for (CKurs* k : band.m_apKurse) {
        if (k == nullptr) continue;
        const CKursOptKurs& ko = m_aKurse[static_cast<std::size_t>(IndexOf(k))];
        if (nurKandidaten && !ko.m_bKandidat) continue;
        ++kurse;
        studenten += ko.m_nZugeordnet;
        groesste = std::max(groesste, ko.m_nOffen);
        kleinste = std::min(kleinste, band.GetStunden() + ko.m_nOffen);
        if (ko.m_nOffen > 0) ++offen;
    }
    band.m_nStudentenSumme = std::min(studenten, static_cast<int>(m_apStudenten.size()));
    band.m_aArbeit[kGroesste] = groesste;
    band.m_nOffeneKurse = offen;
    if (kurse == 0) {
        band.SetStunden(0);
        return;
    }
    if (kleinste != band.GetStunden()) {
        const int differenz = kleinste - band.GetStunden();
        for (CKurs* k : band.m_apKurse) {
            if (k != nullptr) m_aKurse[static_cast<std::size_t>(IndexOf(k))].m_nOffen -= differenz;
        }
        band.SetStunden(kleinste);
    }
}

bool CKursOptimierung::NeuTest(CKursBand& band)
{
    for (CKursOptKurs& k : m_aKurse) {
        k.m_bKandidat = false;
        k.m_nKollLast = 0;
        k.m_bImBand = false;
        k.m_nKonfliktGrad = 0;
    }
    const int studentenVorher = band.m_nStudentenSumme;
    const int kurseVorher = band.CountKurse();
    band.m_nStudentenSumme = 0;
    std::vector<int> imBand;
    for (CKurs* k : band.m_apKurse) {
        if (k != nullptr) imBand.push_back(IndexOf(k));
    }
    for (const int i : imBand) {
        CKursOptKurs& ko = m_aKurse[static_cast<std::size_t>(i)];
        ko.m_bImBand = true;
        for (const int j : imBand) {
            if (j != i && m_pMatrix->Get(i, j) != 0) ++ko.m_nKonfliktGrad;
        }
    }
    bool verdorben = false;
    bool beigetreten = false;
    const int n = static_cast<int>(m_aKurse.size());
    for (int t = 0; t <= m_nToleranz; ++t) {
        for (int q = 0; q <= 4; ++q) {
            if (m_nArt == 2 && (q == 1 || q == 3)) continue;
            for (int p = 0; p < n; ++p) {
                CKursOptKurs& kp = m_aKurse[static_cast<std::size_t>(p)];
                if (kp.m_bKandidat || kp.m_bVersucht || kp.m_nNochZuPlatzieren <= 0) continue;
                if (!kp.m_bImBand && kp.m_nOffen <= 0) continue;
                if (!kp.m_bImBand && kp.m_nOffen < kp.m_nNochZuPlatzieren && kp.m_nOffen < band.GetStunden()) continue;
                if ((q == 1 || q == 3) && kp.m_nNochZuPlatzieren < band.GetStunden()) continue;
                if (q == 0 && (!kp.m_bImBand || kp.m_nKonfliktGrad != 0)) continue;
                if ((q == 1 || q == 2) && !kp.m_bImBand) continue;
                if ((q == 3 || q == 4) && kp.m_nOffen <= 0) continue;
                const bool genug = m_nToleranz > 0 || kp.m_nZugeordnet >= kp.m_nMinimum || kp.m_nZugeordnet * 3 >= kp.m_nBedarf ||
                                   band.CountKurse() == 0 || KursOptIstFest(band);
                if (!genug) continue;
                if (kp.m_nKollLast > m_nToleranz && kp.m_bImBand) verdorben = true;
                if (kp.m_nKollLast > t) continue;
                if (!kp.m_bImBand) {
                    if (!BandTest(p, band)) continue;
                    beigetreten = true;
                }
                kp.m_bKandidat = true;
                for (int o = 0; o < n; ++o) {
                    CKursOptKurs& ko = m_aKurse[static_cast<std::size_t>(o)];
                    if (o == p || ko.m_nNochZuPlatzieren <= 0) continue;
                    int wert = m_pMatrix->Get(p, o);
                    if (m_bSpaetphase && wert >= 10000 && wert <= 10999) wert -= 10000;
                    if (wert <= 0 || wert > 16000) continue;
                    ko.m_nKollLast = std::min(200, ko.m_nKollLast + std::min(wert, 50));
                }
            }
        }
    }
    if (beigetreten) {
        Nachzaehlen();
    } else {
        Anpassen(band, true);
    }
    for (CKurs* k : band.m_apKurse) {
        if (k == nullptr) continue;
        const int i = IndexOf(k);
        CKursOptKurs& ko = m_aKurse[static_cast<std::size_t>(i)];
        if (ko.m_bKandidat) continue;
        KursAusBand(i, band);
        ko.m_bVersucht = true;
    }
    band.Compact();
    return !verdorben || (band.m_nStudentenSumme >= studentenVorher && band.CountKurse() >= kurseVorher);
}

void CKursOptimierung::Festschreiben(CKursBand& band)
{
    const int stunden = band.GetStunden();
    std::vector<int> kandidaten;
    for (CKurs* k : band.m_apKurse) {
        if (k == nullptr) continue;
        const int i = IndexOf(k);
        if (m_aKurse[static_cast<std::size_t>(i)].m_bKandidat) {
            kandidaten.push_back(i);
        } else {
            KursAusBand(i, band);
        }
    }
    band.Compact();
    for (const int i : kandidaten) {
        CKursOptKurs& ko = m_aKurse[static_cast<std::size_t>(i)];
        ko.m_nNochZuPlatzieren = std::max(0, ko.m_nNochZuPlatzieren - stunden);
    }
    band.m_aArbeit[kFertig] = 1;
    Nachzaehlen();
    const bool fest = KursOptIstFest(band);
    const int n = static_cast<int>(m_aKurse.size());
    for (const int a : kandidaten) {
        for (const int b : kandidaten) {
            if (a < b) m_pMatrix->Set(a, b, fest ? 20001 : 20000);
        }
        if (m_aKurse[static_cast<std::size_t>(a)].m_nNochZuPlatzieren > 0) continue;
        for (int o = 0; o < n; ++o) {
            if (std::find(kandidaten.begin(), kandidaten.end(), o) != kandidaten.end()) continue;
            for (int mal = 0; mal < (fest ? 2 : 1); ++mal) {
                const int wert = m_pMatrix->Get(a, o);
                if (wert <= 5000 && wert < 2000) m_pMatrix->Add(a, o, 1000);
            }
        }
    }
    m_Fortschritt.m_nBandStunden += stunden;
    m_Fortschritt.m_nStundenMalStudenten += stunden * band.m_nStudentenSumme;
    m_Fortschritt.m_nOffeneKursStunden -= static_cast<int>(kandidaten.size()) * stunden;
    Sende();
    if (m_nArt == 0 || fest) return;
    std::vector<int> weiter;
    for (const int i : kandidaten) {
        if (m_aKurse[static_cast<std::size_t>(i)].m_nNochZuPlatzieren > 0) weiter.push_back(i);
    }
    if (weiter.size() * 2 <= kandidaten.size()) return;
    // A follow-up band with the same hours takes the courses that still
    // need hours.
    Folgeband(stunden, weiter);
    Nachzaehlen();
}

CKursBand& CKursOptimierung::Folgeband(int stunden, const std::vector<int>& kurse)
{
    CKursBand& folge = AddNeuesBand(m_aBaender, stunden);
    folge.m_strName = "C" + std::to_string(m_aBaender.size());
    for (const int i : kurse) KursInBand(i, folge, false);
    return folge;
}

void CKursOptimierung::Sende()
{
    if (m_pMelder != nullptr) m_pMelder->Baender(m_Fortschritt);
}

CKursBand* CKursOptimierung::OeffneBand()
{
    if (m_Einst.m_bKollisionErlaubt && m_nBenutzt >= m_nBudget) return nullptr;
    CKursBand* band = nullptr;
    const int n = static_cast<int>(m_aKurse.size());
    const int runden = static_cast<int>(
        std::count_if(m_aKurse.begin(), m_aKurse.end(), [](const CKursOptKurs& k) { return k.m_nOffen > 0; }));
    for (int runde = 0; runde < runden; ++runde) {
        int bester = -1;
        int besterWert = 0;
        for (int i = 0; i < n; ++i) {
            const CKursOptKurs& k = m_aKurse[static_cast<std::size_t>(i)];
            if (k.m_nOffen <= 0 || k.m_bVersucht) continue;
            if (band != nullptr && band->IndexOfKurs(k.m_pKurs) >= 0) continue;
            int b = 0;
            bool teilt = false;
            for (int j = 0; j < n; ++j) {
                if (j == i || m_aKurse[static_cast<std::size_t>(j)].m_nOffen <= 0) continue;
                const int wert = m_pMatrix->Get(i, j);
                if (wert == 0 || wert > 15000) ++b;
                if (band != nullptr && band->IndexOfKurs(m_aKurse[static_cast<std::size_t>(j)].m_pKurs) >= 0 && wert >= 1 &&
                    wert <= 15000) {
                    teilt = true;
                }
            }
            if (teilt) b = -10;
            int wert = k.m_nOffen + k.m_nZugeordnet / 3 + 3 * k.m_nOffen + 10 * b;
            if ((k.m_nFlags & CKursOptKurs::kMitAlternativen) == 0) wert += 6;
            if (k.m_nOffen != k.m_nNochZuPlatzieren) wert -= 4;
            if (bester < 0 || wert > besterWert) {
                bester = i;
                besterWert = wert;
            }
        }
        if (bester < 0) break;
        if (band == nullptr) {
            int stunden = m_aKurse[static_cast<std::size_t>(bester)].m_nOffen;
            if (m_bMischen) stunden = std::min(stunden, std::max(0, m_nBudget - m_nBenutzt));
            band = &AddNeuesBand(m_aBaender, stunden);
        }
        if (!BandTest(bester, *band)) m_aKurse[static_cast<std::size_t>(bester)].m_bVersucht = true;
    }
    if (band == nullptr) return nullptr;
    NeuTest(*band);
    if (band->CountKurse() == 0) Aufloesen(*band);
    m_pAktuell = band->IsGeloescht() ? nullptr : band;
    Nachzaehlen();
    return m_pAktuell;
}
