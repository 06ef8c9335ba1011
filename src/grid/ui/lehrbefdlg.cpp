#include "grid/ui/lehrbefdlg.h"

#include <cstdlib>
#include <string>

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/happ.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "model/lehrbefaehigung.h"

namespace {

constexpr int kProfil = 1;  // the settings store of the program profile

}  // namespace

CLbefEintragenDlg::CLbefEintragenDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QtLinguaText(49103, 4));
    auto* erklaerung = new QLabel(QtLinguaText(49102, 1) + QLatin1Char(' ') + QtLinguaText(49102, 2), this);
    erklaerung->setObjectName("18223");
    erklaerung->setWordWrap(true);
    auto* rahmen = new QGroupBox(this);  // the frame without a text
    rahmen->setObjectName("18221");
    m_pFaecher = new QRadioButton(QtLinguaText(49103, 1), rahmen);
    m_pFaecher->setObjectName("18218");
    m_pGruppen = new QRadioButton(QtLinguaText(49103, 2), rahmen);
    m_pGruppen->setObjectName("18219");
    m_pBeide = new QRadioButton(QtLinguaText(49103, 3), rahmen);
    m_pBeide->setObjectName("18220");
    auto* rahmenLayout = new QVBoxLayout(rahmen);
    for (QRadioButton* knopf : {m_pFaecher, m_pGruppen, m_pBeide}) rahmenLayout->addWidget(knopf);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QtLinguaText(9002, 1));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QtLinguaText(9001, 1));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &CLbefEintragenDlg::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(erklaerung);
    layout->addWidget(rahmen);
    layout->addWidget(knoepfe);
    LoadSettings();
    QRadioButton* gewaehlt = m_pGruppen;
    if (m_bFaecher != 0 && m_bFachgruppen != 0) {
        gewaehlt = m_pBeide;
    } else if (m_bFaecher != 0) {
        gewaehlt = m_pFaecher;
    }
    gewaehlt->setChecked(true);
}

void CLbefEintragenDlg::ReadChoice()
{
    m_bFaecher = m_pFaecher->isChecked() || m_pBeide->isChecked() ? 1 : 0;
    m_bFachgruppen = m_pGruppen->isChecked() || m_pBeide->isChecked() ? 1 : 0;
}

void CLbefEintragenDlg::LoadSettings()
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return;
    const std::string faecher = app->GetSettingString(kSektion, kFaecherSchluessel, "", kProfil);
    const std::string gruppen = app->GetSettingString(kSektion, kGruppenSchluessel, "", kProfil);
    if (!faecher.empty()) m_bFaecher = std::atoi(faecher.c_str());
    if (!gruppen.empty()) m_bFachgruppen = std::atoi(gruppen.c_str());
}

void CLbefEintragenDlg::SaveSettings() const
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return;
    app->WriteSettingString(kSektion, kFaecherSchluessel, std::to_string(m_bFaecher), kProfil);
    app->WriteSettingString(kSektion, kGruppenSchluessel, std::to_string(m_bFachgruppen), kProfil);
}

void CLbefEintragenDlg::accept()
{
    ReadChoice();
    QDialog::accept();
}

void CLbefEintragenDlg::done(int ergebnis)
{
    // OK and Cancel alike keep the choice checked at closing.
    ReadChoice();
    SaveSettings();
    QDialog::done(ergebnis);
}

int LehrbefaehigungAusUnterricht(QWidget* parent, CLe* le, const std::function<int(QDialog&)>& ausfuehren)
{
    CLbefEintragenDlg dlg(parent);
    const int antwort = ausfuehren ? ausfuehren(dlg) : dlg.exec();
    if (antwort != QDialog::Accepted) return 2;
    EnterQualificationsFromLessons(le, dlg.m_bFaecher != 0, dlg.m_bFachgruppen != 0);
    return 1;
}
