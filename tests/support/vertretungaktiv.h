#pragma once
// Substitution planning registered and active for the life of the object.

#include <vector>

#include "model/vertretungsdienste.h"

class CVertretungAktiv final : public IVertretungsDienste {
public:
    CVertretungAktiv() : m_pVorher(SetVertretungsDienste(this)) {}
    ~CVertretungAktiv() override { SetVertretungsDienste(m_pVorher); }
    CVertretungAktiv(const CVertretungAktiv&) = delete;
    CVertretungAktiv& operator=(const CVertretungAktiv&) = delete;

    [[nodiscard]] bool IstAktiv() const override { return m_bAktiv; }
    void Ausschalten() override { m_bAktiv = false; }
    [[nodiscard]] bool IstBlockiert(const CElement&, int, int) const override { return false; }
    [[nodiscard]] std::vector<CVertretungSicht> GetVertretungen(int, int, const CUnt*) const override { return {}; }
    [[nodiscard]] std::vector<CElement*> GetZeilenElemente(const CVtrZustand&, const CUnt&, int, char) const override
    {
        return {};
    }
    [[nodiscard]] bool IstZeileEntfallen(const CVtrZustand&, const CUnt&, int) const override { return false; }

private:
    IVertretungsDienste* m_pVorher = nullptr;
    bool m_bAktiv = true;
};
