#include "interfaces/abtmodul.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/datenfeld.h"
#include "base/dateiablage.h"
#include "base/fixfeld.h"
#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "document/datendatei.h"
#include "document/dokumentkopie.h"
#include "document/elementsaetze.h"
#include "document/hdoc.h"
#include "interfaces/imexdatei.h"
#include "model/abt.h"
#include "model/abtzustand.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/kursdaten.h"
#include "model/lesezustand.h"
#include "model/neuaufbau.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/planungszustand.h"
#include "model/untperioden.h"
#include "model/refreshklaunt.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "model/zeitrasterschalter.h"
#include "optimiser/optimierung.h"

namespace {

constexpr int kDateiFehlt = -3401;            // "Datei nicht vorhanden"
constexpr int kKeineAbteilung = -1002801;     // no department has classes
constexpr int kNichtRealisiert = -1012101;    // befehl::kAbtVerabredungen
constexpr int kPeriodenFrage = 10503;
constexpr int kMehrerePerioden = 10069;
constexpr int kUngueltigerName = -1619808;    // a short name that is no file name
constexpr int kTextAbteilungen = 6038;
constexpr int kTextExportiert = 16198;
constexpr int kTextAktuellePeriode = 6018;

// The line that names the current period before a question about periods.
std::string AktuellePeriodeZeile()
{
    const CPeriode* periode = ThePeriodenVerw().GetPeriode(AktuellePeriode());
    if (periode == nullptr) return {};
    return LinguaText(kTextAktuellePeriode, 4) + ": " + periode->m_strName + " - " + periode->m_strLangName;
}

std::string MitPeriodenZeile(int nr)
{
    std::string text = MeldungText(nr);
    if (GetPeriodenZahl() > 1) text = AktuellePeriodeZeile() + "\n" + text;
    return text;
}

bool IstUnterSatz(const std::string& zeile) { return zeile.empty() || zeile[0] != '0'; }

}  // namespace

CAbtModul::CAbtModul(CHDoc& doc) : m_Doc(doc) {}

CAbtModul::~CAbtModul()
{
    CAbtZustand& zustand = TheAbtZustand();
    zustand.m_bExport = false;
    zustand.m_bImport = false;
    zustand.m_pAbteilung = nullptr;
    zustand.m_Markiert.clear();
}

CAbt* CAbtModul::GetAbteilung() const { return TheAbtZustand().m_pAbteilung; }

// ---- Commands ---------------------------------------------------------------------

void CAbtModul::ExportAbteilungen(const Dialog& dialog)
{
    if (GetPeriodenZahl() > 1) {
        const std::string frage = MitPeriodenZeile(kPeriodenFrage);
        if (ShowMeldungText(frage, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    }
    m_bExportLauf = true;
    Start();
    DialogSchleife(dialog);
}

void CAbtModul::ImportAbteilungen(const Dialog& dialog)
{
    TheDaten().RefreshViews(0);
    m_bExportLauf = false;
    TheAbtZustand().m_bImport = true;
    Start();
    DialogSchleife(dialog);
    TheAbtZustand().m_bImport = false;
    SetPlanVorbereitung(0);
    TheOptimierung().Vorbereiten();
    TheDaten().OpenStartWindows();
    m_Doc.SetModifiedFlag(true);
}

void CAbtModul::MergeUnterricht(const std::filesystem::path& datei)
{
    TheDaten().RefreshViews(0);
    if (!datei.empty()) {
        m_Datei = datei;
        TheAbtZustand().m_bImport = true;
        TheAbtZustand().m_pAbteilung = nullptr;
        ReadDatei();
    }
    TheUntListe().ResetPlanMarks();
    TheAbtZustand().m_bImport = false;
    TheDaten().OpenStartWindows();
    m_Doc.SetModifiedFlag(true);
}

void CAbtModul::Verabredungen() { ShowMeldung(kNichtRealisiert); }

void CAbtModul::DialogSchleife(const Dialog& dialog)
{
    while (!IsFertig()) {
        if (!dialog) {
            Abbrechen();
            return;
        }
        dialog(*this);
        if (!IsFertig()) NextAbteilung();
    }
}

// ---- The dialog's buttons ---------------------------------------------------------

void CAbtModul::Ok(bool mitLehrern)
{
    m_bMitLehrern = mitLehrern;
    ProcessAbteilung();
}

void CAbtModul::Alle(bool mitLehrern)
{
    m_bMitLehrern = mitLehrern;
    while (!IsFertig()) {
        ProcessAbteilung();
        NextAbteilung();
    }
    Abbrechen();
}

void CAbtModul::Uebergehen() { NextAbteilung(); }

void CAbtModul::Abbrechen()
{
    m_bAbgebrochen = true;
    if (IsFertig()) return;
    m_nIndex = m_nAnzahl;
    NextAbteilung();
}

// ---- The walk ---------------------------------------------------------------------

void CAbtModul::Start()
{
    m_nFertig = 0;
    m_nKlassen = 0;
    m_nUnterrichte = 0;
    m_nKlassenGesamt = 0;
    m_bAbgebrochen = false;
    const CElListe* abteilungen = TheDaten().GetListe('M');
    m_nAnzahl = abteilungen != nullptr ? abteilungen->GetSize() : 0;
    m_nIndex = -1;
    NextAbteilung();
}

void CAbtModul::SetOrdner()
{
    std::filesystem::path ordner = AblageOrdner(GetDateiablagePfad(kAblageAbteilung));
    if (ordner.empty()) {
        std::error_code fehler;
        ordner = std::filesystem::current_path(fehler);
    }
    m_strOrdner = ordner.string();
    if (m_strOrdner.empty() || m_strOrdner.back() != '/') m_strOrdner += '/';
}

bool CAbtModul::IstDateiName(const std::string& kurzname)
{
    const bool gut = !kurzname.empty() && kurzname.find_first_of("/\\") == std::string::npos &&
                     kurzname.find("..") == std::string::npos;
    if (!gut) ShowMeldung(kUngueltigerName, kurzname);
    return gut;
}

void CAbtModul::MarkKlassen()
{
    CAbtZustand& zustand = TheAbtZustand();
    zustand.m_Markiert.clear();
    m_nKlassen = 0;
    m_nUnterrichte = 0;
    if (const CElListe* klassen = TheDaten().GetListe('K')) {
        for (const auto& element : klassen->Elemente()) {
            const auto* klasse = dynamic_cast<const CKla*>(element.get());
            if (klasse == nullptr || klasse->IsGeloescht()) continue;
            if (zustand.m_pAbteilung == nullptr || klasse->GetSPAbteilung() != zustand.m_pAbteilung) continue;
            zustand.m_Markiert.insert(klasse);
            ++m_nKlassen;
        }
    }
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt == nullptr || unt->IsGeloescht() || !zustand.IsUntInAbt(*unt)) continue;
        ++m_nUnterrichte;
        for (const CKla* klasse : unt->m_apKla) {
            if (klasse != nullptr && zustand.m_Markiert.insert(klasse).second) ++m_nKlassen;
        }
    }
}

void CAbtModul::NextAbteilung()
{
    CAbtZustand& zustand = TheAbtZustand();
    const CElListe* abteilungen = TheDaten().GetListe('M');
    while (abteilungen != nullptr && ++m_nIndex < m_nAnzahl) {
        auto* abteilung = dynamic_cast<CAbt*>(abteilungen->GetAt(m_nIndex));
        if (abteilung == nullptr || abteilung->IsGeloescht()) continue;
        zustand.m_pAbteilung = abteilung;
        MarkKlassen();
        if (m_nKlassen == 0) continue;
        if (!IstDateiName(abteilung->m_strName)) continue;
        SetOrdner();
        m_Datei = std::filesystem::path(m_strOrdner + abteilung->m_strName + ".kvn");
        if (m_bExportLauf) return;
        std::error_code fehler;
        if (std::filesystem::is_regular_file(m_Datei, fehler)) return;
        ShowMeldung(kDateiFehlt, m_Datei.string());
    }
    if (m_nFertig == 0 && !m_bAbgebrochen) {
        ShowMeldung(kKeineAbteilung);
    } else if (m_bExportLauf && m_nFertig > 0) {
        ShowMeldungText(ExportZusammenfassung(m_nFertig, m_nKlassenGesamt), MB_OK | MB_ICONINFORMATION);
    }
    m_nIndex = 9999;
    zustand.m_pAbteilung = nullptr;
    zustand.m_Markiert.clear();
}

std::string CAbtModul::ExportZusammenfassung(int abteilungen, int klassen)
{
    return LinguaText(kTextAbteilungen, 1) + ": " + std::to_string(abteilungen) + "\n" +
           LinguaText(kTextExportiert, 2) + " " + std::to_string(klassen) + "\n" + LinguaText(kTextExportiert, 1);
}

void CAbtModul::ProcessAbteilung()
{
    if (IsFertig() || m_nKlassen == 0) return;
    ++m_nFertig;
    m_nKlassenGesamt += m_nKlassen;
    if (m_bExportLauf) {
        ExportDatei();
    } else {
        ImportAbteilung();
    }
}

void CAbtModul::ExportDatei()
{
    // The writer keeps to the department only while this file is written:
    // a backup written while the dialog is open holds the whole school.
    // The document stays the whole school's: path, modified flag and the
    // file it holds are as before.
    CAbtZustand& zustand = TheAbtZustand();
    zustand.m_bExport = true;
    DokumentKopieSchreiben(m_Doc, m_Datei);
    zustand.m_bExport = false;
}

void CAbtModul::ImportAbteilung()
{
    CImExFile datei('I', m_Datei);
    if (!DateiLaden(datei)) return;
    CAbtZustand& zustand = TheAbtZustand();

    // The department's students take their course choices from the file.
    const auto imAbt = [&zustand](const CStudent& student) {
        return student.m_pKlasse != nullptr && zustand.m_pAbteilung != nullptr &&
               student.m_pKlasse->GetSPAbteilung() == zustand.m_pAbteilung;
    };
    CElListe* studenten = TheDaten().GetListe('T');
    if (studenten != nullptr) {
        for (const auto& element : studenten->Elemente()) {
            auto* student = dynamic_cast<CStudent*>(element.get());
            if (student == nullptr || !imAbt(*student)) continue;
            while (!student->m_apWahlen.empty()) student->DeleteWahl(student->m_apWahlen.back().get());
        }
    }

    DateiLesen(datei);

    CLeseZustand& lesen = TheLeseZustand();
    if (studenten != nullptr) studenten->ResolveLessons(imAbt);
    lesen.m_bUmnummerieren = false;
    RefreshKlaUnt();
    KursDatenRefresh();

    // Deleted lessons give up their rooms; the current lesson stays one
    // that is not deleted.
    CDaten& daten = TheDaten();
    CUnt* vorAktuell = nullptr;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt == nullptr) continue;
        if (!unt->IsGeloescht()) {
            vorAktuell = unt.get();
            continue;
        }
        for (CUntStd& std : unt->m_aStd) {
            for (CRaum* raum : std::vector<CRaum*>(std.m_apRaeume)) {
                if (raum != nullptr) unt->GibRaumFrei(raum, std.m_nStunde);
            }
        }
        if (daten.m_pAktUnt == unt.get()) daten.m_pAktUnt = vorAktuell;
    }
    if (daten.m_pAktUnt == nullptr) {
        for (const auto& unt : TheUntListe().Unterrichte()) {
            if (unt == nullptr || unt->IsGeloescht()) continue;
            daten.m_pAktUnt = unt.get();
            break;
        }
    }
    RefreshKlaUnt();
    if (GetPeriodenZahl() > 1) {
        CPeriodenVerw& perioden = ThePeriodenVerw();
        if (CPeriode* aktuell = perioden.GetPeriode(AktuellePeriode())) perioden.Wechseln(aktuell, aktuell, 0);
    }
}

// ---- Reading a file ---------------------------------------------------------------

bool CAbtModul::ReadDatei()
{
    CImExFile datei('I', m_Datei);
    if (!DateiLaden(datei)) return false;
    DateiLesen(datei);
    return true;
}

bool CAbtModul::DateiLaden(CImExFile& datei) const
{
    if (datei.Open() != 0) {
        ShowMeldung(kDateiFehlt, m_Datei.string());
        return false;
    }
    // A file of several periods is refused before anything changes.
    int perioden = 0;
    while (datei.ReadNextLine()) {
        if (datei.m_strZeile.starts_with("0P")) ++perioden;
    }
    datei.Rewind();
    if (perioden >= 2) {
        ShowMeldungText(MitPeriodenZeile(kMehrerePerioden), MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

void CAbtModul::DateiLesen(CImExFile& datei)
{
    ZeitrasterSchalter& schalter = GetZeitrasterSchalter();
    const bool lesenVorher = schalter.bDateiLesen;
    schalter.bDateiLesen = true;
    CLeseZustand& lesen = TheLeseZustand();
    m_pElement = nullptr;
    m_pUnt = nullptr;
    m_bUntVorbereitet = false;
    m_nHoechsteNr = 0;
    lesen.m_pUnt = nullptr;
    lesen.m_pElement = nullptr;
    lesen.m_bUmnummerieren = true;
    lesen.m_aAlteNummern.clear();
    lesen.m_aNeueNummern.clear();

    while (datei.ReadNextLine()) {
        // The record ends at the first empty line.
        const std::string zeile = datei.m_strZeile;
        if (zeile.empty()) break;
        if (IstUnterSatz(zeile)) {
            if (m_pElement != nullptr || m_pUnt != nullptr) ReadDataLine(m_Doc, zeile);
            continue;
        }
        m_pElement = nullptr;
        m_pUnt = nullptr;
        const std::string_view tag = std::string_view(zeile).substr(0, 2);
        if (tag == "00") {
            ReadElementSatz(zeile);
        } else if (tag == "0U") {
            PrepareUnterricht();
            ReadUnterrichtSatz(zeile);
        } else if (tag == "0F" || tag == "0N") {
            ReadDataLine(m_Doc, zeile);
        }
    }
    datei.Close();
    RebuildAfterRead();
    m_Doc.SetModifiedFlag(true);
    schalter.bDateiLesen = lesenVorher;
}

void CAbtModul::ReadElementSatz(const std::string& zeile)
{
    const char art = zeile.size() > 2 ? zeile[2] : '\0';
    CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) return;
    const std::string name = GetFeld(std::string_view(zeile).substr(std::min<std::size_t>(zeile.size(), 5)), 1, kFeldTrenner);
    CElement* vorhanden = liste->FindByName(name, 0);
    if (vorhanden == nullptr) {
        ReadDataLine(m_Doc, zeile);
        m_pElement = TheLeseZustand().m_pElement;
        return;
    }
    const CAbtZustand& zustand = TheAbtZustand();
    const bool ersetzbar = art == 'K' || art == 'R' || (art == 'L' && m_bMitLehrern);
    if (ersetzbar && zustand.IstInAktAbt(*vorhanden)) {
        // The department's own element is replaced by the file's.
        vorhanden->SetGeloescht(true);
        vorhanden->ClearData();
        ReadDataLine(m_Doc, zeile);
        m_pElement = TheLeseZustand().m_pElement;
        return;
    }
    // A student of the department takes the sub-records of the file.
    if (art == 'T') {
        const auto* student = dynamic_cast<const CStudent*>(vorhanden);
        if (student != nullptr && student->m_pKlasse != nullptr && zustand.IstInAktAbt(*student->m_pKlasse)) {
            SetAktuellesElement(*vorhanden);
            m_pElement = vorhanden;
        }
    }
}

void CAbtModul::PrepareUnterricht()
{
    if (m_bUntVorbereitet) return;
    m_bUntVorbereitet = true;
    const CAbtZustand& zustand = TheAbtZustand();
    CUntListe& unterrichte = TheUntListe();
    for (const auto& unt : unterrichte.Unterrichte()) {
        if (unt != nullptr && !unt->IsGeloescht() && zustand.IsUntInAbt(*unt)) unt->Delete(CUnt::kLoeschenStill);
    }
    m_nHoechsteNr = 1;
    for (const auto& unt : unterrichte.Unterrichte()) {
        if (unt != nullptr) m_nHoechsteNr = std::max(m_nHoechsteNr, unt->m_nNummer);
    }
    // The groups of lessons (the sequences) lose their deleted lessons; one
    // left with fewer than two lessons goes.
    auto& folgen = TheDaten().m_apUntFolgen;
    for (const auto& folge : folgen) {
        if (folge == nullptr) continue;
        std::erase_if(folge->m_apUnterrichte, [&folge](CUnt* unt) {
            if (unt == nullptr || !unt->IsGeloescht()) return false;
            if (unt->m_pFolge == folge.get()) unt->m_pFolge = nullptr;
            return true;
        });
    }
    std::erase_if(folgen, [](const std::unique_ptr<CUntFolg>& folge) {
        if (folge == nullptr || folge->m_apUnterrichte.size() >= 2) return false;
        for (CUnt* unt : folge->m_apUnterrichte) {
            if (unt != nullptr && unt->m_pFolge == folge.get()) unt->m_pFolge = nullptr;
        }
        return true;
    });
}

void CAbtModul::ReadUnterrichtSatz(const std::string& zeile)
{
    CLeseZustand& lesen = TheLeseZustand();
    if (lesen.m_pUnt == nullptr) TheDaten().ResolveAllRefs();
    const int alt = TextToInt(GetFeld(std::string_view(zeile).substr(2), 1));
    int neu = alt;
    if (TheUntListe().FindByNr(alt, 0) != nullptr && FindUntPerioden(alt, 0) == nullptr) {
        neu = ++m_nHoechsteNr;
    } else {
        m_nHoechsteNr = std::max(m_nHoechsteNr, alt);
    }
    ReadDataLine(m_Doc, zeile);
    m_pUnt = lesen.m_pUnt;
    lesen.m_aAlteNummern.push_back(alt);
    lesen.m_aNeueNummern.push_back(neu);
    if (m_pUnt != nullptr) m_pUnt->m_nNummer = neu;
}
