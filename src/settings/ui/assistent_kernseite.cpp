#include "settings/ui/assistent_kernseite.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/element.h"
#include "model/zeitraster.h"
#include "settings/assistent_zeilen.h"
#include "settings/ui/assistent_untseiten.h"

CAssistKernzeitenPage::CAssistKernzeitenPage(QWidget* parent) : CAssistSeiteUi(parent)
{
    m_pVon = new QComboBox(this);
    m_pBis = new QComboBox(this);
    m_pGrid = new CVSFlexGridEx(this);
    m_pAusgewaehlte = new QPushButton(QtText(LinguaText(61564, 1)), this);
    m_pAlle = new QPushButton(QtText(LinguaText(61565, 1)), this);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QtText(LinguaText(61566, 1)), this), 0, 0);
    layout->addWidget(m_pVon, 0, 1);
    layout->addWidget(new QLabel(QtText(LinguaText(61567, 1)), this), 0, 2);
    layout->addWidget(m_pBis, 0, 3);
    layout->addWidget(m_pGrid, 1, 0, 1, 5);
    auto* tasten = new QHBoxLayout;
    tasten->addWidget(m_pAusgewaehlte);
    tasten->addWidget(m_pAlle);
    tasten->addStretch(1);
    layout->addLayout(tasten, 2, 0, 1, 5);
    layout->setColumnStretch(4, 1);
    layout->setRowStretch(1, 1);

    m_pGrid->InitStandardStyle();
    m_pGrid->SetCols(3);
    m_pGrid->SetFixedCols(0);
    m_pGrid->SetFixedRows(1);
    m_pGrid->SetSelectionMode(grid::kAuswahlListe);
    m_pGrid->SetEditable(0);

    connect(m_pVon, &QComboBox::currentIndexChanged, this, [this](int index) { m_Werte.OnFromChange(index); });
    connect(m_pBis, &QComboBox::currentIndexChanged, this, [this](int index) { m_Werte.OnToChange(index); });
    connect(m_pAusgewaehlte, &QPushButton::clicked, this, [this] { OnForSelected(); });
    connect(m_pAlle, &QPushButton::clicked, this, [this] { OnForAll(); });
    connect(m_pGrid, &CVSFlexGrid::tasteHoch, this, [this](short& taste, short) { OnKeyUp(taste); });
    FillBoxes();
    FillClasses();
}

void CAssistKernzeitenPage::FillBoxes()
{
    // One entry per period label; a changed time grid refills them.
    const CZeitraster& raster = TheZeitraster();
    const QSignalBlocker sperreVon(m_pVon);
    const QSignalBlocker sperreBis(m_pBis);
    const int von = m_pVon->currentIndex();
    const int bis = m_pBis->currentIndex();
    m_pVon->clear();
    m_pBis->clear();
    for (int i = 0; i < raster.m_nStundenProTag; ++i) {
        const QString label = QString::number(raster.m_nErsteNummer + i);
        m_pVon->addItem(label);
        m_pBis->addItem(label);
    }
    m_pVon->setCurrentIndex(von < m_pVon->count() ? von : -1);
    m_pBis->setCurrentIndex(bis < m_pBis->count() ? bis : -1);
    m_Werte.OnFromChange(m_pVon->currentIndex());
    m_Werte.OnToChange(m_pBis->currentIndex());
}

void CAssistKernzeitenPage::Aktivieren()
{
    FillBoxes();
    FillClasses();
}

void CAssistKernzeitenPage::FillClasses()
{
    const CZeitraster& raster = TheZeitraster();
    m_apKlassen = AssistElemente('K');
    CVSFlexGridEx& g = *m_pGrid;
    g.SetRows(1);
    g.SetRows(static_cast<int>(m_apKlassen.size()) + 1);
    g.SetTextMatrix(0, 0, LinguaText(1001, 1));
    g.SetTextMatrix(0, 1, LinguaText(61580, 1));
    g.SetTextMatrix(0, 2, LinguaText(1002, 1));
    for (std::size_t i = 0; i < m_apKlassen.size(); ++i) {
        const CElement& klasse = *m_apKlassen[i];
        const int zeile = static_cast<int>(i) + 1;
        g.SetTextMatrix(zeile, 0, klasse.m_strName);
        g.SetTextMatrix(zeile, 1, KernzeitText(KernzeitBereich(klasse, raster), raster));
        g.SetTextMatrix(zeile, 2, klasse.m_strLangname);
        g.SetIsSelected(zeile, false);
    }
    AssistSpaltenAnpassen(g, {800, 800});
}

void CAssistKernzeitenPage::Eintragen(bool nurAusgewaehlte)
{
    std::vector<std::pair<CElement*, std::string>> klassen;
    for (std::size_t i = 0; i < m_apKlassen.size(); ++i) {
        const int zeile = static_cast<int>(i) + 1;
        if (nurAusgewaehlte && !m_pGrid->GetIsSelected(zeile)) continue;
        klassen.emplace_back(m_apKlassen[i], m_pGrid->GetTextMatrix(zeile, 1));
    }
    if (m_Werte.Eintragen(klassen, nurAusgewaehlte)) FillClasses();
}

void CAssistKernzeitenPage::OnForSelected() { Eintragen(true); }

void CAssistKernzeitenPage::OnForAll() { Eintragen(false); }

void CAssistKernzeitenPage::OnKeyUp(int taste)
{
    const int zeile = m_pGrid->GetRow();
    if (taste != grid::kTasteEntf || zeile < 1 || zeile > static_cast<int>(m_apKlassen.size())) return;
    if (CAssistKernzeiten::Entfernen(*m_apKlassen[static_cast<std::size_t>(zeile - 1)], m_pGrid->GetTextMatrix(zeile, 1)))
        FillClasses();
}
