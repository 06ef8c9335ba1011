#include "app/ui/appbefehle.h"

#include "app/ui/difbefehle_ui.h"
#include "app/ui/gridbefehle.h"
#include "app/ui/mainframe.h"
#include "app/ui/spezialrahmen.h"
#include "app/ui/totaldiagbefehl.h"
#include "app/ui/vtrbefehle.h"
#include "base/happ.h"
#include "document/befehlsweg.h"

namespace {

constexpr int kPausenaufsicht = 30118;
constexpr int kBereitschaft = 30168;

}  // namespace

CMainFrame* AppHauptrahmen()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->m_pMainFrame : nullptr;
}

void AppBefehleAnmelden(CBefehlsWeg& weg)
{
    TotalDiagBefehlAnmelden(weg);
    DifBefehleAnmelden(weg, []() -> QWidget* { return AppHauptrahmen(); });
    weg.Registrieren(kPausenaufsicht, [](int) { PausenaufsichtFensterOeffnen(); });
    weg.Registrieren(kBereitschaft, [](int) { BereitschaftFensterOeffnen(); });
    VertretungsBefehleRegistrieren(weg, &AppHauptrahmen);
    GridBefehleRegistrieren(weg, []() -> QMdiArea* {
        const CMainFrame* rahmen = AppHauptrahmen();
        return rahmen != nullptr ? rahmen->MdiArea() : nullptr;
    });
}
