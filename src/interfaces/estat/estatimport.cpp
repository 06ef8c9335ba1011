// The roads of the three import pages: the chosen file (unpacked when it is
// an archive) copied into the E-Stat data folder and named in "estat.ini",
// loaded, imported by the worker and logged.

#include <filesystem>
#include <optional>
#include <string>

#include "base/dateifehler.h"
#include "base/happ.h"
#include "base/inidatei.h"
#include "base/kennbuchstaben.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "interfaces/estat/estatabgleich.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatdateien.h"
#include "interfaces/estat/estatlauf.h"
#include "interfaces/estat/estatordner.h"
#include "interfaces/estat/estatstudenten.h"
#include "interfaces/estat/estatwert.h"
#include "interfaces/estat/imexestat.h"
#include "interfaces/imexsatz.h"
#include "model/daten.h"
#include "model/importuebernahme.h"

namespace fs = std::filesystem;

namespace estatimport {
namespace {

constexpr int kMeldungen = 90272;
constexpr int kKopierfehler = 4;
constexpr int kSchulzweigFehlt = 10;
constexpr int kSchulzweige = 0x2000;
constexpr std::string_view kXml = "xml";

void EinstellungSchreiben(std::string_view wort, std::string_view wert)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(estatlauf::kSektion, EStatSchluessel(wort), wert, 1);
}

// The worker of one import with the page's callbacks.
void Einrichten(CImExEStat& estat, const SEStatSeitenLauf& seite)
{
    estat.SetFortschritt(seite.fortschritt);
    if (seite.info) estat.SetInfo([info = seite.info](std::string_view text) { info(std::string(text)); });
    if (seite.abgleich) estat.SetAbgleich(seite.abgleich);
}

// Copies the file into the data folder and names the copy under the key
// of "estat.ini"; a failed copy is reported and the road goes on. The
// copy's path.
fs::path Ablegen(CImExEStat& estat, const fs::path& datei, std::string_view schluessel, bool freierName)
{
    fs::path ziel;
    if (const int fehler = CopyDateiInOrdner(datei, estat.GetIniDatei().parent_path(), ziel, freierName); fehler != 0) {
        ShowMeldungText(LinguaText(kMeldungen, kKopierfehler) + ": " + datei.string() + ": " + FileErrorText(fehler),
                        MB_OK | MB_ICONEXCLAMATION);
    }
    if (!schluessel.empty()) CIniDatei(estat.GetIniDatei()).WriteString(kXml, schluessel, ziel.string());
    return ziel;
}

// The document of the chosen file: true, or false after the message.
bool Laden(CImExEStat& estat)
{
    if (estat.LoadDocument() == 0) return true;
    ShowMeldung(0, estat.GetFehlerText(), 0, estat.GetFileName().string());
    return false;
}

// The result of an import that failed is shown with the file.
void ErgebnisZeigen(const CImExEStat& estat, int ergebnis)
{
    if (ergebnis != 0) ShowMeldung(0, estat.GetFehlerText(), 0, estat.GetFileName().string());
}

void StudentenLesen(const fs::path& ordner)
{
    CEStatDaten& daten = GetEStatDaten();
    if (daten.m_bStudentenGelesen == 0) ReadStudentenDat(ordner);
    if (daten.m_bUntStudentenGelesen == 0) ReadUntStudentenDat(ordner);
}

// The school type, in capitals, as a school branch of the value tables:
// its id, or 0 after the message.
std::int64_t Schulzweig()
{
    std::string& schulart = TheDaten().m_strSchulart;
    if (schulart.empty()) return -1;
    schulart = MakeUpperNational(schulart);
    const CEStatWerte* zweige = GetEStatDaten().TabelleVonFlag(kSchulzweige);
    const CEStatWert* zweig = zweige != nullptr ? EStatFindByCode(*zweige, schulart) : nullptr;
    if (zweig != nullptr && zweig->Id != 0) return zweig->Id;
    ShowMeldungKurz(-(kMeldungen * 100 + kSchulzweigFehlt), MB_OK | MB_ICONEXCLAMATION);
    return 0;
}

// The chosen file, or the XML file of the archive it names; none when the
// archive could not be unpacked or holds no XML file (told by the unpacking).
std::optional<fs::path> Entpackt(const std::string& datei)
{
    if (!EStatIstArchiv(datei)) return fs::path(datei);
    fs::path xml;
    if (UnzipXmlDatei(datei, xml) != 0 || xml.empty()) return std::nullopt;
    return xml;
}

}  // namespace
}  // namespace estatimport

int EStatWertepaketImport(SEStatWertepaketLauf lauf)
{
    using namespace estatimport;
    EinstellungSchreiben(estatlauf::kImportPfad, lauf.datei);
    if (const CHApp* app = CHApp::Get()) {
        app->WriteSettingInt(estatlauf::kSektion, estatlauf::kFachFilter, lauf.nurSchulzweig != 0 ? 1 : 0, 1);
    }
    const std::optional<fs::path> entpackt = Entpackt(lauf.datei);
    if (!entpackt) return -1;
    const fs::path& datei = *entpackt;
    CImExEStat estat(CImExBase::kImport, datei, lauf.uhr);
    estat.SetImportOptionen(lauf.stundentafelnAnlegen, lauf.befaehigungenAnlegen, lauf.nurSchulzweig);
    Ablegen(estat, datei, "importfile", false);
    // The document type beside the package goes with it; it is never read.
    Ablegen(estat, datei.parent_path() / "estat.dtd", {}, false);
    if (!Laden(estat)) return -1;
    GetEStatDaten().LoadTabellen(kSchulzweige, kEStatAlleEinzeln);
    if (const std::int64_t zweig = Schulzweig(); zweig == 0) {
        return -1;
    } else if (zweig > 0) {
        estat.SetSchulzweig(zweig);
    }
    EStatLadeThread();
    Einrichten(estat, lauf);
    estat.InitProgress(1, 100, 1);
    StudentenLesen(estat.GetIniDatei().parent_path());
    // A package that fails leaves the school as it was.
    CImportLauf importLauf;
    const int ergebnis = estat.ImportWertepaket();
    if (ergebnis < 0) ShowMeldung(0, estat.GetFehlerText(), 0, datei.string());
    estat.Protokoll(ergebnis, "Import Wertepaket\t" + datei.string());
    if (ergebnis >= 0) importLauf.Uebernehmen();
    return ergebnis;
}

int EStatKorrekturImport(std::string datei, const SEStatSeitenLauf& seite)
{
    using namespace estatimport;
    EinstellungSchreiben(estatlauf::kKorrekturPfad, datei);
    const std::optional<fs::path> entpackt = Entpackt(datei);
    if (!entpackt) return -1;
    const fs::path& xml = *entpackt;
    CImExEStat estat(CImExBase::kImport, xml, seite.uhr);
    const fs::path ziel = Ablegen(estat, xml, "korrekturfile", true);
    if (!Laden(estat)) return -1;
    Einrichten(estat, seite);
    estat.InitProgress(1, 100, 1);
    const int ergebnis = estat.ImportKorrekturpaket();
    ErgebnisZeigen(estat, ergebnis);
    estat.Protokoll(ergebnis, "Import Korrekturpaket\t" + datei + "\t(" + ziel.string() + ")");
    return ergebnis;
}

int EStatSchuelerImport(std::string datei, const SEStatSeitenLauf& seite)
{
    using namespace estatimport;
    EinstellungSchreiben(estatlauf::kStudentenPfad, datei);
    CImExEStat estat(CImExBase::kImport, datei, seite.uhr);
    const fs::path ziel = Ablegen(estat, datei, "studxml", true);
    if (!Laden(estat)) return -1;
    Einrichten(estat, seite);
    estat.InitProgress(1, 100, 1);
    const fs::path ordner = estat.GetIniDatei().parent_path();
    StudentenLesen(ordner);
    CEStatAbgleichListe klassen;
    estat.ImportAbgleich(kImExKlasse, 0, klassen, 1);
    CEStatAbgleichListe schueler;
    const int ergebnis = estat.ImportAbgleich(kImExStudent, 0, schueler, 0);
    ErgebnisZeigen(estat, ergebnis);
    estat.Protokoll(ergebnis, "Import Schülerpaket\t" + datei + "\t(" + ziel.string() + ")");
    WriteStudentenDat(ordner);
    WriteUntStudentenDat(ordner);
    return ergebnis;
}

void EStatPermanenteIdsLoeschen()
{
    CImExEStat estat(CImExBase::kImport, {});
    estat.PermanenteIdsLoeschen();
}
