// The band search of the partial band optimisation: the course groups and
// their band patterns, the fit tests of a course in a band, the feasibility
// of a student row, the solving of one row and the search over the rows.

#include <algorithm>
#include <bit>
#include <optional>

#include "courses/teilopt_paare.h"
#include "document/teilopt_fenster.h"
#include "model/kurs.h"

namespace {

constexpr std::size_t kSucheRing = 40;

std::uint32_t SucheBit(int band)
{
    return band <= 0 ? 0U : (1U << (band - 1));
}

int SucheBand(const CKurs* kurs)
{
    return kurs != nullptr && kurs->m_TeilOpt ? kurs->m_TeilOpt->m_nBand : 0;
}

bool SucheFest(const CKurs& kurs)
{
    return (kurs.m_nFlags & CKurs::kImBand) != 0;
}

CTeilOptKurs& SucheRecord(CKurs& kurs)
{
    if (!kurs.m_TeilOpt) kurs.m_TeilOpt.emplace();
    return *kurs.m_TeilOpt;
}

bool SucheDuplikat(const CTeilOptStudent& zeile)
{
    return (zeile.m_nFlags & CTeilOptStudent::kDoppelt) != 0;
}

// The bands of the choice's alternatives; none when one has no band.
std::optional<std::uint32_t> SucheWahlBaender(const CTeilOptWahl& wahl)
{
    std::uint32_t baender = 0;
    for (const CKurs* kurs : wahl.m_apKurse) {
        if (SucheBand(kurs) == 0) return std::nullopt;
        baender |= SucheBit(SucheBand(kurs));
    }
    return baender;
}

// The row's current band set per course group.
std::vector<std::uint32_t> SucheMuster(const CFensterTeilOpt& f)
{
    std::vector<std::uint32_t> muster(f.m_Suche.m_aGruppen.size(), 0U);
    for (std::size_t g = 0; g < muster.size(); ++g) {
        for (const CKurs* kurs : f.m_Suche.m_aGruppen[g].m_apKurse) muster[g] |= SucheBit(SucheBand(kurs));
    }
    return muster;
}

// The row-by-row search with the state of the current search.
class CTeilOptBandSuche {
public:
    explicit CTeilOptBandSuche(CFensterTeilOpt& f) : m_f(f), m_s(f.m_Suche) {}

    [[nodiscard]] int Naechste(int zeile) const
    {
        for (int z = zeile + 1; z <= m_s.m_nLetzte; ++z) {
            if (!SucheDuplikat(Zeile(z))) return z;
        }
        return m_s.m_nLetzte + 1;
    }

    [[nodiscard]] int Vorige(int zeile) const
    {
        for (int z = zeile - 1; z >= 0; --z) {
            if (!SucheDuplikat(Zeile(z))) return z;
        }
        return -1;
    }

    [[nodiscard]] CTeilOptStudent& Zeile(int z) const { return m_f.m_aStudenten[static_cast<std::size_t>(z)]; }

    // Band b is free for the course in the row's choices before `bis`: none
    // of them holds the course, or another course in b unless both run in
    // different weeks.
    [[nodiscard]] bool BandFrei(const CTeilOptStudent& zeile, std::size_t bis, const CKurs& kurs, int band) const
    {
        for (std::size_t i = 0; i < bis; ++i) {
            const CKurs* anderer = zeile.m_aWahlen[i].m_pVersuch;
            if (anderer == &kurs) return false;  // an earlier choice of the row holds the course
            if (anderer == nullptr || SucheBand(anderer) != band) continue;
            const bool andereWochen = (kurs.m_TeilOpt->m_nFlags & CTeilOptKurs::kAndereWochen) != 0 &&
                                      (anderer->m_TeilOpt->m_nFlags & CTeilOptKurs::kAndereWochen) != 0 && m_f.m_pPaare &&
                                      (teilopt::PaarRelationen(*m_f.m_pPaare, kurs.m_TeilOpt->m_nPosition,
                                                               anderer->m_TeilOpt->m_nPosition) &
                                       teilopt::kPaarAndereWochen) != 0;
            if (!andereWochen) return false;
        }
        return true;
    }

    // The course goes into the band for the row's choice.
    void Setzen(CTeilOptStudent& zeile, CTeilOptWahl& wahl, CKurs& kurs, int band)
    {
        wahl.m_pVersuch = &kurs;
        wahl.m_pKurs = &kurs;
        if (SucheBand(&kurs) == band) return;
        const bool neu = SucheBand(&kurs) == 0;
        m_f.KursInBand(kurs, band);
        kurs.m_TeilOpt->m_pPlatzierZeile = &zeile;
        m_s.m_bZeileGeaendert = true;
        ++m_s.m_nBandWechsel;
        if (neu) ++m_s.m_nPlatziert;
        Schritt();
        m_f.Progress(false);
    }

    // The course the row placed leaves its band again.
    void Herausnehmen(CKurs& kurs)
    {
        m_f.KursInBand(kurs, 0);
        kurs.m_TeilOpt->m_pPlatzierZeile = nullptr;
        --m_s.m_nPlatziert;
        ++m_s.m_nBandWechsel;
    }

    // The choice's registration is undone (the course it placed leaves).
    void Zuruecknehmen(CTeilOptStudent& zeile, CTeilOptWahl& wahl)
    {
        CKurs* kurs = wahl.m_pVersuch;
        wahl.m_pVersuch = nullptr;
        if ((wahl.m_nFlags & CTeilOptWahl::kFest) == 0) wahl.m_pKurs = nullptr;
        if (kurs != nullptr && kurs->m_TeilOpt->m_pPlatzierZeile == &zeile && !SucheFest(*kurs)) Herausnehmen(*kurs);
    }

    // A placed course of the row moves to the next free band above its band.
    bool Hoeher(CTeilOptStudent& zeile, std::size_t i, CKurs& kurs)
    {
        CTeilOptWahl& wahl = zeile.m_aWahlen[i];
        for (int b = SucheBand(&kurs) + 1; b <= m_f.m_nBaender; ++b) {
            if (!BandFrei(zeile, i, kurs, b) || m_f.PasstInBand(kurs, b, &wahl, &zeile, true) != 0) continue;
            Setzen(zeile, wahl, kurs, b);
            return true;
        }
        return false;
    }

    // An earlier choice of the row tries a course of the same lesson.
    [[nodiscard]] static bool ParallelBelegt(const CTeilOptStudent& zeile, std::size_t i, const CKurs& kurs)
    {
        if (kurs.m_TeilOpt->m_nKurseDerUnt <= 1 || kurs.m_TeilOpt->m_pPlatzierZeile != nullptr) return false;
        for (std::size_t j = 0; j < i; ++j) {
            const CKurs* anderer = zeile.m_aWahlen[j].m_pVersuch;
            if (anderer != nullptr && anderer != &kurs && anderer->m_pUnt == kurs.m_pUnt) return true;
        }
        return false;
    }

    // The choice's next option after its current one; false when none.
    bool NaechsteOption(CTeilOptStudent& zeile, std::size_t i, bool letzteZeile)
    {
        CTeilOptWahl& wahl = zeile.m_aWahlen[i];
        if (wahl.m_nPosition >= wahl.Anzahl()) {
            wahl.m_nPosition = -1;
            return false;
        }
        if (CKurs* aktuell = wahl.m_pVersuch; aktuell != nullptr) {
            if (aktuell->m_TeilOpt->m_pPlatzierZeile == &zeile && !SucheFest(*aktuell) && Hoeher(zeile, i, *aktuell)) {
                return true;
            }
            Zuruecknehmen(zeile, wahl);
        }
        for (++wahl.m_nPosition; wahl.m_nPosition < wahl.Anzahl(); ++wahl.m_nPosition) {
            CKurs* kurs = wahl.m_apKurse[static_cast<std::size_t>(wahl.m_nPosition)];
            if (kurs == nullptr || ParallelBelegt(zeile, i, *kurs)) continue;
            SucheRecord(*kurs);
            const int band = SucheBand(kurs);
            if (band != 0) {
                if (!BandFrei(zeile, i, *kurs, band)) continue;
                wahl.m_pVersuch = kurs;
                if (letzteZeile && m_f.MusterWiederholt(zeile)) {
                    wahl.m_pVersuch = nullptr;
                    continue;
                }
                wahl.m_pKurs = kurs;
                return true;
            }
            if (Hoeher(zeile, i, *kurs)) return true;
        }
        if ((wahl.m_nFlags & CTeilOptWahl::kAussenOffen) != 0) {
            wahl.m_nPosition = wahl.Anzahl();
            wahl.m_pVersuch = nullptr;
            if ((wahl.m_nFlags & CTeilOptWahl::kFest) == 0) wahl.m_pKurs = nullptr;
            return true;
        }
        wahl.m_nPosition = -1;
        return false;
    }

    // Solves the row, afresh or on from its last solution; false when no
    // (further) solution exists.
    bool LoeseZeile(CTeilOptStudent& zeile, bool weiter)
    {
        const std::size_t n = zeile.m_aWahlen.size();
        const bool letzte = (zeile.m_nFlags & CTeilOptStudent::kLetzte) != 0;
        m_s.m_bZeileGeaendert = false;
        if (!weiter) {
            for (CTeilOptWahl& wahl : zeile.m_aWahlen) {
                wahl.m_nPosition = -1;
                wahl.m_pVersuch = nullptr;
            }
        }
        if (n == 0) return !weiter;
        auto i = static_cast<std::ptrdiff_t>(weiter ? n - 1 : 0);
        while (i >= 0) {
            if (m_f.m_bAbbruch) return false;
            if (!NaechsteOption(zeile, static_cast<std::size_t>(i), letzte)) {
                --i;
                continue;
            }
            if (static_cast<std::size_t>(i) + 1 < n) {
                ++i;
                continue;
            }
            if (!m_f.MusterWiederholt(zeile)) return true;
        }
        return false;
    }

    // Every placement of the row goes back.
    void ZeileLeeren(CTeilOptStudent& zeile)
    {
        for (auto it = zeile.m_aWahlen.rbegin(); it != zeile.m_aWahlen.rend(); ++it) {
            Zuruecknehmen(zeile, *it);
            it->m_nPosition = -1;
        }
    }

    // One step towards the jump-over limit.
    void Schritt()
    {
        if (m_f.m_bUeberspringenJO) return;
        if (++m_s.m_nSchritte <= m_f.m_nJOGrenze) return;
        m_f.m_bUeberspringenJO = true;
        m_s.m_nSchritte = 0;
        m_f.m_nLoesungenSeitJO = 0;
        ++m_f.m_nJOAnzahl;
        if (m_f.m_nJOGrenze > m_s.m_nJOUntergrenze && m_f.m_nJOAnzahl % 50 == 0) {
            m_f.m_nJOGrenze = m_f.m_nJOGrenze * 98 / 100 + m_f.m_nOptZahl + 1;
        }
        if (m_s.m_nJOVerschiebungen < 6 && m_s.m_nZeile > m_s.m_nNeustart) {
            ++m_s.m_nJOVerschiebungen;
            m_s.m_nNachNeustart = m_s.m_nZeile;
        }
    }

    // The failures of a row that does not fit: the choice left without a
    // band, and the choices that claimed its bands.
    void FehlerZaehlen(CTeilOptStudent& zeile)
    {
        std::vector<CTeilOptWahl*> belegtVon(static_cast<std::size_t>(m_f.m_nBaender) + 1, nullptr);
        std::uint32_t belegt = 0;
        for (CTeilOptWahl& wahl : zeile.m_aWahlen) {
            const std::optional<std::uint32_t> alle = SucheWahlBaender(wahl);
            if (!alle) continue;
            const std::uint32_t baender = *alle;
            const std::uint32_t rest = baender & ~belegt;
            if (rest == 0) {
                ++wahl.m_nFehler;
                for (int b = 1; b <= m_f.m_nBaender; ++b) {
                    if ((baender & SucheBit(b)) != 0 && belegtVon[static_cast<std::size_t>(b)] != nullptr) {
                        ++belegtVon[static_cast<std::size_t>(b)]->m_nFehler;
                    }
                }
            } else if (std::popcount(rest) == 1) {
                belegt |= rest;
                belegtVon[static_cast<std::size_t>(std::countr_zero(rest) + 1)] = &wahl;
            }
        }
    }

    // The rows from the current one to the last fit the bands.
    bool RestPasst(int zeile)
    {
        const bool zaehlen = zeile >= m_f.m_nTiefsteZeile;
        bool passt = true;
        for (int z = zeile; z <= m_s.m_nLetzte; z = Naechste(z)) {
            CTeilOptStudent& rest = Zeile(z);
            if (m_f.fits(rest)) continue;
            if (passt && z > m_f.m_nBlockZeile && zaehlen) m_f.m_nBlockZeile = z;
            passt = false;
            if (!zaehlen) break;
            FehlerZaehlen(rest);
        }
        return passt;
    }

    // A partial solution at the deepest row may be stored.
    void TeilLoesung()
    {
        const int zeile = m_s.m_nZeile;
        if (zeile != m_f.m_nTiefsteZeile || zeile <= m_s.m_nNachNeustart) return;
        const int kurse = static_cast<int>(m_f.m_apKurse.size());
        if (m_s.m_nPlatziert * 2 < kurse) return;
        if (m_s.m_nPlatziert * 100 < (13 - m_s.m_nBeiseite) * 5 * kurse) return;
        if (m_f.m_nMaxKollisionen == 0 && m_s.m_nKombinationen < (zeile == m_s.m_nTiefsteSuche ? 2000000 : 1000000)) return;
        if (m_s.m_nTeilBlockZeile >= 0 && m_f.m_nBlockZeile < m_s.m_nTeilBlockZeile) m_s.m_nTeilLoesungen = 0;
        const int n = ++m_s.m_nTeilLoesungen;
        const bool speichern = n <= 5 || (n < 50 && n % 5 == 0) || (n < 500 && n % 50 == 0) || n % 500 == 0;
        if (!speichern) return;
        m_s.m_nTeilBlockZeile = m_f.m_nBlockZeile;
        m_f.Evaluate(1);
    }

    // Backs out of the current row to the previous one; false when the
    // search ends there.
    bool Zurueck()
    {
        ZeileLeeren(Zeile(m_s.m_nZeile));
        const int vorige = Vorige(m_s.m_nZeile);
        if (vorige < m_s.m_nNeustart || m_f.m_bAbbruch) return false;
        if (vorige == m_s.m_nNeustart && !m_f.m_bFestOderGesperrt) return false;
        m_s.m_nZeile = vorige;
        return true;
    }

    void Suchen();

private:
    CFensterTeilOpt& m_f;
    STeilOptSuche& m_s;
};

void CTeilOptBandSuche::Suchen()
{
    bool weiter = false;
    int wechselBeimZurueck = -1;
    int platziertZuletzt = m_s.m_nPlatziert;
    m_s.m_nTiefsteSuche = -1;
    m_s.m_nJOVerschiebungen = 0;
    m_s.m_nNachNeustart = Naechste(m_s.m_nNeustart);
    while (m_s.m_nZeile >= 0 && m_s.m_nZeile <= m_s.m_nLetzte) {
        if (m_f.m_bAbbruch) return;
        const int zeile = m_s.m_nZeile;
        ++m_s.m_nKombinationen;
        ++m_s.m_nSchritte;
        const bool rand = zeile <= m_s.m_nNachNeustart || zeile >= m_s.m_nLetzte || zeile > m_s.m_nTiefsteSuche;
        if (zeile == m_s.m_nTiefsteSuche || rand) TeilLoesung();
        if (rand) {
            if (m_f.m_nLoesungenSeitJO < 100) m_s.m_nSchritte = std::min(m_s.m_nSchritte, 0);
            if (zeile > m_s.m_nTiefsteSuche) {
                m_s.m_nTiefsteSuche = zeile;
                m_s.m_nSchritte = -m_f.m_nJOGrenze;
                m_f.m_nJOGrenze = m_s.m_nJOStart;
            }
        }
        m_f.Progress(false);
        // Backs out of the current row; false when the search ends.
        const auto zurueck = [&] {
            if (m_f.m_bAbbruch || !Zurueck()) return false;
            weiter = true;
            wechselBeimZurueck = m_s.m_nBandWechsel;
            return true;
        };
        if (m_f.m_bUeberspringen && (m_f.m_nMaxKollisionen > 0 || zeile > m_s.m_nNachNeustart)) {
            if (!zurueck()) return;
            continue;
        }
        m_f.m_bUeberspringen = false;
        if (m_f.m_bUeberspringenJO && zeile > m_s.m_nNachNeustart) {
            if (!zurueck()) return;
            continue;
        }
        m_f.m_bUeberspringenJO = false;

        CTeilOptStudent& aktuell = Zeile(zeile);
        if (zeile > m_f.m_nTiefsteZeile) {
            m_f.m_nTiefsteZeile = zeile;
            m_f.m_nBlockZeile = zeile;
        }
        const bool pruefen = (zeile == m_f.m_nTiefsteZeile && zeile > m_s.m_nNachNeustart) ||
                             (m_s.m_nPlatziert > platziertZuletzt && m_s.m_nPlatziert > m_f.m_nBaender);
        platziertZuletzt = m_s.m_nPlatziert;
        bool geloest = !pruefen || RestPasst(zeile);
        if (geloest) {
            geloest = LoeseZeile(aktuell, weiter);
            // Solved again without any course changing its band since the
            // search came back: nothing new can follow from it.
            if (geloest && weiter && zeile > m_s.m_nNeustart && m_s.m_nBandWechsel == wechselBeimZurueck) geloest = false;
        }
        if (!geloest) {
            if (!zurueck()) return;
            continue;
        }
        if ((m_s.m_bZeileGeaendert || zeile == m_s.m_nLetzte) && !m_f.m_bUeberspringenJO) m_f.MusterSpeichern(aktuell);
        const int naechste = Naechste(zeile);
        if (naechste <= m_s.m_nLetzte) {
            m_s.m_nZeile = naechste;
            weiter = false;
            continue;
        }
        m_f.Evaluate(0);
        m_f.MusterSpeichern(aktuell);
        if (m_f.m_bAbbruch || m_f.m_nSaubereLoesungen > 10) return;
        weiter = true;
        wechselBeimZurueck = -1;
    }
}

}  // namespace

void CFensterTeilOpt::KursInBand(CKurs& kurs, int band)
{
    CTeilOptKurs& record = SucheRecord(kurs);
    if (record.m_pBand != nullptr) std::erase(record.m_pBand->m_apKurse, &kurs);
    record.m_nBand = static_cast<std::uint8_t>(band);
    record.m_nBandKopie = record.m_nBand;
    record.m_pBand = band > 0 && band <= static_cast<int>(m_apBaender.size()) ? m_apBaender[band - 1U].get() : nullptr;
    if (record.m_pBand != nullptr) record.m_pBand->AddKurs(&kurs);
}

void CFensterTeilOpt::BuildKursGruppen()
{
    std::vector<CTeilOptKursGruppe>& gruppen = m_Suche.m_aGruppen;
    gruppen.clear();
    const auto gleich = [](std::vector<CKurs*> a, std::vector<CKurs*> b) {
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        return a == b;
    };
    for (const CTeilOptStudent& zeile : m_aStudenten) {
        for (const CTeilOptWahl& wahl : zeile.m_aWahlen) {
            std::vector<CKurs*> kurse;
            for (CKurs* kurs : wahl.m_apKurse) {
                if (kurs != nullptr && std::find(kurse.begin(), kurse.end(), kurs) == kurse.end()) kurse.push_back(kurs);
            }
            if (kurse.empty()) continue;
            const bool vorhanden = std::any_of(gruppen.begin(), gruppen.end(),
                                               [&](const CTeilOptKursGruppe& g) { return gleich(g.m_apKurse, kurse); });
            if (!vorhanden) gruppen.push_back(CTeilOptKursGruppe{kurse, 0});
        }
    }
    for (CKurs* kurs : m_apKurse) {
        if (kurs == nullptr) continue;
        CTeilOptKurs& record = SucheRecord(*kurs);
        std::vector<std::size_t> in;
        for (std::size_t g = 0; g < gruppen.size(); ++g) {
            if (std::find(gruppen[g].m_apKurse.begin(), gruppen[g].m_apKurse.end(), kurs) != gruppen[g].m_apKurse.end()) in.push_back(g);
        }
        const bool eigenerLehrer = (record.m_nFlags & CTeilOptKurs::kGleicherLehrer) == 0;
        if (in.size() == 1 && (eigenerLehrer || m_nModus == 0)) {
            record.m_nGruppe = static_cast<std::int32_t>(in.front());
            continue;
        }
        std::size_t frei = gruppen.size();
        for (std::size_t g : in) {
            std::erase(gruppen[g].m_apKurse, kurs);
            if (gruppen[g].m_apKurse.empty() && frei == gruppen.size()) frei = g;
        }
        if (frei == gruppen.size()) {
            for (std::size_t g = 0; g < gruppen.size(); ++g) {
                if (gruppen[g].m_apKurse.empty()) {
                    frei = g;
                    break;
                }
            }
        }
        if (frei == gruppen.size()) gruppen.emplace_back();
        gruppen[frei].m_apKurse = {kurs};
        record.m_nGruppe = static_cast<std::int32_t>(frei);
    }
    for (CTeilOptKursGruppe& gruppe : gruppen) {
        gruppe.m_nBaender = 0;
        for (const CKurs* kurs : gruppe.m_apKurse) gruppe.m_nBaender |= SucheBit(SucheBand(kurs));
    }
}

bool CFensterTeilOpt::fits(const CTeilOptStudent& zeile) const
{
    std::uint32_t belegt = 0;
    std::uint32_t vereinigt = 0;
    int mehrere = 0;
    for (const CTeilOptWahl& wahl : zeile.m_aWahlen) {
        const std::optional<std::uint32_t> baender = SucheWahlBaender(wahl);
        if (!baender) continue;
        const std::uint32_t rest = *baender & ~belegt;
        if (rest == 0) return false;
        if (std::popcount(rest) == 1) {
            belegt |= rest;
        } else {
            vereinigt |= rest;
            ++mehrere;
        }
    }
    return std::popcount(vereinigt) >= mehrere;
}

int CFensterTeilOpt::PasstInBand(CKurs& kurs, int band, const CTeilOptWahl* wahl, const CTeilOptStudent* zeile, bool streng)
{
    CTeilOptKurs& record = SucheRecord(kurs);
    if (static_cast<std::size_t>(band) < record.m_aSperren.size() &&
        (record.m_aSperren[static_cast<std::size_t>(band)] & CTeilOptKurs::kGesperrt) != 0) {
        return 1000;
    }
    int strafe = 0;
    std::vector<CKurs*> imBand;
    for (CKurs* anderer : m_apKurse) {
        if (anderer != nullptr && anderer != &kurs && SucheBand(anderer) == band) imBand.push_back(anderer);
    }
    if (static_cast<int>(imBand.size()) >= m_nKurseJeBand) {
        if (streng) return 1;
        strafe += 100;
    }
    if (m_nModus == 0 && wahl != nullptr && wahl->Anzahl() <= m_nBaender) {
        for (const CKurs* alternative : wahl->m_apKurse) {
            if (alternative == &kurs || SucheBand(alternative) != band) continue;
            if (streng) return 1;
            ++strafe;
        }
    }
    if (zeile != nullptr) {
        const std::uint8_t vorher = record.m_nBand;
        record.m_nBand = static_cast<std::uint8_t>(band);
        const bool wiederholt = MusterWiederholt(*zeile);
        record.m_nBand = vorher;
        if (wiederholt) {
            if (streng) return 1;
            ++strafe;
        }
    }
    for (const CKurs* anderer : imBand) {
        if (!m_pPaare || !anderer->m_TeilOpt) continue;
        const int a = record.m_nPosition;
        const int b = anderer->m_TeilOpt->m_nPosition;
        if (a < 0 || b < 0) continue;
        const int relation = teilopt::PaarRelationen(*m_pPaare, a, b);
        if ((relation & (teilopt::kPaarAndereWochen | teilopt::kPaarGleicheUnt)) != 0) continue;
        const int studenten = teilopt::PaarStudenten(*m_pPaare, a, b);
        if (studenten > 0) {
            if (streng) return 1;
            strafe += studenten;
        }
        if ((relation & (teilopt::kPaarVerknuepft | teilopt::kPaarMaxEins | teilopt::kPaarLehrer)) != 0) {
            if (streng) return 1;
            strafe += 1000;
        }
    }
    if ((record.m_nFlags & CTeilOptKurs::kInBandBed) != 0 && band > 0 && band <= static_cast<int>(m_apBaender.size()) &&
        !CheckBandBed(*m_apBaender[band - 1U], kurs)) {
        if (streng) return 1;
        strafe += 1000;
    }
    return strafe;
}

bool CFensterTeilOpt::MusterWiederholt(const CTeilOptStudent& zeile) const
{
    if (zeile.m_aMuster.empty()) return false;
    const std::vector<std::uint32_t> aktuell = SucheMuster(*this);
    const bool uebersetzen = m_bFestOderGesperrt && (zeile.m_nFlags & CTeilOptStudent::kLetzte) != 0;
    for (std::size_t e = 0; e < zeile.m_aMuster.size(); ++e) {
        const std::vector<std::uint32_t>& gespeichert = zeile.m_aMuster[e];
        const std::vector<CKurs*>* kurse = uebersetzen && e < zeile.m_aMusterKurse.size() ? &zeile.m_aMusterKurse[e] : nullptr;
        bool wiederholt = true;
        for (std::size_t g = 0; g < gespeichert.size() && g < aktuell.size() && wiederholt; ++g) {
            std::uint32_t baender = gespeichert[g];
            if (kurse != nullptr) {
                // Renumbered bands count as the same: each stored band is read
                // as the band its recorded course is in now.
                std::uint32_t uebersetzt = 0;
                for (int b = 1; b <= m_nBaender; ++b) {
                    if ((baender & SucheBit(b)) == 0) continue;
                    const CKurs* kurs = static_cast<std::size_t>(b) < kurse->size() ? (*kurse)[static_cast<std::size_t>(b)] : nullptr;
                    uebersetzt |= kurs != nullptr && SucheBand(kurs) != 0 ? SucheBit(SucheBand(kurs)) : SucheBit(b);
                }
                baender = uebersetzt;
            }
            wiederholt = baender == 0 || (baender & ~aktuell[g]) == 0;
        }
        if (wiederholt) return true;
    }
    return false;
}

void CFensterTeilOpt::MusterSpeichern(CTeilOptStudent& zeile)
{
    std::vector<std::uint32_t> muster = SucheMuster(*this);
    std::vector<CKurs*> kurse;
    if ((zeile.m_nFlags & CTeilOptStudent::kLetzte) != 0) {
        kurse.assign(static_cast<std::size_t>(m_nBaender) + 1, nullptr);
        for (int flexibilitaet = 0; flexibilitaet <= 2; ++flexibilitaet) {
            for (CKurs* kurs : m_apKurse) {
                const int band = SucheBand(kurs);
                if (band == 0 || band > m_nBaender || kurse[static_cast<std::size_t>(band)] != nullptr) continue;
                if (kurs->m_TeilOpt->m_nFlexibilitaet == flexibilitaet) kurse[static_cast<std::size_t>(band)] = kurs;
            }
        }
    }
    if (zeile.m_aMuster.size() < kSucheRing) {
        zeile.m_aMuster.push_back(std::move(muster));
        zeile.m_aMusterKurse.push_back(std::move(kurse));
        return;
    }
    const auto ring = static_cast<std::size_t>(zeile.m_nRing) % kSucheRing;
    zeile.m_aMuster[ring] = std::move(muster);
    if (zeile.m_aMusterKurse.size() < kSucheRing) zeile.m_aMusterKurse.resize(kSucheRing);
    zeile.m_aMusterKurse[ring] = std::move(kurse);
    zeile.m_nRing = static_cast<std::int32_t>((ring + 1) % kSucheRing);
}

int CFensterTeilOpt::PlaceRemaining(std::vector<CKurs*>& platziert)
{
    const int zeile = std::clamp(m_Suche.m_nZeile, 0, std::max(m_Suche.m_nLetzte, 0));
    for (CTeilOptStudent& z : m_aStudenten) {
        for (const CTeilOptWahl& wahl : z.m_aWahlen) {
            for (CKurs* kurs : wahl.m_apKurse) {
                if (kurs == nullptr || SucheBand(kurs) != 0) continue;
                m_Suche.m_nSchritte = std::min(m_Suche.m_nSchritte, 0);
                std::vector<int> anzahl(static_cast<std::size_t>(m_nBaender) + 1, 0);
                for (const CKurs* k : m_apKurse) {
                    const int b = SucheBand(k);
                    if (b > 0 && b <= m_nBaender) ++anzahl[static_cast<std::size_t>(b)];
                }
                std::vector<int> reihe;
                for (int b = 1; b <= m_nBaender; ++b) reihe.push_back(b);
                std::stable_sort(reihe.begin(), reihe.end(), [&](int a, int b) {
                    return anzahl[static_cast<std::size_t>(a)] < anzahl[static_cast<std::size_t>(b)];
                });
                int bestes = 0;
                int kleinste = 999999;
                for (int b : reihe) {
                    int summe = PasstInBand(*kurs, b, &wahl, nullptr, false);
                    KursInBand(*kurs, b);
                    for (int r = zeile; r < static_cast<int>(m_aStudenten.size()); ++r) {
                        const CTeilOptStudent& rest = m_aStudenten[static_cast<std::size_t>(r)];
                        if (!SucheDuplikat(rest) && !fits(rest)) ++summe;
                    }
                    KursInBand(*kurs, 0);
                    if (summe < kleinste) {
                        kleinste = summe;
                        bestes = b;
                    }
                }
                if (bestes == 0) continue;
                KursInBand(*kurs, bestes);
                platziert.push_back(kurs);
            }
        }
    }
    int ohneBand = 0;
    for (const CTeilOptStudent& z : m_aStudenten) {
        for (const CTeilOptWahl& wahl : z.m_aWahlen) {
            ohneBand += static_cast<int>(std::count_if(wahl.m_apKurse.begin(), wahl.m_apKurse.end(),
                                                       [](const CKurs* kurs) { return kurs != nullptr && SucheBand(kurs) == 0; }));
        }
    }
    return ohneBand;
}

void CFensterTeilOpt::SearchLoop()
{
    CTeilOptBandSuche suche(*this);
    m_bAlleFest = !m_apKurse.empty();
    m_bFestOderGesperrt = false;
    for (CKurs* kurs : m_apKurse) {
        if (kurs == nullptr) continue;
        CTeilOptKurs& record = SucheRecord(*kurs);
        const bool fest = SucheFest(*kurs) && record.m_nBand > 0 && record.m_nBand <= m_nBaender;
        if (!fest) {
            if (record.m_nBand != 0) KursInBand(*kurs, 0);
            m_bAlleFest = false;
        } else {
            m_bFestOderGesperrt = true;
        }
        record.m_pPlatzierZeile = nullptr;
        for (std::uint8_t sperre : record.m_aSperren) {
            if ((sperre & CTeilOptKurs::kGesperrt) != 0) m_bFestOderGesperrt = true;
        }
    }
    m_Suche.m_nPlatziert = static_cast<int>(std::count_if(m_apKurse.begin(), m_apKurse.end(), [](const CKurs* k) { return SucheBand(k) != 0; }));
    for (std::size_t r = static_cast<std::size_t>(std::max(m_Suche.m_nNeustart, 0)); r < m_aStudenten.size(); ++r) {
        CTeilOptStudent& zeile = m_aStudenten[r];
        zeile.m_aMuster.clear();
        zeile.m_aMusterKurse.clear();
        zeile.m_nRing = 0;
        for (CTeilOptWahl& wahl : zeile.m_aWahlen) {
            wahl.m_nFehler = 0;
            wahl.m_nPosition = -1;
            wahl.m_pVersuch = nullptr;
            if ((wahl.m_nFlags & CTeilOptWahl::kFest) == 0) wahl.m_pKurs = nullptr;
        }
    }
    if (m_bAlleFest) {
        Evaluate(0);
        return;
    }
    m_Suche.m_nZeile = m_Suche.m_nNeustart;
    if (m_Suche.m_nZeile <= m_Suche.m_nLetzte && SucheDuplikat(suche.Zeile(m_Suche.m_nZeile))) {
        m_Suche.m_nZeile = suche.Naechste(m_Suche.m_nZeile);
    }
    suche.Suchen();
}
