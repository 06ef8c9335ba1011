#include "courses/ui/band_ansichtdlg.h"

#include <algorithm>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/okabbrechen.h"
#include "base/ui/qttext.h"

namespace {

// The entries' texts: "keine" stands in line 4, the sort orders in lines 1 to 3.
constexpr std::array<int, 4> kBandSortZeilen{4, 1, 2, 3};
constexpr int kBandSortText = 40271;
constexpr int kBandAnsichtText = 40270;

}  // namespace

CBandAnsichtDlg::CBandAnsichtDlg(int sortierung, int detail, QWidget* parent)
    : QDialog(parent), m_nSortierung(sortierung), m_nDetail(detail)
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(QtText(LinguaText(kBandAnsichtText, 1)));
    auto* layout = new QVBoxLayout(this);

    auto* zeile = new QHBoxLayout;
    auto* label = new QLabel(QtText(LinguaText(kBandAnsichtText, 2)), this);
    label->setObjectName(QString::number(kSortLabelId));
    m_pSortierung = new QComboBox(this);
    m_pSortierung->setObjectName(QString::number(kSortId));
    for (std::size_t i = 0; i < kSortWerte.size(); ++i) {
        m_pSortierung->addItem(QtText(LinguaText(kBandSortText, kBandSortZeilen[i])), kSortWerte[i]);
    }
    label->setBuddy(m_pSortierung);
    // A value not in the table selects the second entry.
    const auto* gefunden = std::find(kSortWerte.begin(), kSortWerte.end(), sortierung);
    m_pSortierung->setCurrentIndex(gefunden != kSortWerte.end() ? static_cast<int>(gefunden - kSortWerte.begin()) : 1);
    zeile->addWidget(label);
    zeile->addWidget(m_pSortierung, 1);
    layout->addLayout(zeile);

    auto* gruppe = new QGroupBox(QtText(LinguaText(kBandAnsichtText, 4)), this);
    gruppe->setObjectName(QString::number(kDetailGruppeId));
    auto* knopfLayout = new QVBoxLayout(gruppe);
    for (std::size_t i = 0; i < m_apDetail.size(); ++i) {
        m_apDetail[i] = new QRadioButton(QtText(LinguaText(kBandAnsichtText, 5 + static_cast<int>(i))), gruppe);
        m_apDetail[i]->setObjectName(QString::number(kDetailId + static_cast<int>(i)));
        knopfLayout->addWidget(m_apDetail[i]);
    }
    m_apDetail[static_cast<std::size_t>(std::clamp(detail, 0, 2))]->setChecked(true);
    layout->addWidget(gruppe);

    auto* knoepfe = OkAbbrechenKnoepfe(*this);
    layout->addWidget(knoepfe);
}

void CBandAnsichtDlg::accept()
{
    m_nSortierung = m_pSortierung->currentData().toInt();
    for (std::size_t i = 0; i < m_apDetail.size(); ++i) {
        if (m_apDetail[i]->isChecked()) m_nDetail = static_cast<int>(i);
    }
    QDialog::accept();
}
