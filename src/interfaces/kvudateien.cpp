#include "interfaces/kvudateien.h"

#include <cstdio>

#include "base/dateiablage.h"
#include "base/programm.h"
#include "interfaces/diffile.h"
#include "interfaces/difschnittstelle.h"
#include "interfaces/diftrennzeichen.h"
#include "interfaces/imexlekt.h"
#include "interfaces/imexsatz.h"
#include "interfaces/interfacedatei.h"
#include "model/daten.h"
#include "model/untgruppe.h"
#include "model/untliste.h"

namespace kvudateien {

constexpr int kKursdaten = 101;

// The classic file of a number: the element list's kind letter, 'U' for
// the lesson list, 'S' for the lesson list as timetable; 0 for none.
char KlassischeListe(int nummer)
{
    switch (nummer) {
    case 1: return 'S';
    case 2: return 'U';
    case 3: return 'K';
    case 5: return 'R';
    case 6: return 'F';
    case 7: return 'M';
    case 9: return 'H';
    default: return 0;
    }
}

// The generic kind of a number; 0 for none.
int GenerischeArt(int nummer)
{
    switch (nummer) {
    case 1: return kImExStunde;
    case 4: return kImExLehrer;
    case 8: return kImExLehrbefaehigung;
    case 10: return kImExStudent;
    case 11: return kImExStTafel;
    case 12: return 20;
    case 13: return kImExAbsenz;
    case 14: return kImExVertretung;
    case 15: return kImExKurswahl;
    case 16: return kImExZeitwunschLehrer;
    case 17: return kImExKlausur;
    case 18: return kImExFerien;
    case 19: return kImExUntFolg;
    default: return 0;
    }
}

bool EndetMitTrenner(const std::string& pfad) { return !pfad.empty() && (pfad.back() == '/' || pfad.back() == '\\'); }

// The classic writer or reader on the list of the letter (none for 0).
SKvuErgebnis Klassisch(char liste, char modus, const std::filesystem::path& datei, SDifTrennzeichen zeichen)
{
    CDifFile worker(modus, datei);
    worker.SetOhneMeldung(true);
    worker.SetTrennzeichen(zeichen.trenner, zeichen.begrenzer);
    if (liste == 'S' || liste == 'U') {
        worker.SetUntListe(&TheUntListe(), liste == 'S' ? CDifFile::kStundenplan : 0);
    } else if (liste != 0) {
        worker.SetElListe(TheDaten().GetListe(liste));
    }
    SKvuErgebnis ergebnis;
    ergebnis.datei = datei;
    ergebnis.ergebnis = modus == CDifFile::kExport ? worker.Export() : worker.Import();
    if (ergebnis.ergebnis < 0) ergebnis.fehler = worker.GetFehlerText();
    return ergebnis;
}

SKvuErgebnis Generisch(int art, char modus, const std::filesystem::path& datei, SDifTrennzeichen zeichen)
{
    const SDifErgebnis lauf = DifArtAusfuehren(art, modus, datei, zeichen.trenner, zeichen.begrenzer);
    return {lauf.ergebnis, datei, lauf.fehler};
}

// The course-data file of the course-planning product.
SKvuErgebnis Kursdaten(const std::string& pfad)
{
    MakeGruppenNamenEindeutig();
    SKvuErgebnis ergebnis;
    ergebnis.datei = InterfaceDatei(pfad);
    CImExLekt worker(CImExBase::kExport, ergebnis.datei);
    ergebnis.ergebnis = worker.Export();
    if (ergebnis.ergebnis < 0) ergebnis.fehler = worker.GetFehlerText();
    return ergebnis;
}

}  // namespace kvudateien

std::filesystem::path KvuDateiName(int nummer, const std::string& pfad)
{
    char name[32];
    std::snprintf(name, sizeof name, "KVU%03d.TXT", nummer);
    if (kvudateien::EndetMitTrenner(pfad)) {
        std::string ordner = pfad;
        ordner.back() = '/';
        return std::filesystem::path(ordner) / name;
    }
    if (!pfad.empty()) return pfad;
    const std::string ordner = GetDateiablagePfad(kAblageImEx);
    if (ordner.empty()) return name;
    return AblageOrdner(ordner) / name;
}

SKvuErgebnis ExportKvuDatei(int nummer, const std::string& pfad, char trenner)
{
    if (nummer == kvudateien::kKursdaten) return kvudateien::Kursdaten(pfad);
    if (nummer > kvudateien::kKursdaten) {
        SKvuErgebnis ergebnis;
        ergebnis.datei = pfad;
        if (const KvuSonderExportFn sonder = TheDienste().GetFn<KvuSonderExportHaken>(); sonder != nullptr) {
            ergebnis.ergebnis = sonder(nummer, pfad, ergebnis.fehler);
        }
        return ergebnis;
    }
    SDifTrennzeichen zeichen = ReadDifTrennzeichen();
    if (trenner != 0) zeichen.trenner = trenner;
    const std::filesystem::path datei = KvuDateiName(nummer, pfad);
    if (const char liste = kvudateien::KlassischeListe(nummer); liste != 0) {
        return kvudateien::Klassisch(liste, CDifFile::kExport, datei, zeichen);
    }
    if (const int art = kvudateien::GenerischeArt(nummer); art != 0) {
        return kvudateien::Generisch(art, CDifFile::kExport, datei, zeichen);
    }
    return {0, datei, {}};
}

int ExportKvuFiles(int nummer, const std::string& pfad, char trenner)
{
    return ExportKvuDatei(nummer, pfad, trenner).ergebnis;
}

SKvuErgebnis ImportKvuDatei(int nummer, const std::string& pfad, char trenner)
{
    SDifTrennzeichen zeichen;
    zeichen.trenner = trenner != 0 ? trenner : ReadDifTrennzeichen().trenner;
    zeichen.begrenzer = '"';
    const std::filesystem::path datei = pfad;
    switch (nummer) {
    case 2:
    case 3:
    case 5:
    case 6:
    case 7: return kvudateien::Klassisch(kvudateien::KlassischeListe(nummer), CDifFile::kImport, datei, zeichen);
    default: break;
    }
    const int art = nummer == 9 ? 0 : kvudateien::GenerischeArt(nummer);
    // The absences and substitutions have no reader of their own.
    if (art == 0 || art == kImExAbsenz || art == kImExVertretung) {
        return kvudateien::Klassisch(0, CDifFile::kImport, datei, zeichen);
    }
    return kvudateien::Generisch(art, CDifFile::kImport, datei, zeichen);
}

int ImportKvuFiles(int nummer, const std::string& pfad, char trenner)
{
    return ImportKvuDatei(nummer, pfad, trenner).ergebnis;
}
