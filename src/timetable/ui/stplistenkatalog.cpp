#include "timetable/ui/stplistenkatalog.h"

#include <QApplication>
#include <memory>
#include <string>

#include "model/elementptrliste.h"
#include "model/stpel.h"
#include "report/listenkatalog.h"
#include "timetable/stp.h"
#include "timetable/stpbericht.h"
#include "timetable/stplayout.h"
#include "timetable/stpliste.h"
#include "timetable/ui/stpdruckdlg.h"
#include "timetable/ui/stpelementauswahldlg.h"

namespace {

// The format of the entry: a copy of the document's format of its kind
// named by kind letter and number ("K91"), else a new one of that number.
std::unique_ptr<CStp> StpKatalogFormat(const CListenEintrag& eintrag)
{
    auto stp = std::make_unique<CStp>(eintrag.cFormatArt, eintrag.nWert);
    const CStp* gespeichert = FindStp(std::string(1, eintrag.cFormatArt) + std::to_string(eintrag.nWert));
    if (gespeichert != nullptr && gespeichert->m_cArt == eintrag.cFormatArt && gespeichert->m_nFormat == eintrag.nWert) {
        stp->CopyFrom(*gespeichert, CStp::kViewsBehalten);
    }
    return stp;
}

// The format of the entry, laid out; the user chooses elements and options
// in the print choice; the report keeps format and layout.
std::unique_ptr<CBericht> StpKatalogListe(const CListenEintrag& eintrag, CElementPtrListe& liste, bool& html)
{
    html = false;
    std::unique_ptr<CStp> stp = StpKatalogFormat(eintrag);
    auto layout = std::make_unique<CStpLayout>(*stp);
    layout->Build(*stp);

    CStpElementAuswahlDlg auswahl(liste, 0, QApplication::activeWindow());
    auswahl.SetLayout(layout.get());
    CStpDruckDlg dlg(QApplication::activeWindow());
    dlg.m_pStp = stp.get();
    dlg.m_pSeitenLayout = &stp->m_SeitenLayout;
    dlg.m_pLayout = layout.get();
    dlg.m_pAuswahlDlg = &auswahl;
    dlg.m_nHtmlAngeboten = stp->m_nFormat == 94 ? CStpDruckDlg::kHtmlKnopf : 0;
    if (dlg.exec() != QDialog::Accepted) return nullptr;

    layout->m_apAuswahl.clear();
    for (CElement* element : liste.m_apElemente)
        if (auto* stpEl = dynamic_cast<CStpEl*>(element)) layout->m_apAuswahl.push_back(stpEl);
    if (!layout->m_apAuswahl.empty()) layout->m_pElement = layout->m_apAuswahl.front();

    std::unique_ptr<CStpListenBericht> bericht =
        ErstelleStpListenBericht(*layout, &stp->m_SeitenLayout, &stp->m_aSchriften[CStp::kBasisSchrift]);
    if (!bericht) return nullptr;
    bericht->Uebernehmen(std::move(stp), std::move(layout));
    if (dlg.m_nHtmlGewaehlt != 0) {
        if (bericht->StartHtml({}) == 0) return nullptr;
        html = true;
    }
    return bericht;
}

}  // namespace

void StpListenKatalogAnmelden() { SetKatalogFormatListe(&StpKatalogListe); }
