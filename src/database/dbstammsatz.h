#pragma once
// CDbStammSatz: the recordset pattern of the master-data tables. A table
// class names its table and key column and lists its own columns once (in
// field-exchange order); field exchange, comparison, copy and column count
// walk that list after the base's common columns.
//
// A column whose value can be left unset names its blank indicator: an
// index into m_Leer, which the accessor fills from the model or from
// BlankFlags. Two rows differ when an indicator differs, and a column's value
// is compared only while its indicator is clear. Several columns may share
// one indicator (the block columns of a curriculum line).

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "database/dbelement0.h"
#include "database/dbspalten.h"
#include "database/feldaustausch.h"

template <class K>
struct CDbEigeneSpalte {
    const char* name;
    DbArt art;
    typename CDbSpalte<K>::Feld feld;
    int leer = -1;  // blank indicator, -1 none
};

template <class K, class Basis, std::size_t Leere>
class CDbStammSatz : public Basis {
public:
    CDbStammSatz() = default;
    CDbStammSatz(std::string dsn, CDatabase* db) : Basis(std::move(dsn), db) {}

    [[nodiscard]] std::string GetDefaultSQL() const override { return K::kTabelle; }
    [[nodiscard]] std::string_view SchluesselSpalte() const override { return K::kSchluessel; }

    void DoFieldExchange(CFeldAustausch& fx) override
    {
        Basis::DoFieldExchange(fx);
        RFX_Long(fx, K::kSchluessel, this->m_Id);
        for (const auto& spalte : K::Spalten())
            std::visit([&](auto glied) { fx.Feld(spalte.name, spalte.art, &(Selbst().*glied)); }, spalte.feld);
    }

    [[nodiscard]] bool IsEqual(const CDbElement0& anderer) const override
    {
        const auto* satz = dynamic_cast<const K*>(&anderer);
        if (satz == nullptr || !Basis::IsEqual(anderer)) return false;
        for (const auto& spalte : K::Spalten()) {
            if (spalte.leer >= 0) {
                const auto i = static_cast<std::size_t>(spalte.leer);
                if (m_Leer[i] != satz->m_Leer[i]) return false;
                if (m_Leer[i]) continue;
            }
            const bool gleich = std::visit([&](auto glied) { return Selbst().*glied == satz->*glied; }, spalte.feld);
            if (!gleich) return false;
        }
        return true;
    }

    CDbElement0& CopyFrom(const CDbElement0& anderer) override
    {
        Basis::CopyFrom(anderer);
        if (const auto* satz = dynamic_cast<const K*>(&anderer)) {
            for (const auto& spalte : K::Spalten())
                std::visit([&](auto glied) { Selbst().*glied = satz->*glied; }, spalte.feld);
            m_Leer = satz->m_Leer;
        }
        return *this;
    }

    int CountFields() override
    {
        const int gemeinsam = Basis::CountFields();
        for (const auto& spalte : K::Spalten()) std::visit([&](auto glied) { Selbst().*glied = {}; }, spalte.feld);
        // A table says with K::kLeerBeimLeeren whether clearing sets its
        // indicators (1), keeps them (-1) or clears them (0, the default).
        if constexpr (requires { K::kLeerBeimLeeren; }) {
            if constexpr (K::kLeerBeimLeeren >= 0) m_Leer.fill(K::kLeerBeimLeeren == 1);
        } else {
            m_Leer.fill(false);
        }
        this->m_nFields = gemeinsam + static_cast<int>(K::Spalten().size());
        return this->m_nFields;
    }

    // The blank indicators, 1 while the value is unset.
    std::array<bool, Leere> m_Leer{};

private:
    K& Selbst() { return static_cast<K&>(*this); }
    [[nodiscard]] const K& Selbst() const { return static_cast<const K&>(*this); }
};
