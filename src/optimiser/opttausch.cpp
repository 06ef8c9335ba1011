#include "optimiser/opttausch.h"
#include "optimiser/optstatus.h"

#include <algorithm>
#include <cstdio>

#include "base/listdialogzeile.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/zeitbereich.h"
#include "model/kla.h"
#include "model/optsteuerung.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "optimiser/bewertung.h"
#include "optimiser/blockteilung.h"
#include "optimiser/fehlprotokoll.h"
#include "optimiser/optimierung.h"
#include "optimiser/raumoptimierung.h"
#include "optimiser/setzliste.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/spaltenbewertung.h"
#include "optimiser/suchmatrix.h"

namespace {

constexpr std::size_t kTauschSpurPos = 3;   // test text: 'T' traces the swap stages
constexpr std::size_t kTauschLogPos = 37;   // test text: 'I' writes the swap lines to the log

// The stage kinds: single hours, couplings (and every other code), double
// hours; the second sub-step of each swaps away worst hours.
const COptTausch::CStufenSatz kTauschSatzEinzel{'1', 3, {0, 1, 0}, {0, 0, 0}};
const COptTausch::CStufenSatz kTauschSatzKopplung{'M', 3, {0, 1, 0}, {0, 0, 0}};
const COptTausch::CStufenSatz kTauschSatzDoppel{'D', 3, {0, 1, 0}, {0, 0, 0}};

// The lesson takes part in a sub-step of the kind.
bool TauschPasst(const CUnt& unt, char art)
{
    const std::size_t klassen = unt.m_apKla.size();
    if (klassen == 0 || (art == '1' && klassen != 1) || (art == 'M' && klassen < 2)) return false;
    if ((unt.m_nFlags & (CUnt::kFixiert | CUnt::kManuell)) != 0) return false;
    return std::any_of(unt.m_aStd.begin(), unt.m_aStd.end(), [](const CUntStd& s) { return s.IstPlatziert(); });
}

}  // namespace

const COptTausch::CStufenSatz& COptTausch::StufenSatz(int code)
{
    if (code == kEinzel) return kTauschSatzEinzel;
    if (code == kDoppel) return kTauschSatzDoppel;
    return kTauschSatzKopplung;
}

bool COptTausch::Spur(const COptimierung& opt) const { return opt.TestZeichen(kTauschSpurPos) == 'T'; }

int COptTausch::Versuche(const COptimierung& opt)
{
    const char staerke = opt.m_cTauschStaerke;
    int versuche = staerke <= '0' ? 5 : staerke <= '3' ? 53 - staerke : 1;
    if (opt.m_strSpur.size() < 3 || opt.m_strSpur[2] != 'G') versuche = versuche / 2 + 1;
    return versuche;
}

int COptTausch::ZweitGewicht(const COptimierung& opt, char art, int schritt)
{
    const int variante = opt.m_nTauschVariante;
    if (variante == 2 || variante == 5) return 0;
    const int wert = opt.m_nZweitWert;
    int gewicht = wert < 2 ? 16 : wert < 6 ? 32 : wert < 13 ? 48 : 64;
    if (art == '1') gewicht /= 2;
    if (schritt >= 2) {
        if (variante == 4 || variante == 9) return 0;
        if (variante == 6 || variante == 8) gewicht /= 2;
        if (variante == 3 || variante == 7) gewicht = gewicht * 3 / 2;
    }
    return gewicht;
}

bool COptTausch::SucheKette(COptimierung& opt, CUnt& unt, char art, int start, CTauschKette& kette, int verlust)
{
    CSpaltenBewertung& spalten = TheSpaltenBewertung();
    CSuchMatrix suche;
    suche.m_bReset = true;
    suche.m_nGrenze = std::min(opt.m_nTauschGrenze * 8, CSetzListe::kUnmoeglich);
    suche.m_cZugModus = art == 'D' ? 'D' : 'M';
    if (start != 0) {
        suche.m_bFesterStart = true;
        suche.m_nFesterSlot = start;
    }
    if (suche.Search(spalten.Matrix()) == 0) return false;
    const CSuchKandidat& kandidat = suche.Aktuell();
    if ((kandidat.m_nFlags & CSuchKandidat::kRaumWechsel) != 0 || kandidat.m_nGewinn <= -verlust) return false;
    return m_Speicher.BuildChain(spalten, unt, kandidat, kette);
}

int COptTausch::TauschEinmal(COptimierung& opt, CUnt& unt, char art, int verlust)
{
    if (m_pMatrixVon != &unt) {
        TheSpaltenBewertung().RateGroup(unt);
        m_Zurueckgenommen.reset();
    }
    m_pMatrixVon = nullptr;
    CTauschKette kette;
    if (!SucheKette(opt, unt, art, 0, kette, verlust)) {
        m_pMatrixVon = &unt;
        return 0;
    }
    // A swap that splits a double period or block standing whole is taken back.
    std::vector<CUnt*> bewegt;
    for (const CTauschZug& zug : kette.m_aZuege) {
        if (zug.m_pUnt != nullptr && std::find(bewegt.begin(), bewegt.end(), zug.m_pUnt) == bewegt.end())
            bewegt.push_back(zug.m_pUnt);
    }
    const auto geteilt = [&bewegt] {
        int summe = 0;
        for (const CUnt* u : bewegt) summe += GeteilteBloecke(*u);
        return summe;
    };
    const int geteiltVorher = geteilt();
    const auto behalten = [&](bool vollstaendig, int gewinn, int geteiltNachher) {
        return vollstaendig && gewinn > -verlust && geteiltNachher <= geteiltVorher;
    };
    // The chain just taken back, found again on the same plan, rates as it
    // did: where it is not kept it is not carried out again (it would
    // leave the plan, the run's marks and the evaluation as it did).
    const bool bekannt = m_Zurueckgenommen && m_Zurueckgenommen->m_aZuege == kette.m_aZuege && !Spur(opt) &&
                         !opt.m_bStreng && !opt.m_bEntfernen;
    if (bekannt && !behalten(m_Zurueckgenommen->m_bVollstaendig, m_Zurueckgenommen->m_nGewinn, m_Zurueckgenommen->m_nGeteilt)) {
        m_Speicher.Reset();
        opt.m_pGemerkt = nullptr;
        opt.m_bKollision = m_Zurueckgenommen->m_bKollision;
        TheOptSteuerung().m_nAenderung |= 0x01;
        m_pMatrixVon = &unt;
        return 0;
    }
    m_Speicher.Reset();
    if (Spur(opt)) m_Speicher.TraceChain(TheSpaltenBewertung(), kette, 0, m_aSpur);
    CZurueckgenommen ergebnis{kette.m_aZuege};
    m_Speicher.Apply(opt, std::move(kette));
    opt.m_pGemerkt = nullptr;
    ergebnis.m_bVollstaendig = m_Speicher.Vollstaendig(false);
    ergebnis.m_nGewinn = m_Speicher.Gewinn();
    ergebnis.m_nGeteilt = geteilt();
    if (behalten(ergebnis.m_bVollstaendig, ergebnis.m_nGewinn, ergebnis.m_nGeteilt)) {
        m_Zurueckgenommen.reset();
        return 1;
    }
    m_Speicher.Rueckausch(opt);
    ergebnis.m_bKollision = opt.m_bKollision;
    m_Zurueckgenommen = std::move(ergebnis);
    // The swap taken back leaves the plan the matrix was rated on: the
    // next try of the lesson searches the same matrix.
    m_pMatrixVon = &unt;
    return 0;
}

int COptTausch::TryTausch(COptimierung& opt, CUnt& unt, char art, int gewicht)
{
    // A failed first try with a weight halves it and tries once more; a
    // weight changed after the first try ends the tries.
    int getauscht = 0;
    bool halbiert = false;
    const int versuche = Versuche(opt);
    for (int versuch = 0; versuch < versuche && !opt.Gestoppt(); ++versuch) {
        const int eins = TauschEinmal(opt, unt, art, gewicht);
        getauscht += eins;
        if (halbiert) break;
        if (eins == 0) {
            if (versuch > 0 || gewicht == 0) break;
            gewicht /= 2;
            halbiert = true;
        }
    }
    return getauscht;
}

bool COptTausch::SwapAwayKlasp(COptimierung& opt, char art)
{
    for (int versuch = 0; versuch < CTauschSpeicher::kMaxKetten; ++versuch) {
        CUnt* verdraengt = m_Speicher.Verdraengt();
        if (verdraengt == nullptr) return true;
        if (m_Speicher.Mehrfach()) return false;
        const int stunde = m_Speicher.VerdraengtStunde();
        TheSpaltenBewertung().RateGroup(*verdraengt);
        CTauschKette kette;
        const char eigene = verdraengt->m_apKla.size() == 1 ? '1' : 'M';
        if (!SucheKette(opt, *verdraengt, art == 'D' ? eigene : art == '1' ? eigene : 'M', stunde, kette, 0)) {
            return false;
        }
        if (Spur(opt)) {
            m_aSpur.emplace_back("  Klasp-Stunde wurde erfolgreich weggetauscht:");
            m_Speicher.TraceChain(TheSpaltenBewertung(), kette, 1, m_aSpur);
        }
        m_Speicher.Apply(opt, std::move(kette));
    }
    return m_Speicher.Verdraengt() == nullptr;
}

bool COptTausch::CheckKlasp(COptimierung& opt, char art)
{
    if (m_Speicher.Verdraengt() == nullptr) return !m_Speicher.Mehrfach();
    if ((opt.m_nSchlechtModus & 0x01) != 0) return SwapAwayKlasp(opt, art);
    if (!opt.m_bNebenher) ListDialogAddLine("!!! Error VabTausUl (vtau2) !!! will be corrected automatically later");
    return false;
}

int COptTausch::TryKlasp(COptimierung& opt, CUnt& unt, char art)
{
    CSpaltenBewertung& spalten = TheSpaltenBewertung();
    spalten.RateGroup(unt);
    const int stunde = m_Speicher.FindKlasp(spalten, art);
    if (stunde == 0) return 0;
    char suchArt = art;
    if (art == 'D' && (spalten.Matrix().At(stunde, stunde).m_nFlags & (CSuchMatrix::kDoppelErste | 0x40)) == 0) {
        suchArt = 'M';
    }
    if (Spur(opt)) {
        const CUnt* schlecht = nullptr;
        for (const CKla* kla : spalten.Gruppe()) {
            if (schlecht == nullptr && kla != nullptr) schlecht = kla->m_aSlots.GetUnt(stunde);
        }
        m_aSpur.push_back("  Klasp gefunden: U=" + std::to_string(schlecht != nullptr ? schlecht->m_nNummer : 0) + "  " +
                          CTauschSpeicher::CellText(nullptr, stunde, spalten.Matrix().Wert(stunde, stunde), 0));
    }
    CTauschKette kette;
    if (!SucheKette(opt, unt, suchArt, stunde, kette, 0)) return 0;
    m_Speicher.Reset();
    if (Spur(opt)) m_Speicher.TraceChain(spalten, kette, 1, m_aSpur);
    m_Speicher.Apply(opt, std::move(kette));
    const bool frei = CheckKlasp(opt, art);
    opt.m_pGemerkt = nullptr;
    if (frei && m_Speicher.Vollstaendig(true) && m_Speicher.Gewinn() > 0) {
        ++m_nKlaspTausche;
        return 1;
    }
    if (Spur(opt)) m_aSpur.emplace_back(" VabTausUl. Rücktausch in der Urklasse");
    m_Speicher.Rueckausch(opt);
    return 0;
}

int COptTausch::TauschLesson(COptimierung& opt, CUnt& unt, char art, bool klasp, int schritt)
{
    m_pMatrixVon = nullptr;
    if (klasp) return TryKlasp(opt, unt, art);
    const int getauscht = TryTausch(opt, unt, art, 0);
    if (getauscht > 0 || opt.Gestoppt()) return getauscht;
    // The second attempt may lose up to its weight.
    const int gewicht = ZweitGewicht(opt, art, schritt);
    if (gewicht == 0) return 0;
    const int zweite = TryTausch(opt, unt, art, gewicht);
    m_pMatrixVon = nullptr;
    return zweite;
}

void COptTausch::Stufe(COptimierung& opt, const CStufenSatz& satz, int schritt)
{
    const auto i = static_cast<std::size_t>(schritt - 1);
    const bool klasp = satz.m_aKlasp[i] == 1;
    if (klasp && (opt.m_nOptionen & COptimierung::kOptKlassenTausch) == 0) return;
    const std::uint8_t modus = opt.m_nSchlechtModus;
    opt.m_nSchlechtModus = satz.m_aKlasp[i];
    if (Spur(opt)) {
        char kopf[160];
        std::snprintf(kopf, sizeof kopf, "+++++++++ SKlasp = %s, OptArt = %c, GrenzGewStuA = %d +++++++++++ %c",
                      klasp ? "K" : "", satz.m_cArt, satz.m_aGrenze[i], satz.m_cArt);
        m_aSpur.emplace_back(kopf);
    }
    // One walk per group of classes: the group is tried until no swap is kept.
    // Each lesson is rated in its own validity range; the range current
    // before the sub-step is current again after it.
    CZeitbereich* const bereichVorher = AktuellesSchuljahr().m_pAktuellerBereich;
    std::vector<std::vector<CKla*>> gruppen;
    for (CUnt* unt : TheUntListe().m_apPlanListe) {
        if (opt.Gestoppt()) break;
        if (!TauschPasst(*unt, satz.m_cArt)) continue;
        std::vector<CKla*> gruppe = unt->m_apKla;
        std::sort(gruppe.begin(), gruppe.end());
        if (std::find(gruppen.begin(), gruppen.end(), gruppe) != gruppen.end()) continue;
        gruppen.push_back(std::move(gruppe));
        if (unt->m_pZeitbereich != nullptr) unt->m_pZeitbereich->MakeCurrent(0);
        m_nTausche += TauschLesson(opt, *unt, satz.m_cArt, klasp, schritt);
    }
    if (bereichVorher != nullptr) bereichVorher->MakeCurrent(0);
    opt.m_nSchlechtModus = modus;
}

void COptTausch::RunStufe(COptimierung& opt, int code)
{
    if (opt.Gestoppt()) return;
    m_aSpur.clear();
    const CZeilenSpeicherOffen zeilen(TheSpaltenBewertung().Zeilen());
    const CStufenSatz& satz = StufenSatz(code);
    const std::uint8_t phase = COptimierung::GetPlanung();
    COptimierung::SetPlanung(COptimierung::kPlanungTauschen);
    const int schritte = m_bEinSchritt ? 1 : satz.m_nAnzahl;
    for (int schritt = 1; schritt <= schritte && !opt.Gestoppt(); ++schritt) Stufe(opt, satz, schritt);
    COptimierung::SetPlanung(phase);
    if (Spur(opt)) {
        m_aSpur.emplace_back("--OptStufe: " + std::to_string(opt.m_nDurchgang));
        const bool log = opt.TestZeichen(kTauschLogPos) == 'I' && !opt.m_bNebenher;
        for (std::string& zeile : m_aSpur) {
            if (log) ListDialogAddLine(zeile);
            m_aZeilen1.push_back(std::move(zeile));
        }
        m_aSpur.clear();
    }
}

void COptTausch::KlaspVorlauf(COptimierung& opt, int option)
{
    // The pass only swaps worst hours, which need swaps across classes.
    if ((opt.m_nOptionen & COptimierung::kOptKlassenTausch) == 0) return;
    opt.ResetZeitbereich();
    if ((option & 0x01) != 0) {
        if (opt.m_nZeitbereiche > 1) return;
        m_bWechsel = m_nKlaspZaehler % 2 == 0;
        ++m_nKlaspZaehler;
    }
    const CStufenSatz& satz = StufenSatz(m_bWechsel ? kEinzel : kKopplung);
    const CZeilenSpeicherOffen zeilen(TheSpaltenBewertung().Zeilen());
    const std::uint8_t phase = COptimierung::GetPlanung();
    COptimierung::SetPlanung(COptimierung::kPlanungTauschen);
    for (int schritt = 1; schritt <= satz.m_nAnzahl; ++schritt) {
        if (satz.m_aKlasp[static_cast<std::size_t>(schritt - 1)] == 1) Stufe(opt, satz, schritt);
    }
    COptimierung::SetPlanung(phase);
}

void COptTausch::RunStage(COptimierung& opt, int code)
{
    const auto laeuft = [&opt] { return !opt.Gestoppt(); };
    const auto stufe = [&opt](int zeile) {
        opt.m_strStufe = LinguaText(16013, zeile);
        if (opt.m_pStatus != nullptr) opt.m_pStatus->SetStageText();
    };
    if ((code & kEinzel) != 0 && laeuft()) {
        stufe(6);
        RunStufe(opt, kEinzel);
    }
    if ((code & kKopplung) != 0 && laeuft()) {
        stufe(8);
        RunStufe(opt, kKopplung);
    }
    if ((code & kDoppel) != 0 && laeuft()) {
        stufe(7);
        RunStufe(opt, kDoppel);
    }
    // The rows kept over the stages of a swap phase rated the day requests
    // and their costs, and the blocked cost, as they were: rows rated after
    // a change of them start afresh.
    CZeilenSpeicher& zeilen = TheSpaltenBewertung().Zeilen();
    if ((opt.m_nOptionen & COptimierung::kOptTageVerschieben) != 0) {
        if ((code & kTagVerschieben) != 0) {
            opt.AdjustFreiTage(COptimierung::kFreiTageTausch);
            zeilen.Leeren();
        }
        // The teachers' day requests of codes 2 and 3 cost nothing for the
        // rest of the variant (the next variant takes the weights afresh).
        if ((code & kTagKostenAus) != 0) {
            TheBewertung().m_nLeTagKosten2 = 0;
            TheBewertung().m_nLeTagKosten3 = 0;
            zeilen.Leeren();
        }
    }
    if ((code & kNachsetzen) != 0 || !laeuft()) {
        NachsetzStufe(opt);
        opt.m_SetzListe.PlaceRemaining(opt);
        // The room stage: lessons that cannot stay where they are re-place
        // their impossible hours under strict evaluation.
        TheRaumOptimierung().ReplaceStage(opt);
        zeilen.Leeren();
    }
}
