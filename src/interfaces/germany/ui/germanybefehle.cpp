#include "interfaces/germany/ui/germanybefehle.h"

#include "document/befehlsweg.h"
#include "document/ui/hauptfenster.h"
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
        {30067, OnDedUD},          {30068, OnLusd},           {30134, OnBrandenburg},
        {30143, OnIbis},           {30221, OnAtlantis},       {30161, OnStpTransfer},
        {30239, OnMagellan},       {30157, OnImExWinprosa},   {30130, OnExportXxlTools},
        {30082, OnNisaStabil},     {30159, OnBbsPlanung},     {30222, OnBremen},
        {30286, OnNrwMehrarbeit},  {30138, OnWinKD},          {30097, OnExportRhpf},
        {30232, OnSPlan},          {30241, OnMVStat},
    };
    EignerBefehleRegistrieren(weg, kBefehle);
}
