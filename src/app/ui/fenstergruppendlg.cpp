#include "app/ui/fenstergruppendlg.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QTimer>
#include <QVBoxLayout>

#include "app/fenstergruppen.h"
#include "app/appleisten.h"
#include "app/ui/mainframe.h"
#include "document/ui/vorlagenrahmen.h"
#include "document/vorlagen.h"
#include "base/fixfeld.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/kleinedialoge.h"
#include "base/ui/qttext.h"
#include "calendar/kalender.h"
#include "document/bildschirmsatz.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/tastencodes.h"
#include "grid/ui/vsflexgrid.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"

namespace {

constexpr int kFenGruSpalten = 5;
constexpr int kFenGruSpalteName = 1;
constexpr int kFenGruSpalteBeschreibung = 2;
constexpr int kFenGruSpalteDruck = 3;
constexpr int kFenGruSpalteNummer = 4;
constexpr int kFenGruMeldungKeinName = 10091;
constexpr std::uint32_t kFenGruHilfe = 0x20438;
constexpr int kFenGruEditierbar = 2;

struct SFenGruZustand {
    CChildFrameFenGru* rahmen = nullptr;
    bool offenLassen = false;
    int angewendeteZeile = -1;  // the row of the group applied last
    CFenGruDlg::NamensDialog namensDialog;
    // The template made for this one window, and the manager it is for.
    std::unique_ptr<CHorixDocTemplate> vorlage;
    const CHorixDocManager* vorlageManager = nullptr;
};

SFenGruZustand& FenGru()
{
    static SFenGruZustand zustand;
    return zustand;
}

std::optional<CFenGruDlg::SNamen> FenGruNamenFragen(const CFenGruDlg::SNamen& vorschlag)
{
    if (FenGru().namensDialog) return FenGru().namensDialog(vorschlag);
    const CHApp* app = CHApp::Get();
    QWidget* owner = app != nullptr ? app->m_pMainFrame : nullptr;
    CKurznameDlg dialog(owner, LinguaText(11532, 6));
    dialog.m_strKurzname = vorschlag.name;
    dialog.m_strLangname = vorschlag.beschreibung;
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return CFenGruDlg::SNamen{dialog.m_strKurzname, dialog.m_strLangname};
}

// The status bar names the current group.
void FenGruStatusAktualisieren()
{
    const CHApp* app = CHApp::Get();
    if (app != nullptr && app->m_pMainFrame != nullptr) app->m_pMainFrame->StatusleisteAktualisieren();
}

}  // namespace

// ---- CFenGruDlg ----------------------------------------------------------------

CFenGruDlg::CFenGruDlg(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_pLabel = new QLabel(this);
    m_pLabel->setObjectName(QStringLiteral("10769"));
    m_pGrid = new CVSFlexGrid(this);
    m_pGrid->setObjectName(QStringLiteral("10542"));
    layout->addWidget(m_pLabel);
    layout->addWidget(m_pGrid, 1);
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int neueZeile, int) {
        if (m_bFuellen || neueZeile == m_nGemeldeteZeile) return;
        m_nGemeldeteZeile = neueZeile;
        UpdateLabel();
    });
    connect(m_pGrid, &CVSFlexGrid::vorBearbeiten, this, [](int, int spalte, bool& abbrechen) {
        if (spalte <= kFenGruSpalteBeschreibung) abbrechen = true;
    });
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, [this] { OnAnzeigen(); });
    connect(m_pGrid, &CVSFlexGrid::nachBearbeiten, this, [this](int zeile, int spalte) { OnCellEdited(zeile, spalte); });
    connect(m_pGrid, &CVSFlexGrid::nachZeilenZug, this, [this](int zeile, int& position) { OnRowMoved(zeile, position); });
    connect(m_pGrid, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short) { OnKeyDown(taste); });
}

CFenGruDlg::~CFenGruDlg() = default;

bool CFenGruDlg::IsOffenLassen() { return FenGru().offenLassen; }

void CFenGruDlg::SetOffenLassen(bool an) { FenGru().offenLassen = an; }

void CFenGruDlg::SetNamensDialog(NamensDialog dialog) { FenGru().namensDialog = std::move(dialog); }

CScreenSet* CFenGruDlg::RowSet(int zeile) const
{
    if (zeile < 1 || zeile > static_cast<int>(m_aZeilenSets.size())) return nullptr;
    auto& sets = TheFensterFenGru().m_aSets;
    const std::size_t index = m_aZeilenSets[static_cast<std::size_t>(zeile - 1)];
    return index < sets.size() ? &sets[index] : nullptr;
}

void CFenGruDlg::InitGrid()
{
    m_bFuellen = true;
    m_aZeilenSets = TheFensterFenGru().GelisteteSets();
    CVSFlexGrid& g = *m_pGrid;
    g.Clear();
    g.SetEditable(kFenGruEditierbar);
    g.SetRows(1 + static_cast<int>(m_aZeilenSets.size()));
    g.SetFixedRows(1);
    g.SetCols(kFenGruSpalten);
    g.SetFixedCols(1);
    g.SetFrozenCols(1);
    g.SetTextMatrix(0, kFenGruSpalteName, LinguaText(1001, 2));
    g.SetTextMatrix(0, kFenGruSpalteBeschreibung, LinguaText(1002, 2));
    g.SetTextMatrix(0, kFenGruSpalteDruck, LinguaText(11571, 1));
    g.SetTextMatrix(0, kFenGruSpalteNummer, LinguaText(11613, 2));
    g.SetColDataType(kFenGruSpalteDruck, grid::kTypBool);
    g.SetExplorerBar(grid::kKopfSortieren | grid::kKopfSortMarke | grid::kKopfZeilenZiehen);
    g.AutoSize(0);
    m_bFuellen = false;
}

void CFenGruDlg::FillGrid()
{
    m_bFuellen = true;
    CVSFlexGrid& g = *m_pGrid;
    const int zeile = g.GetRow();
    const int spalte = g.GetCol();
    m_aZeilenSets = TheFensterFenGru().GelisteteSets();
    g.SetRows(1 + static_cast<int>(m_aZeilenSets.size()));
    for (int r = 1; r < g.GetRows(); ++r) {
        const CScreenSet& set = *RowSet(r);
        g.SetTextMatrix(r, kFenGruSpalteName, set.m_strName);
        g.SetTextMatrix(r, kFenGruSpalteBeschreibung, set.m_strBeschreibung);
        g.SetTextMatrix(r, kFenGruSpalteNummer, set.m_nKnopf != 0 ? std::to_string(set.m_nKnopf) : std::string());
        g.SetRow(r);
        g.SetCol(kFenGruSpalteDruck);
        g.SetCellChecked((set.m_nFlags & CScreenSet::kMarkeD) != 0 ? grid::kHakenGesetzt : grid::kHakenLeer);
    }
    if (zeile >= 0 && zeile < g.GetRows()) g.SetRow(zeile);
    if (spalte >= 0 && spalte < g.GetCols()) g.SetCol(spalte);
    g.AutoSize(0, kFenGruSpalten - 1);
    m_bFuellen = false;
}

void CFenGruDlg::Refresh()
{
    TheFensterFenGru().AnlegenStandard();
    InitGrid();
    FillGrid();
    const int angewendet = FenGru().angewendeteZeile;
    if (angewendet >= m_pGrid->GetFixedRows() && angewendet < m_pGrid->GetRows()) m_pGrid->SetRow(angewendet);
    UpdateLabel();
}

void CFenGruDlg::UpdateLabel()
{
    const int zeile = m_pGrid->GetRow();
    const std::string name = zeile >= 1 && zeile < m_pGrid->GetRows() ? m_pGrid->GetTextMatrix(zeile, kFenGruSpalteName) : "";
    m_pLabel->setText(QtText(LinguaText(11532, 7) + ": " + name));
    if (CChildFrameFenGru* rahmen = CChildFrameFenGru::Get()) {
        const std::uint8_t ohne = rahmen->GetFlags() & static_cast<std::uint8_t>(~CHorixMDIChildWnd::kCloseIgnorieren);
        rahmen->SetFlags(static_cast<std::uint8_t>(ohne | (FenGru().offenLassen ? CHorixMDIChildWnd::kCloseIgnorieren : 0)));
    }
}

void CFenGruDlg::Schliessen()
{
    if (CChildFrameFenGru* rahmen = CChildFrameFenGru::Get()) {
        QTimer::singleShot(0, rahmen, [rahmen] { rahmen->close(); });
    }
}

void CFenGruDlg::OnAnzeigen()
{
    const int zeile = m_pGrid->GetRow();
    if (zeile < 1 || zeile >= m_pGrid->GetRows()) return;
    FenGru().angewendeteZeile = zeile;
    const std::string name = m_pGrid->GetTextMatrix(zeile, kFenGruSpalteName);
    CChildFrameFenGru* rahmen = CChildFrameFenGru::Get();
    if (rahmen != nullptr) rahmen->SetFlags(rahmen->GetFlags() | CHorixMDIChildWnd::kCloseIgnorieren);
    TheFensterFenGru().Anzeigen(name);
    FenGruStatusAktualisieren();
    rahmen = CChildFrameFenGru::Get();
    if (rahmen == nullptr) return;
    rahmen->SetFlags(rahmen->GetFlags() & static_cast<std::uint8_t>(~CHorixMDIChildWnd::kCloseIgnorieren));
    UpdateLabel();
    if (FenGru().offenLassen) {
        rahmen->raise();
        if (rahmen->mdiArea() != nullptr) rahmen->mdiArea()->setActiveSubWindow(rahmen);
    } else {
        Schliessen();
    }
}

int CFenGruDlg::SpeichernUnter(const std::string& name, const std::string& beschreibung)
{
    const std::optional<SNamen> namen = FenGruNamenFragen({name, beschreibung});
    if (!namen) return 0;
    if (namen->name.empty()) {
        ShowMeldungKurz(kFenGruMeldungKeinName);
        return 0;
    }
    CFensterFenGru& gru = TheFensterFenGru();
    CScreenSet* set = gru.FindSet(namen->name, {}, CFensterFenGru::kNurModus);
    set->m_strBeschreibung = namen->beschreibung;
    const int ergebnis = gru.SpeichernIn(*set);
    FenGruStatusAktualisieren();
    return ergebnis;
}

void CFenGruDlg::OnSpeichernUnter()
{
    MarkDokumentGeaendert();
    const int zeile = m_pGrid->GetRow();
    const bool daten = zeile >= 1 && zeile < m_pGrid->GetRows();
    const std::string name = daten ? m_pGrid->GetTextMatrix(zeile, kFenGruSpalteName) : "";
    const std::string beschreibung = daten ? m_pGrid->GetTextMatrix(zeile, kFenGruSpalteBeschreibung) : "";
    if (SpeichernUnter(name, beschreibung) != 0) {
        Schliessen();
    } else {
        InitGrid();
        FillGrid();
    }
}

void CFenGruDlg::OnSpeichern()
{
    const int zeile = m_pGrid->GetRow();
    CFensterFenGru& gru = TheFensterFenGru();
    const CScreenSet* aktuell = gru.GetAktuelleGruppe();
    const bool daten = zeile >= 1 && zeile < m_pGrid->GetRows();
    if (aktuell == nullptr || !daten || aktuell->m_strName != m_pGrid->GetTextMatrix(zeile, kFenGruSpalteName) ||
        aktuell->m_strBeschreibung != m_pGrid->GetTextMatrix(zeile, kFenGruSpalteBeschreibung)) {
        OnSpeichernUnter();
        return;
    }
    MarkDokumentGeaendert();
    CScreenSet& set = *const_cast<CScreenSet*>(aktuell);
    const int ergebnis = (set.m_nFlags & CScreenSet::kNichtSpeichern) != 0 ? SpeichernUnter(set.m_strName, set.m_strBeschreibung)
                                                                          : gru.SpeichernIn(set);
    if (ergebnis != 0) {
        Schliessen();
    } else {
        InitGrid();
        FillGrid();
    }
}

void CFenGruDlg::OnLoeschen()
{
    const int zeile = m_pGrid->GetRow();
    if (zeile < 1 || zeile >= m_pGrid->GetRows()) return;
    TheFensterFenGru().Loeschen(m_pGrid->GetTextMatrix(zeile, kFenGruSpalteName));
    InitGrid();
    FillGrid();
}

void CFenGruDlg::OnOffenLassen()
{
    FenGru().offenLassen = !FenGru().offenLassen;
    UpdateLabel();
}

void CFenGruDlg::OnCellEdited(int zeile, int spalte)
{
    CScreenSet* set = RowSet(zeile);
    if (set == nullptr || m_bFuellen) return;
    if (spalte == kFenGruSpalteDruck) {
        set->m_nFlags ^= CScreenSet::kMarkeD;
    } else if (spalte == kFenGruSpalteNummer) {
        if (TheFensterFenGru().SetzeKnopf(*set, TextToInt(m_pGrid->GetTextMatrix(zeile, spalte)))) FillGrid();
    }
}

void CFenGruDlg::OnRowMoved(int zeile, int position)
{
    (void)zeile;
    // The grid has moved the row; the group now shown at the new row goes
    // after the group shown above it.
    if (position < 1 || static_cast<std::size_t>(position) > m_aZeilenSets.size()) return;
    const std::string name = m_pGrid->GetTextMatrix(position, kFenGruSpalteName);
    CFensterFenGru& gru = TheFensterFenGru();
    const std::vector<std::size_t> liste = gru.GelisteteSets();
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (gru.m_aSets[liste[i]].m_strName != name) continue;
        gru.VerschiebeGelistet(i, static_cast<std::size_t>(position - 1));
        break;
    }
    m_aZeilenSets = gru.GelisteteSets();
}

void CFenGruDlg::OnKeyDown(short taste)
{
    if (taste == grid::kTasteEnter) {
        OnAnzeigen();
        return;
    }
    const int zeile = m_pGrid->GetRow();
    if (taste == grid::kTasteEntf && m_pGrid->GetCol() == kFenGruSpalteNummer && RowSet(zeile) != nullptr) {
        m_pGrid->SetTextMatrix(zeile, kFenGruSpalteNummer, "");
        OnCellEdited(zeile, kFenGruSpalteNummer);
        FillGrid();
    }
}

// ---- CChildFrameFenGru -----------------------------------------------------------

CChildFrameFenGru::CChildFrameFenGru(CHDoc& doc, const CHorixDocTemplate& vorlage) : CHorixMDIChildWnd(doc, vorlage)
{
    FenGru().rahmen = this;
}

CChildFrameFenGru::~CChildFrameFenGru()
{
    // The calendar shows the day remembered at the opening again.
    if (CHDoc::GetAktuell() != nullptr) TheKalender().SetAktTagErneut();
    FensterGruppenGeschlossen(true);
    if (FenGru().rahmen == this) FenGru().rahmen = nullptr;
}

CChildFrameFenGru* CChildFrameFenGru::Get() { return FenGru().rahmen; }

int CChildFrameFenGru::OnCreateClient()
{
    m_pForm = new CFenGruDlg(this);
    setWidget(m_pForm);
    if (CreateToolBar(toolbarressource::kFenstergruppenFenster) < 0) return -1;
    setWindowTitle(QtText(LinguaText(11532, 1)));
    TheDaten().m_nHilfeKontext = static_cast<std::int32_t>(kFenGruHilfe);
    m_pForm->Refresh();
    return 1;
}

bool CChildFrameFenGru::BefehlAusfuehren(int id)
{
    if (m_pForm == nullptr) return CHorixMDIChildWnd::BefehlAusfuehren(id);
    switch (id) {
    case CFenGruDlg::kAnzeigen: m_pForm->OnAnzeigen(); return true;
    case CFenGruDlg::kSpeichern: m_pForm->OnSpeichern(); return true;
    case CFenGruDlg::kSpeichernUnter: m_pForm->OnSpeichernUnter(); return true;
    case CFenGruDlg::kLoeschen: m_pForm->OnLoeschen(); return true;
    case CFenGruDlg::kOffenLassen: m_pForm->OnOffenLassen(); return true;
    default: return CHorixMDIChildWnd::BefehlAusfuehren(id);
    }
}

std::optional<bool> CChildFrameFenGru::BefehlFrei(int id) const
{
    switch (id) {
    case CFenGruDlg::kAnzeigen:
    case CFenGruDlg::kSpeichern:
    case CFenGruDlg::kSpeichernUnter:
    case CFenGruDlg::kLoeschen:
    case CFenGruDlg::kOffenLassen: return true;
    default: return CHorixMDIChildWnd::BefehlFrei(id);
    }
}

void CChildFrameFenGru::closeEvent(QCloseEvent* event)
{
    // The user's close always closes.
    if (event->spontaneous()) SetFlags(GetFlags() & static_cast<std::uint8_t>(~kCloseIgnorieren));
    CHorixMDIChildWnd::closeEvent(event);
    // The window active before loses its mark.
    if (event->isAccepted()) FensterGruppenGeschlossen();
}

void FensterGruppenFensterAnmelden()
{
    RegisterRahmenKlasse("CChildFrameFenGru", [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        auto* rahmen = new CChildFrameFenGru(doc, vorlage);
        if (rahmen->OnCreateClient() < 0) {
            delete rahmen;
            return nullptr;
        }
        return rahmen;
    });
    SetFensterOeffner(FensterTyp("Fg"), [](CStatischesFenster& fenster, int /*argument*/) {
        if (CHDoc::GetAktuell() != nullptr) TheKalender().MerkeTag();
        if (CChildFrameFenGru* offen = CChildFrameFenGru::Get()) {
            offen->raise();
            if (offen->mdiArea() != nullptr) offen->mdiArea()->setActiveSubWindow(offen);
            return;
        }
        const CHApp* app = CHApp::Get();
        CHDoc* doc = CHDoc::GetAktuell();
        CHorixDocManager* manager = CHorixDocManager::Get();
        if (app == nullptr || app->m_pMainFrame == nullptr || doc == nullptr || manager == nullptr) return;
        SFenGruZustand& zustand = FenGru();
        if (!zustand.vorlage || zustand.vorlageManager != manager) {
            zustand.vorlage = std::make_unique<CHorixDocTemplate>(*manager, CVorlagenArt{kMenuVoll, "CChildFrameFenGru", ""});
            zustand.vorlageManager = manager;
        }
        CHorixMDIChildWnd* rahmen = CreateNewFrame(*zustand.vorlage, *doc, *app->m_pMainFrame->MdiArea());
        if (rahmen != nullptr) rahmen->SetFenster(&fenster);
    });
}
