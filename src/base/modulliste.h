#pragma once
// CModulListe: the modules in the order they were loaded. Loading a module
// records every register slot its `Anmelden` writes; unloading takes the
// modules back in reverse order, each slot to its value before the module
// and then the module's own `Abmelden`.
//
// A module loads after the modules it names in `Braucht()`. Loading a group
// orders it so: each module after the ones it needs (from the group or
// loaded before), otherwise in the group's order. A need that is neither
// loaded nor in the group, or modules that need each other in a circle,
// refuse the whole group before any of it registers (std::logic_error with
// the names).

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "base/dienstregister.h"
#include "base/modul.h"

class CModulListe {
public:
    explicit CModulListe(CDienstRegister& dienste) : m_Dienste(dienste) {}
    CModulListe(const CModulListe&) = delete;
    CModulListe& operator=(const CModulListe&) = delete;
    ~CModulListe() { Entladen(); }

    // Registers `modul` and keeps it to the end of the list.
    void Laden(std::unique_ptr<IModul> modul);
    // Registers the group in the order of its needs.
    void Laden(std::vector<std::unique_ptr<IModul>> module);
    // Unloads every module, the last loaded first.
    void Entladen();

    [[nodiscard]] std::size_t Anzahl() const { return m_Geladen.size(); }
    [[nodiscard]] std::vector<std::string_view> Namen() const;
    [[nodiscard]] bool IstGeladen(std::string_view name) const;

private:
    // The group in load order; throws as the class comment says.
    [[nodiscard]] std::vector<std::unique_ptr<IModul>> Ordnen(std::vector<std::unique_ptr<IModul>> module) const;
    void Registrieren(std::unique_ptr<IModul> modul);

    struct CGeladen {
        std::unique_ptr<IModul> modul;
        CDienstRegister::CMitschrift mitschrift;
    };

    CDienstRegister& m_Dienste;
    std::vector<CGeladen> m_Geladen;
};
