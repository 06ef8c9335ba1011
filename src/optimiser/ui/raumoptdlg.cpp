#include "optimiser/ui/raumoptdlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "base/logfont.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "base/ui/zeichenfenster.h"

namespace {

// The button's colours while the run goes on and after it (BGR).
constexpr std::uint32_t kRaumOptLaeuft = 0x0000FFFF;
constexpr std::uint32_t kRaumOptBeendet = 0x0000C000;
constexpr std::uint32_t kRaumOptTextBeendet = 0x00FFFFFF;

}  // namespace

CRaumOptDlg::CRaumOptDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QtText(LinguaText(16017, 1)));
    m_Start.Init();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QtText(LinguaText(16017, 2)), this));
    m_pFixierte = new QCheckBox(QtText(LinguaText(16018, 1)), this);
    m_pDislozierte = new QCheckBox(QtText(LinguaText(16018, 2)), this);
    m_pKapazitaet = new QCheckBox(QtText(LinguaText(12826, 1)), this);
    m_pFixierte->setChecked(m_Start.m_bFixierte);
    m_pDislozierte->setChecked(m_Start.m_bDislozierte);
    m_pKapazitaet->setChecked(m_Start.m_bKapazitaet);
    layout->addWidget(m_pFixierte);
    layout->addWidget(m_pDislozierte);
    layout->addWidget(m_pKapazitaet);
    m_pStart = new CFarbButton(this);
    SLogFont lf;
    InitLogFontSansSerif(lf);
    lf.hoehe = 16;
    lf.gewicht = 700;
    m_pStart->SetFont(lf, false);
    m_pStart->SetText(QtText(LinguaText(16018, 3)), true);
    layout->addWidget(m_pStart);
    connect(m_pStart, &QPushButton::clicked, this, &CRaumOptDlg::OnStart);
}

CRaumOptDlg::~CRaumOptDlg() = default;

void CRaumOptDlg::OnStart()
{
    m_Start.m_bFixierte = m_pFixierte->isChecked();
    m_Start.m_bDislozierte = m_pDislozierte->isChecked();
    m_Start.m_bKapazitaet = m_pKapazitaet->isChecked();
    const bool schliessen = m_Start.OnStart([this](const std::string& text, bool aktiv) {
        m_pStart->EnableButton(aktiv);
        m_pStart->SetFarbe(aktiv ? kRaumOptBeendet : kRaumOptLaeuft, false);
        if (aktiv) m_pStart->SetTextFarbe(kRaumOptTextBeendet, false);
        m_pStart->SetText(QtText(text), true);
        QCoreApplication::processEvents();
    });
    if (schliessen) close();
}

void CRaumOptDlg::closeEvent(QCloseEvent* event)
{
    if (!m_Start.KannSchliessen()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
