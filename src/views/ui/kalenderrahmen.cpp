#include "views/ui/kalenderrahmen.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>

#include "base/standardbefehle.h"
#include "document/befehlsweg.h"
#include "document/ui/hauptfenster.h"
#include "views/ui/spezialrahmen.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "base/ui/qttext.h"
#include "calendar/ui/kalenderform.h"
#include "calendar/ui/kalendergrid.h"
#include "calendar/ui/kaltagestexte.h"
#include "document/hdocumgebung.h"
#include "substitution/tavero.h"
#include "views/ansicht.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskeoeffnen.h"
#include "substitution/substitutionbefehle.h"

namespace {

constexpr int kKalBefehlAbsenzen = 32047;
constexpr int kKalBefehlTagesVtr = 32050;
constexpr int kKalDrucken = befehl::kDrucken;
constexpr int kKalKopieren = befehl::kKopieren;
constexpr int kKalAusschneiden = befehl::kAusschneiden;
constexpr int kKalEinfuegen = befehl::kEinfuegen;

void KalHauptBefehl(int id)
{
    if (IHauptfenster* haupt = Hauptfenster()) haupt->OnBefehl(id);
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
    // In the substitution mode the substitution planning's menu, else the
    // views manager's.
    grid->m_fnMenueEintraege = [] {
        std::vector<std::pair<int, std::string>> eintraege;
        const bool info = HDocUmgebung().IsInfoModus();
        if (TheTavero().m_bVtrModus) {
            for (const auto& punkt : CTavero::ContextMenu(info)) eintraege.emplace_back(punkt.id, punkt.text);
        } else {
            for (const auto& punkt : TheAnsichtenVerw().ContextMenu(info)) eintraege.emplace_back(punkt.id, punkt.text);
        }
        return eintraege;
    };
    grid->m_fnTagPruefen = [](CKalTag& tag) { TheTavero().CheckTagVtr(&tag); };
    form->m_fnGrundGeaendert = [] { TheTavero().CheckTagesMarken(); };
    form->m_fnTagestexte = [] {
        CAnsichtenVerw& verw = TheAnsichtenVerw();
        CAnsicht& ansicht = verw.GetAnsicht(masktyp::kTT);
        verw.SetAktAnsicht(&ansicht);
        AnsichtsFensterOeffnen(ansicht);
    };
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
    // Copy, cut and paste go to the control that has the focus.
    if (id == kKalKopieren || id == kKalAusschneiden || id == kKalEinfuegen) {
        QWidget* fokus = QApplication::focusWidget();
        if (fokus == nullptr || !rahmen.isAncestorOf(fokus)) return true;
        const char* aktion = id == kKalKopieren ? "copy" : id == kKalAusschneiden ? "cut" : "paste";
        if (qobject_cast<QLineEdit*>(fokus) != nullptr || qobject_cast<QPlainTextEdit*>(fokus) != nullptr) {
            QMetaObject::invokeMethod(fokus, aktion);
        }
        return true;
    }
    if (rahmen.Klasse() != "CChildFrameKalender") return false;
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
    weg.Registrieren(befehl::kVtrKalender, [](int) { TheAnsichtenVerw().GetAnsicht(masktyp::kKa).Open(0); });
    SetAnsichtsFensterOeffner(masktyp::kKa,
                              [](CAnsicht&) { return SpezialFensterOeffnen("CChildFrameKalender") != nullptr; });
    SetAnsichtsFensterOeffner(masktyp::kTT,
                              [](CAnsicht&) { return SpezialFensterOeffnen("CChildFrameKalTagText") != nullptr; });
}
