// CHDoc: opening a file or a new school, closing the second document, the
// load progress, and the steps that follow a successful read.

#include <string>
#include <system_error>

#include "base/happ.h"
#include "base/linguaformat.h"
#include "base/logdatei.h"
#include "base/texttabelle.h"
#include "document/detail/hdocdienste.h"
#include "document/hdoc.h"
#include "document/nachladendienste.h"
#include "document/hdocumgebung.h"
#include "document/neuesdokument.h"
#include "model/schule.h"

namespace {

// The load progress fills 60 % while the file is read; the post-load steps
// fill the rest.
constexpr std::uint64_t kLeseAnteil = 60;

void SpurOeffnen(int schritt) { WriteLogLine("CHDoc::OnOpenDocument() " + std::to_string(schritt)); }

}  // namespace

bool CHDoc::CloseZweitDoc()
{
    if (CHDoc* zweit = s_pZweit) {
        CHDoc* aktuell = s_pAktuell;
        // The second document and its school are current while it closes.
        s_pAktuell = zweit;
        CSchule* schule = zweit->SchuleAktivieren();
        m_bSchliesseZweit = true;
        if (zweit->IsModified() && !zweit->SaveModified()) {
            // Cancelled: the second document stays open and current.
            s_pZweit = nullptr;
            return false;
        }
        zweit->OnCloseDocument();
        SchuleWaehlen(schule);
        s_pAktuell = aktuell;
        s_pZweit = nullptr;
    }
    ResetState();
    return true;
}

bool CHDoc::OnNewDocument()
{
    if (!CloseZweitDoc()) return false;
    EigeneSchuleAnlegen();
    // The framework's new document: empty, without a path, not modified.
    DeleteContents();
    m_PfadName.clear();
    m_bSpeichernUnter = false;
    SetModifiedFlag(false);
    m_strTitel = CHApp::ProgramTitle();
    m_bSchliesseZweit = false;
    s_bBereit = true;
    NeuesDokumentVorgaben(*this);
    return true;
}

bool CHDoc::OnOpenDocument(const std::filesystem::path& pfad)
{
    SpurOeffnen(10);
    // A document object closed before and opened again is the current
    // document again; otherwise its data would stay behind at its next close.
    if (s_pAktuell == nullptr) s_pAktuell = this;
    m_bOeffnen = true;
    m_bSpeichernUnter = false;
    bool ergebnis = false;
    if (CloseZweitDoc()) {
        EigeneSchuleAnlegen();
        SpurOeffnen(20);
        if (PrepareOpenDocument(pfad) == 0) {
            m_bLeseFehler = true;
        } else {
            SpurOeffnen(30);
            s_LetzteDatei = pfad;
            OpenProgress(pfad);
            NachLadenDienste().MeldungenStarten();
            const bool gelesen = CAsciDoc::OnOpenDocument(pfad);
            CloseProgress();
            if (gelesen) {
                SpurOeffnen(40);
                m_bSchliesseZweit = false;
                if (!m_bLeseFehler) {
                    SpurOeffnen(45);
                    ergebnis = true;
                    // The framework's part of a successful open; the title
                    // built next may still turn a ".kvu" name into ".kvn".
                    m_PfadName = pfad;
                    SetModifiedFlag(false);
                    StartAutoInfo();
                }
            }
            // A file that was not read is no file of the document: its lock goes.
            if (!ergebnis) CloseAccessFile();
        }
    }
    SpurOeffnen(50);
    m_bOeffnen = false;
    return ergebnis;
}

void CHDoc::OpenProgress(const std::filesystem::path& pfad)
{
    m_bFortschritt = false;
    m_bFortschrittGeliehen = false;
    IHDocUmgebung& umgebung = HDocUmgebung();
    const bool feld = umgebung.HatFortschrittsFeld();
    if (!feld && hdoc_detail::IstBatch()) return;

    std::error_code ec;
    const std::uintmax_t laenge = std::filesystem::file_size(pfad, ec);
    const std::uint64_t bereich = ec ? 0 : laenge * 100 / kLeseAnteil;
    const std::string text = FormatLinguaText(40093, 1, pfad.filename().string().c_str());
    m_bFortschritt = umgebung.FortschrittOeffnen(feld, bereich, text);
    m_bFortschrittGeliehen = m_bFortschritt && feld;
}

void CHDoc::CloseProgress()
{
    if (m_bFortschritt) HDocUmgebung().FortschrittSchliessen(m_bFortschrittGeliehen);
    m_bFortschritt = false;
    m_bFortschrittGeliehen = false;
}
