#include "app/ui/vergleichdlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "app/kommandozeile.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "base/ordnerloeschen.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"

namespace {

constexpr int kVglProfil = 1;

}  // namespace

CVergleichDlg::CVergleichDlg(std::string abschnitt, std::string aktuelleDatei, QWidget* parent)
    : QDialog(parent), m_strAbschnitt(std::move(abschnitt)), m_strAktuelleDatei(std::move(aktuelleDatei))
{
    setObjectName("4046");
    // The lesson comparison ("UNTVLG") names itself in caption and text.
    const int zeile = m_strAbschnitt == "UNTVLG" ? 2 : 1;
    setWindowTitle(QtText(LinguaText(40060, zeile)));
    auto* raster = new QGridLayout(this);
    auto* text1 = new QLabel(QtText(LinguaText(40061, zeile)), this);
    text1->setObjectName("16219");
    auto* text2 = new QLabel(QtText(LinguaText(40062, 1)), this);
    text2->setObjectName("16220");
    m_pAktuell = new QCheckBox(QtText(LinguaText(40063, 1) + " (" + m_strAktuelleDatei + ")"), this);
    m_pAktuell->setObjectName("16222");
    m_pPfadText = new QLabel(QtText(LinguaText(40063, 2)), this);
    m_pPfadText->setObjectName("16360");
    m_pPfad = new QLineEdit(this);
    m_pPfad->setObjectName("16221");
    m_pDurchsuchen = new QPushButton(QtText(LinguaText(9072, 2)), this);
    m_pDurchsuchen->setObjectName("16223");
    auto* knoepfe = new QDialogButtonBox(this);
    QPushButton* ja = knoepfe->addButton(QtText(LinguaText(9072, 6)), QDialogButtonBox::AcceptRole);
    ja->setObjectName("1");
    QPushButton* nein = knoepfe->addButton(QtText(LinguaText(9072, 7)), QDialogButtonBox::RejectRole);
    nein->setObjectName("2");
    raster->addWidget(text1, 0, 0, 1, 3);
    raster->addWidget(text2, 1, 0, 1, 3);
    raster->addWidget(m_pAktuell, 2, 0, 1, 3);
    raster->addWidget(m_pPfadText, 3, 0);
    raster->addWidget(m_pPfad, 3, 1);
    raster->addWidget(m_pDurchsuchen, 3, 2);
    raster->addWidget(knoepfe, 4, 0, 1, 3);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &CVergleichDlg::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &CVergleichDlg::reject);
    connect(m_pAktuell, &QCheckBox::clicked, this, &CVergleichDlg::Freigeben);
    connect(m_pDurchsuchen, &QPushButton::clicked, this, &CVergleichDlg::Durchsuchen);

    if (const CHApp* app = CHApp::Get()) {
        m_pAktuell->setChecked(app->GetSettingInt(m_strAbschnitt, "AktFile", 0, kVglProfil) == 1);
        m_pPfad->setText(QtText(app->GetSettingString(m_strAbschnitt, "Filepath", "", kVglProfil)));
    }
    Freigeben();
}

void CVergleichDlg::Freigeben()
{
    const bool frei = !m_pAktuell->isChecked();
    m_pPfadText->setEnabled(frei);
    m_pPfad->setEnabled(frei);
    m_pDurchsuchen->setEnabled(frei);
}

void CVergleichDlg::Durchsuchen()
{
    const QString filter = QtText(LinguaText(9077, 3)) + " (*.kvn);;" + QtText(LinguaText(8048, 2)) + " (*)";
    const QString pfad = QFileDialog::getOpenFileName(this, windowTitle(), m_pPfad->text(), filter);
    if (!pfad.isEmpty()) m_pPfad->setText(pfad);
}

std::vector<std::string> CVergleichDlg::StartBefehl(const std::string& programm, const std::string& datei)
{
    return {programm, "--cmp", datei};
}

void CVergleichDlg::accept()
{
    const std::string pfad = m_pPfad->text().toStdString();
    const bool aktuell = m_pAktuell->isChecked();
    if (!aktuell && !pfad.empty() && !std::filesystem::is_regular_file(pfad)) {
        std::string text = LinguaText(40037, 1);
        if (const std::size_t stelle = text.find("%s"); stelle != std::string::npos) text.replace(stelle, 2, pfad);
        ShowMeldungText(text, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (const CHApp* app = CHApp::Get()) {
        app->WriteSettingString(m_strAbschnitt, "Filepath", pfad, kVglProfil);
        app->WriteSettingInt(m_strAbschnitt, "AktFile", aktuell ? 1 : 0, kVglProfil);
    }
    if (aktuell) {
        m_strDatei = m_strAktuelleDatei;
    } else {
        m_strDatei = pfad.empty() ? std::string(CKommandozeile::kOhneDatei) : pfad;
    }
    if (m_strDatei.empty()) m_strDatei = std::string(CKommandozeile::kOhneDatei);
    // The second copy of this program; its start is awaited.
    const std::vector<std::string> befehl = StartBefehl(QCoreApplication::applicationFilePath().toStdString(), m_strDatei);
    if (fnStarten) {
        fnStarten(befehl);
    } else {
        StartProcess(befehl, true);
    }
    QDialog::accept();
}
