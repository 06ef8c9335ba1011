// The printing of the substitution mask and the print context of the day
// lists.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/logdatei.h"
#include "base/meldung.h"
#include "base/progmodus.h"
#include "model/elementptrliste.h"
#include "model/feld.h"
#include "report/listehtml.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskdruckwahl.h"
#include "views/maske_vtr.h"
#include "views/maskliste.h"
#include "views/tagesdruck.h"

namespace {

bool VtrInfoHtmlLaeuft() { return ListeHtmlDienste().GetZiel().has_value(); }

}  // namespace

bool CMaskeVtr::DruVordialog()
{
    CMask0* def = DruckDefinition();
    const char artVorher = def != nullptr ? def->m_cMaskArt : ' ';
    const char art = def != nullptr ? def->GetArt(2) : ' ';
    if (def != nullptr) def->m_cMaskArt = art;
    m_bDruckLaeuft = 1;
    const bool info = VtrInfoHtmlLaeuft();
    bool ok = true;
    if (info) {
        if (def != nullptr) def->SetOptionBits(2, CMask0::kHtmlAusgabe, true);
    } else {
        CMaskDruckAnfrage anfrage;
        anfrage.pMaske = def;
        anfrage.bHintergrund = true;
        ok = MaskDruckDialogZeigen(anfrage);
    }
    if (def != nullptr) def->m_cMaskArt = artVorher;
    if (!ok) {
        m_bDruckLaeuft = 0;
        return false;
    }
    WriteLogLine("CMaskeVtr::DruVordialog() 30");
    const bool v = def != nullptr && def->HatOption('V');
    const bool u = def != nullptr && def->HatOption('U');
    const bool q = def != nullptr && def->HatOption('q');
    std::vector<std::int16_t> stufen;
    if (def != nullptr) {
        for (const auto& feld : def->GetFelder()) stufen.push_back(feld->m_nSortNr);
    }
    if (def != nullptr && (def->GetOptionByte(2) & CMask0::kHtmlAusgabe) != 0) {
        SetElementAuswahl(art);
        if (!info) {
            // The list is grouped by the kind's field while it is written.
            const int gruppe = CMask0::VtrArtFeld(art);
            for (const auto& feld : def->GetFelder()) {
                if (feld->m_nSortNr > 0) ++feld->m_nSortNr;
                if (gruppe != 0 && feld->m_nId == gruppe) {
                    feld->m_nSortNr = 1;
                    feld->SetAnzeige(CFeld::kAktiv | CFeld::kGezeigt, true);
                }
            }
            def->SetOption('V', true);
            def->SetOption('U', true);
        }
    }
    WriteLogLine("CMaskeVtr::DruVordialog() 40");
    Drucken(0, 0);
    WriteLogLine("CMaskeVtr::DruVordialog() 50");
    if (def == nullptr) {
        ShowMeldungText("Internal Error 0003");
        return true;
    }
    for (std::size_t i = 0; i < stufen.size() && i < def->GetFelder().size(); ++i)
        def->GetFelder()[i]->m_nSortNr = stufen[i];
    def->SetOption('V', v);
    def->SetOption('U', u);
    def->SetOption('q', q);
    return true;
}

void CMaskeVtr::Drucken(int /*art*/, int /*argument*/)
{
    SetDruckListe(nullptr);
    CMask0* def = DruckDefinition();
    CTagesDruckKontext& kontext = TheTagesDruckKontext();
    // The context's print-only mask is put back when the list is built.
    std::unique_ptr<CMaskeVtr> vorher = std::move(kontext.pMaske);
    CMask0* listenDef = def;
    if (CProgModus::IsLightModus() && TheMaskDruckWerte().cVtrArt == 'K') {
        if (CMask0* klassen = TheAnsichtenVerw().GetMask0('K', masktyp::kVt)) listenDef = klassen;
        if (listenDef != nullptr) kontext.pMaske = std::make_unique<CMaskeVtr>(*listenDef);
    }
    auto liste = std::make_unique<CMaskListe>(listenDef);
    CMaskListe& bericht = *liste;
    if (def != nullptr) {
        liste->m_strTitel = def->m_strName;
        liste->Layout().CopyFrom(def->m_Layout);
        liste->SetSchrift(&def->m_DruckSchrift);
    }
    SetDruckListe(std::move(liste));
    if (def != nullptr && (def->GetOptionByte(2) & CMask0::kHtmlAusgabe) != 0) {
        if (def->GetArt(1) == ' ') {
            if (def->m_cMaskArt != 'L' && def->m_cMaskArt != 'K') {
                ShowMeldung(20020);
                kontext.pMaske = std::move(vorher);
                return;
            }
            def->SetSortArt(def->m_cMaskArt);
        }
        def->SetOption('U', true);
        bericht.BeginHtml(def->m_strName, &def->m_DruckSchrift);
    }
    bericht.Erstellen();
    kontext.pMaske = std::move(vorher);
}
