#include "substitution/taverodienste.h"

#include "base/programm.h"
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

}  // namespace

void VertretungsDiensteAnmelden() { SetVertretungsDienste(&TheDienste().Objekt<CTaveroDienste>()); }
