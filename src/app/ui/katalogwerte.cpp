#include "app/ui/katalogwerte.h"

#include <memory>

#include "grid/ui/druckauswahldlg.h"
#include "interfaces/other/lefaliste.h"
#include "report/listenkatalog.h"
#include "views/ui/datumdruckdlg.h"
#include "values/ui/wertekatalog.h"
#include "values/wertberichte.h"

namespace {

// The catalogue's report numbers.
constexpr int kWerteLeFa = 1;
constexpr int kWerteFaLe = 2;
constexpr int kWerteVtrAbrechnung = 7;
constexpr int kWerteJahresarbeit = 8;
constexpr int kWerteWochenwerte = 11;
constexpr int kWerteAusfall = 12;
constexpr int kWerteErzieher = 15;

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

}  // namespace

void KatalogWerteAnmelden()
{
    SetKatalogBericht(kWerteLeFa, WerteFaLeDialog(), WerteStundenListe<CLeFaListe>());
    SetKatalogBericht(kWerteFaLe, WerteFaLeDialog(), WerteStundenListe<CFaLeListe>());
    SetKatalogBericht(kWerteVtrAbrechnung, WerteZeitraumDialog(), WerteBericht<CVtrAbrechnungBericht>());
    SetKatalogBericht(kWerteJahresarbeit, WerteZeitraumDialog(), WerteBericht<CJahresarbeitBericht>());
    SetKatalogBericht(kWerteWochenwerte, WerteZeitraumDialog(), WerteBericht<CWochenwerteBericht>());
    SetKatalogBericht(kWerteAusfall, WerteZeitraumDialog(), WerteBericht<CAusfallstatistikBericht>());
    SetKatalogBericht(kWerteErzieher, WerteZeitraumDialog(), WerteBericht<CErzieherBericht>());
}
