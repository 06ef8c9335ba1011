#include "base/ui/qttext.h"
#include "report/ui/seiteneinrichtung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <string>

#include "base/seitenlayout.h"
#include "base/texttabelle.h"
#include "base/ui/schriftqt.h"

namespace {

constexpr int kTextTitel = 9068;
constexpr int kTextSeitenbreite = 41601;
constexpr int kTextSchrift = 9021;
constexpr int kTextOk = 9002;
constexpr int kTextAbbrechen = 9001;
constexpr int kTextRaender = 9069;   // lines 1 group, 4 top, 5 bottom, 6 left, 7 right
constexpr int kTextDrucker = 9070;   // lines 1 landscape, 3 portrait, 4 orientation, 5 paper, 6 size, 7 source, 8 printer
constexpr double kGroessterRand = 999.99;

// A label text with its shortcut marked at the first letter and a colon.
QString Beschriftung(int nr, int zeile) { return "&" + QtLinguaText(nr, zeile) + ":"; }

}  // namespace

CSeiteEinrichtenDlg::CSeiteEinrichtenDlg(const CSeitenLayout& layout, const CSeitenOptionen* optionen,
                                         QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QtLinguaText(kTextTitel));
    if (optionen != nullptr && optionen->schrift != nullptr) m_Schrift = *optionen->schrift;

    // Paper: the default printer's sizes with its own chosen; its sources
    // are not offered by Qt. Neither is chosen here.
    auto* papier = new QGroupBox(QtLinguaText(kTextDrucker, 5));
    auto* papierForm = new QFormLayout(papier);
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    const QPageSize groesse = standard.isNull() ? QPageSize(QPageSize::A4) : standard.defaultPageSize();
    m_pGroesse = new QComboBox;
    for (const QPageSize& moeglich : standard.supportedPageSizes()) m_pGroesse->addItem(moeglich.name());
    if (m_pGroesse->findText(groesse.name()) < 0) m_pGroesse->addItem(groesse.name());
    m_pGroesse->setCurrentIndex(m_pGroesse->findText(groesse.name()));
    m_pQuelle = new QComboBox;
    papierForm->addRow(Beschriftung(kTextDrucker, 6), m_pGroesse);
    papierForm->addRow(Beschriftung(kTextDrucker, 7), m_pQuelle);
    papier->setEnabled(false);

    auto* ausrichtung = new QGroupBox(QtLinguaText(kTextDrucker, 4));
    auto* ausrichtungBox = new QVBoxLayout(ausrichtung);
    m_pHoch = new QRadioButton(QtLinguaText(kTextDrucker, 3));
    m_pQuer = new QRadioButton(QtLinguaText(kTextDrucker, 1));
    ausrichtungBox->addWidget(m_pHoch);
    ausrichtungBox->addWidget(m_pQuer);
    (layout.IsQuerformat() ? m_pQuer : m_pHoch)->setChecked(true);

    auto* raender = new QGroupBox(QtLinguaText(kTextRaender));
    auto* raenderForm = new QFormLayout(raender);
    const int werte[4] = {layout.GetRandLinks(), layout.GetRandOben(), layout.GetRandRechts(), layout.GetRandUnten()};
    const int zeilen[4] = {6, 4, 7, 5};
    for (int i = 0; i < 4; ++i) {
        auto* feld = new QDoubleSpinBox;
        feld->setDecimals(2);
        feld->setRange(0.0, kGroessterRand);
        feld->setSuffix(QStringLiteral(" mm"));
        feld->setValue(werte[i]);
        raenderForm->addRow(Beschriftung(kTextRaender, zeilen[i]), feld);
        m_Raender[static_cast<std::size_t>(i)] = feld;
    }

    m_pSeitenbreite = new QCheckBox(QtLinguaText(kTextSeitenbreite));
    m_pSeitenbreite->setChecked(optionen != nullptr && optionen->seitenbreite != 0);
    m_pSeitenbreite->setEnabled(optionen != nullptr && (optionen->erlaubt & CSeitenOptionen::kSeitenbreiteErlaubt) != 0);
    m_pSchrift = new QPushButton(QtLinguaText(kTextSchrift));
    m_pSchrift->setEnabled(optionen != nullptr && optionen->schrift != nullptr);
    connect(m_pSchrift, &QPushButton::clicked, this, &CSeiteEinrichtenDlg::SchriftWaehlen);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QtLinguaText(kTextOk));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QtLinguaText(kTextAbbrechen));
    m_pDrucker = knoepfe->addButton(QtLinguaText(kTextDrucker, 8) + "...", QDialogButtonBox::ActionRole);
    m_pDrucker->setEnabled(false);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* mitte = new QHBoxLayout;
    mitte->addWidget(ausrichtung);
    mitte->addWidget(raender);
    auto* extras = new QHBoxLayout;
    extras->addWidget(m_pSeitenbreite);
    extras->addStretch();
    extras->addWidget(m_pSchrift);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(papier);
    haupt->addLayout(mitte);
    haupt->addLayout(extras);
    haupt->addWidget(knoepfe);
}

void CSeiteEinrichtenDlg::SchriftWaehlen()
{
    // The font dialog on a context of this dialog.
    CQtSchriftKontext kontext(*this);
    if (m_Schrift.ChooseFont(kontext)) m_bSchriftGewaehlt = true;
}

void CSeiteEinrichtenDlg::Speichern(CSeitenLayout& layout, CSeitenOptionen* optionen) const
{
    // The margins are entered in hundredths of a millimetre and kept in
    // whole millimetres.
    auto mm = [this](Rand rand) {
        return static_cast<int>(std::lround(m_Raender[rand]->value() * 100.0)) / 100;
    };
    layout.SetRaender(mm(kLinks), mm(kOben), mm(kRechts), mm(kUnten));
    layout.SetOrientierung(m_pQuer->isChecked() ? CSeitenLayout::kQuerformat : CSeitenLayout::kHochformat);
    if (optionen == nullptr) return;
    optionen->seitenbreite = m_pSeitenbreite->isChecked() ? 1 : 0;
    if (m_bSchriftGewaehlt && optionen->schrift != nullptr) *optionen->schrift = m_Schrift;
}

bool SeiteEinrichten(CSeitenLayout* layout, CSeitenOptionen* optionen, QWidget* parent)
{
    if (layout == nullptr) return false;
    CSeiteEinrichtenDlg dialog(*layout, optionen, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    dialog.Speichern(*layout, optionen);
    return true;
}
