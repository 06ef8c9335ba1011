// The factory of the exam print lists behind the print dialog.

#include "report/klausurdruck.h"

#include "base/programm.h"
#include "exams/klausur.h"
#include "report/klausurliste.h"

IKlausurDruckDialog* GetKlausurDruckDialog() { return TheDienste().Get<IKlausurDruckDialog>(); }

IKlausurDruckDialog* SetKlausurDruckDialog(IKlausurDruckDialog* dialog)
{
    return TheDienste().Set<IKlausurDruckDialog>(dialog);
}

int CKlausurListe::Drucken(int liste, bool dialog, std::unique_ptr<CBericht>& bericht)
{
    bericht.reset();
    int antwort = kKlausurDruckOk;
    IKlausurDruckDialog* druckDialog = dialog ? GetKlausurDruckDialog() : nullptr;
    if (druckDialog != nullptr) {
        CKlausurDruckWahl wahl{liste, m_bMitUntNummer, {m_nBeschriftung, m_nBeschriftungJedeSeite, m_nDruckWert3}};
        antwort = druckDialog->Ausfuehren(wahl, *this);
        if (antwort != kKlausurDruckOk && antwort != kKlausurDruckHtml) return 0;
        liste = wahl.nListe;
        m_bMitUntNummer = wahl.bMitUntNummer;
        m_nBeschriftung = wahl.werte[0];
        m_nBeschriftungJedeSeite = wahl.werte[1];
        m_nDruckWert3 = wahl.werte[2];
    }
    std::unique_ptr<CKlausurListeBericht> neu = KlausurBerichtErzeugen(liste, *this);
    if (!neu) return 0;
    // The HTML output's file is chosen when it starts.
    if (antwort == kKlausurDruckHtml && neu->StartHtml({}) == 0) return 0;
    bericht = std::move(neu);
    return 1;
}
