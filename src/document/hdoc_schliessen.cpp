// CHDoc: closing the document and emptying the school data it stood for.

#include "document/datendatei.h"
#include "document/hdoc.h"
#include "document/maskendatei.h"
#include "document/schulkopie.h"
#include "document/hdocumgebung.h"
#include "model/abtzustand.h"
#include "model/klausurdatei.h"
#include "model/daten.h"
#include "model/infoeinstellungen.h"
#include "model/kursplanung.h"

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
    if (IMaskenDatei* masken = GetMaskenDatei()) masken->CloseMaskenData();
    CloseDocData();
    HDocUmgebung().DatenGeleert();
}

void CloseDocData()
{
    if (CHDoc* doc = CHDoc::GetAktuell()) {
        doc->SetNurLesen(false);
        doc->KillAutoSaveTimer();
        HDocUmgebung().KillTimer(CHDoc::kInfoTimer);
    }
    CloseAccessFile();
    SchulDatenLeeren();
}

void SchulDatenLeeren()
{
    IHDocUmgebung& umgebung = HDocUmgebung();
    umgebung.PeriodeVerlassen();
    // The masks and views point at elements: they go first.
    if (IMaskenDatei* masken = GetMaskenDatei()) masken->Leeren();
    // The exams point at students, teachers, rooms and lessons.
    if (IKlausurDatei* klausuren = GetKlausurDatei()) klausuren->DeleteAll();
    // The settings object's own clear empties the lists with everything
    // that points into them (current elements, lessons, sequences, aliases,
    // the period manager): a pointer left behind would reach the next file.
    TheDaten().ClearData();
    // The Info profiles belong to the file just closed.
    TheInfoEinstellungen().Reset();
    // So do the course lists and the course planning's grade and class.
    TheKursPlanung().Clear();
    // The department module's counters and its current department.
    TheAbtZustand().ResetZaehler();
    // No current object of the reader may outlive the elements.
    ResetDataReader();
    umgebung.DatenLeeren();
}
