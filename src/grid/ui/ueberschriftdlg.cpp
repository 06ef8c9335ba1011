#include "grid/ui/ueberschriftdlg.h"

#include <cstdlib>
#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "grid/bereich.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "report/ueberschriftfelder.h"

namespace {

int UeberschriftDlgZahl(const std::string& text) { return std::atoi(text.c_str()); }

}  // namespace

CUeberschriftDlg::CUeberschriftDlg(std::string caption, CObjListe* liste, QWidget* parent)
    : QDialog(parent), m_strCaption(std::move(caption)), m_pListe(liste)
{
    m_pLabel = new QLabel(this);  // the children belong to the dialog
    m_pLabel->setObjectName(QString::number(kLabelId));
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->setObjectName(QString::number(kGridId));
    m_pOk = new QPushButton(this);
    m_pAbbrechen = new QPushButton(this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_pOk);
    knoepfe->addWidget(m_pAbbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pLabel);
    layout->addWidget(m_pGrid, 1);
    layout->addLayout(knoepfe);
    resize(360, 260);

    connect(m_pOk, &QPushButton::clicked, this, &CUeberschriftDlg::OnOK);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pGrid, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short) { OnKeyDown(taste); });
    connect(m_pGrid, &CVSFlexGrid::nachZeilenZug, this, [this](int, int&) { OnRowMoved(); });
    connect(m_pGrid, &CVSFlexGrid::pruefeBearbeitung, this,
            [this](int zeile, int spalte, bool& abbrechen) { OnValidateEdit(zeile, spalte, abbrechen); });
}

CUeberschriftDlg::~CUeberschriftDlg() = default;

void CUeberschriftDlg::SetFelder(int anzahl, const int* arten)
{
    m_aFelder.clear();
    for (int i = 0; i < anzahl; ++i) m_aFelder.push_back(static_cast<std::uint16_t>(arten[i] & 0xFFFF));
}

void CUeberschriftDlg::showEvent(QShowEvent* ereignis)
{
    OnInitDialog();
    QDialog::showEvent(ereignis);
}

void CUeberschriftDlg::OnInitDialog()
{
    if (m_bInitialisiert) return;
    m_bInitialisiert = true;
    setWindowTitle(QString::fromStdString(m_strCaption));
    m_pLabel->setText(QString::fromStdString(LinguaText(40403, 1)));
    m_pOk->setText(QString::fromStdString(LinguaText(9002, 1)));
    m_pAbbrechen->setText(QString::fromStdString(LinguaText(9001, 1)));
    GridEinrichten();
    GridFuellen();
}

void CUeberschriftDlg::GridEinrichten()
{
    CVSFlexGridEx& g = *m_pGrid;
    m_nSpalten = 3;
    m_nZeilen = kFeldZeilen + 1;
    GridSetRedraw(g, 0);
    g.SetEditable(2);
    g.SetCols(m_nSpalten);
    g.SetRows(m_nZeilen);
    g.SetFixedCols(1);
    g.SetFixedRows(1);
    g.SetExplorerBar(8);
    g.SetAllowUserResizing(1);
    std::string liste;
    for (const std::uint16_t art : m_aFelder) {
        liste += "#" + std::to_string(art) + ";" + UeberschriftFeldText(art) + "|";
    }
    liste += "#0;" + LinguaText(40402, 3);
    g.SetColComboList(1, liste);
    g.SetTextMatrix(0, 1, LinguaText(40402, 1));
    g.SetTextMatrix(0, 2, LinguaText(40402, 2));
    GridSetRedraw(g, 1);
}

void CUeberschriftDlg::GridFuellen()
{
    CVSFlexGridEx& g = *m_pGrid;
    GridSetRedraw(g, 0);
    for (int zeile = 1; zeile <= kFeldZeilen; ++zeile) {
        g.SetTextMatrix(zeile, 0, std::to_string(zeile));
        const bool eintrag = m_pListe != nullptr && zeile - 1 < m_pListe->GetSize();
        g.SetTextMatrix(zeile, 1, eintrag ? std::to_string((*m_pListe)[zeile - 1].m_nArt) : "0");
        g.SetTextMatrix(zeile, 2, eintrag ? std::to_string((*m_pListe)[zeile - 1].m_nGroesse) : "100");
    }
    GridAutoSizeCol(g, 0, g.GetCols() - 1, false);
    GridSetRedraw(g, 1);
}

void CUeberschriftDlg::OnKeyDown(short taste)
{
    if (taste != grid::kTasteEntf) return;
    const int zeile = m_pGrid->GetRow();
    if (zeile < 1 || zeile > kFeldZeilen) return;
    m_pGrid->SetTextMatrix(zeile, 1, "0");
    m_pGrid->SetTextMatrix(zeile, 2, "100");
}

void CUeberschriftDlg::OnRowMoved()
{
    for (int zeile = 1; zeile <= kFeldZeilen && zeile < m_pGrid->GetRows(); ++zeile) {
        m_pGrid->SetTextMatrix(zeile, 0, std::to_string(zeile));
    }
}

void CUeberschriftDlg::OnValidateEdit(int /*zeile*/, int spalte, bool& abbrechen)
{
    if (spalte != 2) return;
    const int groesse = UeberschriftDlgZahl(m_pGrid->GetEditText());
    if (groesse >= kMinGroesse && groesse <= kMaxGroesse) return;
    abbrechen = true;
    ShowMeldung(kMeldungGroesse);
}

void CUeberschriftDlg::OnOK()
{
    if (m_pListe != nullptr) {
        m_pListe->DeleteAll();
        for (int zeile = 1; zeile <= kFeldZeilen && zeile < m_pGrid->GetRows(); ++zeile) {
            const int art = UeberschriftDlgZahl(m_pGrid->GetTextMatrix(zeile, 1));
            if (art > 0) m_pListe->Add(art, UeberschriftDlgZahl(m_pGrid->GetTextMatrix(zeile, 2)));
        }
    }
    accept();
}
