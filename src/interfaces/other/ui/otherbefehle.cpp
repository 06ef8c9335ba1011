#include "interfaces/other/ui/otherbefehle.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "base/ui/qttext.h"
#include "document/befehlsweg.h"
#include "document/dateidialog.h"
#include "document/ui/hauptfenster.h"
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

constexpr int kSuedtirol = 30233;
constexpr int kEscada = 30243;
constexpr int kMagister = 30248;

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
        {30121, OnTimetablingReturns}, {30283, OnImExUnio},     {30102, OnDataset},
        {30071, OnImExGep},            {30194, OnImExProEco},   {30294, OnGestIB},
        {30245, OnSaga},               {30267, OnSeneca},       {30237, OnImExSICE},
        {30178, OnEduMaster},          {30164, OnGAS},          {30158, OnImportEduc},
        {30139, OnLagapes},            {30101, OnImExPhoenix},  {30066, OnExportBromcom},
        {30069, OnExportSims},         {30070, OnIstAnbindung},
    };
    EignerBefehleRegistrieren(weg, kBefehle);
    weg.Registrieren(kSuedtirol, [](int) { OnSuedtirol(DialogEigner(), DateiDialog, MappeZeigen); });
    weg.Registrieren(kEscada, [](int) { OnEscada(); });
    weg.Registrieren(kMagister, [](int) { OnMagister(); });
}
