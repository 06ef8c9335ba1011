#include "planning/ui/pdlgeinstelldlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/schrift.h"
#include "base/schriftkontext.h"
#include "planning/pdlgraster.h"
#include "planning/ui/plandlgtexte.h"

namespace {

constexpr char kEinstellZeilenArten[4] = {'K', 'L', 'R', 'T'};

QString EinstellZoomLabel(int zeile) { return QtLinguaText(16124, zeile) + QStringLiteral(" (20 - 200 %)"); }

}  // namespace

CPDlgEinstellDlg::CPDlgEinstellDlg(CPDlgEinstellWerte& werte, CSchrift& schrift, const Lage& lage, QWidget* parent)
    : QDialog(parent), m_Werte(werte), m_Schrift(schrift), m_Lage(lage)
{
    setWindowTitle(QtLinguaText(16117, 1));
    auto* layout = new QVBoxLayout(this);

    auto* schriftZeile = new QHBoxLayout;
    auto* schriftKnopf = PlanId(new QPushButton(QtLinguaText(9021, 1), this), 10357);
    m_pSchrift = PlanId(new QLabel(QtText(m_Schrift.GetDescription()), this), 10358);
    schriftZeile->addWidget(schriftKnopf);
    schriftZeile->addWidget(m_pSchrift);
    layout->addLayout(schriftZeile);
    connect(schriftKnopf, &QPushButton::clicked, this, &CPDlgEinstellDlg::OnSchrift);

    auto* raster = PlanId(new QGroupBox(QtLinguaText(16124, 3), this), 10645);
    auto* rasterLayout = new QGridLayout(raster);
    m_pBreite = PlanId(new QLineEdit(QString::number(m_Werte.nBreite), raster), 10359);
    m_pHoehe = PlanId(new QLineEdit(QString::number(m_Werte.nHoehe), raster), 10361);
    rasterLayout->addWidget(m_pBreite, 0, 0);
    rasterLayout->addWidget(PlanId(new QLabel(EinstellZoomLabel(1), raster), 10360), 0, 1);
    rasterLayout->addWidget(m_pHoehe, 1, 0);
    rasterLayout->addWidget(PlanId(new QLabel(EinstellZoomLabel(2), raster), 10362), 1, 1);
    layout->addWidget(raster);

    auto* inhalt = PlanId(new QGroupBox(QtLinguaText(10505, 1), this), 10505);
    auto* inhaltLayout = new QGridLayout(inhalt);
    const int labelIds[4] = {10500, 10502, 10501, 10647};
    const int comboIds[4] = {10499, 10503, 10504, 10507};
    const int labelZeilen[4] = {2, 3, 4, 5};
    const char werteArt[4] = {m_Werte.cKla, m_Werte.cLe, m_Werte.cRaum, m_Werte.cStud};
    for (int i = 0; i < 4; ++i) {
        inhaltLayout->addWidget(PlanId(new QLabel(QtLinguaText(10505, labelZeilen[i]), inhalt), labelIds[i]), i, 0);
        m_apInhalt[i] = PlanId(new QComboBox(inhalt), comboIds[i]);
        for (const CPDlgInhaltEintrag& eintrag : PDlgInhaltEintraege(kEinstellZeilenArten[i])) {
            m_apInhalt[i]->addItem(QtText(PDlgInhaltText(eintrag)));
        }
        m_apInhalt[i]->setCurrentIndex(PDlgInhaltIndex(kEinstellZeilenArten[i], werteArt[i]));
        inhaltLayout->addWidget(m_apInhalt[i], i, 1);
    }
    layout->addWidget(inhalt);

    auto* bereich = PlanId(new QGroupBox(QtLinguaText(9005, 1), this), 10646);
    auto* bereichLayout = new QGridLayout(bereich);
    int von = m_Werte.nVon;
    int bis = m_Werte.nBis;
    PDlgBereichOeffnen(von, bis, m_Lage.nGanzVon, m_Lage.nGanzBis);
    m_pVon = PlanId(new QSpinBox(bereich), 10363);
    m_pBis = PlanId(new QSpinBox(bereich), 10365);
    for (QSpinBox* feld : {m_pVon, m_pBis}) feld->setRange(m_Lage.nGanzVon, m_Lage.nGanzBis);
    m_pVon->setValue(von);
    m_pBis->setValue(bis);
    bereichLayout->addWidget(m_pVon, 0, 0);
    bereichLayout->addWidget(PlanId(new QLabel(QtLinguaText(16505, 2), bereich), 10364), 0, 1);
    bereichLayout->addWidget(m_pBis, 1, 0);
    bereichLayout->addWidget(PlanId(new QLabel(QtLinguaText(16505, 3), bereich), 10366), 1, 1);
    layout->addWidget(bereich);

    // band mode is off when there is no band to plan
    if (!m_Lage.bBandDa) m_Werte.nBits &= ~IPDlgRaster::kFensterBand;
    struct Haken {
        int id;
        int text;
        int zeile;
        bool an;
    };
    const Haken haken[] = {{10510, 18130, 3, !m_Werte.bStudAus},
                           {10481, 16126, 3, (m_Werte.nBits & IPDlgRaster::kFensterVorne) == 0},
                           {10758, 50308, 1, (m_Werte.nBits & IPDlgRaster::kFensterBand) != 0},
                           {10799, 11502, 4, (m_Werte.nBits & IPDlgRaster::kFensterKlaSchueler) != 0},
                           {10800, 11502, 5, (m_Werte.nBits & IPDlgRaster::kFensterUntSchueler) != 0}};
    for (const Haken& h : haken) {
        auto* box = PlanId(new QCheckBox(QtLinguaText(h.text, h.zeile), this), h.id);
        box->setChecked(h.an);
        layout->addWidget(box);
    }
    Check(10758)->setEnabled(m_Lage.bBandDa);
    Check(10510)->setEnabled(m_Lage.bDialog);
    if (!m_Lage.bDialog || m_Lage.bLight) {
        inhalt->setVisible(false);
        bereich->setVisible(false);
    }

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    PlanId(knoepfe->button(QDialogButtonBox::Ok), 1)->setText(QtLinguaText(9002));
    PlanId(knoepfe->button(QDialogButtonBox::Cancel), 2)->setText(QtLinguaText(9001));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe);
}

QCheckBox* CPDlgEinstellDlg::Check(int id) const { return PlanControl<QCheckBox>(*this, id); }

void CPDlgEinstellDlg::OnSchrift()
{
    auto kontext = m_Schrift.CreateInfoDC();
    if (kontext == nullptr || !m_Schrift.ChooseFont(*kontext)) return;
    if (m_fnSchriftAngewandt) m_fnSchriftAngewandt();
    m_pSchrift->setText(QtText(m_Schrift.GetDescription()));
}

void CPDlgEinstellDlg::accept()
{
    char* ziele[4] = {&m_Werte.cKla, &m_Werte.cLe, &m_Werte.cRaum, &m_Werte.cStud};
    for (int i = 0; i < 4; ++i) *ziele[i] = PDlgInhaltArt(m_apInhalt[i]->currentText().toStdString());
    m_Werte.bStudAus = !Check(10510)->isChecked();
    auto setze = [this](int bit, bool an) {
        if (an) {
            m_Werte.nBits |= bit;
        } else {
            m_Werte.nBits &= ~bit;
        }
    };
    setze(IPDlgRaster::kFensterVorne, !Check(10481)->isChecked() || m_Lage.bMaximiert);
    setze(IPDlgRaster::kFensterBand, Check(10758)->isChecked());
    setze(IPDlgRaster::kFensterKlaSchueler, Check(10799)->isChecked());
    setze(IPDlgRaster::kFensterUntSchueler, Check(10800)->isChecked());
    if (m_Lage.bDialog && !m_Lage.bLight) {
        int von = m_pVon->value();
        int bis = m_pBis->value();
        PDlgBereichSpeichern(von, bis, m_Lage.nGanzVon, m_Lage.nGanzBis);
        m_Werte.nVon = von;
        m_Werte.nBis = bis;
    }
    m_Werte.nBreite = PDlgZoom(m_pBreite->text().toInt());
    m_Werte.nHoehe = PDlgZoom(m_pHoehe->text().toInt());
    QDialog::accept();
}
