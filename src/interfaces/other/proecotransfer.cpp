#include "interfaces/other/proecotransfer.h"

#include <array>
#include <tuple>
#include <cstdio>
#include <string_view>
#include <utility>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "interfaces/imexsatz.h"
#include "interfaces/other/imexgep.h"
#include "interfaces/other/proecotabellen.h"
#include "model/aliassuche.h"
#include "model/dokumentaenderung.h"
#include "model/elementetext.h"
#include "model/untdatenbank.h"

namespace {

constexpr int kProEcoProfil = 1;
constexpr const char* kProEcoSektion = "Proeco";
constexpr int kProEcoZugriff = -80501;       // "Auf die Datei konnte nicht zugegriffen werden."
constexpr int kProEcoNichtsZuPruefen = -4202001;
constexpr int kProEcoAliasOptionen = 512;
constexpr int kProEcoUntOptionen = 16;
constexpr int kProEcoZaehlOptionen = 281;    // lesson lines whole, placements joined
constexpr int kProEcoPruefOptionen = 285;    // and an alias of one class
constexpr int kProEcoStundenOptionen = 1309; // and the alias that names the subject

// Entry kinds of the check.
namespace proecoart {
enum : int {
    kKlassenFehlen = 2,
    kLehrerFehlen = 3,
    kFaecherFehlen = 4,
    kKlassenUnlesbar = 5,
    kLehrerUnlesbar = 6,
    kFaecherUnlesbar = 7,
    kLehrerUnbekannt = 8,
    kFachUnbekannt = 9,
    kKlasseUnbekannt = 10,
    kKeinAlias = 11,
};
}  // namespace proecoart

std::string ProEcoEinstellung(std::string_view schluessel)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kProEcoSektion, schluessel, "", kProEcoProfil) : std::string();
}

void ProEcoEinstellungSchreiben(std::string_view schluessel, const std::string& text)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kProEcoSektion, schluessel, text, kProEcoProfil);
}

// The folder without a final separator.
std::string ProEcoOhneTrenner(std::string ordner)
{
    if (!ordner.empty() && (ordner.back() == '\\' || ordner.back() == '/')) ordner.pop_back();
    return ordner;
}

std::filesystem::path ProEcoPfad(const std::string& ordner) { return GespeicherterPfad(ordner, KonfigOrdner()); }

void ProEcoZugriffsFehler(const std::filesystem::path& datei) { ShowMeldung(kProEcoZugriff, datei.string()); }

// The code tables of the check, in the order they are loaded.
struct SProEcoCodeTabelle {
    const char* datei;
    int art;
    int fehlt;
    int unlesbar;
};

void ProEcoEintrag(CDiagItemList& liste, int art, CUnt* unt = nullptr, CElement* element = nullptr)
{
    liste.AddUnique(std::make_unique<CProEcoDiagItem>(art, unt, element));
}

}  // namespace

namespace proeco {
std::string ImportOrdner() { return ProEcoEinstellung("Importpath"); }
std::string ExportOrdner() { return ProEcoEinstellung("Exportpath"); }
}  // namespace proeco

std::string CProEcoDiagItem::GetValueText() const
{
    switch (m_nArt) {
    case proecoart::kLehrerUnbekannt: return MeldungText(-4202101);
    case proecoart::kFachUnbekannt: return MeldungText(-4202103);
    case proecoart::kKlasseUnbekannt: return MeldungText(-4202102);
    case proecoart::kKeinAlias: return MeldungText(-4202104);
    default: return m_nArt >= 1 && m_nArt <= proecoart::kFaecherUnlesbar ? MeldungText(-(4202000 + m_nArt)) : std::string();
    }
}

int ProEcoImport(const std::string& ordner)
{
    ProEcoEinstellungSchreiben("Importpath", ProEcoOhneTrenner(ordner));
    const std::filesystem::path pfad = ProEcoPfad(ProEcoOhneTrenner(ordner));
    CProEcoInd lehrer;
    CProEcoSal raeume;
    CProEcoTmt faecher;
    CProEcoDiv klassen;
    CProEcoGpd mitglieder;
    CProEcoMen unterricht;
    const std::array<std::tuple<const char*, CDbfTabelle*, int, int>, 6> tabellen{{
        {"X_ind.dbf", &lehrer, kImExLehrer, 0},
        {"X_sal.dbf", &raeume, kImExRaum, 0},
        {"X_tmt.dbf", &faecher, kImExFach, 0},
        {"X_div.dbf", &klassen, kImExKlasse, 0},
        {"X_gpd.dbf", &mitglieder, kImExAlias, kProEcoAliasOptionen},
        {"X_men.dbf", &unterricht, kImExUntZeile, kProEcoUntOptionen},
    }};
    CImExProEco worker(CImExBase::kImport, {}, nullptr);
    bool erste = true;
    for (const auto& [name, tabelle, art, optionen] : tabellen) {
        const std::filesystem::path datei = DbfDateiSuchen(pfad, name);
        worker.SetTabelle(CImExBase::kImport, datei, tabelle);
        if (worker.Run(art, 1, optionen) != 0) ProEcoZugriffsFehler(datei);
        if (erste) {
            // The views are refreshed before and the windows reopened after
            // the teachers only.
            worker.SetBeforeImport(0);
            worker.SetAfterImport(0);
            erste = false;
        }
    }
    return 0;
}

int ProEcoLeseSchluessel(int art, const std::filesystem::path& datei, CGepTabelle& tabelle,
                         std::set<std::string>& codes)
{
    if (!tabelle.OpenRead(datei)) return -1;
    const auto code = [art, &tabelle]() -> std::string {
        switch (art) {
        case kImExKlasse: return static_cast<CProEcoDiv&>(tabelle).m_strDivcod;
        case kImExLehrer: return static_cast<CProEcoInd&>(tabelle).m_strNumind;
        default: return static_cast<CProEcoTmt&>(tabelle).m_strMatimn;
        }
    };
    std::uint32_t zeilen = 0;
    int ergebnis = 0;
    while (!tabelle.IsEof()) {
        const int gelesen = tabelle.ReadNext();
        ++zeilen;
        // A deleted row is skipped, as every import skips it.
        if (gelesen == 1) continue;
        if (gelesen != 0) {
            ergebnis = -2;
            break;
        }
        codes.insert(code());
    }
    // Fewer whole rows than the header counts: the last one is short.
    if (ergebnis == 0 && zeilen < tabelle.GetRecordCount()) ergebnis = -2;
    tabelle.Close(0);
    return ergebnis;
}

int ProEcoPruefung(CImExDbf& worker, CDiagItemList& liste, const ProEcoOrdnerFrage& frage)
{
    std::string ordner = proeco::ImportOrdner();
    if (ordner.empty()) {
        std::optional<std::string> gewaehlt = frage ? frage() : std::nullopt;
        if (!gewaehlt || gewaehlt->empty()) return 1;
        ordner = std::move(*gewaehlt);
    }
    ordner = ProEcoOhneTrenner(ordner);
    const std::filesystem::path pfad = ProEcoPfad(ordner);

    std::set<std::string> klassenCodes, lehrerCodes, faecherCodes;
    CProEcoDiv klassen;
    CProEcoInd lehrer;
    CProEcoTmt faecher;
    const std::array<std::tuple<SProEcoCodeTabelle, CGepTabelle*, std::set<std::string>*>, 3> tabellen{{
        {{"X_div.dbf", kImExKlasse, proecoart::kKlassenFehlen, proecoart::kKlassenUnlesbar}, &klassen, &klassenCodes},
        {{"X_ind.dbf", kImExLehrer, proecoart::kLehrerFehlen, proecoart::kLehrerUnlesbar}, &lehrer, &lehrerCodes},
        {{"X_tmt.dbf", kImExFach, proecoart::kFaecherFehlen, proecoart::kFaecherUnlesbar}, &faecher, &faecherCodes},
    }};
    int ergebnis = 0;
    for (const auto& [art, tabelle, codes] : tabellen) {
        const std::filesystem::path datei = DbfDateiSuchen(pfad, art.datei);
        std::error_code fehler;
        if (!std::filesystem::is_regular_file(datei, fehler)) {
            ProEcoEintrag(liste, art.fehlt);
            continue;
        }
        ergebnis = ProEcoLeseSchluessel(art.art, datei, *tabelle, *codes);
        if (ergebnis != 0) ProEcoEintrag(liste, art.unlesbar);
    }
    ProEcoEinstellungSchreiben("Importpath", ordner);

    std::set<const CElement*> faecherGemeldet, klassenGemeldet, lehrerGemeldet;
    const auto unbekannt = [](const std::set<std::string>& codes, const std::set<const CElement*>& gemeldet,
                              const CElement* element) {
        return !codes.contains(ProEcoCode(element)) && !gemeldet.contains(element);
    };
    int gruppe = 0;
    CImExSatz satz(kImExUntZeile);
    satz.AddOptions(kProEcoPruefOptionen);
    while (worker.IsExportEnd(satz) == 0) {
        const int schritt = worker.ExportStep(satz);
        if (schritt < 0) break;
        CUnt* unt = satz.GetUnterricht();
        if (schritt == 0 && unt != nullptr) {
            if (CElement* fach = ProEcoZeilenElement(satz, 'F');
                fach != nullptr && unbekannt(faecherCodes, faecherGemeldet, fach)) {
                ProEcoEintrag(liste, proecoart::kFachUnbekannt, unt, fach);
                faecherGemeldet.insert(fach);
            }
            const std::string marke = satz.GetFeld(CUntFeld::KlassenArt);
            CElement* klasse = ProEcoZeilenElement(satz, 'K');
            if (marke == "K" && klasse != nullptr && unbekannt(klassenCodes, klassenGemeldet, klasse)) {
                ProEcoEintrag(liste, proecoart::kKlasseUnbekannt, unt, klasse);
                klassenGemeldet.insert(klasse);
            } else if (marke == "M") {
                ProEcoEintrag(liste, proecoart::kKeinAlias, unt, klasse);
                char name[24];
                std::snprintf(name, sizeof name, "grp%d", ++gruppe);
                if (FindAliasByName('K', name, {}, 0) == nullptr) {
                    std::vector<CElement*> menge;
                    const std::string klassenText = satz.GetFeld(CUntFeld::Klasse);
                    (void)ParseElementeText('K', menge, klassenText, CAliasIter::kAktuellePeriode, 0);
                    std::string neuerName = name;
                    CAlias* alias = FindAliasForSet('K', menge, neuerName, kAliasSucheAnlegen, {});
                    if (alias != nullptr && neuerName == name) {
                        MarkDokumentGeaendert();
                    }
                }
            }
            if (klasse != nullptr) {
                CElement* le = ProEcoZeilenElement(satz, 'L');
                if (unbekannt(lehrerCodes, lehrerGemeldet, le)) {
                    ProEcoEintrag(liste, proecoart::kLehrerUnbekannt, unt, le);
                    lehrerGemeldet.insert(le);
                }
            }
        }
        if (worker.AfterRecord() < 0) break;
        worker.StepProgress();
    }
    return ergebnis;
}

int ProEcoExport(const std::string& ordner, const ProEcoOrdnerFrage& frage, const ProEcoDiagOeffner& oeffner,
                 const CImExBase::FortschrittFn& fortschritt)
{
    ProEcoEinstellungSchreiben("Exportpath", ProEcoOhneTrenner(ordner));
    const std::filesystem::path pfad = ProEcoPfad(ProEcoOhneTrenner(ordner));
    CProEcoSal raeume;
    raeume.DefineFelder();
    CImExProEco worker(CImExBase::kExport, pfad / "Y_sal.dbf", &raeume);

    auto liste = std::make_unique<CDiagItemList>();
    {
        CImExSatz zaehler(kImExUntZeile, 0);
        zaehler.AddOptions(kProEcoZaehlOptionen);
        worker.SetFortschritt(fortschritt);
        worker.InitProgress(0, zaehler.Count(), 1);
    }
    if (ProEcoPruefung(worker, *liste, frage) != 0) ShowMeldung(kProEcoNichtsZuPruefen, {}, 0, {}, 0, MB_OK);
    if (!liste->empty() && oeffner) oeffner(liste);
    liste.reset();

    CProEcoGro gruppen;
    CProEcoGpd mitglieder;
    CProEcoCou stunden;
    const std::array<std::tuple<const char*, CDbfTabelle*, int, int, int, int>, 4> tabellen{{
        {"Y_sal.dbf", &raeume, kImExRaum, 1, 0, 0},
        {"Y_gro.dbf", &gruppen, kImExAlias, 1, 0, 0},
        {"Y_gpd.dbf", &mitglieder, kImExAlias, 1, 0, 0},
        {"Y_cou.dbf", &stunden, kImExStunde, 0, kProEcoStundenOptionen, kProEcoPruefOptionen},
    }};
    bool erste = true;
    for (const auto& [name, tabelle, art, alle, optionen, zaehlOptionen] : tabellen) {
        const std::filesystem::path datei = pfad / name;
        if (!erste) {
            tabelle->DefineFelder();
            worker.SetTabelle(CImExBase::kExport, datei, tabelle);
        }
        erste = false;
        // The range on the page's control again: pointing the worker at a
        // table forgets it.
        CImExSatz zaehler(art, 0);
        zaehler.AddOptions(zaehlOptionen);
        worker.SetFortschritt(fortschritt);
        worker.InitProgress(0, zaehler.Count(), 1);
        if (worker.Run(art, alle, optionen) != 0) ProEcoZugriffsFehler(datei);
    }
    return 0;
}
