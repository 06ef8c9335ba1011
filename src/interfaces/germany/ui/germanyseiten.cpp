#include "interfaces/germany/ui/germanyseiten.h"

#include "document/befehlsweg.h"
#include "document/ui/hauptfenster.h"
#include "interfaces/germany/germanybefehle.h"
#include "interfaces/germany/ui/atlantisseiten.h"
#include "interfaces/germany/ui/brandenburgseiten.h"
#include "interfaces/germany/ui/dedudseiten.h"
#include "interfaces/germany/ui/ibisseiten.h"
#include "interfaces/germany/ui/lusdseiten.h"
#include "interfaces/germany/ui/monatsexportseiten.h"
#include "interfaces/germany/ui/mvstatseiten.h"
#include "interfaces/germany/ui/niedersachsenseiten.h"
#include "interfaces/germany/ui/rhpfseite.h"
#include "interfaces/germany/ui/splanseite.h"
#include "interfaces/germany/ui/stptransferseiten.h"
#include "interfaces/germany/ui/winkdseite.h"
#include "interfaces/germany/ui/winprosaseiten.h"
#include "interfaces/germany/ui/xxltoolsseiten.h"

void GermanyBefehleRegistrieren(CBefehlsWeg& weg)
{
    static constexpr SEignerBefehl kBefehle[] = {
        {befehl::kBayernDedUD, OnDedUD},
        {befehl::kHessenLusd, OnLusd},
        {befehl::kBrandenburgStatistik, OnBrandenburg},
        {befehl::kIbis, OnIbis},
        {befehl::kAtlantis, OnAtlantis},
        {befehl::kSchuldatentransfer, OnStpTransfer},
        {befehl::kMagellan, OnMagellan},
        {befehl::kWinprosa, OnImExWinprosa},
        {befehl::kXxlTools, OnExportXxlTools},
        {befehl::kNiedersachsenStabil, OnNisaStabil},
        {befehl::kBbsPlanung, OnBbsPlanung},
        {befehl::kBremenAusfallstatistik, OnBremen},
        {befehl::kNrwMehrarbeit, OnNrwMehrarbeit},
        {befehl::kWinKD, OnWinKD},
        {befehl::kRheinlandPfalz, OnExportRhpf},
        {befehl::kSPlan, OnSPlan},
        {befehl::kMvStatistik, OnMVStat},
    };
    EignerBefehleRegistrieren(weg, kBefehle);
}
