#include "input/ui/ufolgansicht.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/fixfeld.h"
#include "base/texttabelle.h"
#include "base/ui/aktivierung.h"
#include "base/ui/kleinedialoge.h"
#include "base/ui/qttext.h"
#include "input/fenster_ufolg.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/vsflexgrid.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untfolg.h"
#include "model/untliste.h"

namespace {

constexpr int kSpaltenBreite = 500;  // twips
constexpr std::string_view kUFolgAbschnitt = "UNTFOLGE";
constexpr std::uint32_t kFarbeSumme = 0xDCDCDC;

std::string UFolgNamen(const auto& elemente)
{
    std::string text;
    for (const auto* element : elemente) {
        if (element == nullptr) continue;
        if (!text.empty()) text += ',';
        text += element->m_strName;
    }
    return text;
}

void HilfeSetzen() { TheDaten().m_nHilfeKontext = CUFolgForm::kHilfe; }

}  // namespace

// ---- form ----

CUFolgForm::CUFolgForm(bool gleichzeitig, QWidget* parent)
    : QWidget(parent), m_Kern(gleichzeitig ? '2' : '3')
{
    auto* layout = new QGridLayout(this);
    m_pArt = new QComboBox(this);
    for (const std::string& text : CUFolgKern::ArtTexte()) m_pArt->addItem(QtText(text));
    m_pArt->setCurrentText(QtText(CUFolgKern::ArtText(m_Kern.GetArt())));
    auto* folge = new QGroupBox(QtLinguaText(11503, 1), this);
    auto* folgeLayout = new QHBoxLayout(folge);
    m_pName = new QLineEdit(folge);
    m_pLoeschen = new QPushButton(QtLinguaText(9036, 3), folge);
    folgeLayout->addWidget(m_pArt);
    folgeLayout->addWidget(m_pName, 1);
    folgeLayout->addWidget(m_pLoeschen);
    auto* unt = new QGroupBox(QtLinguaText(6024, 1), this);
    auto* untLayout = new QHBoxLayout(unt);
    m_pNummer = new QLineEdit(unt);
    m_pDazu = new QPushButton(QtLinguaText(21004, 1), unt);
    m_pWeg = new QPushButton(QtLinguaText(21005, 1), unt);
    untLayout->addWidget(m_pNummer, 1);
    untLayout->addWidget(m_pDazu);
    untLayout->addWidget(m_pWeg);
    auto* anzeige = new QGroupBox(QtLinguaText(61305, 1), this);
    auto* anzeigeLayout = new QHBoxLayout(anzeige);
    m_pAnzeige = new QButtonGroup(this);
    const std::array<std::pair<int, QString>, 3> modi{{
        {CUFolgKern::kAnzeigeNummer, QtLinguaText(11063, 3)},
        {CUFolgKern::kAnzeigeFach, QtLinguaText(1053, 2)},
        {CUFolgKern::kAnzeigeBeides, QtLinguaText(11063, 2) + QStringLiteral(" + ") + QtLinguaText(1053, 2)},
    }};
    for (const auto& [id, text] : modi) {
        auto* knopf = new QRadioButton(text, anzeige);
        knopf->setChecked(id == m_Kern.m_nAnzeige);
        m_pAnzeige->addButton(knopf, id);
        anzeigeLayout->addWidget(knopf);
    }
    layout->addWidget(folge, 0, 0);
    layout->addWidget(unt, 0, 1);
    layout->addWidget(anzeige, 1, 0, 1, 2);

    const bool darf = m_Kern.DarfAendern();
    for (QWidget* w : std::initializer_list<QWidget*>{m_pDazu, m_pWeg, m_pLoeschen, m_pName}) w->setEnabled(darf);
    connect(m_pDazu, &QPushButton::clicked, this, &CUFolgForm::OnDazu);
    connect(m_pWeg, &QPushButton::clicked, this, &CUFolgForm::OnWegnehmen);
    connect(m_pLoeschen, &QPushButton::clicked, this, &CUFolgForm::OnLoeschen);
    connect(m_pName, &QLineEdit::editingFinished, this, &CUFolgForm::OnNameFertig);
    connect(m_pArt, &QComboBox::currentIndexChanged, this, &CUFolgForm::OnArt);
    connect(m_pAnzeige, &QButtonGroup::idClicked, this, &CUFolgForm::SetAnzeige);
    BeiAktivierung(*this, HilfeSetzen);
}

CUFolgForm::~CUFolgForm()
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
}

void CUFolgForm::SetDokument(CHDoc* doc, std::function<void(std::uint32_t)> layoutHinweis)
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    m_pDoc = doc;
    m_fnLayoutHinweis = std::move(layoutHinweis);
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
}

void CUFolgForm::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if ((hint & kHintUntUebernehmen) != 0 && m_pGrid != nullptr) m_pGrid->UntUebernehmen();
    if ((hint & kHintAktUnt) != 0) {
        CUnt* akt = TheDaten().m_pAktUnt;
        if (akt == nullptr) return;
        if (m_Kern.m_pFolge == nullptr || m_Kern.m_pFolge->IndexOf(akt) < 0) {
            m_Kern.m_pUnt = akt;
            Aktualisieren();
        }
    }
    if (m_fnLayoutHinweis) m_fnLayoutHinweis(hint);
}

void CUFolgForm::AktUntMelden()
{
    if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(this, kHintAktUnt);
}

void CUFolgForm::SetPanes(CUFolgGrid* grid, CUFolgLupe* lupe)
{
    m_pGrid = grid;
    m_pLupe = lupe;
    AllesNeu();
}

void CUFolgForm::Aktualisieren()
{
    m_pName->setText(m_Kern.m_pFolge != nullptr ? QtText(m_Kern.m_pFolge->m_strName) : QString());
    m_pNummer->setText(m_Kern.m_pUnt != nullptr ? QString::number(m_Kern.m_pUnt->m_nNummer) : QString());
    if (m_pLupe != nullptr) m_pLupe->Fill();
}

void CUFolgForm::AllesNeu()
{
    if (m_pGrid != nullptr) m_pGrid->Rebuild();
    Aktualisieren();
}

void CUFolgForm::OnDazu()
{
    if (m_Kern.Dazu(TextToInt(m_pNummer->text().toStdString()))) AllesNeu();
}

void CUFolgForm::OnWegnehmen()
{
    if (m_Kern.m_pUnt == nullptr) m_Kern.m_pUnt = TheUntListe().FindByNr(TextToInt(m_pNummer->text().toStdString()), 0);
    if (m_Kern.Wegnehmen()) AllesNeu();
}

void CUFolgForm::OnLoeschen()
{
    if (m_Kern.Loeschen()) AllesNeu();
}

void CUFolgForm::OnNameFertig()
{
    if (m_Kern.m_pFolge == nullptr) return;
    const std::string name = m_pName->text().toStdString();
    if (name == m_Kern.m_pFolge->m_strName) return;
    m_Kern.Umbenennen(name);
    AllesNeu();
}

void CUFolgForm::OnArt(int index)
{
    m_Kern.SetArt(CUFolgKern::ArtVonText(m_pArt->itemText(index).toStdString()));
    const bool darf = m_Kern.DarfAendern();
    for (QWidget* w : std::initializer_list<QWidget*>{m_pDazu, m_pWeg, m_pLoeschen, m_pName}) w->setEnabled(darf);
    AllesNeu();
}

void CUFolgForm::SetAnzeige(int id)
{
    m_Kern.m_nAnzeige = id;
    AllesNeu();
}

// ---- sequences grid ----

CUFolgGrid::CUFolgGrid(CUFolgForm& form, QWidget* parent) : QWidget(parent), m_rForm(form)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new CVSFlexGrid(this);
    layout->addWidget(m_pGrid);
    m_pGrid->SetEditable(2);
    CSpaltenLayout(std::string(kUFolgAbschnitt)).Load(kBreiten, m_aReihenfolge, m_aBreite, -1);
    const std::array<int, kBreiten> vorgabe{kNameBreite, kStundenBreite, kUntBreite};
    for (std::size_t i = 0; i < m_aBreite.size(); ++i) {
        if (m_aBreite[i] < 0) m_aBreite[i] = vorgabe[i];
    }
    CVSFlexGrid& g = *m_pGrid;
    connect(&g, &CVSFlexGrid::nachGroesse, this, [this](int, int spalte) { OnGroesse(spalte); });
    // Delete outside an edit takes the current lesson out of its sequence.
    connect(&g, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short) {
        if (taste != grid::kTasteEntf || m_pGrid->Editor() != nullptr) return;
        if (!m_rForm.Kern().EntfTaste()) return;
        taste = 0;
        m_rForm.AllesNeu();
    });
    connect(&g, &CVSFlexGrid::vorBearbeiten, this, [this](int zeile, int spalte, bool& abbrechen) {
        if (m_rForm.Kern().IstSummenZelle(spalte)) abbrechen = true;
        m_strVorher = m_pGrid->GetTextMatrix(zeile, spalte);
    });
    connect(&g, &CVSFlexGrid::nachBearbeiten, this, [this](int zeile, int spalte) {
        if (m_bBeschaeftigt) return;
        const std::string text = m_pGrid->GetTextMatrix(zeile, spalte);
        if (!m_rForm.Kern().ZelleGeaendert(zeile, spalte, text, m_strVorher)) {
            m_pGrid->SetTextMatrix(zeile, spalte, m_strVorher);
        }
        m_rForm.AllesNeu();
    });
    // A double click on a name opens the short-name dialog; the new name
    // follows the rename rules.
    connect(&g, &CVSFlexGrid::doppelklick, this, [this] {
        const int zeile = m_pGrid->GetRow();
        if (m_pGrid->GetCol() != 0 || zeile < 1) return;
        CUFolgKern& kern = m_rForm.Kern();
        if (!kern.SelectCell(zeile, 0) || kern.m_pFolge == nullptr) return;
        if (CDbTabUser::CheckEdit(kern.m_pFolge, CDb::kAktionUntGruppe, 0, 2) == 0) return;
        CKurznameDlg dialog(this, {});
        dialog.m_strKurzname = kern.m_pFolge->m_strName;
        dialog.m_bLangGesperrt = true;
        if (dialog.exec() != QDialog::Accepted) return;
        kern.Umbenennen(dialog.m_strKurzname);
        m_rForm.AllesNeu();
    });
    // The name heading sorts the sequences (first ascending, then in turn);
    // the rows follow the list. Other headings do not sort.
    g.SetExplorerBar(grid::kKopfSortieren | grid::kKopfZeilenZiehen);
    connect(&g, &CVSFlexGrid::vorSortieren, this, [this](int spalte, short& ordnung) {
        ordnung = grid::kSortKeine;
        if (spalte != 0) return;
        m_nSort = m_nSort == grid::kSortTextAb ? grid::kSortTextAuf : grid::kSortTextAb;
        m_rForm.Kern().SortiereFolgen(m_nSort == grid::kSortTextAuf);
        m_rForm.AllesNeu();
    });
    // A sequence row dragged to another sequence row; the spare row stays last.
    connect(&g, &CVSFlexGrid::vorZeilenZug, this, [this](int zeile, int& position) {
        const int letzte = static_cast<int>(m_rForm.Kern().Folgen().size());
        if (zeile > letzte) {
            position = -1;
        } else {
            position = std::min(position, letzte);
        }
    });
    connect(&g, &CVSFlexGrid::nachZeilenZug, this, [this](int zeile, int& position) {
        m_rForm.Kern().VerschiebeFolge(zeile - 1, position - 1);
        m_rForm.AllesNeu();
    });
    BeiAktivierung(*this, [this] { OnActivateView(); });
    connect(&g, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int zeile, int spalte) {
        if (m_bBeschaeftigt) return;
        const int vorher = static_cast<int>(m_rForm.Kern().Folgen().size());
        if (!m_rForm.Kern().SelectCell(zeile, spalte)) return;
        if (static_cast<int>(m_rForm.Kern().Folgen().size()) != vorher) {
            m_rForm.AllesNeu();
        } else {
            m_rForm.Aktualisieren();
        }
        if (m_rForm.Kern().m_pUnt != nullptr) m_rForm.AktUntMelden();
    });
}

CUFolgGrid::~CUFolgGrid()
{
    CSpaltenLayout(std::string(kUFolgAbschnitt)).Save(kBreiten, m_aReihenfolge, m_aBreite);
}

int CUFolgGrid::SpaltenBreite(int spalte) const
{
    if (spalte == 0) return m_aBreite[kBreiteName];
    if (spalte < m_rForm.Kern().ErsteUntSpalte()) return m_aBreite[kBreiteStunden];
    return m_aBreite[kBreiteUnt];
}

// A user-sized lesson column sets the width of every lesson column.
void CUFolgGrid::OnGroesse(int spalte)
{
    if (spalte < 0) return;
    const int breite = m_pGrid->GetColWidth(spalte);
    const int erste = m_rForm.Kern().ErsteUntSpalte();
    if (spalte == 0) {
        m_aBreite[kBreiteName] = breite;
    } else if (spalte < erste) {
        m_aBreite[kBreiteStunden] = breite;
    } else {
        m_aBreite[kBreiteUnt] = breite;
        for (int s = erste; s < m_pGrid->GetCols(); ++s) m_pGrid->SetColWidth(s, breite);
    }
}

void CUFolgGrid::Rebuild()
{
    m_bBeschaeftigt = true;
    m_rForm.Kern().Rebuild();
    const CUFolgKern& kern = m_rForm.Kern();
    CVSFlexGrid& g = *m_pGrid;
    const int zeile = g.GetRow();
    const int spalte = g.GetCol();
    g.Clear();
    g.SetRows(kern.ZeilenZahl());
    g.SetCols(kern.SpaltenZahl());
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    for (int s = 0; s < kern.SpaltenZahl(); ++s) {
        g.SetColWidth(s, SpaltenBreite(s));
        g.SetTextMatrix(0, s, kern.KopfText(s));
    }
    for (int z = 1; z < kern.ZeilenZahl(); ++z) FillRow(z);
    const int ziel = kern.ZeileVon(kern.m_pFolge);
    g.SetRow(ziel > 0 ? ziel : std::clamp(zeile, 1, kern.ZeilenZahl() - 1));
    g.SetCol(std::clamp(spalte, 0, kern.SpaltenZahl() - 1));
    m_bBeschaeftigt = false;
}

void CUFolgGrid::ZelleSetzen(int zeile, int spalte)
{
    m_bBeschaeftigt = true;
    m_pGrid->SetRow(std::clamp(zeile, 0, m_pGrid->GetRows() - 1));
    m_pGrid->SetCol(std::clamp(spalte, 0, m_pGrid->GetCols() - 1));
    m_bBeschaeftigt = false;
}

void CUFolgGrid::UntUebernehmen()
{
    CUFolgKern& kern = m_rForm.Kern();
    CUnt* unt = TheDaten().m_pAktUnt;
    if (unt == nullptr || kern.m_pFolge == nullptr) return;
    kern.Dazu(unt->m_nNummer);
    m_rForm.AllesNeu();
    // The row's first empty cell; the grid always keeps a spare column.
    if (kern.m_pFolge != nullptr) ZelleSetzen(kern.ZeileVon(kern.m_pFolge), kern.ErsteUntSpalte() + kern.m_pFolge->GetCount());
}

void CUFolgGrid::OnActivateView()
{
    HilfeSetzen();
    int zaehler = 0;
    if (CDb::QueueElement(&TheUFolgFenster(), zaehler, CDb::kAktionUntGruppe) == 1) m_rForm.AllesNeu();
}

void CUFolgGrid::FillRow(int zeile)
{
    const CUFolgKern& kern = m_rForm.Kern();
    CVSFlexGrid& g = *m_pGrid;
    for (int s = 0; s < kern.SpaltenZahl(); ++s) g.SetTextMatrix(zeile, s, kern.ZellText(zeile, s));
    if (kern.GetArt() == '3' && kern.ZeilenFolge(zeile) != nullptr) {
        g.SetFillStyle(0);
        g.Select(zeile, 1);
        g.SetCellBackColor(kFarbeSumme);
    }
}

// ---- lesson list ----

CUFolgLupe::CUFolgLupe(CUFolgForm& form, QWidget* parent) : QWidget(parent), m_rForm(form)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new CVSFlexGrid(this);
    layout->addWidget(m_pGrid);
    m_pGrid->SetEditable(0);
    CVSFlexGrid& g = *m_pGrid;
    // The number heading sorts the lessons of the sequence (first
    // ascending, then in turn); dragged rows move a lesson.
    g.SetExplorerBar(grid::kKopfSortieren | grid::kKopfZeilenZiehen);
    connect(&g, &CVSFlexGrid::vorSortieren, this, [this](int spalte, short& ordnung) {
        ordnung = grid::kSortKeine;
        if (spalte != 0 || m_rForm.Kern().m_pFolge == nullptr) return;
        m_nSort = m_nSort == grid::kSortAb ? grid::kSortAuf : grid::kSortAb;
        m_rForm.Kern().SortiereUnt(m_nSort == grid::kSortAuf);
        SyncGrid();
    });
    connect(&g, &CVSFlexGrid::vorZeilenZug, this, [this](int zeile, int& position) {
        const CUntFolg* folge = m_rForm.Kern().m_pFolge;
        const int anzahl = folge != nullptr ? folge->GetCount() : 0;
        if (zeile > anzahl) {
            position = -1;
        } else {
            position = std::min(position, anzahl);
        }
    });
    connect(&g, &CVSFlexGrid::nachZeilenZug, this, [this](int zeile, int& position) {
        CUFolgKern& kern = m_rForm.Kern();
        if (kern.m_pFolge == nullptr) return;
        kern.VerschiebeUnt(zeile - 1, position - 1);
        // The grid's current column follows the moved lesson.
        const CUnt* unt = kern.m_pFolge->m_apUnterrichte[static_cast<std::size_t>(position - 1)];
        if (m_rForm.Grid() != nullptr) m_rForm.Grid()->ZelleSetzen(kern.ZeileVon(kern.m_pFolge), kern.SpalteVon(unt));
        SyncGrid();
    });
    // A lesson row made current: the grid goes to that lesson's column.
    connect(&g, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int zeile, int) {
        CUFolgKern& kern = m_rForm.Kern();
        if (m_bFuellen || zeile < 1 || kern.m_pFolge == nullptr || zeile > kern.m_pFolge->GetCount()) return;
        const CUnt* unt = kern.m_pFolge->m_apUnterrichte[static_cast<std::size_t>(zeile - 1)];
        if (m_rForm.Grid() != nullptr) m_rForm.Grid()->ZelleSetzen(kern.ZeileVon(kern.m_pFolge), kern.SpalteVon(unt));
    });
    BeiAktivierung(*this, HilfeSetzen);
}

CUFolgLupe::~CUFolgLupe() = default;

void CUFolgLupe::SyncGrid()
{
    CUFolgKern& kern = m_rForm.Kern();
    CUFolgGrid* grid = m_rForm.Grid();
    if (grid != nullptr) {
        grid->Rebuild();
        kern.m_pUnt = kern.ZellUnt(grid->Grid().GetRow(), grid->Grid().GetCol());
    }
    m_rForm.Aktualisieren();
}

void CUFolgLupe::Fill()
{
    m_bFuellen = true;
    FillZeilen();
    m_bFuellen = false;
}

void CUFolgLupe::FillZeilen()
{
    CVSFlexGrid& g = *m_pGrid;
    const CUntFolg* folge = m_rForm.Kern().m_pFolge;
    const int anzahl = folge != nullptr ? folge->GetCount() : 2;
    g.Clear();
    g.SetCols(5);
    g.SetRows(anzahl + 1);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    const std::array<std::pair<int, int>, 5> koepfe{{{19054, 2}, {1000, 2}, {6021, 1}, {6020, 1}, {6023, 1}}};
    for (std::size_t s = 0; s < koepfe.size(); ++s) {
        g.SetTextMatrix(0, static_cast<int>(s), LinguaText(koepfe[s].first, koepfe[s].second));
    }
    g.SetColWidth(0, kSpaltenBreite);
    g.SetColWidth(1, kSpaltenBreite);
    if (folge == nullptr) return;
    for (int i = 0; i < anzahl; ++i) {
        const CUnt* unt = folge->m_apUnterrichte[static_cast<std::size_t>(i)];
        if (unt == nullptr) continue;
        g.SetTextMatrix(i + 1, 0, std::to_string(unt->m_nNummer));
        g.SetTextMatrix(i + 1, 1, std::to_string(unt->m_nStunden));
        g.SetTextMatrix(i + 1, 2, UFolgNamen(unt->m_apLe));
        g.SetTextMatrix(i + 1, 3, UFolgNamen(unt->m_apKla));
        g.SetTextMatrix(i + 1, 4, UFolgNamen(unt->m_apFa));
    }
}
