#include "values/ui/wertekatalog.h"

#include "grid/ui/druckauswahldlg.h"
#include "values/wertberichte.h"

namespace {

// The catalogue's report numbers.
constexpr int kWerteGaenge = 3;
constexpr int kWerteLehrer = 4;
constexpr int kWerteTage = 5;
constexpr int kWerteAufgaben = 9;
constexpr int kWertePausenWoche = 13;
constexpr int kWerteWochenStatistik = 14;

KatalogBerichtFn WertePausenaufsicht(int modus)
{
    return [modus](const CKatalogAuftrag& auftrag) -> std::unique_ptr<CBericht> {
        return std::make_unique<CPausenaufsichtBericht>(&auftrag.liste, &auftrag.layout, &auftrag.schrift, modus);
    };
}

}  // namespace

int WerteAntwort(int antwort) { return antwort == CDruckAuswahlDlg::kIdAbbrechen ? 0 : antwort; }

void WerteDialogEinrichten(CDruckAuswahlDlg& dlg, CKatalogAuftrag& auftrag)
{
    dlg.m_pListe = &auftrag.liste;
    dlg.m_pLayout = &auftrag.layout;
    dlg.m_pSchrift = &auftrag.schrift;
}

KatalogDialogFn WerteAuswahlDialog(int flags)
{
    return [flags](CKatalogAuftrag& auftrag) {
        CDruckAuswahlDlg dlg(auftrag.strTitel, nullptr, flags);
        WerteDialogEinrichten(dlg, auftrag);
        return WerteAntwort(dlg.DoModal());
    };
}

void WerteBerichteAnmelden()
{
    constexpr int kMitHtml = 1;
    SetKatalogBericht(kWerteGaenge, WerteAuswahlDialog(kMitHtml),
                      WertePausenaufsicht(CPausenaufsichtBericht::kNachGaengen));
    SetKatalogBericht(kWerteLehrer, WerteAuswahlDialog(kMitHtml),
                      WertePausenaufsicht(CPausenaufsichtBericht::kNachLehrern));
    SetKatalogBericht(kWerteTage, WerteAuswahlDialog(kMitHtml),
                      WertePausenaufsicht(CPausenaufsichtBericht::kNachTagen));
    SetKatalogBericht(kWerteAufgaben, WerteAuswahlDialog(0), WerteBericht<CJahresarbeitAufgabenBericht>());
    SetKatalogBericht(kWertePausenWoche, WerteAuswahlDialog(0), WerteBericht<CPausenWochenBericht>());
    SetKatalogBericht(kWerteWochenStatistik, WerteAuswahlDialog(0), WerteBericht<CWochenStatistikBericht>());
}
