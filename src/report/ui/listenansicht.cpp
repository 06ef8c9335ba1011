#include "report/ui/listenansicht.h"

#include "report/liste.h"
#include "report/listehtml.h"

CListeView::CListeView(QWidget* parent) : QWidget(parent) {}

void CListeView::FilePrint(CListe* liste) { Drucken(liste, false); }

void CListeView::FilePrintPreview(CListe* liste) { Drucken(liste, true); }

void CListeView::Drucken(CListe* liste, bool vorschau)
{
    if (liste != nullptr)
        ListeAktuell().pListe = liste;
    CListe* aktuell = ListeAktuell().pListe;
    if (aktuell != nullptr && aktuell->m_nHtmlModus != 0) {
        WriteListeHtml(*aktuell);
        EndListeHtml(*aktuell);
        DruckBefehl(vorschau);
        return;
    }
    DruckBefehl(vorschau);
    if (CListe* nachher = ListeAktuell().pListe)
        nachher->m_nStatus &= static_cast<std::uint8_t>(~liste::kListeDruckLaeuft);
}

int ListeSetPrintInfo(const std::function<int()>& vorbereiten)
{
    const CListe* liste = ListeAktuell().pListe;
    if (liste != nullptr && (liste->m_nHtmlModus != 0 || liste->m_bKeinDruck))
        return 0;
    return vorbereiten ? vorbereiten() : 0;
}
