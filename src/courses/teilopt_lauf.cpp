// The run of the partial band optimisation: its start, the searches with
// choices set aside between them, its end, the progress display and the
// abort and skip commands that arrive while it pumps messages.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>

#include "base/meldung.h"
#include "courses/teilopt_anzeige.h"
#include "courses/teilopt_paare.h"
#include "document/teilopt_fenster.h"
#include "model/kurs.h"
#include "model/student.h"

namespace {

constexpr std::array<int, 10> kLaufJOStart = {250, 250, 500, 1000, 2000, 4000, 8000, 16000, 32000, 10000000};
constexpr int kLaufUeberschrift = 11577;
constexpr int kLaufKeineLoesung = -1157704;
constexpr int kLaufVorerst = -1157706;
constexpr int kLaufGefunden = -1157703;
constexpr int kLaufKeineLoesungMeldung = 10124;
constexpr int kLaufLoeschenFrage = 10519;

std::string LaufDauer(std::int64_t ms)
{
    const auto sekunden = static_cast<int>(ms / 1000);
    const int h = sekunden / 3600;
    const int m = sekunden / 60 % 60;
    const int s = sekunden % 60;
    std::array<char, 32> text{};
    if (h > 0) {
        std::snprintf(text.data(), text.size(), "%d.%.2d.%.2d", h, m, s);
    } else if (m > 0) {
        std::snprintf(text.data(), text.size(), "%.2d.%.2d", m, s);
    } else {
        std::snprintf(text.data(), text.size(), "%.2d", s);
    }
    return text.data();
}

// The rating of the row's best choice to set aside; -1 without one.
struct SLaufWahl {
    int wahl = -1;
    int wertung = 0;
    int fehler = -1;
};

class CTeilOptBeiseite {
public:
    explicit CTeilOptBeiseite(CFensterTeilOpt& f) : m_f(f), m_s(f.m_Suche) {}

    // The count of a single-alternative choice: other selected courses
    // sharing 1 to 4 students with its course.
    [[nodiscard]] int Teilende(const CKurs* kurs) const
    {
        if (kurs == nullptr || !kurs->m_TeilOpt || !m_f.m_pPaare) return 0;
        int anzahl = 0;
        for (const CKurs* anderer : m_f.m_apKurse) {
            if (anderer == nullptr || anderer == kurs || !anderer->m_TeilOpt) continue;
            const int a = kurs->m_TeilOpt->m_nPosition;
            const int b = anderer->m_TeilOpt->m_nPosition;
            if (a < 0 || b < 0 || (teilopt::PaarRelationen(*m_f.m_pPaare, a, b) & teilopt::kPaarAndereWochen) != 0) continue;
            const int s = teilopt::PaarStudenten(*m_f.m_pPaare, a, b);
            if (s >= 1 && s <= 4) ++anzahl;
        }
        return anzahl;
    }

    [[nodiscard]] SLaufWahl Bewerten(const CTeilOptStudent& zeile) const
    {
        SLaufWahl beste;
        const int wahlen = static_cast<int>(zeile.m_aWahlen.size());
        if (wahlen > m_f.m_nBaender) return {0, 999, 0};
        if (m_f.m_nBlockZeile < 0 || m_f.m_nBlockZeile >= static_cast<int>(m_f.m_aStudenten.size())) return beste;
        const CTeilOptStudent& block = m_f.m_aStudenten[static_cast<std::size_t>(m_f.m_nBlockZeile)];
        int wenigste = 1 << 30;
        int meiste = -1;
        for (const CTeilOptWahl& wahl : zeile.m_aWahlen) {
            if (wahl.Anzahl() != 1) continue;
            const int n = Teilende(wahl.m_apKurse.front());
            wenigste = std::min(wenigste, n);
            meiste = std::max(meiste, n);
        }
        for (int i = 0; i < wahlen; ++i) {
            const CTeilOptWahl& wahl = zeile.m_aWahlen[static_cast<std::size_t>(i)];
            const auto passend = std::find_if(block.m_aWahlen.begin(), block.m_aWahlen.end(),
                                              [&](const CTeilOptWahl& b) { return b.m_apKurse == wahl.m_apKurse; });
            if (passend == block.m_aWahlen.end()) continue;
            if (std::find(m_s.m_aBeiseiteListe.begin(), m_s.m_aBeiseiteListe.end(), wahl.m_apKurse) != m_s.m_aBeiseiteListe.end()) continue;
            int wertung = 1000 - wahl.Anzahl() + 2 * (wahlen - m_f.m_nBaender);
            const bool alleFest = std::all_of(wahl.m_apKurse.begin(), wahl.m_apKurse.end(),
                                              [](const CKurs* k) { return k != nullptr && (k->m_nFlags & CKurs::kImBand) != 0; });
            if (alleFest) wertung -= 5;
            if (wahl.Anzahl() == 1 && wenigste != meiste) {
                const int n = Teilende(wahl.m_apKurse.front());
                if (n > wenigste) ++wertung;
                if (n >= meiste) ++wertung;
            }
            if (wertung > beste.wertung || (wertung == beste.wertung && passend->m_nFehler > beste.fehler)) {
                beste = {i, wertung, passend->m_nFehler};
            }
        }
        return beste;
    }

    void Melden(const CTeilOptStudent& zeile, int nummer, const CTeilOptWahl& wahl)
    {
        ITeilOptAnzeige* anzeige = m_f.GetAnzeige();
        if (anzeige == nullptr) return;
        ITeilOptMeldungen& meldungen = anzeige->Meldungen();
        if (!m_s.m_bMeldungenBegonnen) {
            meldungen.Clear(kLaufUeberschrift);
            meldungen.Add(MeldungText(kLaufKeineLoesung), 3);
            meldungen.Add(MeldungText(kLaufVorerst), 0);
            m_s.m_bMeldungenBegonnen = true;
        }
        std::string text = zeile.m_pStudent != nullptr ? zeile.m_pStudent->m_strName : std::string();
        if (anzeige->DiagnoseTexte()) text += " (" + std::to_string(nummer) + ") ";
        text += " / ";
        if (!wahl.m_apKurse.empty() && wahl.m_apKurse.front() != nullptr) text += wahl.m_apKurse.front()->GetFachName();
        text += "...";
        meldungen.Add(text, 0);
        anzeige->MeldungenAktualisieren();
    }

    // Sets one choice aside; false when the run ends.
    bool Legen()
    {
        m_f.m_bUeberspringen = false;
        m_f.m_bUeberspringenJO = false;
        m_s.m_nSchritte = 0;
        m_f.m_nJOGrenze = m_s.m_nJOStart;
        const int block = m_f.m_nBlockZeile;
        if (block != m_s.m_nBlockBeiseite) m_s.m_aBeiseiteListe.clear();
        const int zeilen = static_cast<int>(m_f.m_aStudenten.size());
        int gemerkt = -1;
        SLaufWahl gemerktWahl;
        bool gelegt = false;
        bool neu = false;
        for (int r = m_s.m_nNeustart; r < zeilen; ++r) {
            CTeilOptStudent& zeile = m_f.m_aStudenten[static_cast<std::size_t>(r)];
            if (!neu && gemerkt < 0 && r == block && r == m_s.m_nBlockBeiseite) {
                if (m_s.m_aBeiseiteListe.empty()) return false;
                m_s.m_aBeiseiteListe.clear();
            }
            neu = false;
            zeile.m_aMuster.clear();
            zeile.m_aMusterKurse.clear();
            zeile.m_nRing = 0;
            for (CTeilOptWahl& wahl : zeile.m_aWahlen) {
                if ((wahl.m_nFlags & CTeilOptWahl::kFest) == 0) wahl.m_pKurs = nullptr;
            }
            const bool uebergehen = (zeile.m_nFlags & CTeilOptStudent::kDoppelt) != 0 || gelegt ||
                                    zeile.m_nGleiche >= m_f.m_nMaxKollisionen || block < 0;
            if (!uebergehen) {
                SLaufWahl wahl = Bewerten(zeile);
                if (wahl.wertung > 0) {
                    if (r == block && r == m_s.m_nBlockBeiseite) ++wahl.wertung;
                    if (r == m_f.m_nTiefsteZeile && r == m_s.m_nTiefsteBeiseite) ++wahl.wertung;
                }
                if (r == 0) wahl.wertung = std::max(wahl.wertung - 1, 0);
                if (wahl.wahl >= 0 && (wahl.wertung > gemerktWahl.wertung ||
                                       (wahl.wertung == gemerktWahl.wertung && wahl.fehler > gemerktWahl.fehler))) {
                    gemerkt = r;
                    gemerktWahl = wahl;
                }
            }
            if (r == block && !gelegt) {
                if (gemerkt < 0 || gemerktWahl.wertung <= 0) {
                    if (m_s.m_aBeiseiteListe.empty()) return false;
                    m_s.m_aBeiseiteListe.clear();
                    gemerkt = -1;
                    gemerktWahl = {};
                    neu = true;
                    r = m_s.m_nNeustart - 1;
                    continue;
                }
                CTeilOptStudent& ziel = m_f.m_aStudenten[static_cast<std::size_t>(gemerkt)];
                const auto pos = ziel.m_aWahlen.begin() + gemerktWahl.wahl;
                m_s.m_aBeiseiteListe.push_back(pos->m_apKurse);
                Melden(ziel, gemerkt, *pos);
                ziel.m_aBeiseite.push_back(*pos);
                ziel.m_aWahlen.erase(pos);
                m_s.m_nTiefsteBeiseite = m_f.m_nTiefsteZeile;
                if (gemerkt == block) {
                    m_s.m_nBlockBeiseite = 0;
                    m_f.Progress(true);
                } else {
                    m_s.m_nBlockBeiseite = block;
                }
                ++m_s.m_nBeiseite;
                gelegt = true;
            }
            if ((zeile.m_nFlags & CTeilOptStudent::kLetzte) != 0) {
                if (!gelegt) return false;
                m_f.Progress(true);
                // The pair table anew: the choice set aside no longer counts.
                m_f.m_pPaare = std::make_unique<CKursKollMatrix>(static_cast<int>(m_f.m_apKurse.size()));
                m_f.FillPaarTabelle();
                m_f.MarkFesteWahlen();
                return true;
            }
        }
        return false;
    }

private:
    CFensterTeilOpt& m_f;
    STeilOptSuche& m_s;
};

// Every choice set aside goes back into its row.
void LaufZurueckLegen(CFensterTeilOpt& f)
{
    for (CTeilOptStudent& zeile : f.m_aStudenten) {
        for (CTeilOptWahl& wahl : zeile.m_aBeiseite) zeile.m_aWahlen.push_back(std::move(wahl));
        zeile.m_aBeiseite.clear();
    }
}

// The last row that is not a duplicate carries the last-row flag.
int LaufLetzteZeile(CFensterTeilOpt& f)
{
    int letzte = -1;
    for (std::size_t r = 0; r < f.m_aStudenten.size(); ++r) {
        CTeilOptStudent& zeile = f.m_aStudenten[r];
        zeile.m_nFlags &= static_cast<std::uint8_t>(~CTeilOptStudent::kLetzte);
        if ((zeile.m_nFlags & CTeilOptStudent::kDoppelt) == 0) letzte = static_cast<int>(r);
    }
    if (letzte >= 0) f.m_aStudenten[static_cast<std::size_t>(letzte)].m_nFlags |= CTeilOptStudent::kLetzte;
    return letzte;
}

}  // namespace

bool CFensterTeilOpt::StartRun()
{
    STeilOptSuche& s = m_Suche;
    if (m_pAnzeige != nullptr) m_pAnzeige->LaufBeginnt();
    m_bAbbruch = false;
    m_bUeberspringen = false;
    m_bUeberspringenJO = false;
    s.m_nJOStart = kLaufJOStart[static_cast<std::size_t>(std::clamp(m_nOptZahl, 0, 9))];
    m_nJOGrenze = s.m_nJOStart;
    s.m_nSchritte = 0;
    m_nJOAnzahl = 0;
    m_bLaeuft = true;
    s.m_nStart = -1;
    s.m_nLetzte = LaufLetzteZeile(*this);
    BuildKursGruppen();

    bool geleert = false;
    if (m_aLoesungen.size() != CTeilOptKurs::kLoesungen) LoesungenLeeren();
    if (m_bGeaendert && m_aLoesungen.front().m_nNummer != 0) {
        const int antwort = ShowMeldung(kLaufLoeschenFrage, {}, 0, {}, 0, MB_YESNOCANCEL);
        if (antwort == IDCANCEL) {
            m_bLaeuft = false;
            if (m_pAnzeige != nullptr) m_pAnzeige->LaufEndet();
            return false;
        }
        if (antwort == IDYES) {
            m_bGeaendert = false;
            LoesungenLeeren();
            geleert = true;
        }
    }
    s.m_nPlatziert = 0;
    for (CKurs* kurs : m_apKurse) {
        if (kurs == nullptr || !kurs->m_TeilOpt) continue;
        kurs->m_TeilOpt->m_pPlatzierZeile = nullptr;
        if (kurs->m_TeilOpt->m_nBand != 0) ++s.m_nPlatziert;
    }
    m_nSaubereLoesungen = 0;
    const bool fest = std::any_of(m_apKurse.begin(), m_apKurse.end(), [](const CKurs* k) {
        if (k == nullptr || !k->m_TeilOpt) return false;
        if ((k->m_nFlags & CKurs::kImBand) != 0) return true;
        return std::any_of(k->m_TeilOpt->m_aSperren.begin(), k->m_TeilOpt->m_aSperren.end(),
                           [](std::uint8_t b) { return (b & CTeilOptKurs::kGesperrt) != 0; });
    });
    for (CTeilOptStudent& zeile : m_aStudenten) {
        for (CTeilOptWahl& wahl : zeile.m_aBeiseite) zeile.m_aWahlen.push_back(std::move(wahl));
        zeile.m_aBeiseite.clear();
        while (static_cast<int>(zeile.m_aWahlen.size()) > m_nBaender) {
            zeile.m_aBeiseite.push_back(std::move(zeile.m_aWahlen.front()));
            zeile.m_aWahlen.erase(zeile.m_aWahlen.begin());
        }
        if ((zeile.m_nFlags & CTeilOptStudent::kLetzte) != 0 && !geleert) continue;
        const auto behalten = static_cast<std::size_t>(geleert ? 0 : std::max(zeile.m_nMusterBehalten, 0));
        if (zeile.m_aMuster.size() > behalten) zeile.m_aMuster.resize(behalten);
        if (zeile.m_aMusterKurse.size() > behalten) zeile.m_aMusterKurse.resize(behalten);
        if (fest || (m_nModus == 1 && !m_bErweitertFertig)) {
            zeile.m_aMuster.clear();
            zeile.m_aMusterKurse.clear();
        }
        zeile.m_nRing = static_cast<std::int32_t>(zeile.m_aMuster.size() % 40);
    }
    s.m_nTeilLoesungen = 0;
    s.m_nTeilBlockZeile = -1;
    return true;
}

void CFensterTeilOpt::Run(int modus)
{
    if (m_bLaeuft) return;
    m_nModus = modus;
    if (!StartRun()) return;
    STeilOptSuche& s = m_Suche;
    s.m_nKombinationen = 0;
    s.m_nJOUntergrenze = m_nOptZahl + static_cast<int>(m_aStudenten.size()) + static_cast<int>(m_apKurse.size());
    s.m_nNeustart = 0;
    s.m_nBeiseite = 0;
    s.m_nSchritte = 0;
    m_nJOAnzahl = 0;
    m_nTiefsteZeile = -1;
    m_nBlockZeile = -1;
    s.m_nBlockBeiseite = -1;
    s.m_nTiefsteBeiseite = -1;
    s.m_aBeiseiteListe.clear();
    s.m_bMeldungenBegonnen = false;
    s.m_nAufrufe = 0;
    s.m_nAnzeigen = 0;
    s.m_nHaltenBis = 0;
    s.m_nLetzteAnzeige = Millisekunden();
    s.m_nLetztesPumpen = s.m_nLetzteAnzeige;

    CTeilOptBeiseite beiseite(*this);
    while (s.m_nLetzte >= 0) {
        SearchLoop();
        const CTeilOptLoesung& beste = m_aLoesungen.front();
        if (beste.m_nNummer != 0 && beste.m_nKollisionen <= m_nMaxKollisionen) break;
        if (m_bAbbruch || m_bAlleFest || m_nMaxKollisionen * 5 < s.m_nBeiseite) break;
        if (!beiseite.Legen()) break;
    }

    LaufZurueckLegen(*this);
    const bool geloest = m_aLoesungen.front().m_nNummer != 0;
    if (!geloest) {
        ShowMeldung(kLaufKeineLoesungMeldung);
        for (CKurs* kurs : m_apKurse) {
            if (kurs != nullptr && (kurs->m_nFlags & CKurs::kImBand) == 0) KursInBand(*kurs, 0);
        }
        AssignStudenten(5);
        Progress(true);
    } else {
        LoesungHerstellen(0);
        m_nSaubereLoesungen = 1;
        ShowMeldung(kLaufGefunden);
        if (m_pAnzeige != nullptr) m_pAnzeige->LoesungenAuflisten(m_aLoesungen);
    }
    if (!m_bAbbruch) {
        m_bFertig = true;
        if (m_nModus == 1) m_bErweitertFertig = true;
    }
    m_bLaeuft = false;
    if (m_pAnzeige != nullptr) m_pAnzeige->LaufEndet();
}

std::int64_t CFensterTeilOpt::Millisekunden() const
{
    if (m_pAnzeige != nullptr) return m_pAnzeige->Millisekunden();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void CFensterTeilOpt::Abbrechen()
{
    if (m_bLaeuft) m_bAbbruch = true;
}

void CFensterTeilOpt::Ueberspringen()
{
    if (!m_bLaeuft) return;
    STeilOptSuche& s = m_Suche;
    m_nJOGrenze = s.m_nJOUntergrenze + m_nOptZahl * 10;
    if (s.m_nZeile > s.m_nNachNeustart && s.m_nZeile < s.m_nLetzte) {
        s.m_nSchritte = 0;
        m_bUeberspringen = true;
        if (m_nMaxKollisionen == 0) m_bUeberspringenJO = true;
    }
}

void CFensterTeilOpt::Progress(bool sofort)
{
    STeilOptSuche& s = m_Suche;
    if (!sofort && ++s.m_nAufrufe % 200 != 0) return;
    const std::int64_t jetzt = Millisekunden();
    if (sofort || jetzt - s.m_nLetzteAnzeige >= 1000) {
        if (s.m_nStart < 0) s.m_nStart = jetzt;
        s.m_nLetzteAnzeige = jetzt;
        if (m_pAnzeige != nullptr) {
            STeilOptStatus status;
            status.dauer = LaufDauer(jetzt - s.m_nStart);
            status.kombinationen = s.m_nKombinationen;
            status.joGrenze = m_nJOGrenze;
            status.joAnzahl = m_nJOAnzahl;
            status.tiefsteSuche = s.m_nTiefsteSuche;
            status.tiefsteZeile = m_nTiefsteZeile;
            status.blockZeile = m_nBlockZeile;
            status.zeilen = static_cast<int>(m_aStudenten.size());
            m_pAnzeige->Status(status);
        }
        s.m_nAnzeigen = sofort ? 100 : s.m_nAnzeigen + 1;
        if (s.m_nAnzeigen > 5 && jetzt >= s.m_nHaltenBis) {
            if (m_pAnzeige != nullptr) m_pAnzeige->MatrixNeuZeichnen();
            s.m_nAnzeigen = 0;
        }
        s.m_nLetztesPumpen = jetzt;
        if (m_pAnzeige != nullptr) m_pAnzeige->PumpMessages();
    } else if (jetzt - s.m_nLetztesPumpen > 300) {
        s.m_nLetztesPumpen = jetzt;
        if (m_pAnzeige != nullptr) m_pAnzeige->PumpMessages();
    }
}
