#include "interfaces/aktunterricht.h"

#include "base/datum.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "interfaces/imextextdatei.h"
#include "model/minutenstundenplan.h"

namespace {

constexpr std::string_view kAktUntSektion = "AKTUNT";
constexpr int kAktUntProfil = 1;
constexpr int kAusserhalbSchuljahr = 18;

void DateiFehler(const CImExTextFile& datei)
{
    ShowMeldungText(datei.GetFehlerText() + "\n" + datei.GetPfad().string(), MB_OK | MB_ICONWARNING);
}

}  // namespace

CAktUntEinstellungen CAktUntEinstellungen::Lesen()
{
    CAktUntEinstellungen werte;
    if (const CHApp* app = CHApp::Get()) {
        werte.strPfad = app->GetSettingString(kAktUntSektion, "Exportpath", werte.strPfad, kAktUntProfil);
        werte.bKlasseJeZeile = app->GetSettingInt(kAktUntSektion, "ClassPerLine", 1, kAktUntProfil) == 1;
        werte.bAlias = app->GetSettingInt(kAktUntSektion, "UseAlias", 0, kAktUntProfil) == 1;
    }
    return werte;
}

void CAktUntEinstellungen::Schreiben() const
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return;
    app->WriteSettingString(kAktUntSektion, "Exportpath", strPfad, kAktUntProfil);
    app->WriteSettingInt(kAktUntSektion, "ClassPerLine", bKlasseJeZeile ? 1 : 0, kAktUntProfil);
    app->WriteSettingInt(kAktUntSektion, "UseAlias", bAlias ? 1 : 0, kAktUntProfil);
}

int AktUntTransfer(const CAktUntEinstellungen& einstellungen, const CDatum& von, const CDatum& bis,
                   std::span<CElement* const> lehrer, const CImExBase::FortschrittFn& fortschritt)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kAktUntSektion, "Exportpath", einstellungen.strPfad, kAktUntProfil);
    CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    const int erster = schuljahr.GetBeginn().GetTag();
    const int letzter = schuljahr.GetEnde().GetTag();
    const auto ausserhalb = [erster, letzter](const CDatum& datum) {
        return datum.GetTag() < erster || datum.GetTag() > letzter;
    };
    if (von.GetTag() > bis.GetTag() || ausserhalb(von) || ausserhalb(bis)) {
        ShowMeldung(kAusserhalbSchuljahr);
        return aktunt::kBleibt;
    }

    CImExTextFile datei('E', einstellungen.strPfad);
    datei.m_Von = von;
    datei.m_Bis = bis;
    datei.m_bKlasseJeZeile = einstellungen.bKlasseJeZeile ? 1 : 0;
    datei.m_bAlias = einstellungen.bAlias ? 1 : 0;
    if (datei.Open() != 0) {
        DateiFehler(datei);
        return aktunt::kBleibt;
    }
    if (fortschritt) datei.SetFortschritt(fortschritt);
    datei.InitProgress(0, (bis.GetTag() - von.GetTag()) * static_cast<int>(lehrer.size()), 1);
    if (IsMinutenStundenplan()) {
        datei.ExportMinuten(von, bis, lehrer);
    } else {
        datei.ExportStunden(von, bis, lehrer);
    }
    if (datei.Close() != 0) {
        DateiFehler(datei);
        return aktunt::kBleibt;
    }
    return aktunt::kExportiert;
}
