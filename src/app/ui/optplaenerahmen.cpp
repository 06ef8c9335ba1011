#include "app/ui/optplaenerahmen.h"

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
#include "document/fenster_statisch.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "optimiser/optimierung.h"
#include "optimiser/optstatus.h"
#include "optimiser/ui/optstatusview.h"

namespace {

constexpr std::string_view kOptRahmenKlasse = "CChildFrameOptPlaene";
constexpr std::string_view kOptAnsichtKlasse = "COptStatus";

struct SOptVorlage {
    std::unique_ptr<CHorixDocTemplate> vorlage;
    const CHorixDocManager* manager = nullptr;
    int resource = 0;
};

SOptVorlage& OptVorlage()
{
    static SOptVorlage vorlage;
    return vorlage;
}

const CHorixDocTemplate& OptVorlageFuer(CHorixDocManager& manager)
{
    SOptVorlage& v = OptVorlage();
    const int resource = CProgModus::IsLightModus() ? kMenuLight : kMenuVoll;
    if (!v.vorlage || v.manager != &manager || v.resource != resource) {
        v.vorlage = std::make_unique<CHorixDocTemplate>(manager, CVorlagenArt{resource, kOptRahmenKlasse, kOptAnsichtKlasse});
        v.manager = &manager;
        v.resource = resource;
    }
    return *v.vorlage;
}

void OptFensterOeffnen(CStatischesFenster& fenster)
{
    const CHApp* app = CHApp::Get();
    CHDoc* doc = CHDoc::GetAktuell();
    CHorixDocManager* manager = CHorixDocManager::Get();
    if (app == nullptr || app->m_pMainFrame == nullptr || doc == nullptr || manager == nullptr) return;
    QMdiArea& bereich = *app->m_pMainFrame->MdiArea();
    const CHorixMDIChildWnd* offen = FindFensterRahmen(fenster, bereich);
    const CHorixDocTemplate& vorlage = offen != nullptr ? offen->GetVorlage() : OptVorlageFuer(*manager);
    CHorixMDIChildWnd* rahmen = FensterRahmenOeffnen(fenster, vorlage, *doc, bereich);
    if (rahmen == nullptr) return;
    rahmen->showNormal();
    rahmen->raise();
    if (offen != nullptr) return;
    // A run that starts marks the document changed.
    if (COptimierung::GetPlanung() != 0) doc->SetModifiedFlag(true);
    if (auto* ansicht = rahmen->findChild<COptStatus*>()) {
        QObject::connect(ansicht, &COptStatus::schliessen, rahmen, [rahmen] { rahmen->close(); });
        ansicht->OnInitialUpdate();
    }
}

}  // namespace

CChildFrameOptPlaene::CChildFrameOptPlaene(CHDoc& doc, const CHorixDocTemplate& vorlage) : CHorixMDIChildWnd(doc, vorlage)
{
    SetFlags(static_cast<std::uint8_t>(GetFlags() | kOhneToolbar));
}

CChildFrameOptPlaene::~CChildFrameOptPlaene() = default;

void CChildFrameOptPlaene::OnCreateClient()
{
    setWindowTitle(QtText(COptimierung::GetPlanung() == 0 ? LinguaText(6070, 9) : LinguaText(16016, 1)));
}

void OptPlaeneFensterAnmelden()
{
    RegisterRahmenKlasse(kOptRahmenKlasse, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        auto* rahmen = new CChildFrameOptPlaene(doc, vorlage);
        rahmen->OnCreateClient();
        return rahmen;
    });
    RegisterAnsichtKlasse(kOptAnsichtKlasse, [](CHDoc& /*doc*/, CHorixMDIChildWnd& rahmen) -> QWidget* {
        return new COptStatus(&rahmen);
    });
    SetFensterOeffner(FensterTyp("Op"), [](CStatischesFenster& fenster, int /*argument*/) { OptFensterOeffnen(fenster); });
    SetOptPlaeneOeffner([] { OptPlaeneOeffnen(); });
}

void OptPlaeneOeffnen()
{
    if (CStatischesFenster* fenster = FindStatischesFenster(FensterTyp("Op"))) fenster->Open(0);
}
