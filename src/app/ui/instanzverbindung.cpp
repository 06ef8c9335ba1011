#include "app/ui/instanzverbindung.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSocketNotifier>

#include "app/synchro.h"
#include "app/ui/mainframe.h"
#include "app/ui/vergleichdlg.h"
#include "app/vergleich.h"
#include "input/fenster_untmatrix.h"
#include "document/hdoc.h"
#include "input/umatrix.h"
#include "interfaces/germany/atlantisfenster.h"
#include "timetable/stp.h"
#include "timetable/ui/stpdisview.h"

namespace {

// Hands the timetable windows' calls to the comparison the link owns.
class CStpVglWeiterleitung final : public IStpVergleich {
public:
    explicit CStpVglWeiterleitung(CStpVglPartner& ziel) : m_Ziel(ziel) {}
    int Starten(int modus, CStpLayout& layout) override { return m_Ziel.Starten(modus, layout); }
    int VergleicheElement(const std::string& name, int option) override { return m_Ziel.VergleicheElement(name, option); }
    int SendModus(int modus) override { return m_Ziel.SendModus(modus); }
    int SetGridSize(int zeilen, int spalten) override { return m_Ziel.SetGridSize(zeilen, spalten); }
    void SetPosition(int zeile, int spalte) override { m_Ziel.SetPosition(zeile, spalte); }

private:
    CStpVglPartner& m_Ziel;
};

CStpDisView* InstanzSichtDesFormats(QMainWindow* hauptfenster, const CStp* format, const CStpLayout* layout)
{
    if (hauptfenster == nullptr) return nullptr;
    for (CStpDisView* sicht : hauptfenster->findChildren<CStpDisView*>()) {
        if (format != nullptr && &sicht->GetLayout().GetStp() == format) return sicht;
        if (layout != nullptr && &sicht->GetLayout() == layout) return sicht;
    }
    return nullptr;
}

// Brings the frame of the view to the top of its window area.
void InstanzRahmenNachVorn(QWidget* sicht)
{
    QWidget* w = sicht;
    while (w != nullptr && qobject_cast<QMdiSubWindow*>(w) == nullptr) w = w->parentWidget();
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(w); rahmen != nullptr && rahmen->mdiArea() != nullptr) {
        rahmen->mdiArea()->setActiveSubWindow(rahmen);
    }
}

}  // namespace

CInstanzVerbindung::CInstanzVerbindung(CMainFrame& hauptfenster) : QObject(&hauptfenster), m_pHauptfenster(&hauptfenster)
{
    m_pLink = std::make_unique<CInstanzLink>(QCoreApplication::applicationPid());
    m_pStpVergleich = std::make_unique<CStpVglPartner>(*m_pLink, CVergleich::Programm());
    CVergleich::Programm().SetHauptfensterDa(true);
    if (m_pLink->Kanal().IstBereit()) {
        m_pMelder = new QSocketNotifier(m_pLink->Kanal().LauschDeskriptor(), QSocketNotifier::Read, this);
        connect(m_pMelder, &QSocketNotifier::activated, this, [this] { m_pLink->Kanal().Bedienen(); });
    }
    if (m_pLink->AtlantisKanal().IstBereit()) {
        m_pAtlantisMelder = new QSocketNotifier(m_pLink->AtlantisKanal().LauschDeskriptor(), QSocketNotifier::Read, this);
        connect(m_pAtlantisMelder, &QSocketNotifier::activated, this, [this] { m_pLink->AtlantisKanal().Bedienen(); });
    }
    // Atlantis shows a timetable in the format's first window: opened when
    // none is, else brought to the top.
    SetAtlantisStpFenster([this](CStp& format) -> CStpLayout* {
        if (CStpDisView* sicht = InstanzSichtDesFormats(m_pHauptfenster, &format, nullptr)) {
            InstanzRahmenNachVorn(sicht);
            return &sicht->GetLayout();
        }
        return LayoutOeffnen(format);
    });
    CSynchro& synchro = TheSynchro();
    synchro.Verbinden(QCoreApplication::applicationPid());
    if (const int fd = synchro.Deskriptor(); fd >= 0) {
        m_pSynchroMelder = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(m_pSynchroMelder, &QSocketNotifier::activated, this, [] { CInstanzKanal::AlleBedienen(); });
    }
    CStpVglPartner& vergleich = *m_pStpVergleich;
    vergleich.fnLayoutOeffnen = [this](CStp& format) { return LayoutOeffnen(format); };
    vergleich.fnRahmenNachVorn = [this](CStpLayout& layout) {
        InstanzRahmenNachVorn(InstanzSichtDesFormats(m_pHauptfenster, nullptr, &layout));
    };
    vergleich.fnHauptfensterNachVorn = [this] {
        if (m_pHauptfenster == nullptr) return;
        m_pHauptfenster->showNormal();
        m_pHauptfenster->raise();
        m_pHauptfenster->activateWindow();
    };
    vergleich.fnPartnerStarten = [this] {
        const CHDoc* doc = CHDoc::GetAktuell();
        CVergleichDlg dlg("STPVGL", doc != nullptr ? doc->GetPathName().string() : std::string(), m_pHauptfenster);
        return dlg.exec() == QDialog::Accepted;
    };
    vergleich.fnFensterAnordnen = [this](int anordnung) { return FensterAnordnen(anordnung); };
    vergleich.fnFensterPlatzieren = [this](const SFensterRechteck& platz) { FensterPlatzieren(platz); };
    vergleich.fnFensterZurueck = [this] { FensterZurueck(); };
    SetStpVergleich(std::make_unique<CStpVglWeiterleitung>(vergleich));

    m_pUntVergleich = std::make_shared<CUntVergleich>(*m_pLink, CVergleich::Programm());
    CUntVergleich& untVergleich = *m_pUntVergleich;
    untVergleich.fnHauptfensterNachVorn = vergleich.fnHauptfensterNachVorn;
    untVergleich.fnPartnerStarten = [this] {
        const CHDoc* doc = CHDoc::GetAktuell();
        CVergleichDlg dlg("UNTVLG", doc != nullptr ? doc->GetPathName().string() : std::string(), m_pHauptfenster);
        return dlg.exec() == QDialog::Accepted;
    };
    // The lesson matrix window registers its matrix to answer a partner;
    // a partner's first request opens that window when it is not open.
    untVergleich.fnMatrixOeffnen = []() -> IUntVglMatrix* {
        if (CHDoc::GetAktuell() == nullptr) return nullptr;
        TheUntMatrixFenster().Open(0);
        CUMatrix& matrix = TheUMatrix();
        return matrix.GetFenster() != nullptr ? &matrix : nullptr;
    };
    vergleich.SetUnterrichtsVergleich(&untVergleich);
    SetUntVergleich(m_pUntVergleich);
}

CInstanzVerbindung::~CInstanzVerbindung()
{
    SetAtlantisStpFenster(nullptr);
    SetStpVergleich(nullptr);
    SetUntVergleich(nullptr);
    m_pStpVergleich->SetUnterrichtsVergleich(nullptr);
    m_pUntVergleich.reset();
    m_pStpVergleich.reset();
    TheSynchro().Abmelden();
    TheSynchro().Trennen();
    CVergleich::Programm().SetHauptfensterDa(false);
    CVergleich::Programm().SetModus(CVergleich::kKeiner, 0);
}

CStpLayout* CInstanzVerbindung::LayoutOeffnen(CStp& format)
{
    CStpDisView* sicht = InstanzSichtDesFormats(m_pHauptfenster, &format, nullptr);
    if (sicht == nullptr) {
        format.Open(0);
        sicht = InstanzSichtDesFormats(m_pHauptfenster, &format, nullptr);
    }
    return sicht != nullptr ? &sicht->GetLayout() : nullptr;
}

std::optional<SFensterRechteck> CInstanzVerbindung::FensterAnordnen(int anordnung)
{
    if (m_pHauptfenster == nullptr) return std::nullopt;
    m_Platzierung = m_pHauptfenster->saveGeometry();
    m_Leisten = m_pHauptfenster->saveState();
    m_bGesichert = true;
    QRect rechteck = m_pHauptfenster->normalGeometry();
    if (m_pHauptfenster->isMaximized()) {
        const QScreen* schirm = m_pHauptfenster->screen();
        rechteck = schirm != nullptr ? schirm->availableGeometry() : rechteck;
        rechteck.moveTopLeft({0, 0});
        m_pHauptfenster->showNormal();
    }
    // This window takes the left (vertical split) or upper half, the
    // partner the right or lower one: the desktop lets no program move
    // another's window, so the partner is asked to move its own.
    QRect partner = rechteck;
    if (anordnung == 2) {
        rechteck.setWidth(rechteck.width() / 2);
        partner.setLeft(rechteck.right() + 1);
    } else {
        rechteck.setHeight(rechteck.height() / 2);
        partner.setTop(rechteck.bottom() + 1);
    }
    m_pHauptfenster->setGeometry(rechteck);
    return SFensterRechteck{partner.x(), partner.y(), partner.width(), partner.height()};
}

void CInstanzVerbindung::FensterPlatzieren(const SFensterRechteck& platz)
{
    if (m_pHauptfenster == nullptr) return;
    if (m_pHauptfenster->isMaximized() || m_pHauptfenster->isMinimized()) m_pHauptfenster->showNormal();
    m_pHauptfenster->setGeometry(platz.x, platz.y, platz.breite, platz.hoehe);
}

void CInstanzVerbindung::FensterZurueck()
{
    if (!m_bGesichert || m_pHauptfenster == nullptr) return;
    m_pHauptfenster->restoreGeometry(m_Platzierung);
    m_pHauptfenster->restoreState(m_Leisten);
    m_bGesichert = false;
    // The saved state knows the bars as they were; the program's mode and
    // the user's choices of now decide which of them show.
    m_pHauptfenster->UpdateToolbars();
}
