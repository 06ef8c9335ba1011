#include "base/ui/qttext.h"
#include "calendar/ui/ppperioden.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/happ.h"
#include "base/texttabelle.h"
#include "model/periodenverw.h"

namespace {

constexpr int kSeitenProfil = 1;
constexpr int kModi[3] = {1, 2, 4};

int Einstellung(const char* schluessel, int vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingInt("Settings", schluessel, vorgabe, kSeitenProfil) : vorgabe;
}

void Schreiben(const char* schluessel, int wert)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingInt("Settings", schluessel, wert, kSeitenProfil);
}

}  // namespace

CPPPerioden::CPPPerioden(QWidget* parent, bool light)
    : QWidget(parent), m_nBreite(Einstellung("PeriodComboWidth", 120)), m_nEchtesDatum(Einstellung("PeriodTrueDate", 0))
{
    setWindowTitle(QtLinguaText(6018, 3));
    auto* gruppe = new QGroupBox(QtLinguaText(61480, 1), this);  // the children belong to the page
    gruppe->setObjectName("18258");
    auto* modi = new QVBoxLayout(gruppe);
    const int modus = Einstellung("PeriodChangeMode", 4);
    for (int i = 0; i < 3; ++i) {
        m_apModus[i] = new QRadioButton(QtLinguaText(61481, i + 1), gruppe);
        m_apModus[i]->setObjectName(QString::number(18259 + i));
        m_apModus[i]->setChecked(kModi[i] == modus);
        modi->addWidget(m_apModus[i]);
    }

    m_pLeiste = new QGroupBox(QtLinguaText(41113, 1), this);
    m_pLeiste->setObjectName("16440");
    m_pBreiteLabel = new QLabel(QtLinguaText(41113, 2), m_pLeiste);
    m_pBreiteLabel->setObjectName("16446");
    m_pBreite = new QSpinBox(m_pLeiste);
    m_pBreite->setObjectName("16445");
    m_pBreite->setRange(kBreiteMin, kBreiteMax);
    m_pBreite->setValue(m_nBreite);
    m_pBreiteLabel->setBuddy(m_pBreite);
    m_pEchtesDatum = new QCheckBox(QtLinguaText(41113, 3), m_pLeiste);
    m_pEchtesDatum->setObjectName("16508");
    m_pEchtesDatum->setChecked(m_nEchtesDatum != 0);
    auto* leiste = new QVBoxLayout(m_pLeiste);
    auto* breite = new QHBoxLayout;
    breite->addWidget(m_pBreiteLabel);
    breite->addWidget(m_pBreite);
    breite->addStretch(1);
    leiste->addLayout(breite);
    leiste->addWidget(m_pEchtesDatum);
    m_pLeiste->setVisible(!light);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gruppe);
    layout->addWidget(m_pLeiste);
    layout->addStretch(1);
}

bool CPPPerioden::Uebernehmen(bool infoModus)
{
    for (int i = 0; i < 3; ++i) {
        if (!m_apModus[i]->isChecked()) continue;
        m_nModus = kModi[i];
        Schreiben("PeriodChangeMode", kModi[i]);
    }
    const int breite = m_pBreite->value();
    const int echt = m_pEchtesDatum->isChecked() ? 1 : 0;
    Schreiben("PeriodTrueDate", echt);
    Schreiben("PeriodComboWidth", breite);
    const bool geaendert = breite != m_nBreite || echt != m_nEchtesDatum;
    m_nBreite = breite;
    m_nEchtesDatum = echt;
    return geaendert && ThePeriodenVerw().m_apPerioden.size() >= 2 && !infoModus;
}
