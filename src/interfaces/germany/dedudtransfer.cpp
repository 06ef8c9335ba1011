#include "interfaces/dateifehler.h"
#include "interfaces/germany/dedudtransfer.h"

#include "base/happ.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "interfaces/germany/imexdedud.h"
#include "interfaces/imexsatz.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace {

constexpr int kDedUDProfil = 1;
constexpr const char* kDedUDSektion = "DedUD";
constexpr int kPrefixFalsch = 40306;

int DedUDZahl(std::string_view schluessel, int vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingInt(kDedUDSektion, schluessel, vorgabe, kDedUDProfil) : vorgabe;
}

std::string DedUDText(std::string_view schluessel)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kDedUDSektion, schluessel, {}, kDedUDProfil) : std::string();
}

void DedUDSchreiben(std::string_view schluessel, const std::string& text)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kDedUDSektion, schluessel, text, kDedUDProfil);
}

void DedUDSchreiben(std::string_view schluessel, bool an)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingInt(kDedUDSektion, schluessel, an ? 1 : 0, kDedUDProfil);
}

std::filesystem::path DedUDDatei(const std::string& ordner, const char* name)
{
    return GespeicherterPfad(ordner, KonfigOrdner()) / name;
}

// The keys of this import served only to join its lines into lessons; the
// lessons' own aliases it made go as well.
void UntSchluesselEntfernen()
{
    for (const auto& unt : TheUntListe().Unterrichte()) {
        unt->m_strText2.clear();
        if (const CAlias* alias = FindAliasUnt(unt.get(), {}, 0)) {
            CAliasIter iter('U', CAliasIter::kAllePerioden, CAliasIter::kMitGeloeschten);
            iter.Remove(alias);
        }
    }
}

}  // namespace

namespace dedud {

std::string ImportOrdner() { return DedUDText("Importpath"); }
bool Ueberschreiben() { return DedUDZahl("OverwriteFields", 1) != 0; }
std::string ExportOrdner() { return DedUDText("Exportpath"); }
bool AutoKopplung() { return DedUDZahl("AutoKopplung", 1) != 0; }
bool Atlantis() { return DedUDZahl("Atlantis", 0) == 1; }

bool PrefixPruefen(const std::string& prefix)
{
    if (prefix.empty()) return true;
    const char c = prefix.front();
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    ShowMeldung(kPrefixFalsch, {}, 0, {}, 0, MB_OK | MB_ICONWARNING);
    return false;
}

}  // namespace dedud

int DedUDImport(const std::string& ordner, bool ueberschreiben)
{
    DedUDSchreiben("Importpath", ordner);
    DedUDSchreiben("OverwriteFields", ueberschreiben);
    CImExDedUD datei(CImExBase::kImport, DedUDDatei(ordner, "STDLEHR.TXT"), ueberschreiben ? 1 : 0);
    datei.SetTrennzeichen(',', '"');
    datei.SetAfterImport(0);
    int ergebnis = 0;
    const auto lauf = [&](int art) {
        const int wert = datei.Run(art, 1, 0);
        if (wert != 0) {
            DateiFehlerZeigen(datei);
            ergebnis = wert;
        }
    };
    lauf(kImExLehrer);
    datei.SetBeforeImport(0);
    datei.SetFileName(DedUDDatei(ordner, "STDFACH.TXT"));
    lauf(kImExFach);
    datei.SetFileName(DedUDDatei(ordner, "STDKLAS.TXT"));
    lauf(kImExKlasse);
    datei.SetFileName(DedUDDatei(ordner, "STDPLAN.TXT"));
    datei.SetAfterImport(1);
    lauf(kImExUntZeile);
    UntSchluesselEntfernen();
    return ergebnis;
}

int StdplanExport(const std::string& ordner, bool autoKopplung, const std::string& prefix, bool atlantis)
{
    CImExDedUD datei(CImExBase::kExport, DedUDDatei(ordner, "STDPLAN.TXT"), 1);
    datei.SetKopplung(autoKopplung ? 1 : 0, prefix);
    datei.SetAtlantis(atlantis ? 1 : 0);
    datei.SetTrennzeichen(',', '"');
    if (datei.Open() != 0) {
        DateiFehlerZeigen(datei);
        return -1;
    }
    datei.ExportStdplan();
    if (datei.Close() != 0) {
        DateiFehlerZeigen(datei);
        return -1;
    }
    return 0;
}

int DedUDExport(const std::string& ordner, bool autoKopplung, const std::string& prefix, bool atlantis)
{
    DedUDSchreiben("Exportpath", ordner);
    DedUDSchreiben("AutoKopplung", autoKopplung);
    DedUDSchreiben("Atlantis", atlantis);
    return StdplanExport(ordner, autoKopplung, prefix, atlantis);
}
