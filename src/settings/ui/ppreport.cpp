#include "settings/ui/ppreport.h"

#include <span>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"

namespace {

QLineEdit* ReportEdit(QWidget* parent, int id, const std::string& text)
{
    auto* edit = new QLineEdit(QtText(text), parent);
    edit->setObjectName(QString::number(id));
    return edit;
}

QComboBox* DrucknamenCombo(QWidget* parent, int id, std::span<const reportseiten::CDrucknamenEintrag> eintraege,
                           int wert)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::number(id));
    for (const auto& eintrag : eintraege)
        combo->addItem(QtText(LinguaText(eintrag.text, eintrag.zeile)), eintrag.feld);
    combo->setCurrentIndex(reportseiten::DrucknamenIndex(eintraege, wert));
    return combo;
}

void DrucknamenSpeichern(const QComboBox& combo, std::int32_t& ziel, bool& geaendert)
{
    if (combo.currentIndex() < 0)
        return;
    const int feld = combo.currentData().toInt();
    geaendert = geaendert || feld != ziel;
    ziel = feld;
}

}  // namespace

CPPReport::CPPReport(QWidget* parent)
    : CDlgPropertyPage(parent), m_bLight(CProgModus::IsLightModus()), m_Werte(reportseiten::CReportWerte::Laden())
{
    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QGroupBox(QtText(LinguaText(1021, 2)), this);
    kopf->setObjectName(QStringLiteral("16425"));
    auto* kopfLayout = new QVBoxLayout(kopf);
    m_pKopf1 = ReportEdit(kopf, 16426, m_Werte.strKopf1);
    m_pKopf2 = ReportEdit(kopf, 16427, m_Werte.strKopf2);
    kopfLayout->addWidget(m_pKopf1);
    kopfLayout->addWidget(m_pKopf2);
    layout->addWidget(kopf);
    auto* fuss = new QGroupBox(QtText(LinguaText(1021, 3)), this);
    fuss->setObjectName(QStringLiteral("16423"));
    auto* fussLayout = new QVBoxLayout(fuss);
    m_pFuss = ReportEdit(fuss, 16424, m_Werte.strFuss);
    fussLayout->addWidget(m_pFuss);
    for (std::size_t i = 0; i < reportseiten::kSchalter.size(); ++i) {
        const reportseiten::CSchalter& schalter = reportseiten::kSchalter[i];
        if (m_bLight && !schalter.light)
            continue;
        auto* box = new QCheckBox(QtText(LinguaText(schalter.text, schalter.zeile)), fuss);
        box->setObjectName(QString::number(schalter.id));
        box->setChecked(m_Werte.schalter[i]);
        fussLayout->addWidget(box);
        m_apSchalter[i] = box;
    }
    layout->addWidget(fuss);
    layout->addStretch();
}

void CPPReport::Speichern()
{
    reportseiten::CReportWerte neu = m_Werte;
    neu.strKopf1 = m_pKopf1->text().toStdString();
    neu.strKopf2 = m_pKopf2->text().toStdString();
    neu.strFuss = m_pFuss->text().toStdString();
    for (std::size_t i = 0; i < m_apSchalter.size(); ++i)
        if (m_apSchalter[i] != nullptr)
            neu.schalter[i] = m_apSchalter[i]->isChecked();
    const reportseiten::CReportWerte alt = reportseiten::CReportWerte::Laden();
    neu.Speichern(m_bLight);
    const reportseiten::CReportWerte gespeichert = reportseiten::CReportWerte::Laden();
    // The header is stored with the data: a change must not be lost.
    if (gespeichert.strKopf1 != alt.strKopf1 || gespeichert.strKopf2 != alt.strKopf2 ||
        gespeichert.strFuss != alt.strFuss || gespeichert.schalter != alt.schalter)
        MarkDokumentGeaendert();
}

CPPReportNamen::CPPReportNamen(QWidget* parent) : CDlgPropertyPage(parent)
{
    const CDaten& daten = TheDaten();
    auto* layout = new QFormLayout(this);
    m_pStudenten = DrucknamenCombo(this, 16603, reportseiten::kStudentenNamen, daten.m_nStudentDruckname);
    auto* studentenLabel = new QLabel(QtText(LinguaText(40451, 1)), this);
    studentenLabel->setObjectName(QStringLiteral("16602"));
    studentenLabel->setBuddy(m_pStudenten);
    layout->addRow(studentenLabel, m_pStudenten);
    m_pLehrer = DrucknamenCombo(this, 16761, reportseiten::kLehrerNamen, daten.m_nLehrerDruckname);
    auto* lehrerLabel = new QLabel(QtText(LinguaText(40452, 1)), this);
    lehrerLabel->setObjectName(QStringLiteral("16760"));
    lehrerLabel->setBuddy(m_pLehrer);
    layout->addRow(lehrerLabel, m_pLehrer);
}

void CPPReportNamen::Speichern()
{
    CDaten& daten = TheDaten();
    bool geaendert = false;
    DrucknamenSpeichern(*m_pStudenten, daten.m_nStudentDruckname, geaendert);
    DrucknamenSpeichern(*m_pLehrer, daten.m_nLehrerDruckname, geaendert);
    if (geaendert)
        MarkDokumentGeaendert();
}
