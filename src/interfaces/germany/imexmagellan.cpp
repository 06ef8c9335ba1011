#include "interfaces/germany/imexmagellan.h"

#include <array>

#include "base/datumformat.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "base/utf8.h"
#include "interfaces/exportanzahl.h"
#include "interfaces/imexsatz.h"

namespace {

constexpr int kMagellanProfil = 1;
constexpr const char* kMagellanSektion = "MAGELLAN";

struct SMagellanDatei {
    int art;
    const char* name;
    const char* kopf;
};

constexpr std::array kDateien{
    SMagellanDatei{kImExStudent, "HoMagSchueler.txt", "Vorname;Nachname;Geschlecht;Geburtsdatum;Email;Personalnr;Klasse"},
    SMagellanDatei{kImExKlasse, "HoMagKlassen.txt", "Kuerzel;Kuerzelstatistik;Langname1;Klassenlehrer1"},
    SMagellanDatei{kImExLehrer, "HoMagLehrer.txt",
                   "Kuerzel;Vorname;Nachname;Geschlecht;Geburtsdatum;Telefon;Email;Personalnummer"},
};

const SMagellanDatei* DateiDerArt(int art)
{
    for (const SMagellanDatei& datei : kDateien) {
        if (datei.art == art) return &datei;
    }
    return nullptr;
}

}  // namespace

CImExMagellan::CImExMagellan(char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad))
{
    SetTrennzeichen(';', '"');
}

std::string CImExMagellan::Truncate(std::string_view text, int breite)
{
    return std::string(Utf8Anfang(text, static_cast<std::size_t>(std::max(breite, 0))));
}

std::string CImExMagellan::DateiName(int art)
{
    const SMagellanDatei* datei = DateiDerArt(art);
    return datei != nullptr ? datei->name : std::string();
}

int CImExMagellan::Open(int art)
{
    const int ergebnis = CImExFile::Open(art);
    if (ergebnis == 0) {
        if (const SMagellanDatei* datei = DateiDerArt(art)) WriteLine(datei->kopf);
    }
    return ergebnis;
}

void CImExMagellan::Text(const CImExSatz& satz, int feld, int breite, bool letzte)
{
    AppendQuotedFeld(m_strZeile, Truncate(satz.GetFeld(feld), breite), 1, letzte ? 1 : 0);
}

void CImExMagellan::Geschlecht(const CImExSatz& satz, int feld)
{
    const std::string wert = satz.GetFeld(feld);
    AppendFeld(m_strZeile, wert == "1" ? "w" : wert == "2" ? "m" : "", 0, 0);
}

void CImExMagellan::Datum(const CImExSatz& satz, int feld)
{
    AppendFeld(m_strZeile, ConvertDateText(satz.GetFeld(feld), kYmdZuPunkten), 0, 0);
}

int CImExMagellan::WriteRecord(CImExSatz& satz)
{
    m_strZeile.clear();
    switch (satz.GetSatzArt(0)) {
    case kImExLehrer:
        if (satz.GetFeld(CElFeld::Name).starts_with('?')) return 0;
        Text(satz, 0, 6);
        Text(satz, 20, 30);
        Text(satz, 5, 30);
        Geschlecht(satz, 26);
        Datum(satz, 28);
        Text(satz, 47, 30);
        Text(satz, 44, 40);
        Text(satz, 25, 30, true);
        break;
    case kImExKlasse:
        Text(satz, 0, 15);
        Text(satz, 3, 20);
        Text(satz, 5, 100);
        Text(satz, 27, 6, true);
        break;
    case kImExStudent:
        Text(satz, 20, 30);
        Text(satz, 5, 30);
        Geschlecht(satz, 23);
        Datum(satz, 26);
        Text(satz, 27, 40);
        Text(satz, 21, 15);
        Text(satz, 22, 15, true);
        break;
    default: return 0;
    }
    return CImExFile::WriteRecord(satz);
}

std::string MagellanExportOrdner()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kMagellanSektion, "Exportpath", {}, kMagellanProfil) : std::string();
}

int MagellanExport(const std::string& ordner, const std::function<void(int position, int von, int bis)>& fortschritt)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kMagellanSektion, "Exportpath", ordner, kMagellanProfil);
    std::string ohneTrenner = ordner;
    if (ohneTrenner.ends_with('\\') || ohneTrenner.ends_with('/')) ohneTrenner.pop_back();
    CImExMagellan datei(CImExBase::kExport, {});
    datei.SetFortschritt(fortschritt);
    int ergebnis = 0;
    for (const SMagellanDatei& eintrag : kDateien) {
        datei.SetFileName(std::filesystem::path(ohneTrenner) / eintrag.name);
        if (datei.Open(eintrag.art) == 0) {
            datei.InitProgress(0, ExportAnzahl(eintrag.art, 0), 1);
            datei.ExportLoop(eintrag.art, 1, 0);
            if (datei.Close() == 0) continue;
        }
        ShowMeldung(0, datei.GetFehlerText(), 0, ohneTrenner);
        ergebnis = -1;
    }
    return ergebnis;
}
