#include "calendar/ui/fparahmen.h"

#include <memory>
#include <vector>

#include <QApplication>
#include <QPointer>
#include <QRect>

#include "calendar/calendarbefehle.h"
#include "document/befehlsweg.h"
#include "calendar/calendarleisten.h"
#include "document/ui/einzelfenster.h"
#include "document/ui/einzelrahmen.h"
#include "document/ui/hauptfenster.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "calendar/ui/fpaldlg.h"
#include "calendar/ui/fpardlg.h"
#include "calendar/ui/fpatagkopierendlg.h"
#include "document/fenster_statisch.h"
#include "grid/ui/gridbh.h"
#include "model/periodenverw.h"

namespace {

// While the periods are formed the frame is busy: it ignores closing.
constexpr std::uint8_t kFpaBeschaeftigt = CHorixMDIChildWnd::kCloseIgnorieren;

CFensterFpa& FpaDeskriptor()
{
    FpaFensterAnmelden();
    return *GetFensterFpa();
}

void FpaOeffnen(CStatischesFenster& fenster)
{
    const bool ohneGroesse = fenster.m_nBreite <= 0 || fenster.m_nHoehe <= 0;
    const SEinzelFenster offen = EinzelFensterOeffnen(fenster, EinzelVorlage<CFpaChildFrm>());
    auto* rahmen = qobject_cast<CFpaChildFrm*>(offen.rahmen);
    if (rahmen == nullptr) return;
    if (offen.neu) {
        if (ohneGroesse) rahmen->SetNormalLage(QRect(fenster.m_nX, fenster.m_nY, 600, 480));
        if (!rahmen->OnCreateClient()) {
            rahmen->close();
            return;
        }
    }
    rahmen->NachVorne();
}

}  // namespace

CFpaChildFrm::CFpaChildFrm(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CHorixMDIChildWnd(doc, vorlage), m_Fpa(FpaDeskriptor())
{
    OffenerRahmen<CFpaChildFrm>() = this;
    m_Fpa.m_pAnsichten = this;
    m_Fpa.m_nEditErlaubt = CFensterFpa::BearbeitenErlaubt() ? 1 : 0;
}

CFpaChildFrm::~CFpaChildFrm()
{
    if (OffenerRahmen<CFpaChildFrm>().data() == this) OffenerRahmen<CFpaChildFrm>() = nullptr;
    if (m_Fpa.m_pAnsichten == this) m_Fpa.m_pAnsichten = nullptr;
    m_Fpa.m_nAktTag = 0;
    m_Fpa.m_nAktStunde = 0;
}

CFpaChildFrm* CFpaChildFrm::Offen() { return OffenerRahmen<CFpaChildFrm>().data(); }

bool CFpaChildFrm::OnCreateClient()
{
    setWindowTitle(QtText(LinguaText(16306, 1)));
    if (CreateToolBar(toolbarressource::kFpa, std::string{}) < 0) return false;
    std::vector<std::unique_ptr<QWidget>> panes;
    auto links = std::make_unique<CFpaLDlg>(m_Fpa);
    auto rechts = std::make_unique<CFpaRDlg>(m_Fpa);
    m_pLinks = links.get();
    m_pRechts = rechts.get();
    panes.push_back(std::move(links));
    panes.push_back(std::move(rechts));
    if (!CreateSplitter(std::move(panes), false)) {
        m_pLinks = nullptr;
        m_pRechts = nullptr;
        return false;
    }
    m_pLinks->SetAuswahlGeaendert([this] { RechtsFuellen(); });
    m_pRechts->SetZuordnungGeaendert([this] { LinksFuellen(); });
    m_pLinks->OnInitialUpdate();
    // The row chosen last is chosen again.
    if (const CZrStunde* stunde = TheZeitraster().GetStunde(m_Fpa.m_nLinksZeile)) {
        m_Fpa.m_nAktTag = stunde->m_nTag;
        m_Fpa.m_nAktStunde = stunde->m_nPeriode;
        m_pLinks->Grid().SetRow(m_Fpa.m_nLinksZeile + 1);
    }
    m_pRechts->OnInitialUpdate();
    return true;
}

bool CFpaChildFrm::BefehlAusfuehren(int id)
{
    switch (id) {
    case kZuordnen:
        if (m_pRechts != nullptr) m_pRechts->OnZuordnen();
        return true;
    case kLoeschen:
        if (m_pRechts != nullptr) m_pRechts->OnLoeschen();
        return true;
    case kTagKopieren: OnTagKopieren(); return true;
    case kPeriodenBilden: OnPeriodenBilden(); return true;
    case kVorschau: return true;
    case kDrucken: {
        const bool rechts = m_pRechts != nullptr && m_pRechts->isAncestorOf(QApplication::focusWidget());
        if (rechts) return m_pRechts->BefehlAusfuehren(id);
        return m_pLinks != nullptr && m_pLinks->BefehlAusfuehren(id);
    }
    default: return CHorixMDIChildWnd::BefehlAusfuehren(id);
    }
}

std::optional<bool> CFpaChildFrm::BefehlFrei(int id) const
{
    const bool erlaubt = m_Fpa.m_nEditErlaubt != 0 && (GetFlags() & kFpaBeschaeftigt) == 0;
    switch (id) {
    case kZuordnen:
    case kLoeschen: return erlaubt && m_Fpa.m_nAktTag != 0;
    case kTagKopieren:
    case kPeriodenBilden: return erlaubt;
    case kVorschau: return false;
    case kDrucken: return true;
    default: return CHorixMDIChildWnd::BefehlFrei(id);
    }
}

void CFpaChildFrm::OnTagKopieren()
{
    CFpaTagKopierenDlg dlg(this);
    if (dlg.exec() != QDialog::Accepted) return;
    m_Fpa.TagKopieren(dlg.m_nVon, dlg.m_nNach);
    RechtsFuellen();
}

void CFpaChildFrm::OnPeriodenBilden()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool gebildet = m_Fpa.OnPeriodenBilden();
    QApplication::restoreOverrideCursor();
    if (!gebildet) return;
    LinksFuellen();
    RechtsFuellen();
    // The main toolbar shows the periods now.
    if (IHauptfenster* haupt = Hauptfenster()) haupt->UpdateToolbars();
}

void CFpaChildFrm::LinksFuellen()
{
    if (m_pLinks != nullptr) m_pLinks->Fuellen();
}

void CFpaChildFrm::RechtsFuellen()
{
    if (m_pRechts != nullptr) m_pRechts->Fuellen();
}

void CFpaChildFrm::SetBeschaeftigt(bool beschaeftigt)
{
    const std::uint8_t flags = GetFlags();
    SetFlags(beschaeftigt ? static_cast<std::uint8_t>(flags | kFpaBeschaeftigt)
                          : static_cast<std::uint8_t>(flags & ~kFpaBeschaeftigt));
}

void FpaFensterOeffnen()
{
    if (ThePeriodenVerw().m_apPerioden.size() > 1) {
        ShowMeldung(CFensterFpa::kMeldungNurPeriode1);
        return;
    }
    FpaDeskriptor().Open(0);
}

void FpaRahmenAnmelden(CBefehlsWeg& weg)
{
    FpaFensterAnmelden();
    RahmenKlasseAnmelden<CFpaChildFrm>();
    SetFensterOeffner(FensterTyp("Fp"), [](CStatischesFenster& fenster, int /*argument*/) { FpaOeffnen(fenster); });
    weg.Registrieren(befehl::kFpaBefehl, [](int) { FpaFensterOeffnen(); });
}
