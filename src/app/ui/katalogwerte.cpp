#include "app/ui/katalogwerte.h"

#include <memory>

#include "grid/ui/druckauswahldlg.h"
#include "interfaces/other/lefaliste.h"
#include "report/listenkatalog.h"
#include "views/ui/datumdruckdlg.h"
#include "values/wertberichte.h"

namespace {

// The catalogue's report numbers.
constexpr int kWerteLeFa = 1;
constexpr int kWerteFaLe = 2;
constexpr int kWerteGaenge = 3;
constexpr int kWerteLehrer = 4;
constexpr int kWerteTage = 5;
constexpr int kWerteVtrAbrechnung = 7;
constexpr int kWerteJahresarbeit = 8;
constexpr int kWerteAufgaben = 9;
constexpr int kWerteWochenwerte = 11;
constexpr int kWerteAusfall = 12;
constexpr int kWertePausenWoche = 13;
constexpr int kWerteWochenStatistik = 14;
constexpr int kWerteErzieher = 15;

// The dialog's answer as the catalogue counts it (0 cancelled).
int WerteAntwort(int antwort) { return antwort == CDruckAuswahlDlg::kIdAbbrechen ? 0 : antwort; }

void WerteDialogEinrichten(CDruckAuswahlDlg& dlg, CKatalogAuftrag& auftrag)
{
    dlg.m_pListe = &auftrag.liste;
    dlg.m_pLayout = &auftrag.layout;
    dlg.m_pSchrift = &auftrag.schrift;
}

// The plain print choice; flag 1 offers HTML.
KatalogDialogFn WerteAuswahlDialog(int flags)
{
    return [flags](CKatalogAuftrag& auftrag) {
        CDruckAuswahlDlg dlg(auftrag.strTitel, nullptr, flags);
        WerteDialogEinrichten(dlg, auftrag);
        return WerteAntwort(dlg.DoModal());
    };
}

// The print choice of the reports over a date range: OK puts the range
// into the print range the reports read.
KatalogDialogFn WerteZeitraumDialog()
{
    return [](CKatalogAuftrag& auftrag) {
        CDatumDruckDlg dlg(auftrag.strTitel);
        WerteDialogEinrichten(dlg, auftrag);
        return WerteAntwort(dlg.DoModal());
    };
}

// The three options of the teacher-subject lists go to the report.
KatalogDialogFn WerteFaLeDialog()
{
    return [](CKatalogAuftrag& auftrag) {
        CFaLeDruckDlg dlg(auftrag.strTitel);
        WerteDialogEinrichten(dlg, auftrag);
        const int antwort = dlg.DoModal();
        const SFaLeOptionen& optionen = dlg.Optionen();
        auftrag.optionen = {optionen.nOhneDaten, optionen.nMitIgnorierten, optionen.nMitKlassen};
        return WerteAntwort(antwort);
    };
}

template <class Liste>
KatalogBerichtFn WerteStundenListe()
{
    return [](const CKatalogAuftrag& auftrag) -> std::unique_ptr<CBericht> {
        auto liste = std::make_unique<Liste>(&auftrag.liste, &auftrag.layout, &auftrag.schrift);
        liste->m_Optionen = SFaLeOptionen{auftrag.optionen[0], auftrag.optionen[1], auftrag.optionen[2]};
        return liste;
    };
}

template <class Bericht>
KatalogBerichtFn WerteBericht()
{
    return [](const CKatalogAuftrag& auftrag) -> std::unique_ptr<CBericht> {
        return std::make_unique<Bericht>(&auftrag.liste, &auftrag.layout, &auftrag.schrift);
    };
}

KatalogBerichtFn WertePausenaufsicht(int modus)
{
    return [modus](const CKatalogAuftrag& auftrag) -> std::unique_ptr<CBericht> {
        return std::make_unique<CPausenaufsichtBericht>(&auftrag.liste, &auftrag.layout, &auftrag.schrift, modus);
    };
}

}  // namespace

void KatalogWerteAnmelden()
{
    constexpr int kMitHtml = 1;
    SetKatalogBericht(kWerteLeFa, WerteFaLeDialog(), WerteStundenListe<CLeFaListe>());
    SetKatalogBericht(kWerteFaLe, WerteFaLeDialog(), WerteStundenListe<CFaLeListe>());
    SetKatalogBericht(kWerteGaenge, WerteAuswahlDialog(kMitHtml),
                      WertePausenaufsicht(CPausenaufsichtBericht::kNachGaengen));
    SetKatalogBericht(kWerteLehrer, WerteAuswahlDialog(kMitHtml),
                      WertePausenaufsicht(CPausenaufsichtBericht::kNachLehrern));
    SetKatalogBericht(kWerteTage, WerteAuswahlDialog(kMitHtml),
                      WertePausenaufsicht(CPausenaufsichtBericht::kNachTagen));
    SetKatalogBericht(kWerteVtrAbrechnung, WerteZeitraumDialog(), WerteBericht<CVtrAbrechnungBericht>());
    SetKatalogBericht(kWerteJahresarbeit, WerteZeitraumDialog(), WerteBericht<CJahresarbeitBericht>());
    SetKatalogBericht(kWerteAufgaben, WerteAuswahlDialog(0), WerteBericht<CJahresarbeitAufgabenBericht>());
    SetKatalogBericht(kWerteWochenwerte, WerteZeitraumDialog(), WerteBericht<CWochenwerteBericht>());
    SetKatalogBericht(kWerteAusfall, WerteZeitraumDialog(), WerteBericht<CAusfallstatistikBericht>());
    SetKatalogBericht(kWertePausenWoche, WerteAuswahlDialog(0), WerteBericht<CPausenWochenBericht>());
    SetKatalogBericht(kWerteWochenStatistik, WerteAuswahlDialog(0), WerteBericht<CWochenStatistikBericht>());
    SetKatalogBericht(kWerteErzieher, WerteZeitraumDialog(), WerteBericht<CErzieherBericht>());
}
