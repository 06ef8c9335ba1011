#include "interfaces/germany/winkdtransfer.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "base/dateifehler.h"
#include "base/happ.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "courses/kursdaten_refresh.h"
#include "interfaces/germany/winkdtabellen.h"
#include "interfaces/imexdbf.h"
#include "interfaces/imexsatz.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/importuebernahme.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"

namespace {

constexpr int kWinKdProfil = 1;
constexpr std::string_view kWinKdSektion = "WinKD";
constexpr int kWinKdProzent = 100;
constexpr int kWinKdOptSchuelerListe = 2;
constexpr int kWinKdOptNichtAnlegen = 0x40;

std::string WinKdEinstellung(std::string_view schluessel, std::string_view vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kWinKdSektion, schluessel, vorgabe, kWinKdProfil) : std::string(vorgabe);
}

void WinKdSchreiben(std::string_view schluessel, const std::string& text)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kWinKdSektion, schluessel, text, kWinKdProfil);
}

// The calendar year of the current school year's first day.
int WinKdStartjahr() { return AktuellesSchuljahr().m_Beginn.GetYmd() / 10000; }

// After the bands: the course bands without periods go (a new band has
// none; the school's other sequences stay).
void WinKdLeereBaenderLoeschen()
{
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        if (folge->m_cArt == CUntFolg::kKursband && folge->m_nGleichzeitig == 0) folge->m_nFlags1 |= CUntFolg::kGeloescht;
    }
}

// After the placements: the courses' aliases (their WinKD ids) go.
void WinKdUnterrichtsAliasLoeschen()
{
    CAliasIter iter('U', CAliasIter::kAllePerioden, 0);
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (CAlias* alias = FindAliasUnt(unt.get(), {}, 0); alias != nullptr) iter.Remove(alias);
    }
}

}  // namespace

namespace winkd {
std::string ImportOrdner() { return WinKdEinstellung("Importpath", "c:\\winsv\\kd\\daten"); }
bool NurFestgelegteAlternativen() { return WinKdEinstellung("AltKurse", "0") == "1"; }
}  // namespace winkd

int WinKDImport(const std::string& ordnerText, bool nurFestgelegte, const CImExBase::FortschrittFn& fortschritt,
                const std::function<void(const std::string&)>& info)
{
    WinKdSchreiben("Importpath", ordnerText);
    WinKdSchreiben("AltKurse", nurFestgelegte ? "1" : "0");
    std::string ordner = ordnerText;
    if (!ordner.empty() && (ordner.back() == '\\' || ordner.back() == '/')) ordner.pop_back();

    const int startjahr = WinKdStartjahr();
    CDbfSchjahr jahre(startjahr);
    CDbfKolleg kolleg(startjahr);
    CDbfLehrer lehrer;
    CDbfFachang faecher;
    CDbfRaum raeume;
    CDbfKurs kurse(jahre, faecher);
    CDbfBelegLk lk(nurFestgelegte);
    CDbfBelegGk gk(nurFestgelegte);
    CDbfCkKurs ckKurse;
    CDbfBlock bloecke(jahre);
    CDbfStpl plan(jahre, bloecke);
    struct SWinKdSchritt {
        std::string_view datei;
        CDbfTabelle* tabelle;
        int art;
        int optionen;
        bool weiter;  // the import goes on when the table cannot be read
    };
    const std::array schritte{
        SWinKdSchritt{"schjahr.dbf", &jahre, kImExStudent, 0, false},
        SWinKdSchritt{"kolleg.dbf", &kolleg, kImExStudent, 0, false},
        SWinKdSchritt{"lehrer.dbf", &lehrer, kImExLehrer, 0, false},
        SWinKdSchritt{"fachang.dbf", &faecher, 0, 0, true},
        SWinKdSchritt{"raum.dbf", &raeume, kImExRaum, 0, true},
        SWinKdSchritt{"kurs.dbf", &kurse, kImExUntZeile, kWinKdOptSchuelerListe, false},
        SWinKdSchritt{"beleg_lk.dbf", &lk, kImExKurswahl, kWinKdOptNichtAnlegen, false},
        SWinKdSchritt{"beleg_gk.dbf", &gk, kImExKurswahl, kWinKdOptNichtAnlegen, false},
        SWinKdSchritt{"ckkurs.dbf", &ckKurse, kImExUntFolg, 0, false},
        SWinKdSchritt{"block.dbf", &bloecke, kImExUntFolg, 0, false},
        SWinKdSchritt{"stpl.dbf", &plan, kImExStunde, 0, false},
    };

    // A table the import cannot go without that is missing, or whose header
    // cannot be read, stops it before anything is read: the school stays as
    // it was.
    for (const SWinKdSchritt& schritt : schritte) {
        const std::string datei = ordner + "/" + std::string(schritt.datei);
        std::error_code fehler;
        if (schritt.weiter) continue;
        if (!std::filesystem::is_regular_file(datei, fehler)) {
            const std::string ursache = FileErrorText(DateiFehlerUrsache(std::make_error_code(std::errc::no_such_file_or_directory)));
            ShowMeldungText(FormatLinguaText(40043, 1, datei.c_str()) + "\n" + ursache);
            return -1;
        }
        if (!schritt.tabelle->OpenRead(datei)) {
            const CImExDbf pruefung(CImExBase::kImport, datei, schritt.tabelle);
            ShowMeldungText(FormatLinguaText(40043, 1, datei.c_str()) + "\n" + pruefung.GetFehlerText());
            return -1;
        }
    }

    // A table that fails on the way takes back what the tables before it read.
    CImportLauf lauf;
    CImExDbf worker(CImExBase::kImport, ordner + "/" + std::string(schritte[0].datei), &jahre);
    worker.SetFortschritt(fortschritt);
    worker.InitProgress(0, kWinKdProzent, 1);
    worker.SetAfterImport(0);
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        const SWinKdSchritt& schritt = schritte[i];
        const std::string datei = ordner + "/" + std::string(schritt.datei);
        if (i > 0) {
            // Only the first table refreshes the views first; only the
            // last one opens the windows again.
            worker.SetBeforeImport(0);
            worker.Reset(CImExBase::kImport, datei, schritt.tabelle);
        }
        if (schritt.tabelle == &plan) worker.SetAfterImport(1);
        if (info) info(datei);
        const int ergebnis = worker.Run(schritt.art, 1, schritt.optionen);
        if (ergebnis != 0) {
            // The cause the table found (a broken header is no file in use).
            ShowMeldungText(FormatLinguaText(40043, 1, datei.c_str()) + "\n" + worker.GetFehlerText());
            if (!schritt.weiter) return ergebnis;
        }
        if (schritt.tabelle == &bloecke) {
            WinKdLeereBaenderLoeschen();
            RaiseKursStunden();
            RefreshKursDaten();
        }
    }
    WinKdUnterrichtsAliasLoeschen();
    lauf.Uebernehmen();
    return 0;
}
