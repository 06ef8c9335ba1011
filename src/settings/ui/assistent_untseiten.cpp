#include "grid/gridfuellung.h"
#include "settings/ui/assistent_untseiten.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "base/ui/zahlaustausch.h"
#include "base/ui/ziehbild.h"
#include "base/ziehinfo.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/le.h"
#include "model/unt.h"
#include "settings/assistent_uebersicht.h"

namespace {

constexpr int kUntMinStunden = 1;
constexpr int kUntMaxStunden = 168;
// The outline symbols before the number of a lesson with further lines.
constexpr std::string_view kAssistOffen = "\u229F ";
constexpr std::string_view kAssistZu = "\u229E ";

void AssistGridGrundform(CVSFlexGridEx& grid, int spalten)
{
    grid.InitStandardStyle();
    grid.SetCols(spalten);
    grid.SetFixedCols(0);
    grid.SetFixedRows(1);
    grid.SetRows(1);
    grid.SetEditable(0);
}

}  // namespace

void AssistSpaltenAnpassen(CVSFlexGridEx& grid, std::initializer_list<int> mindestens)
{
    for (int spalte = 0; spalte < grid.GetCols(); ++spalte) {
        const auto index = static_cast<std::size_t>(spalte);
        const int minimum = index < mindestens.size() ? *(mindestens.begin() + index) : 800;
        grid.AutoSize(spalte);
        if (grid.GetColWidth(spalte) < minimum) grid.SetColWidth(spalte, minimum);
    }
}

// ---- the subject, class and teacher pages ------------------------------------------

CAssistUntPage::CAssistUntPage(QWidget* parent, char art) : CAssistSeiteUi(parent), m_cArt(art)
{
    m_pElemente = new CVSFlexGridEx(this);
    m_pZeilenGrid = new CVSFlexGridEx(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pElemente, 2);
    layout->addSpacing(10);
    layout->addWidget(m_pZeilenGrid, 1);

    AssistGridGrundform(*m_pElemente, 2);
    m_pElemente->SetSelectionMode(grid::kAuswahlListe);
    m_pElemente->SetProp99(1);
    m_pElemente->SetProp100(1);
    m_pElemente->SetAllColAlignment(grid::kLinks);
    AssistGridGrundform(*m_pZeilenGrid, 3);
    m_pZeilenGrid->SetProp99(1);
    m_pZeilenGrid->SetProp100(1);
    m_pZeilenGrid->SetAllColAlignment(grid::kLinks);

    // A press on a selected row keeps the selection, so that several rows
    // can be dragged; the drag starts after a real movement.
    connect(m_pElemente, &CVSFlexGrid::vorMausDruck, this, [this](short taste, short shift, float x, float y, bool& abbrechen) {
        const int zeile = m_pElemente->GetMouseRow();
        if (zeile >= 1) m_bGewaehlt = true;
        if (m_pElemente->OnMouseDownDrag(taste, shift, x, y) && zeile >= 1 && m_pElemente->GetIsSelected(zeile))
            abbrechen = true;
    });
    connect(m_pElemente, &CVSFlexGrid::mausBewegt, this,
            [this](short taste, short shift, float x, float y) { StartZiehen(taste, shift, x, y); });
    connect(m_pElemente, &CVSFlexGrid::mausHoch, this,
            [this](short taste, short shift, float x, float y) { m_pElemente->OnMouseUpDrag(taste, shift, x, y); });
    connect(m_pElemente, &CVSFlexGrid::doppelklick, this, [this] { OnElementDblClick(m_pElemente->GetRow()); });
    connect(m_pElemente, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short shift) { OnElementTaste(taste, shift); });
    connect(m_pZeilenGrid, &CVSFlexGrid::abgelegt, this,
            [this](const QMimeData*, int&, short, short, float, float) { OnDrop(m_pZeilenGrid->GetMouseRow()); });
    connect(m_pZeilenGrid, &CVSFlexGrid::tasteHoch, this, [this](short& taste, short) { OnZeilenKeyUp(taste); });
}

CAssistUntPage::~CAssistUntPage()
{
    // A drag that started here and did not end goes with the page.
    if (CDragInfo* zug = GetCurrentDrag(); zug != nullptr && zug->GetSource() == this) {
        EndDragImage(*zug);
        EndDrag();
    }
}

void CAssistUntPage::SetZeilen(AssistZeilen* zeilen)
{
    m_pZeilen = zeilen;
    m_pUnterricht = zeilen != nullptr ? std::make_unique<CAssistUnterricht>(*zeilen) : nullptr;
}

void CAssistUntPage::Aktivieren()
{
    m_strGetippt.clear();
    m_bGewaehlt = false;
    FillElementGrid();
    FillZeilenGrid();
}

void CAssistUntPage::FillElementGrid()
{
    CVSFlexGridEx& g = *m_pElemente;
    const CGridFuellung fuellung(g);
    const std::vector<CElement*> elemente = AssistElemente(m_cArt);
    g.SetRows(static_cast<int>(elemente.size()) + 1);
    g.SetTextMatrix(0, 0, LinguaText(1001, 1));
    g.SetTextMatrix(0, 1, LinguaText(1002, 1));
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        const int zeile = static_cast<int>(i) + 1;
        g.SetTextMatrix(zeile, 0, elemente[i]->m_strName);
        g.SetTextMatrix(zeile, 1, elemente[i]->m_strLangname);
        g.SetRowDataPtr(zeile, elemente[i]);
        g.SetIsSelected(zeile, false);
    }
    AssistSpaltenAnpassen(g, {800, 2000});
}

void CAssistUntPage::FillZeilenGrid()
{
    CVSFlexGridEx& g = *m_pZeilenGrid;
    const CGridFuellung fuellung(g);
    const std::size_t anzahl = m_pZeilen != nullptr ? m_pZeilen->size() : 0;
    g.SetRows(1);
    g.SetRows(static_cast<int>(anzahl) + 1);
    g.SetTextMatrix(0, 0, LinguaText(1053, 2));
    g.SetTextMatrix(0, 1, LinguaText(1051, 2));
    g.SetTextMatrix(0, 2, LinguaText(1052, 2));
    for (std::size_t i = 0; i < anzahl; ++i) {
        const AssistZeile& zeile = (*m_pZeilen)[i];
        const int z = static_cast<int>(i) + 1;
        g.SetTextMatrix(z, 0, zeile.pFa != nullptr ? zeile.pFa->m_strName : std::string());
        g.SetTextMatrix(z, 1, zeile.strKlassen);
        g.SetTextMatrix(z, 2, zeile.pLe != nullptr ? zeile.pLe->m_strName : std::string());
    }
    AssistSpaltenAnpassen(g, {800, 2000, 800});
}

void CAssistUntPage::StartZiehen(short taste, short shift, float x, float y)
{
    if (!m_pElemente->Erweiterung().IsDragPending()) return;
    CDragInfo* zug = StartDrag(m_cArt, this);
    std::vector<std::string> namen;
    for (int zeile = 1; zeile < m_pElemente->GetRows(); ++zeile) {
        if (!m_pElemente->GetIsSelected(zeile)) continue;
        const auto* element = static_cast<const CElement*>(m_pElemente->GetRowDataPtr(zeile));
        if (element == nullptr) continue;
        zug->AddObject(element, element->m_strName);
        namen.push_back(element->m_strName);
    }
    CreateTextImage(*zug, QtText(AssistZiehText(namen)));
    BeginImageAtPointer(*zug);
    m_pElemente->OnMouseMoveDrag(taste, shift, x, y);
    // The drag ended (or never began): its picture and the operation end too.
    if (!m_pElemente->Erweiterung().IsDragPending() && GetCurrentDrag() == zug) {
        EndDragImage(*zug);
        EndDrag();
    }
}

void CAssistUntPage::OnDrop(int zeile)
{
    const CDragInfo* zug = GetCurrentDrag();
    if (m_pZeilen == nullptr || zug == nullptr) return;
    std::vector<CElement*> elemente;
    for (const auto& [objekt, name] : zug->GetObjects()) {
        // The elements are the model's; the drag only points at them.
        if (objekt != nullptr) elemente.push_back(const_cast<CElement*>(static_cast<const CElement*>(objekt)));
    }
    if (AssistDrop(*m_pZeilen, static_cast<char>(zug->GetKind()), zeile, elemente)) FillZeilenGrid();
}

void CAssistUntPage::OnElementDblClick(int zeile)
{
    if (m_pZeilen == nullptr || zeile < 1 || zeile >= m_pElemente->GetRows()) return;
    auto* element = const_cast<CElement*>(static_cast<const CElement*>(m_pElemente->GetRowDataPtr(zeile)));
    if (element == nullptr) return;
    if (AssistDoppelklick(*m_pZeilen, *element, m_pZeilenGrid->GetRow())) FillZeilenGrid();
}

void CAssistUntPage::OnElementTaste(short& taste, short shift)
{
    CVSFlexGridEx& g = *m_pElemente;
    if (taste == grid::kTasteEnter) {
        // Return takes the element chosen since the last one was taken; with
        // none chosen it goes on to the dialog ("Weiter").
        m_strGetippt.clear();
        if (!m_bGewaehlt) return;
        m_bGewaehlt = false;
        OnElementDblClick(g.GetRow());
        taste = 0;
        return;
    }
    // The arrow and page keys choose a row as well.
    constexpr short kBildHoch = 0x21;
    constexpr short kRunter = 0x28;
    if (taste >= kBildHoch && taste <= kRunter) m_bGewaehlt = true;
    const bool zeichen = (taste >= '0' && taste <= '9') || (taste >= 'A' && taste <= 'Z');
    if (!zeichen || (shift & (grid::kStrg | grid::kAlt)) != 0) {
        m_strGetippt.clear();
        return;
    }
    const auto finden = [&g](const std::string& anfang) {
        for (int zeile = g.GetFixedRows(); zeile < g.GetRows(); ++zeile) {
            const std::string_view name = g.TextRef(zeile, 0);
            if (name.size() < anfang.size()) continue;
            const bool passt = std::equal(anfang.begin(), anfang.end(), name.begin(), [](char a, char b) {
                return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
            });
            if (passt) return zeile;
        }
        return -1;
    };
    m_strGetippt += static_cast<char>(taste);
    int zeile = finden(m_strGetippt);
    // No name goes on so: the key begins a new name.
    if (zeile < 0) {
        m_strGetippt.assign(1, static_cast<char>(taste));
        zeile = finden(m_strGetippt);
    }
    if (zeile >= 0) {
        for (int z = g.GetFixedRows(); z < g.GetRows(); ++z) g.SetIsSelected(z, z == zeile);
        g.SetRow(zeile);
        g.ShowCell(zeile, 0);
        m_bGewaehlt = true;
    }
    taste = 0;
}

void CAssistUntPage::OnZeilenKeyUp(int taste)
{
    const int zeile = m_pZeilenGrid->GetRow();
    if (taste != grid::kTasteEntf || m_pZeilen == nullptr || zeile < 1 || zeile > static_cast<int>(m_pZeilen->size()))
        return;
    m_pZeilen->erase(m_pZeilen->begin() + (zeile - 1));
    FillZeilenGrid();
}

bool CAssistUntPage::CreateLesson()
{
    if (m_pUnterricht == nullptr) return false;
    const bool erzeugt = m_pUnterricht->CreateLesson([this] { return AssistWochenstundenFragen(this); });
    FillZeilenGrid();
    return erzeugt;
}

bool CAssistUntPage::UpdateLesson()
{
    if (m_pUnterricht == nullptr) return false;
    const bool geaendert = m_pUnterricht->UpdateLesson();
    FillZeilenGrid();
    return geaendert;
}

void CAssistUntPage::LoadLesson(CUnt* unt)
{
    if (m_pUnterricht == nullptr) return;
    m_pUnterricht->LoadLesson(unt);
    FillZeilenGrid();
}

CUnt* CAssistUntPage::GetEditLesson() const { return m_pUnterricht != nullptr ? m_pUnterricht->GetEditLesson() : nullptr; }

// ---- weekly periods ---------------------------------------------------------------

CDlgUntWochenstunden::CDlgUntWochenstunden(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QtText(LinguaText(61563, 1)));
    auto* frage = new QLabel(QtText(LinguaText(61562, 1) + " \n\n" + LinguaText(61586, 1)), this);
    frage->setWordWrap(true);
    m_pEdit = new QLineEdit(QString::number(m_nStunden), this);
    m_pHoch = new QToolButton(this);
    m_pHoch->setArrowType(Qt::UpArrow);
    m_pRunter = new QToolButton(this);
    m_pRunter->setArrowType(Qt::DownArrow);
    connect(m_pHoch, &QToolButton::clicked, this, [this] { Schritt(1); });
    connect(m_pRunter, &QToolButton::clicked, this, [this] { Schritt(-1); });
    auto* tasten = new QDialogButtonBox(this);
    tasten->addButton(QtText(LinguaText(9002, 1)), QDialogButtonBox::AcceptRole);
    tasten->addButton(QtText(LinguaText(9001, 1)), QDialogButtonBox::RejectRole);
    connect(tasten, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tasten, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* feld = new QHBoxLayout;
    feld->addWidget(m_pEdit);
    auto* pfeile = new QVBoxLayout;
    pfeile->setSpacing(0);
    pfeile->addWidget(m_pHoch);
    pfeile->addWidget(m_pRunter);
    feld->addLayout(pfeile);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frage);
    layout->addLayout(feld);
    layout->addWidget(tasten);
    m_pEdit->selectAll();
    m_pEdit->setFocus();
}

void CDlgUntWochenstunden::Schritt(int schritt)
{
    const int wert = m_pEdit->text().trimmed().toInt() + schritt;
    if (wert > 0) m_pEdit->setText(QString::number(wert));
    m_pEdit->selectAll();
    m_pEdit->setFocus();
}

void CDlgUntWochenstunden::accept()
{
    const std::optional<int> wert = ZahlAusEdit(*m_pEdit, kUntMinStunden, kUntMaxStunden);
    if (!wert) return;
    m_nStunden = *wert;
    QDialog::accept();
}

int AssistWochenstundenFragen(QWidget* parent)
{
    CDlgUntWochenstunden dialog(parent);
    return dialog.exec() == QDialog::Accepted ? dialog.m_nStunden : 0;
}

// ---- the overview -------------------------------------------------------------------

CAssistAnzeigePage::CAssistAnzeigePage(QWidget* parent) : CAssistSeiteUi(parent)
{
    m_pGrid = new CVSFlexGridEx(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid);
    AssistGridGrundform(*m_pGrid, 5);
    m_pGrid->SetAllColAlignment(grid::kLinks);
    m_pGrid->SetExplorerBar(0);
    m_pGrid->SetSelectionMode(grid::kAuswahlZeilen);
    m_pGrid->SetMergeCells(grid::kVerbindenUeberlauf);
    // The outline with plus and minus symbols in the first column.
    m_pGrid->SetProp95(true);
    m_pGrid->SetProp82(5);
    m_pGrid->SetProp77(1);
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int zeile, int) { OnRowChange(zeile); });
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, [this] { OnDblClick(m_pGrid->GetRow()); });
    connect(m_pGrid, &CVSFlexGrid::klick, this, [this] {
        if (m_pGrid->GetMouseCol() == 0) Umschalten(m_pGrid->GetMouseRow());
    });
    connect(m_pGrid, &CVSFlexGrid::tasteHoch, this, [this](short& taste, short) { OnKeyUp(taste); });
    FillLessons();
}

CUnt* CAssistAnzeigePage::ZeilenUnt(int zeile) const
{
    if (zeile < 1 || zeile >= m_pGrid->GetRows()) return nullptr;
    return const_cast<CUnt*>(static_cast<const CUnt*>(m_pGrid->GetRowDataPtr(zeile)));
}

void CAssistAnzeigePage::FillLessons()
{
    m_bFuellen = true;
    m_pSelUnt = nullptr;
    CVSFlexGridEx& g = *m_pGrid;
    const std::vector<SAssistUebersichtZeile> zeilen = AssistUebersichtZeilen();
    g.SetRows(1);
    g.SetRows(static_cast<int>(zeilen.size()) + 1);
    g.SetTextMatrix(0, 0, LinguaText(11063, 2));
    g.SetTextMatrix(0, 1, LinguaText(1000, 2));
    g.SetTextMatrix(0, 2, LinguaText(1052, 2));
    g.SetTextMatrix(0, 3, LinguaText(1053, 2));
    g.SetTextMatrix(0, 4, LinguaText(1051, 2));
    // The rows come with the highest lesson number first, each lesson's
    // further coupling lines below it.
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const SAssistUebersichtZeile& zeile = zeilen[i];
        const int z = static_cast<int>(i) + 1;
        // A lesson with further lines shows the outline's minus symbol.
        const bool gruppe = zeile.bKopf && i + 1 < zeilen.size() && !zeilen[i + 1].bKopf;
        g.SetTextMatrix(z, 0, gruppe ? std::string(kAssistOffen) + zeile.strNummer : zeile.strNummer);
        g.SetTextMatrix(z, 1, zeile.strStunden);
        g.SetTextMatrix(z, 2, zeile.strLehrer);
        g.SetTextMatrix(z, 3, zeile.strFach);
        g.SetTextMatrix(z, 4, zeile.strKlassen);
        g.SetRowDataPtr(z, zeile.pUnt);
        g.SetProp134(z, zeile.bKopf);
    }
    AssistSpaltenAnpassen(g, {570, 370, 600, 600});
    g.SetCol(0);
    m_bFuellen = false;
}

void CAssistAnzeigePage::Umschalten(int zeile)
{
    if (zeile < 1 || zeile >= m_pGrid->GetRows() || !m_pGrid->GetProp134(zeile)) return;
    std::string text = m_pGrid->GetTextMatrix(zeile, 0);
    const bool offen = text.starts_with(kAssistOffen);
    if (!offen && !text.starts_with(kAssistZu)) return;
    text = std::string(offen ? kAssistZu : kAssistOffen) + text.substr(kAssistOffen.size());
    m_pGrid->SetTextMatrix(zeile, 0, text);
    m_pGrid->SetProp145(zeile, offen ? CGridKern::kGliederungZu : CGridKern::kGliederungOffen);
}

void CAssistAnzeigePage::OnRowChange(int zeile)
{
    if (!m_bFuellen) m_pSelUnt = ZeilenUnt(zeile);
}

void CAssistAnzeigePage::OnDblClick(int zeile)
{
    CUnt* unt = ZeilenUnt(zeile);
    if (unt == nullptr) return;
    m_pSelUnt = unt;
    if (m_fnBearbeiten) m_fnBearbeiten(unt->m_nNummer);
}

void CAssistAnzeigePage::OnKeyUp(int taste)
{
    // The row's own lesson, also for the child rows of further lines.
    if (taste != grid::kTasteEntf) return;
    if (AssistUnterrichtLoeschen(ZeilenUnt(m_pGrid->GetRow()))) FillLessons();
}
