#include "planning/ui/diagview.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QResizeEvent>

#include "base/happ.h"
#include "base/programm.h"
#include "base/rechtecktext.h"
#include "base/texttabelle.h"
#include "base/ui/helferqt.h"
#include "base/ui/qttext.h"
#include "document/hdoc.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/vsflexgrid.h"
#include "model/daten.h"

namespace {

constexpr int kDiagViewAnsichten = 3;  // the views settings file
constexpr int kDiagViewRand = 45;     // the grid's top below the status line and buttons

struct CDiagMacherHaken {
    using Typ = DiagFensterMacher;
};

DiagFensterMacher& DiagMacher() { return TheDienste().Wert<CDiagMacherHaken>(); }

QPushButton* DiagViewKnopf(QWidget* parent, int id, const QRect& lage)
{
    auto* knopf = new QPushButton(parent);
    knopf->setObjectName(QString::number(id));
    knopf->setGeometry(lage);
    return knopf;
}

}  // namespace

CDiagView::CDiagView(std::unique_ptr<CDiagItemList> liste, QWidget* parent)
    : QWidget(parent), m_pListe(std::move(liste))
{
    m_pStatus = new QLabel(this);
    m_pStatus->setObjectName(QString::number(kStatus));
    m_pStatus->setGeometry(22, 8, 230, 14);
    m_pAktualisieren = DiagViewKnopf(this, kAktualisieren, QRect(15, 28, 80, 22));
    m_pAktualisieren->setDefault(true);
    m_pSchliessen = DiagViewKnopf(this, kSchliessen, QRect(230, 30, 80, 22));
    m_pGrid = new CVSFlexGrid(this);
    m_pGrid->setObjectName(QString::number(kGrid));
    connect(m_pAktualisieren, &QPushButton::clicked, this, &CDiagView::Aktualisieren);
    connect(m_pSchliessen, &QPushButton::clicked, this, &CDiagView::schliessen);
    connect(m_pGrid, &CVSFlexGrid::klick, this, [this] {
        if (m_pGrid->GetMouseRow() >= m_pGrid->GetFixedRows()) ZeileWaehlen();
    });
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, [this] { m_pGrid->AutoSize(m_pGrid->GetCol()); });
    connect(m_pGrid, &CVSFlexGrid::nachSpaltenZug, this,
            [this](int spalte, int& position) { m_Ordnung.Verschieben(spalte, position); });
    SpaltenOrdnungLesen();
}

CDiagView::~CDiagView()
{
    if (const CHApp* app = CHApp::Get(); app != nullptr && m_bOrdnungSpeichern) {
        app->WriteSettingString(GetSettingsSection(), "DiagColOrder", m_Ordnung.Text(), kDiagViewAnsichten);
    }
}

void CDiagView::SpaltenOrdnungLesen()
{
    m_Ordnung = CDiagSpaltenOrdnung();
    if (const CHApp* app = CHApp::Get()) {
        m_Ordnung.Lesen(app->GetSettingString(m_strSection, "DiagColOrder", "", kDiagViewAnsichten), m_nSpalten);
    }
}

void CDiagView::SetListe(std::unique_ptr<CDiagItemList> liste) { m_pListe = std::move(liste); }

void CDiagView::OnInitialUpdate()
{
    auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget());
    const CHApp* app = CHApp::Get();
    if (rahmen != nullptr) {
        const CRect r = DiagFensterRechteck(
            app != nullptr ? app->GetSettingString(GetSettingsSection(), "WinSize", "", kDiagViewAnsichten) : "");
        rahmen->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
        rahmen->setWindowTitle(QtText(m_strTitel));
    }
    m_pSchliessen->setText(QtText(LinguaText(9072, 1)));
    m_pAktualisieren->setText(QtText(LinguaText(40111, 1)));
    m_pAktualisieren->setVisible(m_bRefresh);
    if (!m_bStatus) {
        m_pAktualisieren->hide();
        m_pSchliessen->hide();
        m_pStatus->hide();
    }
    CVSFlexGrid& g = *m_pGrid;
    g.SetEditable(0);
    g.SetCols(m_nSpalten);
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    g.SetSelectionMode(3);
    g.SetExplorerBar(7);
    g.SetAllowUserResizing(1);
    g.SetScrollTrack(true);
    FillGrid();
    Anordnen();
}

void CDiagView::FillGrid()
{
    const std::size_t anzahl = m_pListe != nullptr ? m_pListe->size() : 0;
    if (m_bStatus) m_pStatus->setText(QtText(DiagStatusText(anzahl)));
    CVSFlexGrid& g = *m_pGrid;
    g.SetRedraw(0);
    g.SetRows(static_cast<int>(anzahl) + 1);
    const auto ueberschriften = DiagUeberschriften();
    for (int s = 0; s < kDiagBasisSpalten; ++s) SetCell(0, s, ueberschriften[static_cast<std::size_t>(s)]);
    g.SetColAlignment(m_Ordnung.Spalte(4), 1);
    BeforeFill();
    for (std::size_t i = 0; i < anzahl; ++i) {
        CDiagItem* eintrag = m_pListe->At(i);
        if (eintrag == nullptr) continue;
        const int zeile = static_cast<int>(i) + 1;
        const auto texte = DiagZeilenTexte(*eintrag, zeile);
        for (int s = 0; s < kDiagBasisSpalten; ++s) SetCell(zeile, s, texte[static_cast<std::size_t>(s)]);
        FillRow(zeile, *eintrag);
    }
    g.AutoSize(0, g.GetCols() - 1);
    g.SetRedraw(1);
}

void CDiagView::SetCell(int zeile, int logisch, std::string_view text)
{
    const int spalte = m_Ordnung.Spalte(logisch);
    if (spalte < 0 || spalte >= m_pGrid->GetCols() || zeile < 0 || zeile >= m_pGrid->GetRows()) return;
    m_pGrid->SetTextMatrix(zeile, spalte, text);
}

void CDiagView::Aktualisieren()
{
    if (m_pListe == nullptr) return;
    m_pListe->Clear();
    FillGrid();
}

std::string CDiagView::KopierText() const { return GridCopyText(*m_pGrid, '\t', false); }

void CDiagView::Kopieren() { CopyToClipboard(KopierText(), 0); }

CDiagItem* CDiagView::AktuellerEintrag() const
{
    const int zeile = m_pGrid->GetRow();
    if (m_pListe == nullptr || zeile < m_pGrid->GetFixedRows() || zeile >= m_pGrid->GetRows()) return nullptr;
    return m_pListe->EintragZuNummer(m_pGrid->GetTextMatrix(zeile, m_Ordnung.Spalte(0)));
}

bool CDiagView::ZeileWaehlen()
{
    const CDiagItem* eintrag = AktuellerEintrag();
    if (eintrag == nullptr) return false;
    CDaten& daten = TheDaten();
    std::uint32_t hint = 0;
    if (eintrag->m_pUnt != nullptr) {
        daten.m_pAktUnt = eintrag->m_pUnt;
        hint |= 1;
    }
    if (eintrag->m_pElement != nullptr) {
        daten.SetAktElement(eintrag->m_pElement);
        hint |= 4;
    }
    CHDoc* doc = CHDoc::GetAktuell();
    if (doc != nullptr && hint != 0) doc->UpdateAllViews(nullptr, hint);
    if (eintrag->m_pElement2 != nullptr) {
        daten.SetAktElement(eintrag->m_pElement2);
        if (doc != nullptr) doc->UpdateAllViews(nullptr, 4);
    }
    return true;
}

void CDiagView::RechteckSpeichern(const QRect& normal) const
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr || !normal.isValid()) return;
    const CRect r{normal.left(), normal.top(), normal.right() + 1, normal.bottom() + 1};
    app->WriteSettingString(GetSettingsSection(), "WinSize", RectText(r), kDiagViewAnsichten);
}

void CDiagView::Anordnen()
{
    const int oben = m_bStatus ? kDiagViewRand : 0;
    m_pGrid->setGeometry(0, oben, width(), std::max(0, height() - oben));
}

void CDiagView::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    Anordnen();
}

void CDiagView::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    TheDaten().m_nHilfeKontext = HilfeKontext();
}

QWidget* OpenDiagWnd(const DiagAnsichtFabrik& ansicht, std::unique_ptr<CDiagItemList>& liste, int key)
{
    const DiagFensterMacher& macher = DiagMacher();
    if (!macher || !ansicht) return nullptr;
    return macher(ansicht, liste, key);
}

DiagFensterMacher SetDiagFensterMacher(DiagFensterMacher macher)
{
    return std::exchange(DiagMacher(), std::move(macher));
}
