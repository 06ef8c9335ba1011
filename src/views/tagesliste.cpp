#include "views/tagesliste.h"

#include <string>
#include <utility>

#include "base/logdatei.h"
#include "base/meldung.h"
#include "calendar/kalendertag.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske_vtr.h"
#include "views/maskliste.h"

namespace {

TagesListenAnsichtFabrik& TagesListenFabrikSlot()
{
    static TagesListenAnsichtFabrik fabrik;
    return fabrik;
}

}  // namespace

void SetTagesListenAnsichtFabrik(TagesListenAnsichtFabrik fabrik) { TagesListenFabrikSlot() = std::move(fabrik); }

CTagesListenKontext& TheTagesListenKontext()
{
    static CTagesListenKontext kontext;
    return kontext;
}

CTagesListenDruck TagesListeVorbereiten(CMask0& maske0)
{
    CTagesListenDruck druck;
    druck.maske = std::make_unique<CMaskeVtr>(maske0);
    druck.maske->SetAuswahlArt(maske0.m_cMaskArt);
    const CDatum tag = GetKalenderTag();
    druck.maske->m_Von = tag;
    druck.maske->m_Bis = tag;
    CElementPtrListe& auswahl = TheAnsichtenVerw().m_ElementAuswahl;
    auswahl.m_apElemente.clear();
    auswahl.SetArt(maske0.m_cMaskArt);
    druck.liste = std::make_unique<CMaskListe>(&maske0);
    druck.liste->Layout().CopyFrom(maske0.m_Layout);
    druck.liste->SetSchrift(&maske0.m_DruckSchrift);
    TheTagesListenKontext().pListe = druck.liste.get();
    return druck;
}

int CMask0::TagesListe(int first)
{
    std::unique_ptr<CMaske> offen = std::move(m_pMaske);
    CTagesListenDruck druck = TagesListeVorbereiten(*this);
    m_pMaske = std::move(druck.maske);
    const auto aufraeumen = [this, &offen] {
        m_pMaske = std::move(offen);
        TheTagesListenKontext().pListe = nullptr;
    };

    CMaskListe& liste = *druck.liste;
    liste.m_nHtmlModus = 0;
    // Gap: the printed day range and the background picture of the report
    // come with the mask report's own range and the print pictures; the
    // print-only mask carries the day.

    std::unique_ptr<ITagesListenAnsicht> ansicht;
    if (TagesListenFabrikSlot()) ansicht = TagesListenFabrikSlot()();
    if (ansicht == nullptr) {
        ShowMeldungText("Print View nicht gebildet !!", MB_OK);
        druck.liste.reset();
        aufraeumen();
        return 0;
    }
    ansicht->SetTemporaer();
    if (first != 1) liste.SetDirekt(1);
    ansicht->SetBericht(std::move(druck.liste));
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
