// The access test of the data file and the steps of the open and save
// sequence around it. While a document may write its file the program holds
// the file with an exclusive lock (the access-test file); another program
// instance that opens the file finds it in use and offers read-only use
// (message 39).

#include "base/meldung.h"
#include "base/winstil.h"
#include "document/detail/hdocdienste.h"
#include "document/datendatei.h"
#include "document/detail/gehaltenedatei.h"
#include "document/detail/zugriffstest.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "document/kopfsaetze.h"

namespace {

// The access-test file and the path of the file the document stands for.
CGehalteneDatei& Zugriffsdatei()
{
    static CGehalteneDatei datei;
    return datei;
}

std::filesystem::path& Zugriffspfad()
{
    static std::filesystem::path pfad;
    return pfad;
}

// Read-only use was asked for: the option "ro" or [Settings] ReadOnly.
bool NurLesenVerlangt()
{
    return HDocUmgebung().IsNurLesenOption() || hdoc_detail::Einstellung("ReadOnly", 0) != 0;
}

// [Settings] TestAccess = 1: no access file is held and nobody is warned.
bool OhneZugriffstest() { return hdoc_detail::Einstellung("TestAccess", 0) == 1; }

}  // namespace

int PrepareOpenDocument(const std::filesystem::path& pfad)
{
    const int ergebnis = PrepareFileOpen(pfad);
    HDocUmgebung().MaskenEingabeZuruecksetzen();
    return ergebnis;
}

int PrepareFileOpen(const std::filesystem::path& pfad)
{
    if (TestFileAccess(pfad) == 0) return 0;
    // The flags the school-year header sets are the new file's.
    CKopfDokumentWerte& kopf = TheKopfDokumentWerte();
    kopf.m_bOhneSchuljahrSchritt1 = false;
    kopf.m_bOhneSchuljahrSchritt2 = false;
    KopfLeseSchalterLoeschen();
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->SetLeseFehler(false);
    return 1;
}

int TestFileAccess(const std::filesystem::path& pfad)
{
    Zugriffspfad() = pfad;
    CloseAccessFile();
    CHDoc* doc = CHDoc::GetAktuell();
    if (doc != nullptr) doc->SetNurLesenGewaehlt(false);

    switch (PruefeZugriff(pfad)) {
    case ZugriffsTest::Frei:
        if (doc != nullptr) doc->SetNurLesen(IstSchreibgeschuetzt(pfad) || NurLesenVerlangt());
        return 1;
    case ZugriffsTest::NichtGefunden: ShowMeldung(802); return 0;
    case ZugriffsTest::Hardware: ShowMeldung(810); return 0;
    case ZugriffsTest::Belegt: break;
    }

    // In use by another program instance.
    if (!OhneZugriffstest() && !hdoc_detail::IstBatch() && !HDocUmgebung().IsInfoModus()) {
        if (ShowMeldung(39, pfad.string(), 0, {}, 0, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDCANCEL) {
            if (doc != nullptr) doc->SetLeseFehler(true);
            return 0;
        }
    }
    if (doc != nullptr) {
        doc->SetNurLesenGewaehlt(true);
        doc->SetNurLesen(true);
    }
    return 1;
}

void FileOpenTestAccess()
{
    if (HDocUmgebung().IsInfoModus() || NurLesenVerlangt() || OhneZugriffstest()) return;
    const CHDoc* doc = CHDoc::GetAktuell();
    if (doc == nullptr || doc->IsNurLesen()) return;
    Zugriffsdatei().Oeffnen(Zugriffspfad(), true);
}

int AcceptSavePath(const std::filesystem::path& pfad)
{
    const CHDoc* doc = CHDoc::GetAktuell();
    if (doc == nullptr) return 0;
    if (doc->IsNurLesen() && hdoc_detail::GleicheDatei(pfad, Zugriffspfad())) {
        ShowMeldung(40);
        return 0;
    }
    Zugriffspfad() = pfad;
    HDocUmgebung().VorDemSpeichern();
    return 1;
}

void AfterFileSaved()
{
    const CHDoc* doc = CHDoc::GetAktuell();
    if (doc != nullptr && doc->IsZugriffBehalten()) return;
    CloseAccessFile();
    // The save replaced the file: the lock on the former one is gone with it.
    const std::filesystem::path pfad = Zugriffspfad();
    TestFileAccess(pfad);
    FileOpenTestAccess();
}

void CloseAccessFile() { Zugriffsdatei().Schliessen(); }

void SetAccessPath(const std::filesystem::path& pfad) { Zugriffspfad() = pfad; }

const std::filesystem::path& GetAccessPath() { return Zugriffspfad(); }

bool IsAccessFileHeld() { return Zugriffsdatei().IsOffen(); }

void EndOfHeaderRead()
{
    RefreshProgModus();
    HDocUmgebung().MaskenWerteZuruecksetzen();
}

void RefreshProgModus()
{
    CHDoc* doc = CHDoc::GetAktuell();
    const bool laden = doc != nullptr && doc->IsLoading();
    if (doc != nullptr) doc->SetLoading(false);
    HDocUmgebung().ProgrammModusErneuern();
    if (doc != nullptr) doc->SetLoading(laden);
}
