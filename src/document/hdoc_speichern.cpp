// CHDoc: saving. The file is produced in batches by the data-file writer
// and replaces the old file in one step only when it is complete; a failed
// save leaves the old file whole and the document modified, and tells the
// user which file failed and why.

#include <string>
#include <system_error>

#include "base/meldung.h"
#include "base/pfade.h"
#include "base/winstil.h"
#include "document/datendatei.h"
#include "document/fensterliste.h"
#include "document/detail/hdocdienste.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "document/speicherfehler.h"

void CHDoc::BeginWrite(CAsciArchiv& /*archiv*/) { BeginDataWrite(); }

void CHDoc::ProduceLines() { ProduceDataLines(*this, *this); }

// The old format has no trailer: its consumers know only 30-column records.
void CHDoc::WriteTrailer(CAsciArchiv& archiv)
{
    if (!IsFestSatz()) archiv.Write(DataTrailer(GetSumme()));
}

bool CHDoc::KvnUeberschreibenErlaubt(const std::filesystem::path& pfad)
{
    if (m_KvnAusKvu.empty() || !hdoc_detail::GleicheDatei(pfad, m_KvnAusKvu)) return true;
    std::error_code ec;
    if (!std::filesystem::exists(pfad, ec)) return true;
    // The old-format file was opened; a data file of the same name exists
    // and would be lost without the question.
    if (ShowMeldung(10031, pfad.string(), 0, {}, 0, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    m_KvnAusKvu.clear();
    return true;
}

bool CHDoc::OnSaveDocument(const std::filesystem::path& pfad)
{
    if (!KvnUeberschreibenErlaubt(pfad)) return false;
    const bool oeffnenVorher = m_bOeffnen;
    m_bOeffnen = true;
    m_bGeaendertSpiegel = false;
    const std::filesystem::path zugriffVorher = GetAccessPath();
    const int annahme = AcceptSavePath(pfad);
    if (annahme <= 0) {
        // Nothing is written; the message told why. A read-only document's
        // own file counts as done, a file in use elsewhere as failed.
        m_bGeaendertSpiegel = m_bGeaendert;
        m_bOeffnen = oeffnenVorher;
        return annahme == 0;
    }

    // Temporary files a crashed save of this file left behind go first.
    if (!m_bZugriffBehalten) VerwaisteErsatzDateienEntfernen(pfad);
    FensterAbgleichen();
    const bool geschrieben = CAsciDoc::OnSaveDocument(pfad);
    m_bTitelGesetzt = false;
    // A failed save wrote nothing: the file the document stands for is
    // still the one before, whose lock it kept.
    if (!geschrieben) SetAccessPath(zugriffVorher);
    AfterFileSaved();

    if (geschrieben) {
        SetModifiedFlag(false);
        if (hdoc_detail::GleicheDatei(pfad, m_KvnAusKvu)) m_KvnAusKvu.clear();
        // The optimiser's result files "Work..." are no file of the user.
        if (pfad.string().compare(0, 4, "Work") != 0) s_LetzteDatei = pfad;
    } else {
        m_bGeaendertSpiegel = m_bGeaendert;
        // A backup reports its failures itself.
        if (!IsSicherungLaeuft()) SpeicherFehlerMelden(pfad, GetSchreibFehler());
    }
    m_bOeffnen = oeffnenVorher;
    return geschrieben;
}

bool CHDoc::DoFileSave()
{
    std::filesystem::path pfad = m_PfadName;
    if (pfad.empty() || m_bSpeichernUnter) {
        const auto gewaehlt = HDocUmgebung().FrageSpeicherPfad(*this);
        if (!gewaehlt) return false;
        pfad = *gewaehlt;
    }
    if (!OnSaveDocument(pfad)) return false;
    m_PfadName = pfad;
    m_bSpeichernUnter = false;
    return true;
}

bool CHDoc::SaveModified()
{
    const CHDoc* aktuell = GetAktuell();
    if (aktuell == nullptr || aktuell->m_bLeseFehler) return true;
    IHDocUmgebung& umgebung = HDocUmgebung();
    if (m_bNurLesen) {
        if (!umgebung.IsInfoModus()) ShowMeldung(40);
        return true;
    }
    if (umgebung.IsFensterSchliessend()) return true;
    // The framework's question.
    if (!IsModified()) return true;
    switch (umgebung.FrageSpeichern(*this)) {
    case IDCANCEL: return false;
    case IDYES: return DoFileSave();
    default: return true;
    }
}

bool CHDoc::SaveAndClose()
{
    HDocUmgebung().VorDemSchliessen();
    if (IsModified() && !SaveModified()) return false;
    OnCloseDocument();
    return true;
}

bool CHDoc::ExportAltFormat(const std::filesystem::path& pfad)
{
    const bool geaendert = IsModified();
    bool geschrieben = false;
    if (s_bBereit) {
        // The export is no new home of the data: the access file, the file
        // the document stands for and the last file stay.
        const std::filesystem::path zugriff = GetAccessPath();
        const std::filesystem::path letzte = s_LetzteDatei;
        const bool behalten = m_bZugriffBehalten;
        m_bZugriffBehalten = true;
        SetFestSatz(true);
        geschrieben = OnSaveDocument(pfad);
        SetFestSatz(false);
        m_bZugriffBehalten = behalten;
        SetAccessPath(zugriff);
        s_LetzteDatei = letzte;
    }
    SetModifiedFlag(geaendert);
    return geschrieben;
}
