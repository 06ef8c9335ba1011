// The controller's run: its settings, the strategies A to D over series of
// plan variants, the work files of the best plans and the end of the run.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

#include "base/listdialogzeile.h"
#include "base/meldung.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "model/fensterdienste.h"
#include "model/opteinstellungen.h"
#include "model/periodenverw.h"
#include "model/planungszustand.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "optimiser/optbericht.h"
#include "optimiser/optimierung.h"
#include "optimiser/optkontext.h"
#include "optimiser/optlauf.h"
#include "optimiser/optstatus.h"
#include "optimiser/optsteuerung.h"
#include "optimiser/optvorpruefung.h"
#include "optimiser/rechenfaeden.h"
#include "optimiser/reparatur.h"
#include "optimiser/stpliste.h"
#include "optimiser/stufenzeiten.h"
#include "optimiser/variantenfaeden.h"

namespace {

constexpr int kLaufMeldungKeinUnterricht = 10025;

// The level table: S, G, L, W and the stage codes.
constexpr std::array<COptimierung::CStufenZeile, 10> kLaufStufen{{
    {14, 512, 80, 1200, {0x01}},
    {12, 410, 55, 1200, {0xE0, 0x01}},
    {10, 357, 40, 1200, {0xE9, 0x80}},
    {8, 338, 30, 1200, {0xC9, 0x98, 0x80}},
    {6, 322, 24, 1000, {0xC8, 0x99, 0xE0, 0x80}},
    {5, 308, 19, 900, {0xE8, 0x88, 0x99, 0xE0, 0x80}},
    {4, 297, 15, 700, {0xE8, 0x88, 0xE8, 0x99, 0xE0, 0x80}},
    {3, 286, 11, 480, {0xE0, 0x88, 0xE8, 0x88, 0x99, 0xE0, 0x80}},
    {2, 276, 9, 300, {0xE0, 0x88, 0xE0, 0x88, 0xE0, 0x99, 0xE0, 0x80}},
    {1, 267, 7, 240, {0xE0, 0x88, 0xE0, 0x88, 0xE0, 0x88, 0xF9, 0xE0, 0x80}},
}};

}  // namespace

const COptimierung::CStufenZeile& COptimierung::StufenZeile(int stufe)
{
    return kLaufStufen[static_cast<std::size_t>(std::clamp(stufe, 0, 9))];
}

bool COptimierung::Run(IOptBericht& bericht)
{
    if (GetPlanung() != 0) return false;
    // The run keeps to the context it starts in, whatever the writer of
    // the work files or the status view make current meanwhile.
    COptKontextAuswahl kontext(TheOptKontext());
    m_pBericht = &bericht;
    if (!PrepareRun()) {
        m_pBericht = nullptr;
        return false;
    }
    // The copy is made after the control dialog: it holds the settings the
    // dialog wrote.
    COptLauf lauf;
    if (lauf.Kopieren(TheSchule(), bericht)) {
        lauf.Laufen(*this, bericht);
        lauf.Uebergeben(*this);
    } else {
        CPlanAbbild danach;
        const bool gestoppt = Strategien(danach);
        PlanWaehlen(gestoppt, danach);
    }
    Finish();
    m_pBericht = nullptr;
    return true;
}

void COptimierung::ErgebnisseAnlegen()
{
    const std::vector<CUnt*> unterrichte = TheUntListe().m_apPlanListe;
    m_Ergebnisse.Alloc(unterrichte);
    m_Ergebnisse.Init(m_nPlaeneJeSerie);
    CopyPlacement(0, 1);
    CopyPlacement(0, 2);
}

void COptimierung::VarianteAllein(int plan)
{
    ErgebnisseAnlegen();
    SerieBeginnen();
    m_nPlanInSerie = std::clamp(plan, 1, m_nPlaeneJeSerie);
    RunVariant();
    if (!Gestoppt()) m_Ergebnisse.SaveAllLessons();
}

bool COptimierung::Strategien(CPlanAbbild& danach)
{
    ErgebnisseAnlegen();
    // A whole plan is looked for beside the run unless the run places only
    // a share of the hours (strategies C and D reach the whole share).
    m_bZwischenplanSuchen = !m_bTeilLauf && (m_nProzent == 0 || m_cStrategie == 'C' || m_cStrategie == 'D');
    switch (m_cStrategie) {
    case 'B':
        StrategieB();
        break;
    case 'C':
        StrategieC();
        break;
    case 'D':
        StrategieD();
        break;
    default:
        StrategieA();
        break;
    }
    m_bZwischenplanSuchen = false;
    ZwischenplanWaehlen();
    const bool gestoppt = Gestoppt();
    if (gestoppt) m_Ergebnisse.TakeFrom(danach);
    WriteWorkFiles();
    return gestoppt;
}

void COptimierung::PlanWaehlen(bool gestoppt, const CPlanAbbild& danach)
{
    // A stopped run keeps its timetable as the strategy left it, an ended
    // one gets the best plan.
    if (gestoppt) {
        m_Ergebnisse.ApplyTo(danach);
        m_Ergebnisse.SaveAllLessons();
    } else {
        m_Ergebnisse.LoadPlan(*this, 0, -1);
    }
}

bool COptimierung::PlanListeVorbereiten()
{
    CUntListe& liste = TheUntListe();
    if (liste.m_apPlanListe.size() < 2 || liste.GetCount() < 2 || GetPlanVorbereitung() == 0) {
        SetPlanVorbereitung(0);
        Vorbereiten();
    }
    if (liste.m_apPlanListe.empty()) return false;
    // The open hours are counted from the placements.
    for (CUnt* unt : liste.m_apPlanListe) unt->RecountOffen();
    return true;
}

bool COptimierung::PrepareRun()
{
    if (!PlanListeVorbereiten()) {
        ShowMeldung(kLaufMeldungKeinUnterricht);
        ListDialogAddLine(LinguaText(kLaufMeldungKeinUnterricht, 1));
        return false;
    }
    // Course lessons that no student chose: taken out of the course choice,
    // or no run.
    if (const FnOptVorpruefung& kurse = GetOptKursPruefung(); kurse && !kurse()) return false;
    COptEinstellungen& einstellungen = TheOptEinstellungen();
    m_bFesteWerte = false;
    if (CProgModus::IsLightModus()) {
        LightEinstellungen(*this);
    } else {
        // The dialog writes the settings the run then takes.
        const FnOptSteuerDialog& dialog = GetOptSteuerDialog();
        if (!m_bTeilLauf && m_bDialogZeigen && dialog && !dialog()) {
            m_nLaufFlags |= kStop;
            SetPlanung(0);
            return false;
        }
        SettingsUebernehmen(einstellungen);
    }
    // The automatic diagnosis runs with the planning state 1; a cancel
    // means no run.
    if (m_bDiagnoseZuerst) {
        if (const FnOptVorpruefung& pruefung = GetOptVorpruefung()) {
            const std::uint8_t zustand = GetPlanung();
            SetPlanung(1);
            const bool weiter = pruefung();
            SetPlanung(zustand);
            if (!weiter) {
                m_bFesteWerte = false;
                return false;
            }
        }
    }
    LaufBeginnen();
    Open();
    m_Ergebnisse.Reset(COptErgebnisse::kGruppeBest, m_nPlaeneJeSerie);
    return true;
}

void COptimierung::LaufBeginnen()
{
    ResetRunState();
    m_StufenZeiten.Zuruecksetzen();
    m_nSerie = 1;
    m_nPlanInSerie = 1;
    m_nLaufStatus = 1;
}

void COptimierung::SettingsUebernehmen(const COptEinstellungen& einstellungen)
{
    m_cStrategie = static_cast<char>(std::toupper(static_cast<unsigned char>(einstellungen.m_cStrategie)));
    if (m_cStrategie < 'A' || m_cStrategie > 'D') m_cStrategie = 'A';
    m_nPlaeneJeSerie = einstellungen.m_nPlaeneJeSerie <= 0 ? 3 : std::min(einstellungen.m_nPlaeneJeSerie, 20);
    m_nStufe = einstellungen.m_nSchritteJePlan <= 0 ? 9 : std::min(einstellungen.m_nSchritteJePlan, 9);
    m_nProzent = COptEinstellungen::ProzentZuVerplanen(einstellungen.m_nProzentKlassenstunden);
    m_cAehnlichkeit = einstellungen.m_strGewichte.empty() ? '1' : einstellungen.m_strGewichte.back();
    m_nErhoehung = einstellungen.m_nErhoehung <= 0 ? 10 : std::clamp(einstellungen.m_nErhoehung, 5, 30);
    m_bBedingtFix = einstellungen.m_nBedingtFixieren != 0;
}

bool COptimierung::NurFreieTage() const { return !m_bFesteWerte && TheOptEinstellungen().m_nNurFreieTage != 0; }

bool COptimierung::RaumKapazitaet() const { return !m_bFesteWerte && TheOptEinstellungen().m_nRaumKapazitaet != 0; }

void COptimierung::Open()
{
    if (const FnOptPlaeneOeffnen& oeffner = GetOptPlaeneOeffner()) oeffner();
}

void COptimierung::ResetRunState()
{
    m_nLaufFlags &= static_cast<std::uint8_t>(~(kStop | kPause | kPauseNachPlan | kPauseNachSerie));
    m_nVorverplant = m_bTeilLauf ? m_nVorverplant : 0;
    m_SetzListe.NeuerLauf();
    m_Zwischenplan.reset();
    m_Tausch.m_nKlaspZaehler = 0;
    SetPlanung(kPlanungLauf);
}

void COptimierung::SerieBeginnen()
{
    m_nMinimum = COptErgebnis::kLeer;
    m_Ergebnisse.Reset(COptErgebnisse::kGruppeVarianten, m_nPlaeneJeSerie);
    m_Ergebnisse.Reset(COptErgebnisse::kGruppeBest, m_nPlaeneJeSerie);
    if (m_pStatus != nullptr) m_pStatus->UpdateProgress();
    m_nBesterPlan = 0;
}

void COptimierung::StrategieA()
{
    if (Gestoppt()) return;
    // The start plan of the first series completed beside the run.
    if (m_nSerie == 1) ZwischenplanRechnen();
    SerieBeginnen();
    // Side by side each variant is taken over as soon as it and those
    // before it are done; without copies the run computes them itself.
    std::optional<CVariantenNebeneinander> nebeneinander;
    if (const int faeden = VariantenFaeden(); faeden > 1) {
        nebeneinander.emplace(*this, *m_pBericht, m_nPlaeneJeSerie, faeden);
    }
    for (m_nPlanInSerie = 1; m_nPlanInSerie <= m_nPlaeneJeSerie; ++m_nPlanInSerie) {
        std::optional<CVarianteFertig> fertig;
        if (nebeneinander) fertig = nebeneinander->Warten(m_nPlanInSerie);
        if (fertig) {
            VarianteUebernehmen(*fertig);
        } else {
            RunVariant();
        }
        if (Gestoppt()) break;
        m_Ergebnisse.SaveAllLessons();
        m_Ergebnisse.InsertBest();
    }
    nebeneinander.reset();
    if (!Gestoppt()) --m_nPlanInSerie;
    if (m_Ergebnisse.Unterrichte().empty()) return;
    if (!Gestoppt()) BestenNachbessern();
    if (!Gestoppt()) {
        m_Ergebnisse.m_Aktuell = m_Ergebnisse.m_Best;
        CopyPlacement(2, 0);
        CopyPlacement(2, 1);
        if ((m_nLaufFlags & kPauseNachSerie) != 0 && m_pStatus != nullptr) {
            m_pStatus->ShowResultRows();
            m_nLaufFlags &= static_cast<std::uint8_t>(~kPause);
            m_pStatus->OnStopNow();
            WartenWennPausiert();
        }
        // The best plan of a series of a share completed beside the run.
        if (m_nProzent >= 1 && m_nProzent <= 99) ZwischenplanRechnen();
    } else {
        if (m_nSerie == 1) {
            if (TestZeichen(12) != 'S' && TestZeichen(11) != 'K') CopyPlacement(1, 0);
        } else if (TestZeichen(11) != 'K') {
            m_Ergebnisse.m_Aktuell = m_Ergebnisse.m_Best;
            CopyPlacement(2, 0);
        }
        m_nLaufStatus = 2;
        SetPlanVorbereitung(1);
        Vorbereiten();
        UpdateProgress(0);
    }
}

void COptimierung::BestenNachbessern()
{
    COptErgebnisse& erg = m_Ergebnisse;
    if (m_bNachbessern || m_bTeilLauf || (m_nProzent >= 1 && m_nProzent <= 99) || erg.m_Best.IstLeer()) return;
    erg.ApplyTo(erg.m_BestPlan);
    RecalcStpLists(kStpLast);
    // With the chance choices of the variant that gave the plan.
    const int plan = m_nPlanInSerie;
    m_nPlanInSerie = m_nBesterPlan;
    const bool geaendert = BestenPlanNachbessern(*this);
    m_nPlanInSerie = plan;
    // A stopped run keeps the plans its variants gave.
    if (!geaendert || Gestoppt()) return;
    {
        const COptStufenUhr uhr(m_StufenZeiten, COptStufenZeiten::kBewertung);
        UpdateProgress(1);
    }
    // As a variant's compaction, the pass's plan stands whatever its row
    // says: the rating costs a teacher's gap only beyond the teacher's own
    // limits, which the handed-out schools never set.
    if (Gestoppt()) return;
    erg.SaveAllLessons();
    erg.BestErsetzen(erg.m_BestPlan);
    erg.m_Best = erg.m_Aktuell;
    CopyPlacement(0, 2);
    if (m_pStatus != nullptr) m_pStatus->ShowResultRows();
}

int COptimierung::VariantenFaeden() const
{
    // Side by side only where nothing watches the variants one by one and
    // every variant builds the same validity-range loads from the start plan.
    if (m_pStatus != nullptr || m_pBericht == nullptr || m_pBericht->FortschrittZeilen() || m_bNebenher || m_bTeilLauf ||
        m_nPlaeneJeSerie < 2) {
        return 1;
    }
    if ((m_nLaufFlags & (kPauseNachPlan | kPauseNachSerie)) != 0 || TestZeichen(12) == 'S') return 1;
    if (AktuellesSchuljahr().m_apZeitbereiche.size() > 1) return 1;
    return m_nVariantenFaeden > 0 ? m_nVariantenFaeden : RechenFaedenStandard();
}

void COptimierung::VarianteUebernehmen(const CVarianteFertig& fertig)
{
    m_Ergebnisse.ApplyTo(fertig.m_Plan);
    m_Ergebnisse.m_Aktuell = fertig.m_Zeile;
    m_SetzListe.PlatzierungenUebernehmen(fertig.m_nPlatzierungen);
    m_StufenZeiten.Dazu(fertig.m_StufenZeiten);
    VarianteEintragen();
}

void COptimierung::StrategieB()
{
    const bool fix = m_bBedingtFix;
    const char aehnlichkeit = m_cAehnlichkeit;
    m_cAehnlichkeit = '0';
    if (m_nProzent != 0 || m_bTeilLauf || m_cStrategie == 'D') {
        SerienBisKeinGewinn(aehnlichkeit);
    } else {
        StrategieA();
        ++m_nSerie;
        m_cAehnlichkeit = std::max(aehnlichkeit, '3');
        SerienNachbessern();
    }
    m_bBedingtFix = fix;
    m_cAehnlichkeit = aehnlichkeit;
}

void COptimierung::SerienNachbessern()
{
    if (m_Ergebnisse.m_aBeste[0].IstLeer() || Gestoppt()) return;
    m_Ergebnisse.RestorePlan(0);
    WriteStatus(1);
    m_aNachbesserGrenze = PlanKennzahlen();
    m_bBedingtFix = true;
    const int plaene = m_nPlaeneJeSerie;
    int rest = NachbesserVarianten(plaene);
    int best = m_Ergebnisse.m_aBeste[0].m_nBewertung;
    while (rest > 0 && best > 0 && !Gestoppt()) {
        // From the best plan so far, also where the series before found
        // none better than it; the last series takes the variants left.
        m_Ergebnisse.RestorePlan(0);
        CopyPlacement(0, 1);
        m_nPlaeneJeSerie = std::min(plaene, rest);
        rest -= m_nPlaeneJeSerie;
        m_bNachbessern = true;
        StrategieA();
        m_bNachbessern = false;
        m_nPlaeneJeSerie = plaene;
        ++m_nSerie;
        const int r = m_Ergebnisse.m_aBeste[0].m_nBewertung;
        if (r >= best) break;
        best = r;
    }
    // The timetable holds the best plan of the run, also when it stopped
    // in a series whose plans were worse.
    m_Ergebnisse.RestorePlan(0);
    m_Ergebnisse.m_Aktuell = m_Ergebnisse.m_aBeste[0];
}

void COptimierung::SerienBisKeinGewinn(char aehnlichkeit)
{
    int best = COptErgebnis::kLeer;
    int k = 1;
    for (;;) {
        if (k > 1) m_bBedingtFix = false;
        StrategieA();
        m_cAehnlichkeit = std::max(aehnlichkeit, '3');
        ++m_nSerie;
        ++k;
        if (Gestoppt()) break;
        int r = m_Ergebnisse.m_Best.m_nBewertung;
        if (r < best) {
            best = r;
            if (r > 0) continue;
            break;
        }
        m_bBedingtFix = true;
        StrategieA();
        ++m_nSerie;
        ++k;
        if (Gestoppt()) break;
        r = m_Ergebnisse.m_Best.m_nBewertung;
        if (r < best) {
            best = r;
            if (r > 0) continue;
        }
        break;
    }
}

void COptimierung::StrategieC()
{
    // The user's share to place comes back after the run.
    const int prozent = m_nProzent;
    const bool fix = m_bBedingtFix;
    m_bBedingtFix = false;
    if (m_nProzent == 0) m_nProzent = 30;
    const bool mitB = m_cStrategie == 'D';
    if (mitB) {
        StrategieB();
    } else {
        StrategieA();
        ++m_nSerie;
    }
    m_bBedingtFix = true;
    while (m_nProzent != 0 && !Gestoppt()) {
        m_nProzent += m_nErhoehung;
        if (m_nProzent >= 100) m_nProzent = 0;
        m_Ergebnisse.Reset(COptErgebnisse::kGruppeBest, m_nPlaeneJeSerie);
        if (mitB) {
            StrategieB();
        } else {
            StrategieA();
            ++m_nSerie;
        }
        m_bBedingtFix = true;
    }
    m_bBedingtFix = fix;
    m_nProzent = prozent;
}

void COptimierung::StrategieD() { StrategieC(); }

void COptimierung::Finish()
{
    if (m_pStatus != nullptr) m_pStatus->ShowFinished();
    m_nOptionBits |= 3;
    SetPlanung(0);
    m_bTeilLauf = false;
    m_nLaufStatus = 2;
    SetPlanVorbereitung(1);
    Vorbereiten();
    TheUntListe().ResetPlanMarks();
    m_bFesteWerte = false;
    // Gap: no rule: the settings object keeps no temporary list to empty (nothing in the model fills one).
    if (IFensterDienste* fenster = GetFensterDienste()) fenster->UpdateAllViews(0x2000);
    ThePeriodenVerw().NotifyAenderung(CPeriodenVerw::kAktivGeaendert);
}

int COptimierung::WriteWorkFiles()
{
    if (m_pBericht == nullptr) return 0;
    // The work files' folder, else the data file's folder; never the root.
    std::filesystem::path ordner = m_pBericht->Ablageordner();
    if (ordner.empty()) ordner = m_pBericht->Dateipfad().parent_path();
    if (ordner.empty()) return 0;
    const std::uint8_t phase = GetPlanung();
    SetPlanung(kPlanungLauf);
    int geschrieben = 0;
    for (int n = 0; n < COptErgebnisse::kBeste; ++n) {
        if (!m_Ergebnisse.LoadPlan(*this, n, -1)) break;
        char name[32];
        std::snprintf(name, sizeof name, "WORK%d.kvn", n);
        if (m_pBericht->SpeichereArbeitsdatei(ordner / name)) ++geschrieben;
    }
    SetPlanung(phase);
    return geschrieben;
}
