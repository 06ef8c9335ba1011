#include "publishing/autoinfo_ausgabe.h"

#include <string>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "publishing/autoinfo_regeln.h"
#include "publishing/info_export.h"
#include "publishing/infoausgabe.h"
#include "publishing/infoeinst_lauf.h"
#include "publishing/monitor_export.h"

namespace {

// The busy field set for as long as it lives.
class CAutoInfoBesetzt {
public:
    explicit CAutoInfoBesetzt(std::atomic<int>& feld) : m_Feld(feld) { m_Feld = 1; }
    ~CAutoInfoBesetzt() { m_Feld = 0; }
    CAutoInfoBesetzt(const CAutoInfoBesetzt&) = delete;
    CAutoInfoBesetzt& operator=(const CAutoInfoBesetzt&) = delete;

private:
    std::atomic<int>& m_Feld;
};

CDatum AutoInfoStartDatum(std::string_view sektion, const CDatum& heute)
{
    CDatumAuswahl wahl;
    wahl.Init(std::string(sektion));
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    if (wahl.m_nLetzterTag <= 0) wahl.m_nLetzterTag = sj.GetBeginn().GetTag();
    return CDatumAuswahl::DatumFuer(wahl.m_nWahl, wahl.m_nLetzterTag, heute);
}

int AutoInfoProfilStatisch(CInfoStatischSettings& profil, const CDatum& start, IAutoInfoFortschritt* fortschritt)
{
    CInfoExport ausgabe(&profil, 0);
    ausgabe.SetFortschritt(fortschritt);
    ausgabe.m_pAbbruch = fortschritt != nullptr ? fortschritt->Abbruch() : nullptr;
    const int ergebnis =
        ausgabe.ExportStatisch(profil.m_strExportPfad, start, StatischEndDatum(start, profil.m_nWochen));
    if (ergebnis != 0 && !ausgabe.GetFehlertext().empty()) ShowMeldungText(ausgabe.GetFehlertext());
    return ergebnis;
}

int AutoInfoProfilMonitor(const CInfoMonitorSettings& profil, const CDatum& start, IAutoInfoFortschritt* fortschritt)
{
    CVtrMonitorExport ausgabe(profil, 0);
    ausgabe.SetFortschritt(fortschritt);
    ausgabe.m_pAbbruch = fortschritt != nullptr ? fortschritt->Abbruch() : nullptr;
    // The join's result is not reported.
    if (IstJoinProfil(profil.m_strName)) {
        ausgabe.ExportVtrMonitorJoin(profil.m_strExportPfad);
        return 0;
    }
    const int ergebnis =
        ausgabe.ExportVtrMonitor(profil.m_strExportPfad, start, MonitorEndDatum(start, profil.m_nTage));
    if (ergebnis != 0) ShowMeldungText(ausgabe.GetFehlertext());
    return ergebnis;
}

}  // namespace

int AutoInfoAusgabe(CInfoAusgabe& info, int art, const SAutoInfoLauf& lauf)
{
    const bool statisch = art == kAutoInfoStatisch;
    CInfoAusgabe::CAutoInfoBlock& block = statisch ? info.AutoInfoStatisch() : info.AutoInfoMonitor();
    if (lauf.gesperrt || block[CInfoAusgabe::kBusy] != 0) return 1;
    const CAutoInfoBesetzt besetzt(block[CInfoAusgabe::kBusy]);

    if (statisch) info.PruefeProfile();
    const std::string_view sektion = statisch ? kInfoHtmlSektion : kInfoMonitorSektion;
    CDatum start = AutoInfoStartDatum(sektion, lauf.heute);
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    if (start.IsEmpty() || start.GetTag() < sj.GetBeginn().GetTag() || start.GetTag() > sj.GetEnde().GetTag()) {
        ShowMeldung(18);
        return -1;
    }
    if (statisch) start.ToWochenAnfang();
    const std::unique_ptr<IAutoInfoFortschritt> fortschritt =
        lauf.fortschrittOeffnen ? lauf.fortschrittOeffnen() : nullptr;
    if (fortschritt != nullptr) {
        fortschritt->SetBereich(0);
        fortschritt->SetFeld(16327, LinguaText(40358, 1));
    }

    const CHApp* app = CHApp::Get();
    for (int i = 0; i < CInfoEinstellungen::kProfile; ++i) {
        const int zustand = statisch ? info.Statisch(i).m_nZustand : info.Monitor(i).m_nZustand;
        if (zustand < 2) continue;
        std::string& ordner = statisch ? info.Statisch(i).m_strExportPfad : info.Monitor(i).m_strExportPfad;
        if (app != nullptr) ordner = app->GetSettingString(sektion, ExportPfadSchluessel(i + 1), ordner, 1);
        if (CInfoProfilLauf::OrdnerPruefen(ordner)) {
            if (statisch) {
                AutoInfoProfilStatisch(info.Statisch(i), start, fortschritt.get());
            } else {
                AutoInfoProfilMonitor(info.Monitor(i), start, fortschritt.get());
            }
        }
        // Cancel leaves the remaining profiles.
        if (fortschritt != nullptr && fortschritt->PumpMessages()) break;
    }
    return 0;
}
