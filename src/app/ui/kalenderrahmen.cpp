#include "app/ui/kalenderrahmen.h"

#include <QMdiArea>

#include "app/befehlsweg.h"
#include "app/ui/mainframe.h"
#include "app/ui/spezialrahmen.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "base/ui/qttext.h"
#include "calendar/ui/kalenderform.h"
#include "calendar/ui/kalendergrid.h"
#include "calendar/ui/kaltagestexte.h"
#include "views/ansicht.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskeoeffnen.h"

namespace {

constexpr int kKalBefehlKalender = 30075;
constexpr int kKalBefehlAbsenzen = 32047;
constexpr int kKalBefehlTagesVtr = 32050;
constexpr int kKalDrucken = 57607;

void KalHauptBefehl(int id)
{
    if (const CHApp* app = CHApp::Get(); app != nullptr && app->m_pMainFrame != nullptr) app->m_pMainFrame->OnBefehl(id);
}

}  // namespace

std::unique_ptr<QWidget> KalenderPane(std::string_view pane)
{
    if (pane == "CKalenderForm") return std::make_unique<CKalenderForm>();
    if (pane == "CKalenderGrid") return std::make_unique<CKalenderGrid>();
    if (pane == "CKalTagesTexte") return std::make_unique<CKalTagesTexte>();
    return nullptr;
}

void KalenderPanesVerbinden(CSpezialRahmen& rahmen)
{
    if (auto* texte = rahmen.findChild<CKalTagesTexte*>()) {
        texte->m_fnTitel = [&rahmen](const std::string& titel) { rahmen.setWindowTitle(QtText(titel)); };
        texte->OnInitialUpdate();
        return;
    }
    auto* form = rahmen.findChild<CKalenderForm*>();
    auto* grid = rahmen.findChild<CKalenderGrid*>();
    if (form == nullptr || grid == nullptr) return;
    form->SetGrid(grid);
    grid->SetForm(form);
    form->m_fnNachVorn = [&rahmen] {
        if (rahmen.isMinimized()) rahmen.showNormal();
        if (rahmen.mdiArea() != nullptr) rahmen.mdiArea()->setActiveSubWindow(&rahmen);
        rahmen.raise();
    };
    form->m_fnLayoutHint = [&rahmen](std::uint32_t hint) { rahmen.OnLayoutHint(hint); };
    grid->m_fnBefehl = KalHauptBefehl;
    QObject::connect(&rahmen, &QMdiSubWindow::aboutToActivate, form, [form] { form->OnActivateView(); });
    form->OnInitialUpdate();
    grid->OnInitialUpdate();
}

void KalenderGridAktualisieren(CSpezialRahmen& rahmen)
{
    if (auto* grid = rahmen.findChild<CKalenderGrid*>()) grid->Aktualisieren();
}

bool KalenderBefehl(CSpezialRahmen& rahmen, int id)
{
    if (id == kKalBefehlAbsenzen) {
        AbsenzFensterOeffnen();
        return true;
    }
    if (id == kKalBefehlTagesVtr) {
        ShowMeldungText("Tagesvertretungen anzeigen");
        return true;
    }
    if (id == kKalDrucken) {
        if (auto* grid = rahmen.findChild<CKalenderGrid*>()) grid->Drucken();
        return true;
    }
    return false;
}

void KalenderFensterAnmelden(CBefehlsWeg& weg)
{
    weg.Registrieren(kKalBefehlKalender, [](int) { TheAnsichtenVerw().GetAnsicht(masktyp::kKa).Open(0); });
    SetAnsichtsFensterOeffner(masktyp::kKa,
                              [](CAnsicht&) { return SpezialFensterOeffnen("CChildFrameKalender") != nullptr; });
    SetAnsichtsFensterOeffner(masktyp::kTT,
                              [](CAnsicht&) { return SpezialFensterOeffnen("CChildFrameKalTagText") != nullptr; });
}
