#include "settings/ui/assistent.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/nachfrage.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "input/inputbefehle.h"
#include "model/daten.h"
#include "model/dbaktionsklammer.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "settings/assistfortschritt.h"
#include "settings/ui/assistent_kernseite.h"
#include "settings/ui/assistent_untseiten.h"
#include "settings/ui/assistseitenui.h"
#include "views/viewsbefehle.h"

namespace {

constexpr int kAssistRecht = 255;
constexpr int kAssistTitelId = 18290;
constexpr int kAssistHilfeId = 18289;
constexpr int kAssistBearbeiten = 18286;

}  // namespace

CAssistent::CAssistent(QWidget* parent, Befehl befehl) : CDialogEx(parent), m_Folge(this), m_fnBefehl(std::move(befehl))
{
    SetSection("Assistent", nullptr);
    setWindowTitle(QtText(LinguaText(31015, 1)));
    resize(780, 520);

    m_pTitel = new QLabel(this);
    m_pTitel->setObjectName(QString::number(kAssistTitelId));
    QFont fett = m_pTitel->font();
    fett.setFamily(QStringLiteral("Arial"));
    fett.setPointSize(14);
    fett.setBold(true);
    m_pTitel->setFont(fett);
    m_pHilfe = new QLabel(this);
    m_pHilfe->setObjectName(QString::number(kAssistHilfeId));
    m_pHilfe->setWordWrap(true);
    m_pHilfe->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* rahmen = new QGroupBox(this);
    auto* rahmenLayout = new QVBoxLayout(rahmen);
    rahmenLayout->addWidget(m_pHilfe);
    // The help keeps a readable line beside a wide tab bar.
    rahmen->setMinimumWidth(m_pHilfe->fontMetrics().averageCharWidth() * 40);

    m_pTabs = new QTabWidget(this);
    // A tab's title stands whole; the bar scrolls only where the screen has
    // no room for all of them (TabsEinpassen).
    m_pTabs->setElideMode(Qt::ElideNone);
    for (int i = 0; i < kAssistSeiten; ++i) {
        const SAssistSeite& seite = AssistSeite(i);
        std::unique_ptr<CAssistSeiteUi> ui;
        switch (seite.eSeite) {
        case EAssistSeite::Start:
            ui = std::make_unique<CAssistStartPage>(nullptr);
            break;
        case EAssistSeite::Datum:
            ui = std::make_unique<CAssistDatumPage>(nullptr);
            break;
        case EAssistSeite::Zeitraster:
            ui = std::make_unique<CAssistZeitrasterPage>(nullptr);
            break;
        case EAssistSeite::Raeume:
        case EAssistSeite::Klassen:
        case EAssistSeite::Lehrer:
        case EAssistSeite::Faecher:
            ui = std::make_unique<CAssistNamePage>(nullptr, seite.cArt);
            break;
        case EAssistSeite::Kernzeiten:
            ui = std::make_unique<CAssistKernzeitenPage>(nullptr);
            break;
        case EAssistSeite::UntFaecher:
        case EAssistSeite::UntKlassen:
        case EAssistSeite::UntLehrer: {
            auto seiteUnt = std::make_unique<CAssistUntPage>(nullptr, seite.cArt);
            seiteUnt->SetZeilen(&m_aZeilen);
            ui = std::move(seiteUnt);
            break;
        }
        case EAssistSeite::Uebersicht: {
            auto uebersicht = std::make_unique<CAssistAnzeigePage>(nullptr);
            uebersicht->SetBearbeiten([this](int nummer) { OnNotify(kAssistBearbeiten, nummer); });
            ui = std::move(uebersicht);
            break;
        }
        }
        m_apSeiten[static_cast<std::size_t>(i)] = std::move(ui);
    }

    m_pUebersicht = new QPushButton(QtText(LinguaText(61508, 1)), this);
    m_pZurueck = new QPushButton(QtText(LinguaText(61509, 2)), this);
    m_pWeiter = new QPushButton(QtText(LinguaText(61509, 1)), this);
    m_pBeenden = new QPushButton(QtText(LinguaText(61509, 3)), this);
    for (QPushButton* taste : {m_pUebersicht, m_pZurueck, m_pWeiter, m_pBeenden}) taste->setAutoDefault(false);
    connect(m_pUebersicht, &QPushButton::clicked, this, [this] { OnOverview(); });
    connect(m_pZurueck, &QPushButton::clicked, this, [this] { OnBack(); });
    connect(m_pWeiter, &QPushButton::clicked, this, [this] { OnNext(); });
    connect(m_pBeenden, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_pTabs, &QTabWidget::currentChanged, this, [this](int index) { TabGewaehlt(index); });

    auto* oben = new QHBoxLayout;
    oben->addWidget(m_pTabs, 3);
    oben->addWidget(rahmen, 2);
    auto* tasten = new QHBoxLayout;
    tasten->addWidget(m_pUebersicht);
    tasten->addStretch(1);
    tasten->addWidget(m_pZurueck);
    tasten->addWidget(m_pWeiter);
    tasten->addWidget(m_pBeenden);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTitel);
    layout->addLayout(oben, 1);
    layout->addLayout(tasten);

    Abgleichen();
    Seite(EAssistSeite::Start)->Aktivieren();
    ShowPageTexts(EAssistSeite::Start);
}

CAssistent::~CAssistent()
{
    // The tabs do not own the pages.
    while (m_pTabs->count() > 0) m_pTabs->removeTab(0);
    for (auto& seite : m_apSeiten) seite->setParent(nullptr);
}

void CAssistent::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    setWindowTitle(QtText(LinguaText(31015, 1)));
}

CAssistSeiteUi* CAssistent::Seite(EAssistSeite seite) const { return m_apSeiten[static_cast<std::size_t>(seite)].get(); }

QPushButton* CAssistent::Taste(int id) const
{
    switch (id) {
    case 18342:
        return m_pUebersicht;
    case 18285:
        return m_pZurueck;
    case 18286:
        return m_pWeiter;
    default:
        return m_pBeenden;
    }
}

void CAssistent::Abgleichen()
{
    // The tab widget follows the page set and the active page of the steps;
    // a page leaving the sheet keeps its object and values.
    m_bAbgleich = true;
    const auto& seiten = m_Folge.Seiten();
    bool gleich = m_pTabs->count() == static_cast<int>(seiten.size());
    for (int i = 0; gleich && i < m_pTabs->count(); ++i)
        gleich = m_pTabs->widget(i) == Seite(seiten[static_cast<std::size_t>(i)]);
    if (!gleich) {
        while (m_pTabs->count() > 0) m_pTabs->removeTab(0);
        for (EAssistSeite seite : seiten)
            m_pTabs->addTab(Seite(seite), QtText(AssistTitelText(seite)));
        TabsEinpassen();
    }
    m_pTabs->setCurrentIndex(m_Folge.AktivIndex());
    m_pZurueck->setEnabled(m_Folge.m_bZurueck);
    m_pUebersicht->setEnabled(m_Folge.m_bUebersicht);
    m_pWeiter->setEnabled(m_Folge.m_bWeiter);
    // Enter goes on while there is a next page, else it finishes.
    m_pWeiter->setDefault(m_Folge.m_bWeiter);
    m_pBeenden->setDefault(!m_Folge.m_bWeiter);
    Seite(m_Folge.Aktiv())->ErstesFeldFokus();
    m_bAbgleich = false;
}

void CAssistent::TabsEinpassen()
{
    // Without scroll buttons the tab bar's minimum is its whole width, and
    // the dialog's layout widens the dialog to it.
    QTabBar& leiste = *m_pTabs->tabBar();
    if (layout() == nullptr) return;
    const int ohneTabs = layout()->minimumSize().width() - m_pTabs->minimumSizeHint().width();
    const int raum = screen() != nullptr ? screen()->availableGeometry().width() : 0;
    leiste.setUsesScrollButtons(ohneTabs + leiste.sizeHint().width() > raum);
}

void CAssistent::TabGewaehlt(int index)
{
    if (m_bAbgleich) return;
    m_Folge.Waehlen(index);
}

void CAssistent::SeiteVerlassen(EAssistSeite seite)
{
    Seite(seite)->Verlassen();
    if (seite != EAssistSeite::Datum) return;
    if (auto* start = dynamic_cast<CAssistStartPage*>(Seite(EAssistSeite::Start))) start->m_bSchuljahrGewaehlt = true;
}

void CAssistent::SeiteAktiviert(EAssistSeite seite) { Seite(seite)->Aktivieren(); }

bool CAssistent::KannUnterrichtAnlegen() { return SAssistFortschritt::Lesen().CanCreateLessons(); }

void CAssistent::KeinUnterrichtMoeglich()
{
    CNachfrage frage(0, 48);
    frage.Ask(61587);
}

void CAssistent::UnterrichtUebernehmen()
{
    // Next leaves the teacher page: a loaded lesson is changed, else the
    // lines become a new lesson; either way the step goes on.
    auto* lehrer = static_cast<CAssistUntPage*>(Seite(EAssistSeite::UntLehrer));
    if (lehrer->GetEditLesson() != nullptr)
        (void)lehrer->UpdateLesson();
    else
        (void)lehrer->CreateLesson();
}

void CAssistent::UebersichtLaden()
{
    const auto* uebersicht = static_cast<CAssistAnzeigePage*>(Seite(EAssistSeite::Uebersicht));
    if (CUnt* unt = uebersicht->GetSelLesson())
        static_cast<CAssistUntPage*>(Seite(EAssistSeite::UntLehrer))->LoadLesson(unt);
}

void CAssistent::OnNotify(int code, int id)
{
    if (code != kAssistBearbeiten) return;
    const auto* uebersicht = static_cast<CAssistAnzeigePage*>(Seite(EAssistSeite::Uebersicht));
    CUnt* unt = uebersicht->GetSelLesson();
    if (id > 0 && unt != nullptr && unt->m_nNummer == id)
        static_cast<CAssistUntPage*>(Seite(EAssistSeite::UntLehrer))->LoadLesson(unt);
    // From the overview, the last page of the lessons task: back to the
    // start page with the lessons task, then on to the subject page.
    OnNext();
    OnNext();
}

void CAssistent::ShowPageTexts(EAssistSeite seite)
{
    const SAssistSeite& daten = AssistSeite(static_cast<int>(seite));
    m_pTitel->setText(QtText(LinguaText(daten.nTitel, 1)));
    m_pHilfe->setText(QtText(AssistHilfeText(daten.pszHilfe)));
    if (m_Folge.Aktiv() == EAssistSeite::Start) setWindowTitle(QtText(LinguaText(31015, 1)));
}

void CAssistent::OnNext()
{
    auto* start = static_cast<CAssistStartPage*>(Seite(EAssistSeite::Start));
    if (m_Folge.Aktiv() == EAssistSeite::Start) m_Folge.m_eAufgabe = start->Aufgabe();
    m_Folge.Weiter();
    start->SetAufgabe(m_Folge.m_eAufgabe);
    Abgleichen();
    ShowPageTexts(m_Folge.m_eTextSeite);
    if (!m_Folge.m_strFensterText.empty()) setWindowTitle(QtText(m_Folge.m_strFensterText));
}

void CAssistent::OnBack()
{
    m_Folge.Zurueck();
    Abgleichen();
    ShowPageTexts(m_Folge.m_eTextSeite);
}

void CAssistent::OnOverview()
{
    m_Folge.Uebersicht();
    Abgleichen();
    ShowPageTexts(EAssistSeite::Start);
}

void CAssistent::OnOK()
{
    CDaten& daten = TheDaten();
    if (daten.m_nAssistentEnde != 0) {
        CDlgAssistentEnde ende(this);
        if (ende.exec() == QDialog::Accepted) {
            const int befehl = ende.GewaehlterBefehl();
            // The windows open once the wizard is closed.
            if (befehl != 0 && m_fnBefehl) {
                QMetaObject::invokeMethod(
                    parentWidget() != nullptr ? static_cast<QObject*>(parentWidget()) : qApp,
                    [fn = m_fnBefehl, befehl] { fn(befehl); }, Qt::QueuedConnection);
            }
        }
    }
    Seite(m_Folge.Aktiv())->Beenden();
    accept();
}

// ---- end dialog ----------------------------------------------------------------------

CDlgAssistentEnde::CDlgAssistentEnde(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QtText(LinguaText(61594, 1)));
    auto* gruppe = new QGroupBox(QtText(LinguaText(61595, 1)), this);
    auto* gruppenLayout = new QVBoxLayout(gruppe);
    for (std::size_t i = 0; i < m_apWahl.size(); ++i) {
        m_apWahl[i] = new QRadioButton(QtText(LinguaText(61596 + static_cast<int>(i), 1)), gruppe);
        gruppenLayout->addWidget(m_apWahl[i]);
    }
    m_apWahl[0]->setChecked(true);
    m_pNichtMehr = new QCheckBox(QtText(LinguaText(61603, 1)), this);
    // The check box holds at once, for the rest of the program run.
    connect(m_pNichtMehr, &QCheckBox::toggled, this, [](bool an) { TheDaten().m_nAssistentEnde = an ? 0 : 1; });
    auto* tasten = new QDialogButtonBox(this);
    tasten->addButton(QtText(LinguaText(9002, 1)), QDialogButtonBox::AcceptRole);
    tasten->addButton(QtText(LinguaText(9001, 1)), QDialogButtonBox::RejectRole);
    connect(tasten, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tasten, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gruppe);
    layout->addWidget(m_pNichtMehr);
    layout->addWidget(tasten);
}

int CDlgAssistentEnde::GewaehlterBefehl() const
{
    constexpr std::array<int, 4> befehle{befehl::kStammdatBefehl, befehl::kUntKlassen, befehl::kUntLehrer, 0};
    for (std::size_t i = 0; i < m_apWahl.size(); ++i) {
        if (m_apWahl[i]->isChecked()) return befehle[i];
    }
    return 0;
}

void AssistentOeffnen(QWidget* parent, const CAssistent::Befehl& befehl)
{
    if (CDbTabUser::CheckRecht(kAssistRecht, 0) == 0) return;
    const CDbAktionsKlammer aktion(kAssistRecht);
    if (!aktion.Erlaubt()) return;
    CAssistent dialog(parent, befehl);
    dialog.exec();
}
