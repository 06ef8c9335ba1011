#include "courses/ui/kursdetail_form.h"

#include <QVBoxLayout>

#include "courses/kursdetail_zeilen.h"
#include "grid/griderweiterung.h"
#include "grid/ui/vsflexgridex.h"

CKursDetailForm::CKursDetailForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::number(kForm));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->setObjectName(QString::number(kGridId));
    layout->addWidget(m_pGrid, 1);
    InitGrid();
}

CKursDetailForm::~CKursDetailForm() = default;

void CKursDetailForm::InitGrid()
{
    CVSFlexGridEx& g = *m_pGrid;
    g.InitStandardStyle();
    g.SetEditable(0);
    g.SetCols(kursdetail::kSpalten);
    g.SetRows(2);
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    g.SetAllowUserResizing(1);
    CGridErweiterung::SetAllColAlignment(g, 1);
    const CKursDetailZeile koepfe = KursDetailKoepfe();
    for (int spalte = 0; spalte < kursdetail::kSpalten; ++spalte) {
        g.SetTextMatrix(0, spalte, koepfe[static_cast<std::size_t>(spalte)]);
    }
}

void CKursDetailForm::SetKursZeile(int zeile, const CKurs& kurs)
{
    const CKursDetailZeile texte = KursDetailZeile(kurs);
    for (int spalte = 0; spalte < kursdetail::kSpalteFehler; ++spalte) {
        m_pGrid->SetTextMatrix(zeile, spalte, texte[static_cast<std::size_t>(spalte)]);
    }
    m_pGrid->SetTextMatrix(1, kursdetail::kSpalteFehler, "");
}

void CKursDetailForm::ShowKurs(const CKursDetailAnfrage& anfrage)
{
    CVSFlexGridEx& g = *m_pGrid;
    g.SetRedraw(0);
    const std::vector<CKursDetailZeile> zeilen = KursDetailZeilen(anfrage);
    g.SetRows(1 + static_cast<int>(zeilen.size()));
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        for (int spalte = 0; spalte < kursdetail::kSpalten; ++spalte) {
            g.SetTextMatrix(static_cast<int>(i) + 1, spalte, zeilen[i][static_cast<std::size_t>(spalte)]);
        }
    }
    g.AutoSize(0, kursdetail::kSpalten - 1);
    g.SetRedraw(1);
}
