// CHDoc: closing the document and emptying the school data it stood for.

#include "document/datendatei.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "model/daten.h"

void CHDoc::RahmenSchliessen()
{
    HDocUmgebung().RahmenSchliessen(*this);
    DeleteContents();
    m_apAnsichten.clear();
    Abmelden();
}

void CHDoc::OnCloseDocument()
{
    if (this != GetAktuell()) {
        RahmenSchliessen();
        return;
    }
    if (m_bSchliesseZweit) {
        // The caller closes this document itself.
        m_bSchliesseZweit = false;
        return;
    }
    HDocUmgebung().PartnerMelden(2);
    RahmenSchliessen();
    CloseDocDataAndNotify();
}

void CloseDocDataAndNotify()
{
    HDocUmgebung().MaskenZustandZuruecksetzen();
    CloseDocData();
    HDocUmgebung().DatenGeleert();
}

void CloseDocData()
{
    IHDocUmgebung& umgebung = HDocUmgebung();
    if (CHDoc* doc = CHDoc::GetAktuell()) {
        doc->SetNurLesen(false);
        doc->KillAutoSaveTimer();
        umgebung.KillTimer(CHDoc::kInfoTimer);
    }
    umgebung.PeriodeVerlassen();
    CloseAccessFile();
    for (const auto& liste : TheDaten().GetListen()) liste->DeleteAll();
    // No current object of the reader may outlive the elements.
    ResetDataReader();
    umgebung.DatenLeeren();
}
