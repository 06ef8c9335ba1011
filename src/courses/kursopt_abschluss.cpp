// The course optimisation's finishing: the open bands are improved (or
// repaired) and finalised one by one until every course has its hours in
// bands; with student collisions allowed the bands are fitted into the
// band-hour budget by merging.

#include <algorithm>
#include <numeric>

#include "courses/kursopt.h"
#include "model/kurs.h"
#include "model/kursplanung.h"
#include "model/unt.h"

namespace {

constexpr int kAbschlussRundenMax = 2000;

}  // namespace

bool CKursOptimierung::Verbessern(CKursBand& band)
{
    m_bNeuBegonnen = false;
    Nachzaehlen();
    if (band.IsGeloescht()) return false;
    m_pAktuell = &band;
    for (CKursOptKurs& k : m_aKurse) {
        k.m_bKandidat = false;
        k.m_bAbgelehnt = false;
    }
    m_nToleranz = 0;
    const bool gehalten = NeuTest(band);
    if (band.IsGeloescht() || band.CountKurse() == 0) return false;
    if (m_nPflicht > 0 && band.m_nStudentenSumme < m_nZiel && (band.m_nStudentenSumme < m_nPflicht || !gehalten)) {
        return false;
    }
    KurseHinzufuegen(band);
    Nachzaehlen();
    if (band.IsGeloescht() || band.CountKurse() == 0) return false;
    const int studenten = static_cast<int>(m_apStudenten.size());
    if (band.CountKurse() == 1 && m_nLetzteKurse != 1) {
        // A band of one course starts afresh: the courses leave their open
        // bands and two bands are opened from scratch.
        m_nLetzteKurse = 1;
        m_bNeuBegonnen = true;
        for (int i = 0; i < static_cast<int>(m_aKurse.size()); ++i) {
            if (m_aKurse[static_cast<std::size_t>(i)].m_bVersucht) continue;
            for (CKursBand* b : std::vector<CKursBand*>(m_aKurse[static_cast<std::size_t>(i)].m_pKurs->m_apBandSlots)) {
                if (b != nullptr && !b->IsGeloescht() && !KursOptIstFertig(*b)) KursAusBand(i, *b);
            }
        }
        Nachzaehlen();
        OeffneBand();
        OeffneBand();
        NeuBewerten();
        return true;
    }
    for (CKurs* k : band.m_apKurse) {
        if (k != nullptr) m_aKurse[static_cast<std::size_t>(IndexOf(k))].m_bKandidat = true;
    }
    m_nLetzteKurse = band.CountKurse();
    CKursBand* partner = MischPartner(band);
    if (partner != nullptr) {
        for (CKursOptKurs& k : m_aKurse) k.m_bAbgelehnt = false;
        KurseHinzufuegen(*partner);
        Nachzaehlen();
    }
    auto leer = [](const CKursBand* b) { return b == nullptr || b->IsGeloescht() || b->CountKurse() == 0; };
    if (partner != nullptr && leer(partner)) {
        // The partner fell apart on the recount: the band itself is taken.
        partner = nullptr;
        for (CKursOptKurs& k : m_aKurse) k.m_bKandidat = band.IndexOfKurs(k.m_pKurs) >= 0;
    }
    if (partner == nullptr && leer(&band)) return false;
    CKursBand& fertig = partner != nullptr ? *partner : band;
    Festschreiben(fertig);
    CKursOptLaufwerte& lauf = m_Planung.m_OptLauf;
    lauf.m_nVerbesserungsLast += studenten / 10 + fertig.m_nStudentenSumme;
    if (lauf.m_nVerbesserungsLast > (4 * studenten - 12) / (m_Einst.m_nSchritte + 1)) NeuBewerten();
    return true;
}

void CKursOptimierung::KurseHinzufuegen(CKursBand& band)
{
    const int n = static_cast<int>(m_aKurse.size());
    for (int durchgang = 1; durchgang <= 3; ++durchgang) {
        for (int i = 0; i < n; ++i) {
            CKursOptKurs& k = m_aKurse[static_cast<std::size_t>(i)];
            if (band.IndexOfKurs(k.m_pKurs) >= 0 || k.m_bVersucht || k.m_bAbgelehnt || k.m_nNochZuPlatzieren <= 0) continue;
            const auto& slots = k.m_pKurs->m_apBandSlots;
            CKursBand* offen = nullptr;
            int wenigste = 0;
            for (CKursBand* b : slots) {
                if (b == nullptr || b->IsGeloescht() || KursOptIstFertig(*b)) continue;
                if (offen == nullptr || b->m_nStudentenSumme < wenigste) {
                    offen = b;
                    wenigste = b->m_nStudentenSumme;
                }
            }
            if (!slots.empty() && slots.front() != nullptr && KursOptIstFertig(*slots.front())) continue;
            if (durchgang == 1 && (offen != nullptr || k.m_nNochZuPlatzieren < band.GetStunden())) continue;
            if (durchgang == 2 && k.m_nNochZuPlatzieren < band.GetStunden()) continue;
            const bool verlaesst = k.m_nOffen < band.GetStunden() && offen != nullptr;
            if (k.m_nOffen < band.GetStunden() && !verlaesst) continue;
            if (verlaesst) {
                KursAusBand(i, *offen);
                k.m_nOffen += offen->GetStunden();
                NormalisiereSlots(i);
            }
            if (!BandTest(i, band)) {
                if (verlaesst) {
                    KursInBand(i, *offen, false);
                    k.m_nOffen -= offen->GetStunden();
                    NormalisiereSlots(i);
                }
                k.m_bAbgelehnt = true;
                continue;
            }
            k.m_bKandidat = true;
        }
    }
}

CKursBand* CKursOptimierung::MischPartner(const CKursBand& band)
{
    const int kurse = band.CountKurse();
    const int eigener = band.m_nStudentenSumme + 2 * band.GetStunden() + band.m_aArbeit[0] + kurse;
    std::vector<CKursBand*> reihe;
    for (auto& b : m_aBaender) {
        if (b.get() != &band && !b->IsGeloescht() && !KursOptIstFertig(*b) && b->GetStunden() > 0) reihe.push_back(b.get());
    }
    std::stable_sort(reihe.begin(), reihe.end(),
                     [](const CKursBand* a, const CKursBand* b) { return a->GetStunden() < b->GetStunden(); });
    CKursBand* partner = nullptr;
    int besterWert = eigener;
    std::vector<int> partnerKurse;
    for (CKursBand* p : reihe) {
        Anpassen(*p, false);
        std::vector<int> angenommen;
        for (CKurs* k : p->m_apKurse) {
            if (k == nullptr) continue;
            const int i = IndexOf(k);
            const bool teilt = std::any_of(angenommen.begin(), angenommen.end(), [&](int j) {
                const int wert = m_pMatrix->Get(i, j);
                return wert >= 1 && wert <= 19999;
            });
            if (!teilt) angenommen.push_back(i);
        }
        const int a = static_cast<int>(angenommen.size());
        const int wert = a + 2 * p->m_aArbeit[1] + p->m_aArbeit[0] + p->m_nStudentenSumme - (a <= 1 ? 8 : (a == 2 ? 5 : 0));
        if (a >= 2 && wert > besterWert) {
            partner = p;
            besterWert = wert;
            partnerKurse = std::move(angenommen);
        }
    }
    if (partner == nullptr) return nullptr;
    for (CKursOptKurs& k : m_aKurse) k.m_bKandidat = false;
    for (const int i : partnerKurse) {
        CKursOptKurs& k = m_aKurse[static_cast<std::size_t>(i)];
        k.m_bKandidat = k.m_nNochZuPlatzieren > 0;
    }
    return partner;
}

void CKursOptimierung::Reparieren(CKursBand& band)
{
    CKursOptLaufwerte& lauf = m_Planung.m_OptLauf;
    if (lauf.m_nReparatur == 0) {
        lauf.m_nReparatur = (m_Einst.m_nSchritte + 1) * static_cast<int>(m_aKurse.size()) / 8;
        lauf.m_nReparaturStart = lauf.m_nReparatur;
    }
    if (lauf.m_nReparatur > 0) --lauf.m_nReparatur;
    const int pflichtVorher = m_nPflicht;
    if (lauf.m_nReparaturStart > 0) {
        m_nPflicht = lauf.m_nReparatur * std::min(m_nPflicht * 8 / 10, band.m_nStudentenSumme * 7 / 10) /
                     lauf.m_nReparaturStart;
    }
    auto konfliktreichsterGeht = [&] {
        int bester = -1;
        for (CKurs* k : band.m_apKurse) {
            if (k == nullptr) continue;
            const int i = IndexOf(k);
            if (bester < 0 || m_aKurse[static_cast<std::size_t>(i)].m_nKonfliktGrad >
                                  m_aKurse[static_cast<std::size_t>(bester)].m_nKonfliktGrad) {
                bester = i;
            }
        }
        if (bester >= 0) KursAusBand(bester, band);
        band.Compact();
        Anpassen(band, false);
    };
    if (!Verbessern(band) && !band.IsGeloescht()) {
        if (lauf.m_nReparatur > 5) --lauf.m_nReparatur;
        konfliktreichsterGeht();
        if (!Verbessern(band) && !band.IsGeloescht()) {
            if (lauf.m_nReparatur > 10) --lauf.m_nReparatur;
            if (band.m_nStudentenSumme < pflichtVorher) {
                Aufloesen(band);
                Nachzaehlen();
                Aufraeumen();
                m_nToleranz = 2;
                const auto offen = std::count_if(m_aKurse.begin(), m_aKurse.end(),
                                                 [](const CKursOptKurs& k) { return k.m_nOffen > 0; });
                if (offen <= 10) {
                    BandDurchlauf();
                } else {
                    NeuBewerten();
                }
            } else {
                konfliktreichsterGeht();
            }
        }
    }
    m_nPflicht = pflichtVorher;
}

void CKursOptimierung::NeuBewerten()
{
    const int schritte = m_Einst.m_nSchritte;
    for (const int toleranz : {3, 2, 1}) {
        if ((toleranz == 2 && schritte <= 4) || (toleranz == 1 && schritte <= 8)) continue;
        m_nToleranz = toleranz;
        BandDurchlauf();
        BewerteAlle();
    }
    m_nToleranz = 0;
    m_Planung.m_OptLauf.m_nVerbesserungsLast = 0;
    Nachzaehlen();
}

bool CKursOptimierung::BrauchtStunden() const
{
    return std::any_of(m_aKurse.begin(), m_aKurse.end(), [](const CKursOptKurs& k) { return k.m_nOffen > 0; });
}

int CKursOptimierung::MischDurchlauf(int toleranz, bool ohneAlternativen, int grenze, int schnitt)
{
    const int studenten = static_cast<int>(m_apStudenten.size());
    const int anzahl = static_cast<int>(m_aBaender.size());
    const bool rueckwaerts = m_Planung.m_OptLauf.m_nRichtung == 1;
    m_nToleranz = toleranz;
    int bewegt = 0;
    for (int schritt = 0; schritt < anzahl; ++schritt) {
        const int g = rueckwaerts ? anzahl - 1 - schritt : schritt;
        CKursBand& geber = *m_aBaender[static_cast<std::size_t>(g)];
        if (geber.IsGeloescht() || KursOptIstFertig(geber)) continue;
        if (geber.m_nStudentenSumme >= studenten - 2 || geber.m_nStudentenSumme >= grenze) continue;
        geber.m_nBandFlags2 &= static_cast<std::uint8_t>(~1U);
        // The receivers: after the giver in order, or before it nearest first.
        for (int r = rueckwaerts ? g + 1 : g - 1; rueckwaerts ? r < anzahl : r >= 0; r += rueckwaerts ? 1 : -1) {
            CKursBand& nehmer = *m_aBaender[static_cast<std::size_t>(r)];
            if (nehmer.IsGeloescht() || KursOptIstFertig(nehmer) || nehmer.GetStunden() < geber.GetStunden()) continue;
            if (nehmer.GetStunden() > geber.GetStunden() &&
                !(nehmer.m_nStudentenSumme * 10 <= schnitt * 9 && m_Einst.m_nSchritte >= 6)) {
                continue;
            }
            bool genommen = false;
            std::vector<int> eigene;
            for (CKurs* k : nehmer.m_apKurse) {
                if (k != nullptr) eigene.push_back(IndexOf(k));
            }
            for (CKurs* k : std::vector<CKurs*>(geber.m_apKurse)) {
                if (k == nullptr || nehmer.IndexOfKurs(k) >= 0) continue;
                const int i = IndexOf(k);
                const bool mitAlternativen = (m_aKurse[static_cast<std::size_t>(i)].m_nFlags & CKursOptKurs::kMitAlternativen) != 0;
                if (mitAlternativen == ohneAlternativen) continue;
                KursAusBand(i, geber);
                NormalisiereSlots(i);
                if (BandTest(i, nehmer)) {
                    genommen = true;
                    ++bewegt;
                } else {
                    KursInBand(i, geber, false);
                }
            }
            if (!genommen) continue;
            // A receiver longer than the giver is cut to the giver's hours;
            // a follow-up band keeps the difference for its own courses.
            if (geber.GetStunden() < nehmer.GetStunden()) {
                const int rest = nehmer.GetStunden() - geber.GetStunden();
                nehmer.SetStunden(geber.GetStunden());
                Folgeband(rest, eigene);
            }
            geber.Compact();
            Anpassen(geber, false);
            Anpassen(nehmer, false);
            geber.m_nBandFlags2 |= 1U;
            break;
        }
    }
    Nachzaehlen();
    if (m_nBenutzt < m_nBudget) {
        // Bands shorter than all their courses grow while the budget lasts.
        for (auto& b : m_aBaender) {
            if (b->IsGeloescht() || KursOptIstFertig(*b) || b->CountKurse() == 0) continue;
            while (m_nBenutzt < m_nBudget && b->GetStunden() < b->m_aArbeit[1]) {
                b->SetStunden(b->GetStunden() + 1);
                ++m_nBenutzt;
            }
        }
        OeffneBand();
    }
    return bewegt;
}

void CKursOptimierung::Mischen()
{
    const int studenten = static_cast<int>(m_apStudenten.size());
    const int budget = std::max(1, m_nBudget);
    const int schnitt = (m_nStudentenStunden + budget / 2) / budget;
    const int grenze = (studenten + schnitt + 1) / 2;
    const int breite = 9 / (m_Einst.m_nSchritte + 2);
    bool ohneAlternativen = true;
    CKursOptLaufwerte& lauf = m_Planung.m_OptLauf;
    for (const bool spaet : {false, true}) {
        m_bSpaetphase = spaet;
        for (int start = 0; BrauchtStunden() && !Abgebrochen(); start += breite + 1) {
            const int ende = start + breite;
            if (spaet && ende >= 10) break;
            for (auto& b : m_aBaender) {
                if (!b->IsGeloescht() && !KursOptIstFertig(*b)) b->m_nBandFlags2 |= 1U;
            }
            for (int runde = 0; runde < 50 && !Abgebrochen(); ++runde) {
                bool geaendert = false;
                // Courses a re-test turned away before may try again.
                for (CKursOptKurs& k : m_aKurse) k.m_bVersucht = false;
                for (int t = start; t <= ende; ++t) {
                    for (std::size_t i = 0; i < m_aBaender.size(); ++i) {
                        CKursBand& b = *m_aBaender[i];
                        if (b.IsGeloescht() || KursOptIstFertig(b) || (b.m_nBandFlags2 & 1U) == 0) continue;
                        const int vorher = b.CountKurse();
                        const int stundenVorher = b.GetStunden();
                        m_nToleranz = t;
                        NeuTest(b);
                        if (b.CountKurse() > vorher) {
                            b.m_nWeiteres = t;
                        } else if (b.CountKurse() < vorher) {
                            m_nToleranz = b.m_nWeiteres;
                            NeuTest(b);
                        }
                        if (!b.IsGeloescht() && b.CountKurse() > 0 && b.GetStunden() > 0 && b.GetStunden() < stundenVorher) {
                            // The hours the band lost go to a follow-up band.
                            std::vector<int> kurse;
                            for (CKurs* k : b.m_apKurse) {
                                if (k != nullptr) kurse.push_back(IndexOf(k));
                            }
                            Folgeband(stundenVorher - b.GetStunden(), kurse);
                            geaendert = true;
                        }
                        geaendert = geaendert || b.CountKurse() != vorher;
                    }
                }
                if (geaendert) {
                    BewerteAlle();
                    Nachzaehlen();
                }
                if (!BrauchtStunden()) break;
                const int toleranz = spaet ? 0 : start / 2;
                // The alternatives flag flips after every pass.
                bool bewegt = MischDurchlauf(toleranz, ohneAlternativen, grenze, schnitt) > 0;
                ohneAlternativen = !ohneAlternativen;
                if (!bewegt) {
                    bewegt = MischDurchlauf(toleranz, ohneAlternativen, grenze, schnitt) > 0;
                    ohneAlternativen = !ohneAlternativen;
                }
                if (!bewegt) break;
            }
            lauf.m_nRichtung ^= 1;
            if (!spaet && ende > 9) break;
        }
    }
    Nachzaehlen();
    for (auto& b : m_aBaender) {
        if (!b->IsGeloescht() && !KursOptIstFertig(*b) && (b->GetStunden() == 0 || b->CountKurse() == 0)) Aufloesen(*b);
    }
    Aufraeumen();
    Nachzaehlen();
}

void CKursOptimierung::EinzelBaender()
{
    // Every course still with hours to place gets a band: its own new one,
    // or the open band in its slot 0 cut to its hours; the band is then
    // improved like any other. A pass that places no hour at all leaves
    // the remaining courses a finalised band of their own.
    bool eigene = false;
    for (int runde = 0; runde < kAbschlussRundenMax && !Abgebrochen(); ++runde) {
        const int vorher = std::accumulate(m_aKurse.begin(), m_aKurse.end(), 0,
                                           [](int summe, const CKursOptKurs& k) { return summe + k.m_nNochZuPlatzieren; });
        if (vorher == 0) break;
        for (int i = 0; i < static_cast<int>(m_aKurse.size()) && !Abgebrochen(); ++i) {
            CKursOptKurs& k = m_aKurse[static_cast<std::size_t>(i)];
            if (k.m_nNochZuPlatzieren <= 0) continue;
            const auto& slots = k.m_pKurs->m_apBandSlots;
            CKursBand* slot0 = slots.empty() ? nullptr : slots.front();
            CKursBand* band = nullptr;
            if (slot0 != nullptr && !eigene && !slot0->IsGeloescht() && !KursOptIstFertig(*slot0) && !k.m_bVersucht) {
                band = slot0;
            } else {
                const int stunden = slot0 != nullptr ? std::min(k.m_nNochZuPlatzieren, slot0->GetStunden())
                                                     : k.m_nNochZuPlatzieren;
                if (slot0 != nullptr && !slot0->IsGeloescht() && !KursOptIstFertig(*slot0)) KursAusBand(i, *slot0);
                band = &AddNeuesBand(m_aBaender, stunden > 0 ? stunden : k.m_nNochZuPlatzieren);
                KursInBand(i, *band, false);
            }
            if (eigene) {
                for (CKursOptKurs& o : m_aKurse) o.m_bKandidat = false;
                k.m_bKandidat = true;
                Nachzaehlen();
                Festschreiben(*band);
                continue;
            }
            k.m_bVersucht = false;
            if (!Verbessern(*band)) Reparieren(*band);
            if (m_Planung.m_OptLauf.m_nVerbesserungsLast > 0) NeuBewerten();
            Nachzaehlen();
        }
        const int nachher = std::accumulate(m_aKurse.begin(), m_aKurse.end(), 0,
                                            [](int summe, const CKursOptKurs& k) { return summe + k.m_nNochZuPlatzieren; });
        if (nachher >= vorher) eigene = true;
    }
}

void CKursOptimierung::Abschliessen()
{
    SetzeGewichte(m_Einst.m_nSchritte);
    m_bEndphase = true;
    m_nToleranz = 0;
    const int studenten = static_cast<int>(m_apStudenten.size());
    m_nPflicht = studenten * (m_nArt == 1 ? 6 : 8) / 10;
    m_nZiel = studenten - (studenten - m_nPflicht) / 2;
    const CKursOptFortschritt gesichert = m_Fortschritt;
    if (m_nArt == 0) {
        for (std::size_t i = 0; i < m_aBaender.size(); ++i) {
            CKursBand& b = *m_aBaender[i];
            if (!b.IsGeloescht() && !KursOptIstFertig(b) && b.m_pModell != nullptr && !Verbessern(b)) Reparieren(b);
        }
    }
    for (int runde = 0; runde < kAbschlussRundenMax && !Abgebrochen(); ++runde) {
        for (CKursOptKurs& k : m_aKurse) k.m_bKandidat = false;
        CKursBand* beste = nullptr;
        int besterWert = 0;
        for (auto& b : m_aBaender) {
            if (b->IsGeloescht() || KursOptIstFertig(*b) || b->GetStunden() == 0) continue;
            const int kurse = b->CountKurse();
            const int wert = b->m_nStudentenSumme + 2 * b->GetStunden() + b->m_aArbeit[0] + kurse -
                             (kurse < 2 ? 8 : (kurse == 2 ? 5 : 0));
            if (wert > besterWert) {
                beste = b.get();
                besterWert = wert;
            }
        }
        if (beste == nullptr) break;
        if (!Verbessern(*beste)) Reparieren(*beste);
        if (runde + 1 == kAbschlussRundenMax && !beste->IsGeloescht() && !KursOptIstFertig(*beste)) Festschreiben(*beste);
    }
    if (Abgebrochen()) return;
    if (!m_Einst.m_bKollisionErlaubt) {
        bool leer = false;
        for (int runde = 0; runde < kAbschlussRundenMax && !Abgebrochen(); ++runde) {
            for (CKursOptKurs& k : m_aKurse) k.m_bVersucht = false;
            CKursBand* band = OeffneBand();
            if (band == nullptr) break;
            if (!Verbessern(*band)) Reparieren(*band);
            // A band emptied by starting afresh is no band that found no course.
            if (band->CountKurse() == 0 && !m_bNeuBegonnen) {
                leer = true;
                break;
            }
        }
        std::vector<std::string> rest;
        if (leer || Abgebrochen()) {
            for (const CKursOptKurs& k : m_aKurse) {
                if (k.m_nNochZuPlatzieren > 0) {
                    rest.push_back(k.m_pKurs->GetFachName() + "/" + std::to_string(k.m_pKurs->m_pUnt->m_nNummer));
                }
            }
        } else {
            EinzelBaender();
        }
        // The finishing stopped at an opened band that found no course:
        // the courses left without a band are named.
        if (!rest.empty()) {
            std::string text;
            for (const std::string& r : rest) text += (text.empty() ? "" : ", ") + r;
            Melde(KursOptText(40081, 3, {text}));
        }
        Sende();
    } else {
        m_Fortschritt = gesichert;
        m_bMischen = true;
        m_nBudget = m_Einst.m_nMaxGesamtStunden;
        for (auto& b : m_aBaender) {
            if (b->IsGeloescht() || !KursOptIstFertig(*b) || KursOptIstFest(*b)) continue;
            b->m_aArbeit[2] = 0;
            for (CKurs* k : b->m_apKurse) {
                if (k != nullptr) m_aKurse[static_cast<std::size_t>(IndexOf(k))].m_nNochZuPlatzieren += b->GetStunden();
            }
        }
        const int n = static_cast<int>(m_aKurse.size());
        for (int a = 0; a < n; ++a) {
            for (int c = a; c < n; ++c) {
                const int wert = m_pMatrix->Get(a, c);
                if (wert >= 20001) {
                    m_pMatrix->Set(a, c, wert - 1);
                } else if (wert >= 13000) {
                    m_pMatrix->Set(a, c, 0);
                } else if (wert >= 1000 && wert <= 1999) {
                    m_pMatrix->Set(a, c, wert - 1000);
                }
            }
        }
        Mischen();
        for (std::size_t i = 0; i < m_aBaender.size(); ++i) {
            CKursBand& b = *m_aBaender[i];
            if (b.IsGeloescht() || KursOptIstFertig(b)) continue;
            for (CKursOptKurs& k : m_aKurse) k.m_bKandidat = b.IndexOfKurs(k.m_pKurs) >= 0;
            Festschreiben(b);
        }
    }
    Aufraeumen();
}
