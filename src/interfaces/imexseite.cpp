#include "interfaces/imexseite.h"

#include <filesystem>
#include <system_error>

#include "base/meldung.h"
#include "base/pfade.h"
#include "base/winstil.h"
#include "interfaces/imexhilfen.h"
#include "interfaces/imexordner.h"
#include "model/dbaktionsklammer.h"
#include "model/importuebernahme.h"
#include "model/untdatenbank.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKeineImportdatei = 40001;
constexpr int kImportdateiFehlt = 40002;
constexpr int kKeineExportdatei = 40003;
constexpr int kDateiErsetzen = 40004;
constexpr int kKeinImportordner = 40005;
constexpr int kImportordnerFehlt = 40006;
constexpr int kKeinExportordner = 40019;
constexpr int kExportordnerFehlt = 40020;
constexpr int kOrdnerAnlegen = 40035;
constexpr int kNichtAngelegt = 40036;

constexpr int kAktionImport = 6;
constexpr int kRechtExport = 225;

bool Frage(int nr, const std::string& name) { return ShowMeldung(nr, name, 0, {}, 0, MB_YESNO | MB_ICONQUESTION) == IDYES; }

// The folder part of a file name exists; a name without one lies in the
// working folder.
bool DateiOrdnerDa(const std::string& name)
{
    const std::size_t trenner = name.find_last_of("\\/");
    if (trenner == std::string::npos || trenner == 0) return true;
    std::error_code fehler;
    return fs::is_directory(GespeicherterPfad(name.substr(0, trenner), KonfigOrdner()), fehler);
}

}  // namespace

bool ImportNamePruefen(int namensModus, const std::string& name)
{
    if (namensModus == imexseite::kDatei) {
        if (name.empty()) {
            ShowMeldung(kKeineImportdatei);
            return false;
        }
        if (!FileExists(name)) {
            ShowMeldung(kImportdateiFehlt);
            return false;
        }
    } else if (namensModus == imexseite::kOrdner) {
        if (name.empty()) {
            ShowMeldung(kKeinImportordner);
            return false;
        }
        if (!OrdnerHatEintrag(name)) {
            ShowMeldung(kImportordnerFehlt);
            return false;
        }
    }
    return true;
}

bool ExportNamePruefen(int namensModus, const std::string& name)
{
    if (namensModus == imexseite::kDatei) {
        if (name.empty()) {
            ShowMeldung(kKeineExportdatei);
            return false;
        }
        if (FileExists(name) && !Frage(kDateiErsetzen, name)) return false;
        if (!DateiOrdnerDa(name)) {
            ShowMeldung(kExportordnerFehlt);
            return false;
        }
    } else if (namensModus == imexseite::kOrdner) {
        if (name.empty()) {
            ShowMeldung(kKeinExportordner);
            return false;
        }
        if (!ExportOrdnerExistiert(name)) {
            if (!Frage(kOrdnerAnlegen, name)) {
                ShowMeldung(kExportordnerFehlt);
                return false;
            }
            if (CreateExportFolder(name) != 1) {
                ShowMeldung(kNichtAngelegt);
                return false;
            }
        }
    }
    return true;
}

int ImportAusfuehren(int namensModus, const std::string& name, const std::function<int()>& transfer)
{
    if (!ImportNamePruefen(namensModus, name)) return imexseite::kGestoppt;
    const CDbAktionsKlammer aktion(kAktionImport);
    if (!aktion.Erlaubt()) return imexseite::kGestoppt;
    int ergebnis = 0;
    {
        // A transfer that fails leaves the school as it was.
        CImportLauf lauf;
        ergebnis = transfer();
        if (ergebnis >= 0) lauf.Uebernehmen();
    }
    return ergebnis;
}

int ExportAusfuehren(int namensModus, const std::string& name, const std::function<int()>& transfer)
{
    if (!ExportNamePruefen(namensModus, name)) return imexseite::kGestoppt;
    if (CDbTabUser::CheckAlleinBenutzer(kRechtExport, 0, 1) == 0) return imexseite::kGestoppt;
    const int ergebnis = transfer();
    CDbTabUser::ResetRecht();
    return ergebnis;
}
