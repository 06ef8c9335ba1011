#include "views/tagesliste.h"

#include <string>
#include <utility>

#include "base/logdatei.h"
#include "base/meldung.h"
#include "base/programm.h"
#include "calendar/kalendertag.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske_vtr.h"
#include "views/maskliste.h"
#include "views/tagesdruck.h"

namespace {

struct CTagesListenFabrikHaken {
    using Typ = TagesListenAnsichtFabrik;
};

TagesListenAnsichtFabrik& TagesListenFabrikSlot()
{
    return TheDienste().Wert<CTagesListenFabrikHaken>();
}

}  // namespace

void SetTagesListenAnsichtFabrik(TagesListenAnsichtFabrik fabrik) { TagesListenFabrikSlot() = std::move(fabrik); }

int CMask0::TagesListe(int first)
{
    // The definition shows the print-only mask while its list prints; an
    // open window's mask comes back afterwards.
    std::unique_ptr<CMaske> offen = std::move(m_pMaske);
    CTagesDruckKontext& kontext = TheTagesDruckKontext();
    std::unique_ptr<CMaskListe> liste = TagesDruckVorbereiten(kontext, this);
    m_pMaske = std::move(kontext.pMaske);
    const auto aufraeumen = [this, &offen, &kontext] {
        m_pMaske = std::move(offen);
        kontext.pListe = nullptr;
    };

    liste->m_nHtmlModus = 0;
    liste->SetSpanne(GetKalenderTag().GetTag(), GetKalenderTag().GetTag());
    liste->SetHintergrund(m_pBild.get());

    std::unique_ptr<ITagesListenAnsicht> ansicht;
    if (TagesListenFabrikSlot()) ansicht = TagesListenFabrikSlot()();
    if (ansicht == nullptr) {
        ShowMeldungText("Print View nicht gebildet !!", MB_OK);
        liste.reset();
        aufraeumen();
        return 0;
    }
    ansicht->SetTemporaer();
    if (first != 1) liste->SetDirekt(1);
    ansicht->SetBericht(std::move(liste));
    WriteLogLine("CMask0::TagesListe() 50");
    ansicht->FilePrint();
    WriteLogLine("CMask0::TagesListe() 100");
    const bool abgebrochen = ansicht->GetBericht() != nullptr && ansicht->GetBericht()->IsAbgebrochen() != 0;
    ansicht.reset();
    aufraeumen();
    return abgebrochen ? 0 : 1;
}

int TagesListen()
{
    int gedruckt = 0;
    bool erste = true;
    for (const auto& maske : TheAnsichtenVerw().GetMasken()) {
        if (maske == nullptr || maske->GetTyp() != masktyp::kVt || !maske->HatOption('D')) continue;
        WriteLogLine("TagesListen() " + maske->m_strName);
        const int ergebnis = maske->TagesListe(erste ? 1 : 0);
        erste = false;
        if (ergebnis == 0) return gedruckt;
        ++gedruckt;
    }
    if (erste) ShowMeldung(20024);
    return gedruckt;
}
