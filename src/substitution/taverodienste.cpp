#include "substitution/taverodienste.h"

#include "base/programm.h"
#include "calendar/kalenderdienste.h"
#include "model/element.h"
#include "model/vertretungsdienste.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"

namespace {

// The registration outlives every school; it asks the current school's
// manager.
class CTaveroDienste final : public IVertretungsDienste {
public:
    [[nodiscard]] bool IstAktiv() const override { return TheTavero().m_bVtrModus; }
    // Gap: the elements' substitution states and the substitutions the
    // lesson views show come with the substitution records; until then
    // nothing is blocked, changed or cancelled.
    [[nodiscard]] bool IstBlockiert(const CElement& element, int tag, int periode) const override
    {
        return (void)element, (void)tag, (void)periode, false;
    }
    [[nodiscard]] std::vector<CVertretungSicht> GetVertretungen(int tag, int periode, const CUnt* unt) const override
    {
        return (void)tag, (void)periode, (void)unt, std::vector<CVertretungSicht>{};
    }
    [[nodiscard]] std::vector<CElement*> GetZeilenElemente(const CVtrZustand& zustand, const CUnt& unt, int zeile,
                                                           char art) const override
    {
        return (void)zustand, (void)unt, (void)zeile, (void)art, std::vector<CElement*>{};
    }
    [[nodiscard]] bool IstZeileEntfallen(const CVtrZustand& zustand, const CUnt& unt, int zeile) const override
    {
        return (void)zustand, (void)unt, (void)zeile, false;
    }
    [[nodiscard]] std::vector<CAbsenzSicht> GetAbsenzen() const override
    {
        std::vector<CAbsenzSicht> sichten;
        for (const auto& absenz : TheTavero().GetAbsenzen()) {
            sichten.push_back({.nummer = absenz->m_nNummer,
                               .geloescht = absenz->IsGeloescht(),
                               .von = absenz->m_Von,
                               .bis = absenz->m_Bis,
                               .elementName = absenz->m_pElement != nullptr ? absenz->m_pElement->m_strName : ""});
        }
        return sichten;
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
    // Gap: the substitution masks' grids are suspended, the main toolbar
    // rebuilt, the calendar form's caption set and the planning view's day
    // read once those windows exist.
    void SperreVtrMasken(bool sperren) override { (void)sperren; }
    void UpdateToolbars() override {}
    void CheckZaehlerTag(int alterTag, int neuerTag) override
    {
        (void)alterTag, (void)neuerTag;
        TheTavero().CheckZaehlerTag();
    }
    [[nodiscard]] bool HatTagesTitel() const override { return false; }
    void SetTagesTitel(std::string_view text) override { (void)text; }
    [[nodiscard]] int GetPlanungsTag() const override { return 0; }
};

}  // namespace

void KalenderDiensteAnmelden() { SetKalenderDienste(&TheDienste().Objekt<CKalenderDiensteTavero>()); }

void VertretungsDiensteAnmelden() { SetVertretungsDienste(&TheDienste().Objekt<CTaveroDienste>()); }
