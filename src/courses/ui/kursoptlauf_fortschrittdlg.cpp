#include "courses/ui/kursoptlauf_fortschrittdlg.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "model/kursplanung.h"
#include "model/dbaktionsklammer.h"
#include "model/untdatenbank.h"

namespace {


QLabel* KursOptFortschrittFeld(QWidget* parent, int id)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::number(id));
    label->setMinimumWidth(60);
    return label;
}

}  // namespace

CKursOptFortschrittDlg::CKursOptFortschrittDlg(CKursPlanung& planung, CKursOptLauf::Posten posten, QWidget* parent)
    : QDialog(parent),
      m_pListe(new QListWidget(this)),
      m_pStatus(new QLabel(QtText(LinguaText(49055, 2)), this)),
      m_pAbbrechen(new QPushButton(QtText(LinguaText(49056, 1)), this)),
      m_pSchliessen(new QPushButton(QtText(LinguaText(9072, 1)), this)),
      m_pSchritt(KursOptFortschrittFeld(this, kSchrittId)),
      m_pBandStunden(KursOptFortschrittFeld(this, kBandStundenId)),
      m_pStudenten(KursOptFortschrittFeld(this, kStudentenId)),
      m_pOffen(KursOptFortschrittFeld(this, kOffenId))
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(QtText(LinguaText(49055, 1)));
    setModal(false);
    m_pListe->setObjectName(QString::number(kListeId));
    m_pStatus->setObjectName(QString::number(kStatusId));
    m_pStatus->setAutoFillBackground(true);
    m_pAbbrechen->setObjectName(QString::number(kAbbrechenId));
    m_pSchliessen->setEnabled(false);
    m_pSchliessen->setAutoDefault(false);
    m_pAbbrechen->setAutoDefault(false);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &CKursOptFortschrittDlg::OnAbbrechen);
    connect(m_pSchliessen, &QPushButton::clicked, this, &CKursOptFortschrittDlg::reject);

    auto* werte = new QGridLayout;
    werte->addWidget(m_pSchritt, 0, 0);
    const int texte[3] = {1, 2, 3};
    QLabel* felder[3] = {m_pBandStunden, m_pStudenten, m_pOffen};
    for (int i = 0; i < 3; ++i) {
        werte->addWidget(new QLabel(QtText(LinguaText(49057, texte[i])), this), i + 1, 0);
        werte->addWidget(felder[i], i + 1, 1);
    }
    werte->setColumnStretch(2, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_pAbbrechen);
    knoepfe->addStretch();
    knoepfe->addWidget(m_pSchliessen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pStatus);
    layout->addLayout(werte);
    layout->addWidget(m_pListe, 1);
    layout->addLayout(knoepfe);
    resize(420, 360);

    m_pLauf = std::make_unique<CKursOptLauf>(
        planung, [this](const SKursOptMeldung& m) { Anzeigen(m); },
        [this](std::function<void()> job) { QMetaObject::invokeMethod(this, job, Qt::BlockingQueuedConnection); },
        std::move(posten));
}

CKursOptFortschrittDlg::~CKursOptFortschrittDlg() = default;

void CKursOptFortschrittDlg::SetDbAktion(std::unique_ptr<CDbAktionsKlammer> aktion) { m_pDbAktion = std::move(aktion); }

bool CKursOptFortschrittDlg::Starten(const CKursOptEinstellungen& einstellungen)
{
    return m_pLauf->Start(einstellungen);
}

QLabel* CKursOptFortschrittDlg::Feld(int id) const
{
    switch (id) {
        case kSchrittId: return m_pSchritt;
        case kBandStundenId: return m_pBandStunden;
        case kStudentenId: return m_pStudenten;
        case kOffenId: return m_pOffen;
        default: return nullptr;
    }
}

void CKursOptFortschrittDlg::Anzeigen(const SKursOptMeldung& meldung)
{
    switch (meldung.m_nCode) {
        case SKursOptMeldung::kSchritt:
            m_pSchritt->setText(QString::number(meldung.m_nWert));
            break;
        case SKursOptMeldung::kBaender: {
            const CKursOptFortschritt& b = meldung.m_Block;
            m_pBandStunden->setText(QString::number(b.m_nBandStunden));
            m_pStudenten->setText(b.m_nBandStunden > 0 ? QString::number(b.m_nStundenMalStudenten / b.m_nBandStunden)
                                                       : QStringLiteral("-"));
            m_pOffen->setText(QString::number(b.m_nOffeneKursStunden));
            break;
        }
        case SKursOptMeldung::kZeile:
            m_pListe->addItem(QtText(meldung.m_strZeile));
            m_pListe->scrollToBottom();
            break;
        case SKursOptMeldung::kEnde: {
            m_bBeendet = true;
            m_bFertig = !m_bAbbruchVerlangt;
            const std::string text = LinguaText(49055, m_bAbbruchVerlangt ? 4 : 5);
            m_pStatus->setText(QtText(" " + text + " "));
            if (m_bFertig) m_pStatus->setStyleSheet(QStringLiteral("background-color: rgb(100, 255, 100);"));
            m_pAbbrechen->setEnabled(false);
            m_pSchliessen->setEnabled(true);
            break;
        }
        default: break;
    }
}

void CKursOptFortschrittDlg::OnAbbrechen()
{
    if (m_bAbbruchVerlangt || m_bBeendet) return;
    m_bAbbruchVerlangt = true;
    m_pLauf->Abbrechen();
    m_pStatus->setText(QtText(LinguaText(49055, 3)));
    m_pAbbrechen->setEnabled(false);
}

bool CKursOptFortschrittDlg::Schliessen()
{
    // After code 3 the engine is gone; only the worker's return is left.
    if (!m_bBeendet && m_pLauf->Aktiv()) {
        // The main window's refusal while a course optimisation runs.
        ShowMeldung(-(10133 * 100 + 2));
        return false;
    }
    if (!m_bAbgemeldet) {
        m_bAbgemeldet = true;
        m_pDbAktion.reset();
        CDbTabUser::ResetRecht();
    }
    return true;
}

void CKursOptFortschrittDlg::reject()
{
    if (Schliessen()) QDialog::reject();
}

void CKursOptFortschrittDlg::closeEvent(QCloseEvent* ereignis)
{
    if (!Schliessen()) {
        ereignis->ignore();
        return;
    }
    QDialog::closeEvent(ereignis);
}

void CKursOptFortschrittDlg::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    if (const QWidget* haupt = parentWidget()) {
        const QRect rahmen = haupt->window()->frameGeometry();
        move(rahmen.center() - rect().center());
    }
}
