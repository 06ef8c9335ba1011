#include "grid/ui/aenderungsdlg.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "grid/bereich.h"
#include "grid/ui/vsflexgrid.h"
#include "model/aenderungsliste.h"
#include "model/aenderungszeile.h"

namespace {

QPointer<QWidget> g_pAenderungsBesitzer;

void AenderungsDialogZeigen()
{
    CAenderungsDlg dlg(g_pAenderungsBesitzer.data());
    dlg.exec();
}

}  // namespace

CAenderungsDlg::CAenderungsDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Dialog");
    m_pGrid = new CVSFlexGrid(this);  // the children belong to the dialog
    m_pGrid->setObjectName(QString::number(kGridId));
    m_pKnopf = new QPushButton(QString::fromStdString(LinguaText(8011, 1)), this);
    m_pKnopf->setObjectName(QString::number(kKnopfId));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid, 1);
    layout->addWidget(m_pKnopf, 0, Qt::AlignLeft);
    resize(560, 320);
    move(70, 70);

    GridStandardSetup(*m_pGrid);
    m_pGrid->SetCols(5);
    GridSetAllColAlignment(*m_pGrid, 1);
    ZeilenFuellen();
    connect(m_pKnopf, &QPushButton::clicked, this, &CAenderungsDlg::OnRueckgaengig);
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, &CAenderungsDlg::OnDoppelklick);
}

void CAenderungsDlg::ZeilenFuellen()
{
    const auto& eintraege = TheAenderungsListe().GetEintraege();
    const int n = static_cast<int>(eintraege.size());
    m_pGrid->SetRows(n + 1);
    m_pGrid->SetFixedRows(1);
    const auto schreiben = [this](int zeile, const CAenderungsZeile& texte) {
        for (int spalte = 0; spalte < static_cast<int>(texte.size()); ++spalte) {
            m_pGrid->SetTextMatrix(zeile, spalte, texte[static_cast<std::size_t>(spalte)]);
        }
    };
    schreiben(0, AenderungsKopfzeile());
    for (int i = 0; i < n; ++i) schreiben(i + 1, AenderungsZeile(*eintraege[static_cast<std::size_t>(n - 1 - i)]));
}

void CAenderungsDlg::OnRueckgaengig()
{
    if (TheAenderungsListe().Undo(m_pGrid->GetRow())) ZeilenFuellen();
}

void CAenderungsDlg::OnDoppelklick()
{
    m_pGrid->SetFillStyle(1);
    GridAutoSizeCol(*m_pGrid, m_pGrid->GetCol(), m_pGrid->GetCol(), false);
    GridSetRedraw(*m_pGrid, 1);
}

void CAenderungsDlg::Anmelden(QWidget* owner)
{
    g_pAenderungsBesitzer = owner;
    SetAenderungsDialog(owner != nullptr ? &AenderungsDialogZeigen : nullptr);
}
