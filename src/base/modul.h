#pragma once
// IModul: one folder's registrations. Each folder that gives services to the
// folders below it (a core library or a ui/ library) has one module, named
// after the folder: `src/<folder>/<folder>modul.{h,cpp}` declares
// `C<Folder>Modul`, for a ui folder `src/<folder>/ui/<folder>uimodul.{h,cpp}`
// declares `C<Folder>UiModul` (a nested folder such as interfaces/estat takes
// its last part: `estatmodul.h`, `CEStatModul`). To add a module, write its
// `Anmelden` to call the folder's registration functions in the order they
// depend on each other, name in `Braucht` the modules whose registrations it
// uses or wraps at that time (a chain that takes the value before), and put
// it into one of the application's lists (src/app/kernmodule.cpp for core
// folders, src/app/ui/shellmodule.cpp for ui folders). The module list
// (base/modulliste.h) loads a list so that every module comes after what it
// needs, otherwise in the list's order; it refuses a need that is not
// loaded and modules that need each other in a circle. It takes back every
// register slot a module wrote when it unloads it, in reverse order;
// `Abmelden` only undoes what lies outside the register (a Qt connection, a
// window put into a list). tests/app/module_test.cpp (and its ui twin) loads
// and unloads every module twice and expects the register empty again.

#include <string_view>
#include <vector>

class CDienstRegister;

class IModul {
public:
    IModul() = default;
    IModul(const IModul&) = delete;
    IModul& operator=(const IModul&) = delete;
    virtual ~IModul() = default;

    // The folder's name, for the log and for messages.
    [[nodiscard]] virtual std::string_view Name() const = 0;
    // The modules whose registrations this one's `Anmelden` uses or wraps,
    // by their `Name()`: the list loads them first.
    [[nodiscard]] virtual std::vector<std::string_view> Braucht() const { return {}; }
    // Registers the folder's services.
    virtual void Anmelden(CDienstRegister& dienste) = 0;
    // Undoes what `Anmelden` did outside the register; the module list has
    // taken back the register's slots by then.
    virtual void Abmelden() {}
};
