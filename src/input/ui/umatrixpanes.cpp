#include "input/ui/umatrixpanes.h"

#include <QLabel>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/fenster_untmatrix.h"
#include "input/umatrix.h"
#include "model/unt.h"

namespace {

QLabel* UMatrixPaneLabel(QWidget& pane)
{
    auto* layout = new QVBoxLayout(&pane);
    layout->setContentsMargins(6, 4, 6, 4);
    auto* label = new QLabel(&pane);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(label);
    return label;
}

}  // namespace

CUMatrixFormView::CUMatrixFormView(QWidget* parent) : QWidget(parent), m_pKoepfe(UMatrixPaneLabel(*this)) {}

void CUMatrixFormView::FillUntListe(int /*zeile*/, int /*spalte*/, int /*partner*/) {}

void CUMatrixFormView::ClearUntListe() { m_pKoepfe->clear(); }

void CUMatrixFormView::ShowKoepfe(int zeile, int spalte)
{
    std::string zeilenText;
    std::string spaltenText;
    std::string zellText;
    TheUMatrix().GetZellKoepfe(zeile, spalte, GetUntIndex(), zeilenText, spaltenText, zellText);
    // "Zeilen", "Spalten", "Zellen"
    m_pKoepfe->setText(QtText(LinguaText(16511, 2) + ": " + zeilenText + "    " + LinguaText(16511, 3) + ": " +
                              spaltenText + "    " + LinguaText(16511, 4) + ": " + zellText));
}

int CUMatrixFormView::GetZeilenFilter() const { return TheUntMatrixFenster().m_bZeilenFilter; }

int CUMatrixFormView::GetSpaltenFilter() const { return TheUntMatrixFenster().m_bSpaltenFilter; }

int CUMatrixFormView::GetZellFilter() const { return TheUntMatrixFenster().m_bZellFilter; }

CUMatrixDetailView::CUMatrixDetailView(QWidget* parent) : QWidget(parent), m_pAnzeige(UMatrixPaneLabel(*this)) {}

void CUMatrixDetailView::ShowUnt(CUnt* unt, int /*neu*/, const std::string& zellText)
{
    if (unt == nullptr) {
        m_pAnzeige->clear();
        return;
    }
    // "U-Nr" and the cell element.
    m_pAnzeige->setText(QtText(LinguaText(16511, 6) + ": " + std::to_string(unt->m_nNummer) + " / " +
                               CUMatrix::StundenCodeText(unt->GetStunden10() + ((unt->m_nFlags & CUnt::kHalbeStunde) != 0 ? 10 : 0)) +
                               (zellText.empty() ? std::string() : "    " + zellText)));
}
