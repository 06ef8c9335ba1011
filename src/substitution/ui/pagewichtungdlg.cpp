#include "substitution/ui/pagewichtungdlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"

namespace {

}  // namespace

CPaGewichtungDlg::CPaGewichtungDlg(CPaDaten& daten, QWidget* parent) : QDialog(parent), m_Daten(daten)
{
    setWindowTitle(QStringLiteral("Gewichtung"));
    auto* layout = new QVBoxLayout(this);
    auto* raster = new QGridLayout();
    raster->addWidget(new QLabel(QtLinguaText(2900, 2), this), 0, 1, Qt::AlignLeft);
    raster->addWidget(new QLabel(QtLinguaText(2900, 3), this), 0, 2, Qt::AlignRight);
    int zeile = 1;
    for (int i = 0; i < CPaGewichte::kAnzahl; ++i) {
        raster->addWidget(new QLabel(QtText(CPaGewichte::Text(static_cast<CPaGewichte::Index>(i))), this), zeile, 0);
        auto* regler = new QSlider(Qt::Horizontal, this);
        regler->setRange(0, CPaGewichte::kHoechster);
        regler->setPageStep(1);
        regler->setTickPosition(QSlider::TicksBelow);
        regler->setMinimumWidth(180);
        regler->setValue(daten.m_Gewichte.Gewicht(static_cast<CPaGewichte::Index>(i)));
        raster->addWidget(regler, zeile, 1, 1, 2);
        m_apRegler[static_cast<std::size_t>(i)] = regler;
        ++zeile;
    }
    raster->addWidget(new QLabel(QtLinguaText(23543, 3), this), zeile, 0);
    m_pMaxProTag = new QLineEdit(QString::number(daten.m_Gewichte.m_nMaxProTag), this);
    m_pMaxProTag->setValidator(new QIntValidator(0, 99, m_pMaxProTag));
    m_pMaxProTag->setMaximumWidth(60);
    raster->addWidget(m_pMaxProTag, zeile, 1, Qt::AlignLeft);
    layout->addLayout(raster);

    auto* knoepfe = new QHBoxLayout();
    knoepfe->addStretch(1);
    m_pUebernahme = new QPushButton(QtLinguaText(9000, 1), this);
    m_pUebernahme->setDefault(true);
    m_pAbbrechen = new QPushButton(QtLinguaText(9001, 1), this);
    knoepfe->addWidget(m_pUebernahme);
    knoepfe->addWidget(m_pAbbrechen);
    layout->addLayout(knoepfe);

    connect(m_pUebernahme, &QPushButton::clicked, this, &CPaGewichtungDlg::OnUebernahme);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void CPaGewichtungDlg::OnUebernahme()
{
    CPaGewichte gewichte = m_Daten.m_Gewichte;
    for (int i = 0; i < CPaGewichte::kAnzahl; ++i)
        gewichte.SetGewicht(static_cast<CPaGewichte::Index>(i), m_apRegler[static_cast<std::size_t>(i)]->value());
    gewichte.m_nMaxProTag = static_cast<std::uint16_t>(m_pMaxProTag->text().trimmed().toInt());
    if (!m_Daten.GewichteUebernehmen(gewichte)) return;
    accept();
}

bool CPaGewichtungDlg::Oeffnen(CPaDaten& daten, QWidget* parent)
{
    if (!CPaDaten::GewichtungErlaubt()) return false;
    CPaGewichtungDlg dialog(daten, parent);
    return dialog.exec() == QDialog::Accepted;
}
