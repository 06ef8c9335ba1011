// The band take-over dialog of the partial band optimisation.

#include <algorithm>
#include <vector>

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/okabbrechen.h"
#include "base/ui/qttext.h"
#include "courses/teilopt_texte.h"
#include "courses/ui/teilopt_dlg.h"
#include "document/teilopt_fenster.h"
#include "grid/ui/gridbh.h"
#include "model/kurs.h"

CBandUebernahmeDlg::CBandUebernahmeDlg(CFensterTeilOpt& fenster, QWidget* parent)
    : QDialog(parent), m_Fenster(fenster), m_pBaender(new CFlexGridBh(this)), m_pKurse(new CFlexGridBh(this))
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(QtText(LinguaText(11554, 1)));
    m_pBaender->setObjectName(QString::number(kBandGridId));
    m_pKurse->setObjectName(QString::number(kKursGridId));
    auto* text = new QLabel(QtText(LinguaText(11554, 3)), this);
    text->setObjectName(QStringLiteral("10606"));
    auto* knoepfe = OkAbbrechenKnoepfe(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(m_pBaender, 1);
    layout->addWidget(m_pKurse, 1);
    layout->addWidget(knoepfe);
    resize(520, 420);

    TeilOptBaenderBereinigen(m_Fenster);
    const auto& baender = m_Fenster.m_apBaender;
    int breite = 1;
    for (const auto& band : baender) breite = std::max(breite, band->CountKurse());
    CFlexGridBh& g = *m_pBaender;
    g.SetCols(breite + 2);
    g.SetRows(1 + static_cast<int>(baender.size()));
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetTextMatrix(0, 0, LinguaText(40211, 1));
    g.SetTextMatrix(0, 1, LinguaText(1000, 2));
    for (int s = 2; s < g.GetCols(); ++s) g.SetTextMatrix(0, s, LinguaText(16267, 4));
    g.SetMergeCells(1);
    g.SetMergeRow(0, true);
    g.SetEditable(0);
    g.SetSelectionMode(3);
    for (std::size_t i = 0; i < baender.size(); ++i) {
        const int z = static_cast<int>(i) + 1;
        const CKursBand& band = *baender[i];
        g.SetTextMatrix(z, 0, band.m_strName);
        g.SetTextMatrix(z, 1, std::to_string(band.GetStunden()));
        int s = 2;
        for (const CKurs* kurs : band.m_apKurse) {
            if (kurs != nullptr) g.SetTextMatrix(z, s++, kurs->GetFachName());
        }
    }
    for (std::size_t i = 0; i < baender.size(); ++i) {
        if (baender[i]->IsUebernommen()) g.SetIsSelected(static_cast<int>(i) + 1, true);
    }
    m_pKurse->InitGrid(nullptr, nullptr, 0, 1, 6, CFlexGridBhLogik::kOptionNurLesen);
    BandZeigen(0);
    connect(m_pBaender, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int zeile, int) {
        if (zeile >= 1) BandZeigen(zeile - 1);
    });
}

void CBandUebernahmeDlg::BandZeigen(int band)
{
    std::vector<const void*> kurse;
    if (band >= 0 && band < static_cast<int>(m_Fenster.m_apBaender.size())) {
        for (const CKurs* kurs : m_Fenster.m_apBaender[static_cast<std::size_t>(band)]->m_apKurse) {
            if (kurs != nullptr) kurse.push_back(kurs);
        }
    }
    m_pKurse->FillFromArray(kurse);
}

void CBandUebernahmeDlg::accept()
{
    std::vector<bool> gewaehlt;
    for (int z = 1; z < m_pBaender->GetRows(); ++z) gewaehlt.push_back(m_pBaender->GetIsSelected(z));
    std::string kurs;
    if (!TeilOptBaenderMarkieren(m_Fenster, gewaehlt, kurs)) {
        ShowMeldung(teilopt::kMeldKursDoppelt, "\n" + LinguaText(6082, 1) + ": " + kurs);
        return;
    }
    QDialog::accept();
}
