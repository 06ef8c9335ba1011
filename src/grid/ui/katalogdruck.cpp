#include "grid/ui/katalogdruck.h"

#include <memory>

#include "grid/ui/fazeitdruckdlg.h"
#include "report/fazeitbericht.h"
#include "report/leklausurplan.h"
#include "report/listenkatalog.h"

namespace {

constexpr int kKatalogFaZeit = 6;
constexpr int kKatalogLeKlausurplan = 10;

// The dialog's answer as the catalogue counts it (0 cancelled).
int KatalogAntwort(int antwort) { return antwort == CDruckAuswahlDlg::kIdAbbrechen ? 0 : antwort; }

template <class Dlg>
void KatalogDialogEinrichten(Dlg& dlg, CKatalogAuftrag& auftrag)
{
    dlg.m_pListe = &auftrag.liste;
    dlg.m_pLayout = &auftrag.layout;
    dlg.m_pSchrift = &auftrag.schrift;
}

}  // namespace

void KatalogDruckAnmelden()
{
    SetKatalogBericht(
        kKatalogFaZeit,
        [](CKatalogAuftrag& auftrag) {
            CFaZeitDruckDlg dlg(auftrag.strTitel);
            KatalogDialogEinrichten(dlg, auftrag);
            const int antwort = dlg.DoModal();
            auftrag.optionen = {dlg.Optionen().nListenProSeite, dlg.Optionen().nLangnamen, 0};
            return KatalogAntwort(antwort);
        },
        [](const CKatalogAuftrag& auftrag) -> std::unique_ptr<CBericht> {
            auto bericht = std::make_unique<CFaZeitBericht>(&auftrag.liste, &auftrag.layout, &auftrag.schrift);
            bericht->m_nListenProSeite = auftrag.optionen[0];
            bericht->m_nLangnamen = auftrag.optionen[1];
            return bericht;
        });
    SetKatalogBericht(
        kKatalogLeKlausurplan,
        [](CKatalogAuftrag& auftrag) {
            CDruckAuswahlDlg dlg(auftrag.strTitel);
            KatalogDialogEinrichten(dlg, auftrag);
            return KatalogAntwort(dlg.DoModal());
        },
        [](const CKatalogAuftrag& auftrag) -> std::unique_ptr<CBericht> {
            return std::make_unique<CLeKlausurplanBericht>(&auftrag.liste, &auftrag.layout, &auftrag.schrift);
        });
}
