#include "interfaces/other/ui/otherseiten.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "base/ui/qttext.h"
#include "document/befehlsweg.h"
#include "document/dateidialog.h"
#include "document/ui/hauptfenster.h"
#include "interfaces/other/otherbefehle.h"
#include "interfaces/other/partnerbibliotheken.h"
#include "interfaces/other/ui/chseiten.h"
#include "interfaces/other/ui/datasetseiten.h"
#include "interfaces/other/ui/gbseiten.h"
#include "interfaces/other/ui/gepseiten.h"
#include "interfaces/other/ui/istseiten.h"
#include "interfaces/other/ui/proecoseiten.h"
#include "interfaces/other/ui/siceseiten.h"
#include "interfaces/other/ui/spanxmlseiten.h"
#include "interfaces/other/ui/suedtirolseite.h"
#include "interfaces/other/ui/tlrexportseite.h"
#include "interfaces/other/ui/unioseiten.h"
#include "interfaces/other/ui/zadkseiten.h"

namespace {

// The written staffing plan opens in the desktop's spreadsheet program, as
// Excel stayed open with it; not on a screen no one sees.
void MappeZeigen(const std::string& pfad)
{
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QtText(pfad)));
}

}  // namespace

void OtherBefehleRegistrieren(CBefehlsWeg& weg)
{
    static constexpr SEignerBefehl kBefehle[] = {
        {befehl::kTimetablingReturns, OnTimetablingReturns},
        {befehl::kUnio, OnImExUnio},
        {befehl::kDataset, OnDataset},
        {befehl::kGep, OnImExGep},
        {befehl::kProEco, OnImExProEco},
        {befehl::kGestIB, OnGestIB},
        {befehl::kSaga, OnSaga},
        {befehl::kSeneca, OnSeneca},
        {befehl::kSice, OnImExSICE},
        {befehl::kEduMaster, OnEduMaster},
        {befehl::kGas, OnGAS},
        {befehl::kEduc, OnImportEduc},
        {befehl::kLagapes, OnLagapes},
        {befehl::kPhoenix, OnImExPhoenix},
        {befehl::kBromcom, OnExportBromcom},
        {befehl::kSims, OnExportSims},
        {befehl::kIstAnbindung, OnIstAnbindung},
    };
    EignerBefehleRegistrieren(weg, kBefehle);
    weg.Registrieren(befehl::kSuedtirolSollplan, [](int) { OnSuedtirol(DialogEigner(), DateiDialog, MappeZeigen); });
    weg.Registrieren(befehl::kEscada, [](int) { OnEscada(); });
    weg.Registrieren(befehl::kMagister, [](int) { OnMagister(); });
}
