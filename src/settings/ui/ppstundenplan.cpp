#include "settings/ui/ppstundenplan.h"

#include <optional>

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "base/ui/zahlaustausch.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "settings/ui/seitenfelder.h"

namespace {

constexpr int kTeilungVorgabe = 2;

QCheckBox* StpHaken(QWidget* parent, const char* id, int textNr, int zeile, bool an)
{
    return seitenfelder::Haken(parent, id, LinguaText(textNr, zeile), an);
}

}  // namespace

CPPStundenplan::CPPStundenplan(QWidget* parent, CHDoc* doc) : CDlgPropertyPage(parent), m_pDoc(doc)
{
    setWindowTitle(QStringLiteral("Stundenplan"));
    const bool light = CProgModus::IsLightModus();
    const CDaten& daten = TheDaten();
    auto* layout = new QVBoxLayout(this);
    auto* version = new QFormLayout;
    m_pVersion = new QLineEdit(QString::number(TheDruckKopfFuss().m_nNummer), this);
    m_pVersion->setObjectName(QStringLiteral("16291"));
    version->addRow(QtText(LinguaText(1025, 1)), m_pVersion);
    layout->addLayout(version);

    const int optionen = seitenfelder::ProfilZahl("Settings", "StpVglOptions", 0);
    auto* vergleich = new QGroupBox(QtText(LinguaText(40064, 3)), this);
    auto* vergleichLayout = new QVBoxLayout(vergleich);
    m_pOhneRaeume = StpHaken(vergleich, "16293", 40064, 2, (optionen & kOhneRaeume) != 0);
    m_pKopplungen = StpHaken(vergleich, "16294", 40064, 4, (optionen & kKopplungenDetail) != 0);
    m_pKlassen = StpHaken(vergleich, "16301", 40064, 5, (optionen & kKlassenNichtAufKlassen) != 0);
    m_pKlassen->setEnabled(m_pKopplungen->isChecked());
    connect(m_pKopplungen, &QCheckBox::toggled, m_pKlassen, &QWidget::setEnabled);
    vergleichLayout->addWidget(m_pOhneRaeume);
    vergleichLayout->addWidget(m_pKopplungen);
    vergleichLayout->addWidget(m_pKlassen);
    const int teilung = seitenfelder::ProfilZahl("stpvgl", "StpVglWinOpt", kTeilungVorgabe);
    const char* teilungIds[3] = {"16795", "16796", "16797"};
    for (int i = 0; i < 3; ++i) {
        auto* knopf = new QRadioButton(QtText(LinguaText(71110, i + 1)), vergleich);
        knopf->setObjectName(QString::fromLatin1(teilungIds[i]));
        knopf->setChecked(i == teilung);
        knopf->setVisible(!light);
        vergleichLayout->addWidget(knopf);
        m_apTeilung[static_cast<std::size_t>(i)] = knopf;
    }
    layout->addWidget(vergleich);

    m_pZiehen = StpHaken(this, "16827", 40066, 3, daten.m_bStpZiehen);
    m_pDatumSync = StpHaken(this, "16634", 40066, 1, daten.m_nUpdateDatum != 0);
    m_pPeriodenStart = StpHaken(this, "16635", 40066, 2, daten.m_nPeriodenStart != 0);
    layout->addWidget(m_pZiehen);
    layout->addWidget(m_pDatumSync);
    layout->addWidget(m_pPeriodenStart);
    layout->addStretch(1);
    if (light) {
        for (QWidget* teil : {static_cast<QWidget*>(vergleich), static_cast<QWidget*>(m_pOhneRaeume),
                              static_cast<QWidget*>(m_pKopplungen), static_cast<QWidget*>(m_pKlassen),
                              static_cast<QWidget*>(m_pDatumSync), static_cast<QWidget*>(m_pPeriodenStart)}) {
            teil->setVisible(false);
        }
    }
}

bool CPPStundenplan::Anwenden()
{
    const std::optional<int> version = ZahlAusEdit(*m_pVersion, 0, CDruckKopfFuss::kMaxNummer);
    if (!version) return false;
    const bool light = CProgModus::IsLightModus();
    bool geaendert = false;
    CDruckKopfFuss& kopf = TheDruckKopfFuss();
    if (*version != kopf.m_nNummer) {
        kopf.SetNummer(*version);
        geaendert = true;
    }
    int optionen = 0;
    if (m_pOhneRaeume->isChecked()) optionen |= kOhneRaeume;
    if (m_pKopplungen->isChecked()) optionen |= kKopplungenDetail;
    if (m_pKlassen->isChecked()) optionen |= kKlassenNichtAufKlassen;
    seitenfelder::ProfilSchreiben("Settings", "StpVglOptions", optionen);

    CDaten& daten = TheDaten();
    daten.m_nUpdateDatum = !light && m_pDatumSync->isChecked() ? 1 : 0;
    seitenfelder::ProfilSchreiben("STP", "UpdateDatum", daten.m_nUpdateDatum);
    if (!light) {
        daten.m_nPeriodenStart = m_pPeriodenStart->isChecked() ? 1 : 0;
        seitenfelder::ProfilSchreiben("STP", "PeriodenStart", daten.m_nPeriodenStart);
    }
    for (int i = 0; i < 3; ++i) {
        if (m_apTeilung[static_cast<std::size_t>(i)]->isChecked()) seitenfelder::ProfilSchreiben("stpvgl", "StpVglWinOpt", i);
    }
    if (m_pZiehen->isChecked() != daten.m_bStpZiehen) {
        daten.m_bStpZiehen = m_pZiehen->isChecked();
        geaendert = true;
    }
    if (geaendert && m_pDoc != nullptr) m_pDoc->SetModifiedFlag(true);
    return true;
}
