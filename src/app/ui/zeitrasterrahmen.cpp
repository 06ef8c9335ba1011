#include "app/ui/zeitrasterrahmen.h"

#include <QMdiSubWindow>

#include "app/ui/einzelfenster.h"
#include "app/ui/fensterrahmen.h"
#include "app/ui/vorlagenrahmen.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/fensterliste.h"
#include "document/fenster_statisch.h"
#include "model/untdatenbank.h"
#include "settings/ui/zrpropsheet.h"

namespace {

constexpr std::string_view kZrRahmenKlasse = "CChildFrameZeitraster";
constexpr std::string_view kZrFormKlasse = "CZeitrasterForm";
constexpr int kZrKopieren = 57634;
constexpr int kZrEinfuegen = 57637;
constexpr int kZrBreite = 610;
constexpr int kZrHoehe = 450;

CEinzelVorlage& ZrVorlage()
{
    static CEinzelVorlage vorlage(kZrRahmenKlasse, kZrFormKlasse);
    return vorlage;
}

void ZrFensterOeffnen(CStatischesFenster& fenster)
{
    if (fenster.m_nBreite <= 0 || fenster.m_nHoehe <= 0) {
        fenster.m_nBreite = kZrBreite;
        fenster.m_nHoehe = kZrHoehe;
    }
    const SEinzelFenster offen = EinzelFensterOeffnen(fenster, ZrVorlage());
    if (offen.rahmen == nullptr) return;
    auto* rahmen = offen.rahmen;
    if (auto* form = rahmen->findChild<CZeitrasterForm*>(); form != nullptr && form->Sheet() == nullptr) {
        form->m_fnSchliessen = [rahmen] {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(rahmen->parentWidget())) {
                sub->close();
            } else {
                rahmen->close();
            }
        };
        form->m_fnBeschaeftigt = [rahmen](bool an) {
            const std::uint8_t flags = rahmen->GetFlags();
            rahmen->SetFlags(static_cast<std::uint8_t>(an ? flags | CChildFrameZeitraster::kBeschaeftigt
                                                         : flags & ~CChildFrameZeitraster::kBeschaeftigt));
            if (!an) rahmen->raise();
        };
        form->OnInitialUpdate();
        // The frame is tall enough for the sheet's buttons.
        const QSize noetig = form->sizeHint();
        if (rahmen->height() < noetig.height() + 5) rahmen->resize(rahmen->width(), noetig.height() + 5);
    }
    rahmen->raise();
}

}  // namespace

CChildFrameZeitraster::CChildFrameZeitraster(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CHorixMDIChildWnd(doc, vorlage)
{
    SetFlags(static_cast<std::uint8_t>(GetFlags() | kOhneToolbar));
}

CChildFrameZeitraster::~CChildFrameZeitraster() { CDbTabUser::ResetRecht(); }

void CChildFrameZeitraster::OnCreateClient() { setWindowTitle(QtText(LinguaText(8102, 1))); }

bool CChildFrameZeitraster::BefehlAusfuehren(int id)
{
    auto* form = findChild<CZeitrasterForm*>();
    if (form != nullptr && id == kZrKopieren) {
        form->OnEditCopy();
        return true;
    }
    if (form != nullptr && id == kZrEinfuegen) {
        form->OnEditPaste();
        return true;
    }
    return CHorixMDIChildWnd::BefehlAusfuehren(id);
}

std::optional<bool> CChildFrameZeitraster::BefehlFrei(int id) const
{
    if (id == kZrKopieren || id == kZrEinfuegen) {
        const auto* form = findChild<CZeitrasterForm*>();
        return form != nullptr && form->Sheet() != nullptr && form->Sheet()->TageSeite() != nullptr;
    }
    return CHorixMDIChildWnd::BefehlFrei(id);
}

void ZeitrasterFensterAnmelden()
{
    RegisterRahmenKlasse(kZrRahmenKlasse, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        auto* rahmen = new CChildFrameZeitraster(doc, vorlage);
        rahmen->OnCreateClient();
        return rahmen;
    });
    RegisterAnsichtKlasse(kZrFormKlasse, [](CHDoc& /*doc*/, CHorixMDIChildWnd& rahmen) -> QWidget* {
        return new CZeitrasterForm(&rahmen);
    });
    SetFensterOeffner(FensterTyp("Zr"), [](CStatischesFenster& fenster, int /*argument*/) { ZrFensterOeffnen(fenster); });
}

void ZeitrasterOeffnen()
{
    if (CStatischesFenster* fenster = FindStatischesFenster(FensterTyp("Zr"))) fenster->Open(0);
}
