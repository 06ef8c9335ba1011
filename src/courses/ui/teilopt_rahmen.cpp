#include "courses/ui/teilopt_rahmen.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QSplitter>
#include <QTimer>

#include "courses/coursesleisten.h"
#include "document/ui/einzelfenster.h"
#include "document/ui/einzelrahmen.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/helferqt.h"
#include "base/ui/qttext.h"
#include "courses/teilopt_fensterdaten.h"
#include "courses/teilopt_uebernahme.h"
#include "document/teilopt_fenster.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/griddruck.h"
#include "model/dbaktionsklammer.h"
#include "model/untdatenbank.h"
#include "planning/meldungen.h"

namespace {

constexpr int kTeilOptTitelText = 11546;
constexpr int kTeilOptTitelZeile = 3;
constexpr int kTeilOptHochformat = 1;
constexpr int kTeilOptRand = 1440;
constexpr int kTeilOptLupeHoehe = 150;  // hundredths of an inch
// How user action 41 ends.
constexpr int kTeilOptAktionGut = 1;
constexpr int kTeilOptAktionVerworfen = 3;

std::string TeilOptTitel() { return LinguaText(kTeilOptTitelText, kTeilOptTitelZeile); }

}  // namespace

void CTeilOptPlanungsMeldungen::Clear(int ueberschrift) { TheMeldungen().Clear(ueberschrift); }
void CTeilOptPlanungsMeldungen::Add(std::string_view text, int flags) { TheMeldungen().Add(text, flags); }
int CTeilOptPlanungsMeldungen::Show(int modus) { return TheMeldungen().Show(modus); }

CChildFrameTeilOpt::CChildFrameTeilOpt(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CHorixMDIChildWnd(doc, vorlage), m_pMeldungen(std::make_unique<CTeilOptPlanungsMeldungen>())
{
    setObjectName(QString(CChildFrameTeilOpt::kRahmenKlasse.data()));
    SetFlags(static_cast<std::uint8_t>(GetFlags() | kPanesInZeilen));
    OffenerRahmen<CChildFrameTeilOpt>() = this;
}

CChildFrameTeilOpt::~CChildFrameTeilOpt()
{
    if (m_Panes.fenster != nullptr) {
        m_Panes.fenster->SetAnzeige(nullptr);
        m_Panes.fenster->m_bFensterOffen = false;
    }
    // The diagnosis's message window goes with the frame.
    TheMeldungen().FensterSchliessen();
    if (OffenerRahmen<CChildFrameTeilOpt>().data() == this) OffenerRahmen<CChildFrameTeilOpt>() = nullptr;
}

CChildFrameTeilOpt* CChildFrameTeilOpt::Offen() { return OffenerRahmen<CChildFrameTeilOpt>().data(); }

bool CChildFrameTeilOpt::OnCreateClient()
{
    auto* fenster = dynamic_cast<CFensterTeilOpt*>(GetFenster());
    if (fenster == nullptr) return false;
    setWindowTitle(QtText(TeilOptTitel()));
    if (CreateToolBar(toolbarressource::kTeilOpt, std::string{}) < 0) return false;
    auto form = std::make_unique<CTeilOptForm>();
    auto matrix = std::make_unique<CGridMatrix>();
    auto lupe = std::make_unique<CGridLupe>();
    m_Panes.form = form.get();
    m_Panes.matrix = matrix.get();
    m_Panes.lupe = lupe.get();
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(form));
    panes.push_back(std::move(matrix));
    panes.push_back(std::move(lupe));
    if (!CreateSplitter(std::move(panes), true, 1)) {
        m_Panes = STeilOptPanes{};
        return false;
    }
    // Without stored sizes the magnifier gets room for its heading and a few lines.
    if (fenster->m_aPane[2] <= 0) SetPaneGroesse(2, kTeilOptLupeHoehe * logicalDpiY() / 100);
    if (!TeilOptFensterVorbereiten(*fenster)) {
        ShowMeldung(teilopt::kMeldAlleZuViele);
        m_Panes = STeilOptPanes{};
        DialogNachher(false);
        return false;
    }
    m_Panes.fenster = fenster;
    fenster->m_bFensterOffen = true;
    fenster->SetAnzeige(this);
    m_Panes.form->SetPanes(&m_Panes);
    m_Panes.matrix->SetPanes(&m_Panes);
    m_Panes.lupe->SetPanes(&m_Panes);
    m_Panes.form->SetAktionen({
        .ok = [this] { OnOk(); },
        .abbrechen = [this] { OnAbbrechen(); },
        .befehl = [this](int befehl) { BefehlAusfuehren(befehl); },
        .loesung = [this](int slot) {
            if (m_Panes.fenster != nullptr) m_Panes.fenster->ShowLoesung(slot);
            MatrixNeuZeichnen();
        },
        .layoutHinweis = [this](std::uint32_t hint) { OnLayoutHint(hint); },
    });
    m_Panes.form->SetDokument(&GetDocument());
    m_Panes.form->OnInitialUpdate();
    m_Panes.matrix->OnInitialUpdate();
    m_Panes.lupe->OnInitialUpdate();
    m_Panes.lupe->FillGrid();
    return true;
}

bool CChildFrameTeilOpt::BefehlAusfuehren(int id)
{
    const std::optional<bool> frei = BefehlFrei(id);
    if (!frei.has_value()) return CHorixMDIChildWnd::BefehlAusfuehren(id);
    if (!*frei) return true;
    CFensterTeilOpt& fenster = *m_Panes.fenster;
    CGridMatrix& matrix = *m_Panes.matrix;
    switch (id) {
    case kHinzufuegen: matrix.Hinzufuegen(); break;
    case kEntfernen: matrix.Entfernen(); break;
    case kFixieren: matrix.Fixieren(); break;
    case kSperren: matrix.Sperren(); break;
    case kOptimierung:
    case kErweitert: fenster.Run(id == kErweitert ? 1 : 0); break;
    case kAbbrechen: fenster.Abbrechen(); break;
    case kUeberspringen: fenster.Ueberspringen(); break;
    case kGuenstig: matrix.Redraw(CGridMatrix::kGuenstigZeigen); break;
    case kDrucken: GridDrucken(matrix.Grid(), TeilOptTitel(), true, kTeilOptHochformat, kTeilOptRand, kTeilOptRand); break;
    case kKopieren: CopyToClipboard(GridCopyText(matrix.Grid(), '\t', false), 0); break;
    default: return false;
    }
    return true;
}

std::optional<bool> CChildFrameTeilOpt::BefehlFrei(int id) const
{
    const bool da = m_Panes.fenster != nullptr && m_Panes.matrix != nullptr;
    const bool laeuft = da && m_Panes.fenster->m_bLaeuft;
    switch (id) {
    case kHinzufuegen:
    case kEntfernen:
    case kFixieren:
    case kSperren:
    case kOptimierung:
    case kErweitert: return da && !laeuft;
    case kAbbrechen:
    case kUeberspringen: return laeuft;
    case kGuenstig:
    case kDrucken:
    case kKopieren: return da;
    default: return CHorixMDIChildWnd::BefehlFrei(id);
    }
}

void CChildFrameTeilOpt::DokumentSchliesst()
{
    if (m_Panes.form != nullptr) m_Panes.form->SetDokument(nullptr);
    if (m_Panes.fenster != nullptr) {
        m_Panes.fenster->SetAnzeige(nullptr);
        m_Panes.fenster->m_bFensterOffen = false;
    }
    m_Panes.fenster = nullptr;
}

void CChildFrameTeilOpt::OnOk()
{
    if (m_Panes.fenster == nullptr || m_Panes.fenster->m_bLaeuft) return;
    CFensterTeilOpt& fenster = *m_Panes.fenster;
    // A run taken over ends its action before the follow-up dialog; every
    // other way out ends it as dropped.
    std::optional<CDbAktionsKlammer> aktion(std::in_place, kAktionUebernahme);
    aktion->SetEnde(kTeilOptAktionVerworfen, 0);
    const int ergebnis = ApplyBands(fenster);
    if (ergebnis == teilopt::kUebernahmeOhneKurse) return;
    if (ergebnis == IDYES) {
        fenster.m_bUebernommen = true;
        close();
        fenster.m_bWiederOffen = true;
        aktion->SetEnde(kTeilOptAktionGut, 0);
        aktion.reset();
        DialogNachher(false);
        return;
    }
    close();
    DialogNachher(true);
}

void CChildFrameTeilOpt::OnAbbrechen()
{
    if (m_Panes.fenster == nullptr) return;
    if (m_Panes.fenster->m_bLaeuft) {
        m_Panes.fenster->Abbrechen();
        return;
    }
    close();
    DialogNachher(true);
}

void CChildFrameTeilOpt::DialogNachher(bool wiederOffen)
{
    if (!m_fnDialog) return;
    // The dialog shows once this frame is gone.
    QTimer::singleShot(0, qApp, [dialog = m_fnDialog, wiederOffen] { dialog(wiederOffen); });
}

void CChildFrameTeilOpt::LoesungFragen()
{
    if (m_bGefragt || m_Panes.fenster == nullptr || m_Panes.form == nullptr) return;
    CFensterTeilOpt& fenster = *m_Panes.fenster;
    const bool loesung = !fenster.m_aLoesungen.empty() && fenster.m_aLoesungen.front().m_nNummer != 0;
    if (!loesung || fenster.m_bUebernommen) return;
    m_bGefragt = true;
    if (ShowMeldung(kFrageUebernehmen, {}, 0, {}, 0, MB_YESNO) == IDYES && ApplyBands(fenster) == IDYES) {
        fenster.m_bUebernommen = true;
    }
}

void CChildFrameTeilOpt::closeEvent(QCloseEvent* event)
{
    if (m_Panes.fenster != nullptr && m_Panes.fenster->m_bLaeuft) {
        event->ignore();
        return;
    }
    if (m_Panes.form == nullptr || !m_Panes.form->AbbrechenGedrueckt()) CDbTabUser::ResetRecht();
    LoesungFragen();
    CHorixMDIChildWnd::closeEvent(event);
    if (!event->isAccepted()) return;
    // A closed frame is no longer the open window, even before it goes.
    if (OffenerRahmen<CChildFrameTeilOpt>().data() == this) OffenerRahmen<CChildFrameTeilOpt>() = nullptr;
    if (m_Panes.fenster != nullptr) {
        m_Panes.fenster->SetAnzeige(nullptr);
        m_Panes.fenster->m_bFensterOffen = false;
    }
}

// ---- what the band search shows ----

std::int64_t CChildFrameTeilOpt::Millisekunden()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void CChildFrameTeilOpt::PumpMessages() { QApplication::processEvents(); }

void CChildFrameTeilOpt::LaufBeginnt()
{
    if (m_Panes.form != nullptr) m_Panes.form->SetLaufend(true);
}

void CChildFrameTeilOpt::LaufEndet()
{
    if (m_Panes.form != nullptr) m_Panes.form->SetLaufend(false);
    MatrixNeuZeichnen();
}

void CChildFrameTeilOpt::BesteLoesung(const CTeilOptLoesung& loesung)
{
    if (m_Panes.form != nullptr) m_Panes.form->SetBeste(loesung);
}

void CChildFrameTeilOpt::AktuelleLoesung(const CTeilOptLoesung& loesung)
{
    if (m_Panes.form != nullptr) m_Panes.form->SetAktuelle(loesung, loesung.m_nNummer);
}

void CChildFrameTeilOpt::Status(const STeilOptStatus& status)
{
    if (m_Panes.form != nullptr) m_Panes.form->SetStatus(status, DiagnoseTexte());
}

void CChildFrameTeilOpt::MatrixNeuZeichnen()
{
    if (m_Panes.matrix != nullptr) m_Panes.matrix->Redraw(0);
    if (m_Panes.lupe != nullptr) m_Panes.lupe->FillGrid();
}

void CChildFrameTeilOpt::LoesungenAuflisten(const std::vector<CTeilOptLoesung>& loesungen)
{
    if (m_Panes.form != nullptr) m_Panes.form->LoesungenAuflisten(loesungen);
}

ITeilOptMeldungen& CChildFrameTeilOpt::Meldungen() { return *m_pMeldungen; }

void CChildFrameTeilOpt::MeldungenAktualisieren() {}

// Gap: no rule says how the diagnostic letter of the optimisation's settings
// is set, so the diagnostic texts stay empty.
bool CChildFrameTeilOpt::DiagnoseTexte() const { return false; }

void TeilOptRahmenOeffnen(CFensterTeilOpt& fenster, CChildFrameTeilOpt::DialogFn dialog)
{
    if (CChildFrameTeilOpt* offen = CChildFrameTeilOpt::Offen()) {
        offen->NachVorne();
        return;
    }
    const SEinzelFenster offen = EinzelFensterOeffnen(fenster, EinzelVorlage<CChildFrameTeilOpt>());
    auto* rahmen = qobject_cast<CChildFrameTeilOpt*>(offen.rahmen);
    if (rahmen == nullptr) return;
    rahmen->SetDialog(std::move(dialog));
    if (offen.neu && !rahmen->OnCreateClient()) {
        rahmen->close();
        return;
    }
    rahmen->raise();
    rahmen->setFocus();
}

void TeilOptRahmenAnmelden()
{
    RahmenKlasseAnmelden<CChildFrameTeilOpt>();
}
