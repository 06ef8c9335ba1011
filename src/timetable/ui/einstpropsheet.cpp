#include "timetable/ui/einstpropsheet.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/programm.h"
#include "base/schrift.h"
#include "model/daten.h"
#include "timetable/stplayout.h"
#include "timetable/ui/einstalg.h"
#include "timetable/ui/einstwahl.h"
#include "timetable/ui/stpdlgtexte.h"
#include "timetable/ui/stpeinstlayout.h"

namespace {

struct CEinstSheetInfoFabrikHaken {
    using Typ = CEinstPropSheet::InfoSeitenFabrik;
};

CEinstPropSheet::InfoSeitenFabrik& EinstSheetInfoFabrik() { return TheDienste().Wert<CEinstSheetInfoFabrikHaken>(); }

// The dialog number of the Range page.
constexpr int kEinstWahlDialog = 1009;
// The tab control counts at least this wide.
constexpr int kEinstSheetMinBreite = 450;

}  // namespace

void EinstSeitenKnoepfe(QWidget& seite, QBoxLayout& layout, const std::function<void()>& ok,
                        const std::function<void()>& abbrechen, const std::function<void()>& uebernahme,
                        const std::function<void()>& hilfe)
{
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    const std::array<std::tuple<int, int, std::function<void()>>, 4> liste{{
        {CEinstPropSheet::kIdOk, 9002, ok},
        {CEinstPropSheet::kIdAbbrechen, 9001, abbrechen},
        {CEinstPropSheet::kIdUebernahme, 9000, uebernahme},
        {CEinstPropSheet::kIdHilfe, 8083, hilfe},
    }};
    for (const auto& [id, text, aktion] : liste) {
        auto* knopf = StpDlgId(new QPushButton(QtLinguaText(text), &seite), id);
        knopf->setAutoDefault(false);
        knoepfe->addWidget(knopf);
        QObject::connect(knopf, &QPushButton::clicked, &seite, aktion);
    }
    layout.addLayout(knoepfe);
}

void CEinstPropSheet::SetInfoSeitenFabrik(InfoSeitenFabrik fabrik) { EinstSheetInfoFabrik() = std::move(fabrik); }

CEinstPropSheet::CEinstPropSheet(QWidget* host) : QWidget(host)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pSeiten = new QTabWidget(this);
    layout->addWidget(m_pSeiten);
    m_pAllgemein = new CEinstAlg(*this, m_pSeiten);
    m_pBereich = new CEinstWahl(this, &m_Kopie, m_pSeiten);
    m_pLayout1 = new CStpEinstLayout1(*this, m_pSeiten);
    m_pLayout2 = new CStpEinstLayout2(*this, m_pSeiten);
    for (QWidget* seite : std::initializer_list<QWidget*>{m_pAllgemein, m_pBereich, m_pLayout1, m_pLayout2}) {
        m_pSeiten->addTab(seite, seite->windowTitle());
    }
    if (const InfoSeitenFabrik& fabrik = EinstSheetInfoFabrik()) {
        m_pInfo = fabrik(*this, m_pSeiten);
        if (m_pInfo != nullptr) m_pSeiten->addTab(m_pInfo, m_pInfo->windowTitle());
    }
    SetEinstSheet(this);
    OnInitDialog();
    m_nAktuell = m_pSeiten->currentIndex();
    connect(m_pSeiten, &QTabWidget::currentChanged, this, &CEinstPropSheet::SeiteGewechselt);
}

CEinstPropSheet::~CEinstPropSheet()
{
    m_bSchliesst = true;
    CloseEditors(kSchliessen);
    if (GetEinstSheet() == static_cast<IEinstSheet*>(this)) SetEinstSheet(nullptr);
}

bool CEinstPropSheet::OnInitDialog()
{
    m_pStp = TheDaten().m_pEinstStp;
    m_pLayout = TheDaten().m_pEinstLayout;
    if (m_pStp == nullptr) return false;
    m_Kopie.CopyFrom(*m_pStp, 0);
    m_Kopie.m_cArt = m_pStp->m_cArt;
    m_Kopie.DeriveFonts();
    return true;
}

void CEinstPropSheet::SeiteGewechselt(int neu)
{
    if (m_nAktuell >= 0 && m_nAktuell != neu) {
        QWidget* alte = m_pSeiten->widget(m_nAktuell);
        auto* eigene = qobject_cast<CEinstSeite*>(alte);
        if (!SeiteSpeichern(alte) && eigene != nullptr && eigene->BleibtBeiAblehnung()) {
            const QSignalBlocker sperre(m_pSeiten);
            m_pSeiten->setCurrentIndex(m_nAktuell);
            return;
        }
    }
    m_nAktuell = neu;
    if (auto* seite = qobject_cast<CEinstSeite*>(m_pSeiten->widget(neu))) seite->OnSetActive();
}

bool CEinstPropSheet::SeiteSpeichern(QWidget* seite)
{
    // A refusal shows its message but does not keep the page open.
    if (seite == m_pBereich) return m_pBereich->Store() != 0;
    if (auto* eigene = qobject_cast<CEinstSeite*>(seite)) return eigene->Store();
    return true;
}

void CEinstPropSheet::Apply()
{
    if (m_pStp == nullptr) return;
    CloseEditors(kCommit);
    EinstUebernahme(m_Kopie, *m_pStp, m_pLayout, m_pAllgemein->Prozente());
}

void CEinstPropSheet::OkAndClose()
{
    Apply();
    CloseEditors(kSchliessen);
    FensterSchliessen();
}

void CEinstPropSheet::Cancel()
{
    CloseEditors(kSchliessen);
    FensterSchliessen();
}

void CEinstPropSheet::FensterSchliessen()
{
    if (m_bSchliesst) return;
    m_bSchliesst = true;
    if (m_fnFensterSchliessen) {
        m_fnFensterSchliessen();
    } else {
        window()->close();
    }
}

void CEinstPropSheet::CloseEditor(int slot, int flags)
{
    CEinstEditor* editor = GetEditor(slot);
    if (editor == nullptr) return;
    if ((flags & kCommit) != 0) editor->Commit();
    // The editor leaves its slot before its window goes.
    if ((flags & kSchliessen) != 0) CEinstEditor::CommitAndClose(editor, kSchliessen);
}

void CEinstPropSheet::CloseEditors(int flags)
{
    for (int slot = 0; slot < static_cast<int>(m_apEditoren.size()); ++slot) CloseEditor(slot, flags);
}

CEinstEditor* CEinstPropSheet::GetEditor(int slot) const
{
    return slot >= 0 && slot < static_cast<int>(m_apEditoren.size()) ? m_apEditoren[static_cast<std::size_t>(slot)]
                                                                      : nullptr;
}

void CEinstPropSheet::SetEditor(int slot, CEinstEditor* editor)
{
    if (slot >= 0 && slot < static_cast<int>(m_apEditoren.size())) m_apEditoren[static_cast<std::size_t>(slot)] = editor;
}

void CEinstPropSheet::SetForm(int slot, CEinstFormBasis* form)
{
    if (slot >= 0 && slot < static_cast<int>(m_apFormen.size())) m_apFormen[static_cast<std::size_t>(slot)] = form;
}

void CEinstPropSheet::OnBaseFontChanged(const CSchrift& alt, const CSchrift& neu)
{
    if (alt.m_nZeichenBreite == neu.m_nZeichenBreite && alt.m_nZeilenHoehe == neu.m_nZeilenHoehe) return;
    CloseEditors(kCommit | kSchliessen);
    m_Kopie.RescaleGeometry(alt, neu, nullptr, 0);
}

void CEinstPropSheet::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() != Qt::Key_F1) {
        QWidget::keyPressEvent(ereignis);
        return;
    }
    QWidget* seite = m_pSeiten->currentWidget();
    int dialog = CStpEinstLayoutSeite::kDialog;
    if (seite == m_pAllgemein) dialog = CEinstAlg::kDialog;
    if (seite == m_pBereich) dialog = kEinstWahlDialog;
    const QWidget* fokus = QApplication::focusWidget();
    // Gap: no rule describes a help viewer; the topic is only recorded.
    TheDaten().m_nHilfeKontext = EinstHilfeThema(fokus != nullptr ? fokus->objectName().toInt() : 0, dialog);
    ereignis->accept();
}

void CEinstPropSheet::FitToParent()
{
    QWidget* eltern = parentWidget();
    if (eltern == nullptr) return;
    setGeometry(eltern->contentsRect());
    m_pSeiten->setMinimumWidth(kEinstSheetMinBreite - 5);
}
