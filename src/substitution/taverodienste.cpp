#include "substitution/taverodienste.h"

#include <algorithm>

#include "base/programm.h"
#include "calendar/kalenderdienste.h"
#include "model/element.h"
#include "model/fensterdienste.h"
#include "model/unt.h"
#include "model/vertretungsdienste.h"
#include "model/vertretungszaehler.h"
#include "model/vtreinstellungen.h"
#include "substitution/stpelvtr.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "substitution/vtrzustand.h"

namespace {

bool VtrEnthaelt(const std::vector<CElement*>& liste, const CElement* element)
{
    return std::find(liste.begin(), liste.end(), element) != liste.end();
}

// A substitution as the lesson views see it: what it adds and what it
// takes away from the planned lesson.
CVertretungSicht Sicht(const CVertretung& v)
{
    CVertretungSicht sicht;
    sicht.m_nUntNummer = v.m_nUntNr;
    sicht.m_pVertreter = v.m_pVertreter;
    if (v.IstRaumVertretung()) {
        sicht.m_pVertreterRaum = v.m_pVtrRaum;
        sicht.m_pErsetzterRaum = v.m_pRaum;
    }
    if (v.m_pVertreter != v.m_pLehrer || v.IstEntfall()) sicht.m_pVertretenerLe = v.m_pLehrer;
    for (CElement* klasse : v.m_apVtrKlassen) {
        if (!VtrEnthaelt(v.m_apKlassen, klasse)) sicht.m_apNeueKlassen.push_back(klasse);
    }
    for (CElement* klasse : v.m_apKlassen) {
        if (v.IstEntfall() || (!v.m_apVtrKlassen.empty() && !VtrEnthaelt(v.m_apVtrKlassen, klasse))) {
            sicht.m_apEntfallKlassen.push_back(klasse);
        }
    }
    return sicht;
}

// The registration outlives every school; it asks the current school's
// manager.
class CTaveroDienste final : public IVertretungsDienste {
public:
    [[nodiscard]] bool IstAktiv() const override { return TheTavero().m_bVtrModus; }
    void OeffneStandardFenster() override { TheTavero().OeffneFenster(); }
    void Ausschalten() override
    {
        TheTavero().m_bVtrModus = false;
        TheVtrEinstellungen().m_bVertretungsModus = false;
    }
    // The element's substitution state at the day and period shows a
    // blocking mark.
    [[nodiscard]] bool IstBlockiert(const CElement& element, int tag, int periode) const override
    {
        CVtrZustand zustand;
        zustand.Get(const_cast<CElement*>(&element), tag, periode, 0);
        return zustand.IstBlockiert();
    }
    [[nodiscard]] bool IstRaumFrei(const CElement& raum, const CVertretung& vertretung) const override
    {
        if (raum.CheckAktAbt(0) == 0) return false;
        if (vertretung.m_Tag.IsEmpty()) return true;
        return !IstBlockiert(raum, vertretung.m_Tag.GetTag(), vertretung.m_nStunde);
    }
    [[nodiscard]] std::vector<CVertretungSicht> GetVertretungen(int tag, int periode, const CUnt* unt) const override
    {
        std::vector<CVertretungSicht> sichten;
        for (const auto& vertretung : TheTavero().GetVertretungen()) {
            const CVertretung& v = *vertretung;
            if (v.IsGeloescht() || v.m_Tag.IsEmpty() || v.m_Tag.GetTag() != tag || v.m_nStunde != periode) continue;
            if (unt != nullptr && v.m_nUntNr != unt->m_nNummer) continue;
            sichten.push_back(Sicht(v));
        }
        return sichten;
    }
    [[nodiscard]] std::vector<CElement*> GetZeilenElemente(const CVtrZustand& zustand, const CUnt& unt, int zeile,
                                                           char art) const override
    {
        return zustand.GetZeilenElemente(unt, zeile, art);
    }
    [[nodiscard]] bool IstZeileEntfallen(const CVtrZustand& zustand, const CUnt& unt, int zeile) const override
    {
        return zustand.IstZeileEntfallen(unt, zeile);
    }
    [[nodiscard]] bool IstZeileBetroffen(const CVtrZustand& zustand, const CUnt& unt, int zeile) const override
    {
        return zustand.IstZeileBetroffen(unt, zeile);
    }
    [[nodiscard]] std::vector<CAbsenzSicht> GetAbsenzen() const override
    {
        std::vector<CAbsenzSicht> sichten;
        for (const auto& absenz : TheTavero().GetAbsenzen()) {
            sichten.push_back({.nummer = absenz->m_nNummer,
                               .geloescht = absenz->IsGeloescht(),
                               .von = absenz->m_Von,
                               .bis = absenz->m_Bis,
                               .elementName = absenz->m_pElement != nullptr ? absenz->m_pElement->m_strName : "",
                               .elementArt = absenz->m_pElement != nullptr ? absenz->m_pElement->m_cArt : '\0'});
        }
        return sichten;
    }
    void SetVertretungRaum(CVertretung& vertretung, CElement* raum) override { TheTavero().SetzeRaum(vertretung, raum); }
    void RaumAenderung(CUnt& unt, int raumZeile, int slot, CElement* raum) override
    {
        TheTavero().RaumAenderung(unt, raumZeile, slot, raum);
    }
};

// What a day change asks of substitution planning. The masks, the toolbar,
// the calendar form and the planning view live above it.
class CKalenderDiensteTavero final : public IKalenderDienste {
public:
    [[nodiscard]] bool PeriodenWechselLaeuft() const override
    {
        return (TheTavero().m_Flags2 & CTavero::kPeriodenWechsel) != 0;
    }
    void SetPeriodenWechsel(bool an) override
    {
        CTavero& tavero = TheTavero();
        tavero.m_Flags2 = an ? static_cast<std::uint8_t>(tavero.m_Flags2 | CTavero::kPeriodenWechsel)
                             : static_cast<std::uint8_t>(tavero.m_Flags2 & ~CTavero::kPeriodenWechsel);
    }
    // Gap: no rule says what a substitution mask's grid does while it is
    // suspended; the masks are refreshed with all views after the switch.
    void SperreVtrMasken(bool sperren) override { (void)sperren; }
    void UpdateToolbars() override
    {
        if (IFensterDienste* fenster = GetFensterDienste()) fenster->UpdateToolbars();
    }
    void CheckZaehlerTag(int alterTag, int neuerTag) override
    {
        (void)alterTag, (void)neuerTag;
        TheTavero().CheckZaehlerTag();
    }
    // The calendar form sets its day caption itself on the day hint.
    [[nodiscard]] bool HatTagesTitel() const override { return false; }
    void SetTagesTitel(std::string_view text) override { (void)text; }
    [[nodiscard]] int GetPlanungsTag() const override { return 0; }
};

// The substitutions that the values count: the element's substitution
// data of the current school.
class CTaveroZaehler final : public CVertretungsZaehler {
public:
    [[nodiscard]] int Zaehle(const CElement& element, int vonTag, int bisTag, int art) const override
    {
        return CStpElVtr::ZaehleVertretungen(element, vonTag, bisTag, art);
    }
};

}  // namespace

void KalenderDiensteAnmelden() { SetKalenderDienste(&TheDienste().Objekt<CKalenderDiensteTavero>()); }

void VertretungsDiensteAnmelden()
{
    SetVertretungsDienste(&TheDienste().Objekt<CTaveroDienste>());
    SetVertretungsZaehler(&TheDienste().Objekt<CTaveroZaehler>());
}
