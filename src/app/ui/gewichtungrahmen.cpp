#include "app/ui/gewichtungrahmen.h"

#include <memory>

#include <QMdiArea>

#include "app/ui/fensterrahmen.h"
#include "app/ui/mainframe.h"
#include "app/ui/vorlagenrahmen.h"
#include "app/vorlagen.h"
#include "base/happ.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/fenster_gewichtung.h"
#include "document/hdoc.h"
#include "model/untdatenbank.h"
#include "optimiser/gewichtung.h"
#include "optimiser/ui/gewichtungform.h"

namespace {

constexpr std::string_view kGewRahmenKlasse = "CChildFrameGewichtung";
constexpr std::string_view kGewFormKlasse = "CGewichtungForm";

// The template of the window, made for the manager and the mode in which
// the window was last opened while none was open.
struct SGewVorlage {
    std::unique_ptr<CHorixDocTemplate> vorlage;
    const CHorixDocManager* manager = nullptr;
    int resource = 0;
};

SGewVorlage& GewVorlage()
{
    static SGewVorlage vorlage;
    return vorlage;
}

const CHorixDocTemplate& GewVorlageFuer(CHorixDocManager& manager)
{
    SGewVorlage& v = GewVorlage();
    const int resource = CProgModus::IsLightModus() ? kMenuLight : kMenuVoll;
    if (!v.vorlage || v.manager != &manager || v.resource != resource) {
        v.vorlage = std::make_unique<CHorixDocTemplate>(manager, CVorlagenArt{resource, kGewRahmenKlasse, kGewFormKlasse});
        v.manager = &manager;
        v.resource = resource;
    }
    return *v.vorlage;
}

void GewFensterOeffnen(CStatischesFenster& fenster)
{
    const CHApp* app = CHApp::Get();
    CHDoc* doc = CHDoc::GetAktuell();
    CHorixDocManager* manager = CHorixDocManager::Get();
    if (app == nullptr || app->m_pMainFrame == nullptr || doc == nullptr || manager == nullptr) return;
    QMdiArea& bereich = *app->m_pMainFrame->MdiArea();
    // An open window keeps the template it was made through.
    const CHorixMDIChildWnd* offen = FindFensterRahmen(fenster, bereich);
    const CHorixDocTemplate& vorlage = offen != nullptr ? offen->GetVorlage() : GewVorlageFuer(*manager);
    CHorixMDIChildWnd* rahmen = FensterRahmenOeffnen(fenster, vorlage, *doc, bereich);
    if (rahmen == nullptr) return;
    rahmen->raise();
    if (auto* form = rahmen->findChild<CGewichtungForm*>()) form->OnInitialUpdate();
}

}  // namespace

CChildFrameGewichtung::CChildFrameGewichtung(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CHorixMDIChildWnd(doc, vorlage)
{
    SetFlags(static_cast<std::uint8_t>(GetFlags() | kOhneToolbar));
}

CChildFrameGewichtung::~CChildFrameGewichtung() { CDbTabUser::ResetRecht(); }

void CChildFrameGewichtung::OnCreateClient()
{
    setWindowTitle(QtText(LinguaText(gewichtung::kTitelText, 1)));
}

void GewichtungFensterAnmelden()
{
    RegisterRahmenKlasse(kGewRahmenKlasse, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        auto* rahmen = new CChildFrameGewichtung(doc, vorlage);
        rahmen->OnCreateClient();
        return rahmen;
    });
    RegisterAnsichtKlasse(kGewFormKlasse, [](CHDoc& /*doc*/, CHorixMDIChildWnd& rahmen) -> QWidget* {
        return new CGewichtungForm(&rahmen);
    });
    SetFensterOeffner(FensterTyp("Gw"), [](CStatischesFenster& fenster, int /*argument*/) { GewFensterOeffnen(fenster); });
}

void GewichtungOeffnen() { TheGewichtungFenster().Open(0); }
