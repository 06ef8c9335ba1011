// The access test of the data file and the steps of the open and save
// sequence around it. While a document may write its file the program holds
// the file's writer lock (the access-test file, CSchreibSperre): from the
// access test before the file is read, across every save, until the
// document closes. Another program instance that opens the file finds it in
// use and offers read-only use (message 39).

#include "base/linguaformat.h"
#include "base/logdatei.h"
#include "base/meldung.h"
#include "base/statusleiste.h"
#include "base/pfade.h"
#include "base/winstil.h"
#include "document/maskendatei.h"
#include "document/detail/hdocdienste.h"
#include "document/datendatei.h"
#include "document/detail/schreibsperre.h"
#include "document/detail/zugriffstest.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "document/kopfsaetze.h"
#include "model/modellglobale.h"

namespace {

// The access-test file: the writer lock of the file the document stands for.
CSchreibSperre& Zugriffsdatei()
{
    static CSchreibSperre sperre;
    return sperre;
}

// The writer lock of a file the current save writes under another name; it
// becomes the access-test file when the save succeeds.
CSchreibSperre& SpeicherZielSperre()
{
    static CSchreibSperre sperre;
    return sperre;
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

// The document may hold the writer lock of its file.
bool DarfSperreHalten() { return !HDocUmgebung().IsInfoModus() && !NurLesenVerlangt() && !OhneZugriffstest(); }

// Takes the writer lock of the access path for the document; false when
// another holder keeps it. A file system without locks lets everybody write.
bool ZugriffsdateiNehmen(const std::filesystem::path& pfad)
{
    if (Zugriffsdatei().Nehmen(pfad) == CSchreibSperre::Ergebnis::Belegt) return false;
    // The lock of a program that was killed or crashed is taken over; the
    // user learns why the file may hold the state of that program's last save.
    if (const long vorgaenger = Zugriffsdatei().VerwaistVon(); vorgaenger != 0) {
        const std::string text = FormatLinguaText(44, 1, vorgaenger);
        WriteLogLine(text);
        ShowAlert(GetModellStatusLeiste(), text, 0);
    }
    // Temporary files of a save that a crash interrupted go now.
    VerwaisteErsatzDateienEntfernen(pfad);
    return true;
}

}  // namespace

int PrepareOpenDocument(const std::filesystem::path& pfad)
{
    const int ergebnis = PrepareFileOpen(pfad);
    if (IMaskenDatei* masken = GetMaskenDatei()) masken->PrepareMaskenLoad();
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
    // The document's own lock stays: a save tests its file again.
    const bool eigene = Zugriffsdatei().GehoertZu(pfad);
    if (!eigene) CloseAccessFile();
    CHDoc* doc = CHDoc::GetAktuell();
    if (doc != nullptr) doc->SetNurLesenGewaehlt(false);

    ZugriffsTest test = PruefeZugriff(pfad);
    if (eigene && test == ZugriffsTest::Belegt) test = ZugriffsTest::Frei;
    switch (test) {
    case ZugriffsTest::NichtGefunden: ShowMeldung(802); return 0;
    case ZugriffsTest::Hardware: ShowMeldung(810); return 0;
    case ZugriffsTest::Frei:
    case ZugriffsTest::Belegt: break;
    }

    // A file this user cannot replace is read-only: its save could never
    // succeed. Otherwise the lock is taken now, before the file is read.
    const bool nurLesen = IstSchreibgeschuetzt(pfad) || !OrdnerErlaubtAnlegen(pfad) || NurLesenVerlangt();
    const bool halten = !nurLesen && DarfSperreHalten();
    if (eigene && !halten) CloseAccessFile();
    if (test == ZugriffsTest::Frei && !eigene && halten && !ZugriffsdateiNehmen(pfad)) {
        test = ZugriffsTest::Belegt;  // another instance took it just now
    }
    if (test == ZugriffsTest::Frei) {
        if (doc != nullptr) doc->SetNurLesen(nurLesen);
        return 1;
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
    if (!DarfSperreHalten()) return;
    const CHDoc* doc = CHDoc::GetAktuell();
    if (doc == nullptr || doc->IsNurLesen() || Zugriffsdatei().GehoertZu(Zugriffspfad())) return;
    ZugriffsdateiNehmen(Zugriffspfad());
}

int AcceptSavePath(const std::filesystem::path& pfad)
{
    const CHDoc* doc = CHDoc::GetAktuell();
    if (doc == nullptr) return 0;
    if (doc->IsNurLesen() && hdoc_detail::GleicheDatei(pfad, Zugriffspfad())) {
        ShowMeldung(40);
        return 0;
    }
    // Another name: its writer lock is taken before anything is written, so
    // that no other instance's file is replaced under it.
    if (!doc->IsZugriffBehalten() && !Zugriffsdatei().GehoertZu(pfad) && !OhneZugriffstest()) {
        if (SpeicherZielSperre().Nehmen(pfad) == CSchreibSperre::Ergebnis::Belegt) {
            ShowMeldung(hdoc_detail::TextZeile(39, 1), pfad.string(), 0, {}, 40, MB_ICONEXCLAMATION);
            return -1;
        }
    }
    Zugriffspfad() = pfad;
    HDocUmgebung().VorDemSpeichern();
    return 1;
}

void AfterFileSaved()
{
    const CHDoc* doc = CHDoc::GetAktuell();
    if (doc != nullptr && doc->IsZugriffBehalten()) return;
    // The lock of a file saved under another name becomes the document's.
    CSchreibSperre& ziel = SpeicherZielSperre();
    if (ziel.IsGehalten() && ziel.GehoertZu(Zugriffspfad())) Zugriffsdatei() = std::move(ziel);
    ziel.Freigeben();
    if (Zugriffspfad().empty()) return;
    const std::filesystem::path pfad = Zugriffspfad();
    TestFileAccess(pfad);
    FileOpenTestAccess();
}

void CloseAccessFile()
{
    Zugriffsdatei().Freigeben();
    SpeicherZielSperre().Freigeben();
}

void SetAccessPath(const std::filesystem::path& pfad) { Zugriffspfad() = pfad; }

const std::filesystem::path& GetAccessPath() { return Zugriffspfad(); }

bool IsAccessFileHeld() { return Zugriffsdatei().IsGehalten(); }

void EndOfHeaderRead()
{
    RefreshProgModus();
    if (IMaskenDatei* masken = GetMaskenDatei()) masken->PrepareMaskenLoad();
}

void RefreshProgModus()
{
    CHDoc* doc = CHDoc::GetAktuell();
    const bool laden = doc != nullptr && doc->IsLoading();
    if (doc != nullptr) doc->SetLoading(false);
    HDocUmgebung().ProgrammModusErneuern();
    if (doc != nullptr) doc->SetLoading(laden);
}
