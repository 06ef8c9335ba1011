#include "interfaces/ui/kvflistendlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/ui/vsflexgrid.h"

namespace {

constexpr int kKvfHinweis = 41010;  // "Bitte selektieren Sie die gewünschten Formate."
constexpr int kKvfMehrfachAuswahl = 3;

// OK and Cancel with the texts 9002 and 9001.
QDialogButtonBox* KvfKnoepfe(QDialog& dialog)
{
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QtText(LinguaText(9002)));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QtText(LinguaText(9001)));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return knoepfe;
}

// The grid in its read-only list form with one fixed row.
CVSFlexGrid* KvfGitter(QDialog& dialog, int zeilen, int spalten)
{
    auto* gitter = new CVSFlexGrid(&dialog);
    gitter->setObjectName(QStringLiteral("gitter"));
    gitter->SetEditable(0);
    gitter->SetCols(spalten);
    gitter->SetRows(zeilen + 1);
    gitter->SetFixedRows(1);
    gitter->SetColHidden(spalten - 1, true);
    return gitter;
}

}  // namespace

CKvfListDlg::CKvfListDlg(CKvfListenAuswahl& auswahl, QWidget* parent) : QDialog(parent), m_Auswahl(auswahl)
{
    setWindowTitle(QtText(auswahl.Titel()));
    auto* layout = new QVBoxLayout(this);
    auto* hinweis = new QLabel(QtText(LinguaText(kKvfHinweis)), this);
    layout->addWidget(hinweis);
    const std::vector<CKvfListenAuswahl::Zeile> zeilen = auswahl.Zeilen();
    m_pGitter = KvfGitter(*this, static_cast<int>(zeilen.size()), CKvfListenAuswahl::kSpalten);
    m_pGitter->SetSelectionMode(kKvfMehrfachAuswahl);
    const CKvfListenAuswahl::Zeile kopf = auswahl.Kopf();
    for (int spalte = 0; spalte < CKvfListenAuswahl::kSpalten; ++spalte) m_pGitter->SetTextMatrix(0, spalte, kopf[static_cast<std::size_t>(spalte)]);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        for (int spalte = 0; spalte < CKvfListenAuswahl::kSpalten; ++spalte) {
            m_pGitter->SetTextMatrix(static_cast<int>(i) + 1, spalte, zeilen[i][static_cast<std::size_t>(spalte)]);
        }
    }
    m_pGitter->AutoSize(0, CKvfListenAuswahl::kSpalten - 2);
    layout->addWidget(m_pGitter, 1);
    layout->addWidget(KvfKnoepfe(*this));
}

void CKvfListDlg::accept()
{
    std::vector<int> indexe;
    for (int i = 0; i < m_pGitter->GetSelectedRows(); ++i) {
        const int zeile = m_pGitter->GetSelectedRow(i);
        if (zeile < 1) continue;
        indexe.push_back(std::stoi("0" + m_pGitter->GetTextMatrix(zeile, CKvfListenAuswahl::kSpalten - 1)));
    }
    if (m_Auswahl.Uebernehmen(indexe)) QDialog::accept();
}

CFormatAuswahlDlg::CFormatAuswahlDlg(char art, std::uint16_t typ, const CElement0* vorwahl, QWidget* parent)
    : QDialog(parent), m_Auswahl(art, typ, vorwahl)
{
    setWindowTitle(QtText(m_Auswahl.Titel()));
    auto* layout = new QVBoxLayout(this);
    const CKvfListe& liste = m_Auswahl.Liste();
    m_pGitter = KvfGitter(*this, static_cast<int>(liste.size()), 3);
    m_pGitter->SetTextMatrix(0, 0, LinguaText(1001));
    m_pGitter->SetTextMatrix(0, 1, LinguaText(1002));
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const int zeile = static_cast<int>(i) + 1;
        m_pGitter->SetTextMatrix(zeile, 0, liste[i].m_strName);
        m_pGitter->SetTextMatrix(zeile, 1, liste[i].m_strLangname);
        m_pGitter->SetTextMatrix(zeile, 2, std::to_string(i));
    }
    m_pGitter->AutoSize(0, 1);
    if (!liste.empty()) m_pGitter->SetRow(m_Auswahl.StartZeile());
    connect(m_pGitter, &CVSFlexGrid::doppelklick, this, &CFormatAuswahlDlg::accept);
    layout->addWidget(m_pGitter, 1);
    layout->addWidget(KvfKnoepfe(*this));
}

void CFormatAuswahlDlg::accept()
{
    const int zeile = m_pGitter->GetRow();
    if (zeile >= 1) m_Auswahl.Waehle(std::stoi("0" + m_pGitter->GetTextMatrix(zeile, 2)));
    QDialog::accept();
}
