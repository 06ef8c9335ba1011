#include "courses/ui/skw_rahmen.h"

#include "base/elementbefehle.h"
#include "base/standardbefehle.h"
#include "courses/coursesbefehle.h"
#include "model/schule.h"

#include <QAction>
#include <QMdiArea>
#include <QSplitter>

#include "document/befehlsweg.h"
#include "courses/coursesleisten.h"
#include "document/ui/einzelfenster.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "base/nachfrage.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "courses/kursbestand.h"
#include "courses/kursdaten_pflege.h"
#include "courses/kursdaten_refresh.h"
#include "courses/kursdetail_zeilen.h"
#include "courses/kurswahl_kurse.h"
#include "courses/ui/kursdetail_form.h"
#include "courses/ui/kursdruck_kopierdlg.h"
#include "courses/ui/wahlkombi_dlg.h"
#include "document/fenstertypen.h"
#include "document/hdoc.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/kursdaten.h"
#include "model/kursplanung.h"
#include "model/optimiererdienste.h"
#include "base/periodenzahl.h"
#include "base/winstil.h"
#include "model/student.h"
#include "model/untdatenbank.h"
#include "model/fa.h"
#include "model/kurs.h"
#include "model/wal.h"
#include "model/zeitraster.h"
#include "report/ui/reportview.h"
#include "views/editsperre.h"
#include "views/maskeoeffnen.h"
#include "views/viewsbefehle.h"

namespace {

constexpr int kSkwTitelNr = 11514;
constexpr int kSkwRechtKursplanung = 248;
constexpr int kSkwRechtKurswahlen = 250;
constexpr int kSkwRechtPerioden = 31;  // copying choices into other periods
constexpr int kSkwRechtZeilen = 130;
constexpr int kSkwKlassenBreite = 80;
constexpr int kSkwMinOben = 40;
constexpr std::uint32_t kSkwHintElement = 4;
constexpr std::uint32_t kSkwHintZeilen = 0x2000;
constexpr int kSkwKeinKurs = -1008501;  // "Im Klassenfenster (rechtes Fenster) wurde kein Kurs markiert"

// Students that are not deleted, not external and have no class: one
// switchable message each.
void SkwStudentenOhneKlasse()
{
    const CElListe* liste = TheDaten().GetListe('T');
    if (liste == nullptr) return;
    CNachfrage nachfrage(0, static_cast<int>(MB_ICONEXCLAMATION));
    for (const auto& element : liste->Elemente()) {
        const auto* student = dynamic_cast<const CStudent*>(element.get());
        if (student == nullptr || student->IsGeloescht() || (student->m_nStudentFlags & CStudent::kExtern) != 0 ||
            student->m_pKlasse != nullptr) {
            continue;
        }
        nachfrage.Show(MeldungText(-1006101) + "\n" + student->m_strName + "\n " + MeldungText(-4042101));
    }
}

}  // namespace

CChildFrameSkw::CChildFrameSkw(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CEinzelRahmen(doc, vorlage, ELeiste::Selbst), m_rFenster(TheFensterSkw()), m_Schule(TheSchule().Lebenszeichen())
{
    connect(this, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates alt, Qt::WindowStates neu) {
        if (alt.testFlag(Qt::WindowActive) && !neu.testFlag(Qt::WindowActive)) Deaktiviert();
    });
}

CChildFrameSkw::~CChildFrameSkw()
{
    if (m_pKombi != nullptr) m_pKombi->close();
    if (!m_Schule.expired() && m_rFenster.GetRahmen() == this) m_rFenster.SetRahmen(nullptr);
}

void CChildFrameSkw::DokumentSchliesst()
{
    if (m_pForm != nullptr) m_pForm->DokumentAbmelden();
    if (m_pKombi != nullptr) m_pKombi->close();
    if (m_rFenster.GetRahmen() == this) m_rFenster.SetRahmen(nullptr);
}

bool CChildFrameSkw::IstAktiv() const
{
    const QMdiArea* bereich = mdiArea();
    return bereich != nullptr && bereich->activeSubWindow() == this;
}

void CChildFrameSkw::Deaktiviert() { m_rFenster.m_Undo.Clear(); }

bool CChildFrameSkw::OnCreateClient()
{
    if (CreateToolBar(toolbarressource::kStudentKursWahl, std::string()) < 0 || GetToolBar() == nullptr) return false;
    auto klasse = std::make_unique<CElementFilterCombo>();
    m_pKlasse = klasse.get();
    GetToolBar()->SetControl(kKlassenCombo, std::move(klasse), kSkwKlassenBreite);
    connect(m_pKlasse, &QComboBox::activated, this, [this](int) { OnKlasseGewaehlt(); });

    m_rFenster.SetRahmen(this);
    m_rFenster.m_pKlasse = TheKursPlanung().GetKlasse();
    m_pKlasse->Fill('K', CElementFilterCombo::kNurKursKlassen | CElementFilterCombo::kOhneAlle, kKlassenCombo);
    m_pKlasse->SelectElement(m_rFenster.m_pKlasse);

    // The course pane reads the window's options and sort order first; the
    // course list is filled in that order before the grid takes its student.
    auto oben = std::make_unique<QSplitter>(Qt::Horizontal);
    oben->setChildrenCollapsible(false);
    m_pKurse = new CSkwKursForm(*this, oben.get());
    m_rFenster.KurseFuellen();
    m_pForm = new CSkwForm(m_rFenster, *this, &GetDocument(), oben.get());
    oben->addWidget(m_pForm);
    oben->addWidget(m_pKurse);
    m_pForm->OnInitialUpdate();
    auto detail = std::make_unique<CKursDetailForm>();
    m_pOben = oben.get();
    m_pDetail = detail.get();
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(oben));
    panes.push_back(std::move(detail));
    if (!CreateSplitter(std::move(panes), true, 1)) return false;
    const int dpi = logicalDpiX();
    SetPaneGroesse(0, std::max(kSkwMinOben, m_rFenster.m_aPane[CFensterSkw::kPaneOben] * dpi / 100));
    SplitterStartGroessen(*m_pOben,
                          {m_rFenster.m_aPane[CFensterSkw::kPaneGrid] * dpi / 100,
                           m_rFenster.m_aPane[CFensterSkw::kPaneKurse] * dpi / 100},
                          1);
    setWindowTitle(QtText(LinguaText(kSkwTitelNr, 1)));
    m_pKurse->Refresh();
    m_pForm->RefreshAll();
    return true;
}

std::array<std::int32_t, CHorixMDIChildWnd::kMaxPanes> CChildFrameSkw::PaneGroessen() const
{
    std::array<std::int32_t, kMaxPanes> groessen = CHorixMDIChildWnd::PaneGroessen();
    const int dpi = logicalDpiX();
    groessen[CFensterSkw::kPaneGrid] = m_rFenster.m_aPane[CFensterSkw::kPaneGrid];
    groessen[CFensterSkw::kPaneKurse] = m_rFenster.m_aPane[CFensterSkw::kPaneKurse];
    groessen[3] = 0;
    if (m_pOben != nullptr && m_pOben->count() == 2 && dpi > 0) {
        groessen[CFensterSkw::kPaneGrid] = m_pOben->sizes().value(0) * 100 / dpi;
        groessen[CFensterSkw::kPaneKurse] = m_pOben->sizes().value(1) * 100 / dpi;
    }
    return groessen;
}

// ---- state the panes read ----

CStudent* CChildFrameSkw::GetStudent() const { return m_rFenster.m_Zustand.pStudent; }
CWal* CChildFrameSkw::GetWahl() const { return m_rFenster.m_Zustand.pZeile; }
CKla* CChildFrameSkw::GetKlasse() const { return m_rFenster.m_pKlasse; }
const std::vector<CKurs*>& CChildFrameSkw::GetKurse() const { return m_rFenster.m_Zustand.apKurse; }
void CChildFrameSkw::SetAlternativSpalten(int anzahl) { m_rFenster.m_nAltSpalten = anzahl; }

void CChildFrameSkw::SetOptionen(bool parallel, bool naechsteZeile)
{
    m_rFenster.m_Zustand.bParallel = parallel;
    m_rFenster.m_bNaechsteZeile = naechsteZeile;
}

void CChildFrameSkw::SetKursSortierung(int flags, bool geaendert)
{
    m_rFenster.m_nSortFlags = flags;
    if (!geaendert) return;
    m_rFenster.KurseFuellen();
    if (m_pForm != nullptr) m_pForm->Reset();
}

bool CChildFrameSkw::Recht(int recht) const { return CDbTabUser::CheckRecht(recht, 0) != 0; }

bool CChildFrameSkw::Erlaubt() const { return EditSperreDienste().BefehlErlaubt(1); }

// ---- operations ----

void CChildFrameSkw::Refresh(CWal* zeile)
{
    KursPaneNeu(false);
    if (m_pForm == nullptr) return;
    m_pForm->FillGrid();
    if (zeile != nullptr) m_pForm->SelectZeile(zeile);
    m_pForm->OnZellwechsel();
}

void CChildFrameSkw::AssignKurs()
{
    if (!Recht(kSkwRechtKurswahlen) || m_pForm == nullptr) return;
    m_pForm->OnZellwechsel();
    CSkwZustand& z = m_rFenster.m_Zustand;
    if (m_rFenster.FindEintragKurs(z.pZeile, z.nAlternative) == nullptr) return;
    CWal* zeile = z.pZeile;
    if (SkwAssignKurs(z, m_rFenster.m_Undo)) Refresh(zeile);
    FlushHints();
}

void CChildFrameSkw::ReleaseKurse()
{
    CSkwZustand& z = m_rFenster.m_Zustand;
    if (!Recht(kSkwRechtKurswahlen) || m_pForm == nullptr || z.pStudent == nullptr || !Erlaubt()) return;
    m_rFenster.m_Undo.BeginStep();
    if (KurswahlZeilenFreigeben(*z.pStudent, m_pForm->AuswahlZeilen(), &m_rFenster.m_Undo) > 0) {
        z.nPending |= kurswahlops::kHintZuordnung;
    }
    Refresh(z.pZeile);
    FlushHints();
}

void CChildFrameSkw::AddKurseToWahl(const std::vector<CKurs*>& kurse, CWal* zeile)
{
    if (!Recht(kSkwRechtKurswahlen) || m_pForm == nullptr) return;
    CSkwZustand& z = m_rFenster.m_Zustand;
    const int reihe = m_pForm->Grid().GetRow();
    const int spalte = m_pForm->Grid().GetCol();
    if (SkwAddKurseToWahl(z, m_rFenster.m_Undo, kurse, zeile) == 0) return;
    Refresh(nullptr);
    const int neu = zeile == nullptr && m_rFenster.m_bNaechsteZeile ? reihe + 1 : reihe;
    CVSFlexGridEx& g = m_pForm->Grid();
    if (neu >= 1 && neu < g.GetRows()) g.Select(neu, std::clamp(spalte, 0, g.GetCols() - 1));
    m_pForm->OnZellwechsel();
    FlushHints();
}

void CChildFrameSkw::AddKurseAsWahlen(const std::vector<CKurs*>& kurse)
{
    if (!Recht(kSkwRechtKurswahlen)) return;
    CSkwZustand& z = m_rFenster.m_Zustand;
    if (SkwAddKurseAsWahlen(z, m_rFenster.m_Undo, kurse) > 0) Refresh(z.pZeile);
    FlushHints();
}

void CChildFrameSkw::RemoveEintraege()
{
    if (!Recht(kSkwRechtKurswahlen) || m_pForm == nullptr) return;
    CSkwZustand& z = m_rFenster.m_Zustand;
    const std::vector<CSkwZelle> zellen = m_pForm->AuswahlZellen();
    if (zellen.empty()) return;
    SkwRemoveEintraege(z, m_rFenster.m_Undo, zellen);
    Refresh(z.pZeile);
    FlushHints();
}

void CChildFrameSkw::ExtendAllWahlen()
{
    CSkwZustand& z = m_rFenster.m_Zustand;
    if (m_pKurse == nullptr || CDbTabUser::CheckEdit(z.pStudent, CDb::kAktionStudent, CDb::kUnterStudentKurse, 2) == 0) return;
    const auto* klasse = dynamic_cast<const CKla*>(m_pKlasse != nullptr ? m_pKlasse->GetSelectedElement() : nullptr);
    SkwExtendAllWahlen(z, m_rFenster.m_Undo, m_pKurse->AusgewaehlteKurse(), klasse);
    Refresh(z.pZeile);
    FlushHints();
}

void CChildFrameSkw::SetKurseNichtWaehlbar()
{
    if (m_pKurse == nullptr) return;
    const std::vector<CKurs*> kurse = m_pKurse->AusgewaehlteKurse();
    if (kurse.empty()) {
        ShowMeldung(kSkwKeinKurs);
        return;
    }
    std::vector<CUnt*> unterrichte;
    std::vector<CElement*> faecher;
    for (CKurs* kurs : kurse) {
        unterrichte.push_back(kurs->m_pUnt);
        faecher.push_back(kurs->m_pFa);
    }
    RemoveKurseAusWahlen(unterrichte, &faecher);
    CSkwZustand& z = m_rFenster.m_Zustand;
    m_rFenster.m_pKlasse = nullptr;
    z.pZeile = nullptr;
    z.apKurse.clear();
    TheKursBestand().EnsureKurse();
    if (m_pForm != nullptr) m_pForm->Reset();
    z.nPending |= kurswahlops::kHintZuordnung;
    NotifySelection();
}

void CChildFrameSkw::DeleteAlleWahlen()
{
    if (!Recht(kSkwRechtKurswahlen)) return;
    const auto* klasse = dynamic_cast<const CKla*>(m_pKlasse != nullptr ? m_pKlasse->GetSelectedElement() : nullptr);
    if (SkwDeleteAlleWahlen(m_rFenster.m_Undo, klasse) < 0) return;
    m_rFenster.m_Zustand.pZeile = nullptr;
    Refresh(nullptr);
}

void CChildFrameSkw::KopiereInPerioden()
{
    CStudent* student = m_rFenster.m_Zustand.pStudent;
    if (!Recht(kSkwRechtPerioden) || student == nullptr) return;
    CKurswahlKopierenDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted || dialog.Perioden().empty()) return;
    const std::vector<int> perioden(dialog.Perioden().begin(), dialog.Perioden().end());
    SkwKopiereInPerioden(*student, perioden);
    Refresh(m_rFenster.m_Zustand.pZeile);
}

void CChildFrameSkw::ZeigeKombinationen()
{
    CWahlKombiUmgebung umgebung;
    umgebung.m_fnStudent = [this] { return m_rFenster.m_Zustand.pStudent; };
    umgebung.m_fnZugeordnet = [this] {
        Refresh(nullptr);
        if (m_rFenster.m_pKlasse != nullptr && TheDaten().GetAktElemente()[0] != m_rFenster.m_pKlasse) {
            TheDaten().SetAktElement(m_rFenster.m_pKlasse);
            m_rFenster.m_Zustand.nPending |= kSkwHintElement;
        }
        FlushHints();
    };
    ShowKombinationen(m_rFenster.m_Zustand.pStudent, m_pKombi, std::move(umgebung));
}

void CChildFrameSkw::PasteWahlen()
{
    CSkwZustand& z = m_rFenster.m_Zustand;
    if (!Recht(kSkwRechtKurswahlen) || z.pStudent == nullptr) return;
    const auto* quelle = dynamic_cast<const CStudent*>(TheDaten().FindElement(m_rFenster.m_strKopie, "T", CDaten::kFindExakt));
    if (quelle == nullptr || quelle == z.pStudent || quelle->m_pKlasse != z.pStudent->m_pKlasse) return;
    SkwPasteWahlen(z, m_rFenster.m_Undo, *quelle);
    Refresh(z.pZeile);
    FlushHints();
}

// ---- selection and views ----

void CChildFrameSkw::ReadStudent()
{
    if (m_pForm == nullptr) return;
    CSkwZustand& z = m_rFenster.m_Zustand;
    auto* student = dynamic_cast<CStudent*>(m_pForm->StudentCombo().GetSelectedElement());
    if (student != z.pStudent) {
        z.pStudent = student;
        z.pZeile = nullptr;
        z.nAlternative = -1;
        if (student != nullptr) m_rFenster.SetKlasse(student->m_pKlasse);
        if (student != nullptr && IstAktiv() && TheDaten().GetAktElemente()[0] != student) {
            TheDaten().SetAktElement(student);
            z.nPending |= kSkwHintElement;
        }
    }
    if (m_pDetail != nullptr) m_pDetail->ShowKurs(CKursDetailAnfrage{});
}

void CChildFrameSkw::OnKlasseGewaehlt()
{
    auto* klasse = dynamic_cast<CKla*>(m_pKlasse->GetSelectedElement());
    m_rFenster.SetKlasse(klasse);
    if (m_pForm != nullptr) {
        m_pForm->StudentenFuellen();
        ReadStudent();
    }
    Refresh(nullptr);
    if (klasse != nullptr && IstAktiv() && TheDaten().GetAktElemente()[0] != klasse) {
        TheDaten().SetAktElement(klasse);
        m_rFenster.m_Zustand.nPending |= kSkwHintElement;
    }
    FlushHints();
}

void CChildFrameSkw::SelectKlasse(CKla* klasse)
{
    if (klasse == nullptr || (klasse->m_nKlaFlagsC & CKla::kKursKlasse) == 0) return;
    if (m_pKlasse->GetSelectedElement() == klasse) return;
    m_rFenster.SetKlasse(klasse);
    m_pKlasse->SelectElement(klasse);
    if (m_pForm == nullptr) return;
    m_pForm->StudentenFuellen();
    ReadStudent();
    Refresh(nullptr);
}

void CChildFrameSkw::NotifySelection()
{
    CSkwZustand& z = m_rFenster.m_Zustand;
    if (IstAktiv()) {
        if (z.pStudent != nullptr && TheDaten().GetAktElemente()[0] != z.pStudent) {
            TheDaten().SetAktElement(z.pStudent);
            z.nPending |= kSkwHintElement;
        }
        if (z.pZeile != nullptr) MarkKursStunden(z.pZeile->m_pKurs);
    }
    FlushHints();
}

void CChildFrameSkw::MarkKursStunden(CUnt* unt)
{
    if (IstAktiv()) m_rFenster.m_Zustand.nPending |= CFensterSkw::MarkKursStunden(unt);
}

void CChildFrameSkw::FlushHints()
{
    std::uint32_t& pending = m_rFenster.m_Zustand.nPending;
    if (pending == 0) return;
    const std::uint32_t hint = pending;
    pending = 0;
    GetDocument().UpdateAllViews(m_pForm, hint);
}

void CChildFrameSkw::ShowKurs(const CKursDetailAnfrage& anfrage)
{
    if (m_pDetail != nullptr) m_pDetail->ShowKurs(anfrage);
}

void CChildFrameSkw::KursPaneNeu(bool nurFarben)
{
    if (m_pKurse == nullptr) return;
    nurFarben ? m_pKurse->Recolour() : m_pKurse->Refresh();
}

void CChildFrameSkw::OnViewActivated()
{
    TheZeitraster().ClearMarks();
    if (m_bKursDatenGezeigt) return;
    m_bKursDatenGezeigt = true;
    if (!TheKursDaten().IsAktuell()) RefreshKursDaten();
    TheKursBestand().EnsureKurse();
    KursPaneNeu(false);
}

void CChildFrameSkw::OnViewUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint)
{
    OnLayoutHint(hint);
    if ((hint & kSkwHintZeilen) != 0 && TheKursPlanung().IsZeitPruefung()) Refresh(m_rFenster.m_Zustand.pZeile);
    if ((hint & kSkwHintElement) == 0 || m_rFenster.m_bStudentFixiert || m_pForm == nullptr) return;
    CElement* aktuell = TheDaten().GetAktElemente()[0];
    if (aktuell == nullptr) return;
    // A student is a kind of class element too: the kind letter decides.
    if (aktuell->m_cArt == 'K' && aktuell != m_rFenster.m_pKlasse) {
        SelectKlasse(static_cast<CKla*>(aktuell));
    } else if (auto* student = dynamic_cast<CStudent*>(aktuell);
               aktuell->m_cArt == 'T' && student != nullptr && student != m_rFenster.m_Zustand.pStudent) {
        if (student->m_pKlasse != nullptr && student->m_pKlasse != m_rFenster.m_pKlasse) {
            m_rFenster.SetKlasse(student->m_pKlasse);
            m_pKlasse->SelectElement(student->m_pKlasse);
            m_pForm->StudentenFuellen();
        }
        m_pForm->StudentCombo().SelectElement(student);
        ReadStudent();
        Refresh(nullptr);
    }
}

void CChildFrameSkw::WahlGridBefehl(int id)
{
    if (m_pForm == nullptr) return;
    if (id == CReportView::kIdFilePrint || id == CReportView::kIdFilePrintPreview) {
        m_pForm->Drucken(id == CReportView::kIdFilePrintPreview);
    } else {
        m_pForm->Navigieren(id);
    }
}

// ---- commands ----

bool CChildFrameSkw::BefehlAusfuehren(int id)
{
    if (m_pForm == nullptr) return CEinzelRahmen::BefehlAusfuehren(id);
    if (id >= befehl::kErstesElement && id <= befehl::kVorherigesElement) {
        m_pForm->Navigieren(id);
        return true;
    }
    switch (id) {
    case CReportView::kIdFilePrint:
    case CReportView::kIdFilePrintPreview: WahlGridBefehl(id); return true;
    case kZuordnen: AssignKurs(); return true;
    case kFreigeben: ReleaseKurse(); return true;
    case kNichtWaehlbar:
        if (Recht(kSkwRechtKurswahlen)) SetKurseNichtWaehlbar();
        return true;
    case kStudentFix:
        m_rFenster.m_bStudentFixiert = !m_rFenster.m_bStudentFixiert;
        if (QAction* knopf = GetToolBar() != nullptr ? GetToolBar()->ButtonAktion(kStudentFix) : nullptr) {
            knopf->setCheckable(true);
            knopf->setChecked(m_rFenster.m_bStudentFixiert);
        }
        return true;
    case kUnterricht:
        if (!Recht(kSkwRechtKurswahlen)) return true;
        MaskeOeffnen(' ', befehl::kUntKlassen);
        if (m_rFenster.m_pKlasse != nullptr && TheDaten().GetAktElemente()[0] != m_rFenster.m_pKlasse) {
            TheDaten().SetAktElement(m_rFenster.m_pKlasse);
            m_rFenster.m_Zustand.nPending |= kSkwHintElement;
            FlushHints();
        }
        return true;
    case CSkwForm::kPrioritaet:
        if (Recht(kSkwRechtKurswahlen)) m_pForm->Prioritaet();
        return true;
    case CSkwForm::kFixieren:
        if (Recht(kSkwRechtKurswahlen)) m_pForm->Fixieren();
        return true;
    case kAlleLoeschen: DeleteAlleWahlen(); return true;
    case kPeriodenKopie: KopiereInPerioden(); return true;
    case kKombinationen: ZeigeKombinationen(); return true;
    case kKopieren:
        if (m_rFenster.m_Zustand.pStudent != nullptr) m_rFenster.m_strKopie = m_rFenster.m_Zustand.pStudent->m_strName;
        return true;
    case kEinfuegen: PasteWahlen(); return true;
    case kRueckgaengig:
        if (!Recht(kSkwRechtKursplanung)) return true;
        m_rFenster.m_Undo.UndoLast();
        Refresh(nullptr);
        return true;
    default: break;
    }
    return CEinzelRahmen::BefehlAusfuehren(id);
}

std::optional<bool> CChildFrameSkw::BefehlFrei(int id) const
{
    const CSkwZustand& z = m_rFenster.m_Zustand;
    const bool recht = CDbTabUser::HatRecht(kSkwRechtKurswahlen, 0, kSkwRechtZeilen) != 0;
    if (id >= befehl::kErstesElement && id <= befehl::kVorherigesElement) return m_pForm != nullptr;
    switch (id) {
    case CReportView::kIdFilePrint:
    case CReportView::kIdFilePrintPreview: return m_pForm != nullptr && z.pStudent != nullptr;
    case kZuordnen:
    case kFreigeben: {
        if (!recht || m_pForm == nullptr) return false;
        if (id == kFreigeben) return !z.bReserve && z.pZeile != nullptr && z.pZeile->m_pKurs != nullptr;
        const CVSFlexGridEx& g = m_pForm->Grid();
        return !z.bReserve || (g.GetCol() > 1 && !g.GetTextMatrix(g.GetRow(), g.GetCol()).empty());
    }
    case kStudentFix: return true;
    case CSkwForm::kPrioritaet: return recht && !z.bReserve && z.pStudent != nullptr;
    case CSkwForm::kFixieren:
    case kNichtWaehlbar:
    case kAlleLoeschen:
    case kKombinationen: return recht;
    case kUnterricht: return recht;
    case kPeriodenKopie: return recht && z.pStudent != nullptr && GetPeriodenZahl() > 1;
    case kKopieren: return recht && z.pStudent != nullptr;
    case kEinfuegen: {
        if (!recht || z.pStudent == nullptr) return false;
        const auto* quelle = dynamic_cast<const CStudent*>(TheDaten().FindElement(m_rFenster.m_strKopie, "T", CDaten::kFindExakt));
        return quelle != nullptr && quelle != z.pStudent && quelle->m_pKlasse == z.pStudent->m_pKlasse;
    }
    case kRueckgaengig: {
        return !m_rFenster.m_Undo.IsEmpty() && BefehlErlaubt(0);
    }
    case befehl::kAenderungsListe:
    case 34056:
    case 34057:
    case 34058: return false;
    default: break;
    }
    return CEinzelRahmen::BefehlFrei(id);
}

void SkwRahmenAnmelden(CBefehlsWeg& weg)
{
    RahmenKlasseAnmelden<CChildFrameSkw>();
    SetFensterOeffner(FensterTyp("Sk"), [](CStatischesFenster& fenster, int /*argument*/) {
        SkwStudentenOhneKlasse();
        if (IOptimiererDienste* optimierer = GetOptimiererDienste()) optimierer->StrukturenVorbereiten();
        EinzelFensterZeigen<CChildFrameSkw>(fenster, EinzelVorlage<CChildFrameSkw>());
    });
    weg.Registrieren(befehl::kSkwBefehl, [](int) { TheFensterSkw().Open(0); });
}
