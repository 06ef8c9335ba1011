// The printing of the masks over absences, reductions and events.

#include <memory>
#include <string>

#include "base/datumtext.h"
#include "base/texttabelle.h"
#include "model/anrechnungsgrund.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elementptrliste.h"
#include "model/elliste.h"
#include "model/feld.h"
#include "model/le.h"
#include "report/liste.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskdruck.h"
#include "views/maskdruckwahl.h"
#include "views/maske_abs.h"
#include "views/maske_anr.h"
#include "views/maske_va.h"
#include "views/maske_zeitraum.h"

namespace {

constexpr std::uint32_t kZeitraumKopfSeite = 0xFE000012;
constexpr std::uint32_t kZeitraumKopf = 0xFE000010;

bool ZeitraumHtml(const CListe& liste) { return liste.m_nHtmlModus != 0; }

}  // namespace

bool CMaskeZeitraum::ZeitraumDruVordialog(bool html)
{
    CMask0* def = GetMask0();
    if (def == nullptr) return false;
    def->m_cArt = GetArt();
    m_bDruckLaeuft = 1;
    CMaskDruckAnfrage anfrage;
    anfrage.pMaske = def;
    if (!MaskDruckDialogZeigen(anfrage)) {
        m_bDruckLaeuft = 0;
        return false;
    }
    CreateListe();
    if (html && (def->GetOptionByte(2) & CMask0::kHtmlAusgabe) != 0) {
        // The output name comes from the definition's name; the list makes
        // it a safe file name inside the export folder.
        GetDruckListe()->BeginHtml(def->m_strName, &def->m_DruckSchrift);
    }
    Drucken(0, 0);
    return true;
}

int CMaskeZeitraum::DruckGruppenSpalte(bool hauptfeld) const
{
    if (hauptfeld) {
        for (const auto& feld : m_aFelder)
            if (feld->IsGezeigt() && feld->m_nSortNr == 1 && feld->m_nSpalte > 0) return feld->m_nSpalte - 1;
    }
    for (const auto& feld : m_aFelder)
        if (feld->IsGezeigt() && m_nSortSpalte > 0 && feld->m_nSpalte - 1 == m_nSortSpalte) return m_nSortSpalte;
    return 1;
}

std::string CMaskeZeitraum::DruckSpaltenText(int spalte) const
{
    for (const auto& feld : m_aFelder)
        if (feld->IsGezeigt() && feld->m_nSpalte - 1 == spalte) return feld->m_strNeu;
    return {};
}

// ---- Absences ------------------------------------------------------------------------

bool CMaskeAbs::DruVordialog() { return ZeitraumDruVordialog(true); }

void CMaskeAbs::Drucken(int /*art*/, int /*argument*/)
{
    CMask0& def = *GetMask0();
    if (!GetDruckListe()) CreateListe();
    CListe& liste = *GetDruckListe();
    CZeitraumDruckTeile teile(*this);
    teile.Anlegen(liste);
    const bool html = ZeitraumHtml(liste);
    if (html) liste.AddHtmlIndex("", "");
    liste.SetText(teile.m_nTitelZelle, LinguaText(22101, 2) + " " + DateRangeText(m_Von, m_Bis, 0));
    if (!html) liste.NeueZeile(def.m_nKopfTeil1, 0, 0, {});
    const int gruppe = DruckGruppenSpalte(true);
    const CElementPtrListe& auswahl = TheAnsichtenVerw().m_ElementAuswahl;
    const bool kopf = def.HatOption('U');
    const bool seite = def.HatOption('V');
    std::string vorher;
    bool erste = true;
    for (CAbsenz* absenz : m_apZeilen) {
        if (absenz == nullptr || absenz->m_pElement == nullptr || absenz->m_pElement->m_cArt != GetArt()) continue;
        if (!auswahl.Contains(absenz->m_pElement)) continue;
        LoadRecord(absenz);
        const std::string text = DruckSpaltenText(gruppe);
        if ((erste || text != vorher) && kopf && !html) {
            liste.SetText(teile.m_nElementKopfZelle, text);
            liste.NeueZeile(teile.m_nElementKopfTeil, seite ? kZeitraumKopfSeite : kZeitraumKopf, 0, {});
        }
        erste = false;
        vorher = text;
        def.DruckeSatzZeile(0);
    }
}

// ---- Reductions ----------------------------------------------------------------------

bool CMaskeAnr::DruVordialog() { return ZeitraumDruVordialog(true); }

void CMaskeAnr::Drucken(int /*art*/, int /*argument*/)
{
    CMask0& def = *GetMask0();
    if (!GetDruckListe()) CreateListe();
    CListe& liste = *GetDruckListe();
    m_pDruckTeile = std::make_unique<CZeitraumDruckTeile>(*this);
    m_pDruckTeile->Anlegen(liste);
    const bool html = ZeitraumHtml(liste);
    if (html) liste.AddHtmlIndex("", "");
    liste.SetText(m_pDruckTeile->m_nTitelZelle, LinguaText(23400, 2));
    if (!html) liste.NeueZeile(def.m_nKopfTeil1, 0, 0, {});
    CLe* lehrer = m_pLehrer;
    CAnrechnungsGrund* grund = m_pGrund;
    if (def.HatOption('U')) {
        const CElementPtrListe& auswahl = TheAnsichtenVerw().m_ElementAuswahl;
        if (const CElListe* elemente = TheDaten().GetListe(m_cAuswahl)) {
            for (int i = 0; i < elemente->GetSize(); ++i) {
                CElement* element = elemente->GetAt(i);
                if (element != nullptr && (auswahl.m_apElemente.empty() || auswahl.Contains(element)))
                    DruckeElement(element);
            }
        }
    } else {
        DruckeElement(nullptr);
    }
    m_pLehrer = lehrer;
    m_pGrund = grund;
    BuildAnrZeilen(0);
    m_pDruckTeile.reset();
}

void CMaskeAnr::DruckeElement(CElement* element)
{
    CMask0& def = *GetMask0();
    CListe& liste = *GetDruckListe();
    if (element != nullptr) {
        if (m_cAuswahl == 'E') m_pGrund = dynamic_cast<CAnrechnungsGrund*>(element);
        else m_pLehrer = dynamic_cast<CLe*>(element);
    }
    BuildAnrZeilen(0);
    if (m_apZeilen.empty()) return;
    if (element != nullptr && def.HatOption('U') && !ZeitraumHtml(liste) && m_pDruckTeile) {
        liste.SetText(m_pDruckTeile->m_nElementKopfZelle, ElementText(element, false, 0));
        liste.NeueZeile(m_pDruckTeile->m_nElementKopfTeil, def.HatOption('V') ? kZeitraumKopfSeite : kZeitraumKopf, 0,
                        {});
    }
    for (CAnrechnung* anrechnung : m_apZeilen) {
        LoadRecord(anrechnung);
        def.DruckeZeile(nullptr, 0);
    }
}

// ---- Events --------------------------------------------------------------------------

bool CMaskeVA::DruVordialog() { return ZeitraumDruVordialog(false); }

void CMaskeVA::Drucken(int /*art*/, int /*argument*/)
{
    CMask0& def = *GetMask0();
    if (!GetDruckListe()) CreateListe();
    CListe& liste = *GetDruckListe();
    def.BaueListenTeile(liste);
    const int gruppe = DruckGruppenSpalte(false);
    const bool kopf = def.HatOption('U');
    std::string vorher;
    bool erste = true;
    for (CVeranstaltung* va : m_apZeilen) {
        if (va == nullptr) continue;
        LoadRecord(va);
        const std::string text = DruckSpaltenText(gruppe);
        if ((erste || text != vorher) && kopf) liste.SetText(def.m_nElementKopf200, text);
        erste = false;
        vorher = text;
        def.DruckeSatzZeile(0);
    }
}
