#pragma once
// CBefehlsWeg: how a chosen command runs. It goes to the active view, the
// document, the active child frame and then the main frame, the first that
// handles it ending the walk. At the main frame a command of a subsystem not
// built yet does nothing; any other passes the guards its row names (busy
// guard, rights, document may change, user alone) and then its handler runs.

#include <functional>
#include <map>
#include <span>

#include "base/befehlsziel.h"

struct SBefehl;
struct SBefehlsLage;

// What the guards ask of the rights and the document.
class IBefehlsPruefung {
public:
    virtual ~IBefehlsPruefung() = default;
    // CDbTabUser::HatRecht (n, 0, 2): tested quietly.
    virtual bool HatRecht(int recht) = 0;
    // CDbTabUser::CheckRecht (n, 0, 1): shows its own message on refusal.
    virtual bool CheckRecht(int recht) = 0;
    // CHDoc::CanModify (3): shows its own message on refusal.
    virtual bool CanModify() = 0;
    // CDbTabUser::CheckAlleinBenutzer.
    virtual bool CheckAlleinBenutzer() = 0;
};

// Flags of CheckCommandAllowed.
namespace befehl {
inline constexpr int kMeldungZeigen = 1;  // show the refusal
inline constexpr int kFeldWortlaut = 2;   // a field is about to change
}  // namespace befehl

// The refusal message of the busy guard as -(number*100+line), 0 when the
// command may run now.
[[nodiscard]] int CheckCommandAllowedMeldung(const SBefehlsLage& lage, int flags);
// CMainFrame::CheckCommandAllowed: 0 = may run, 1 = refused (message shown
// with flag 1).
int CheckCommandAllowed(const SBefehlsLage& lage, int flags);

// Runs the guards of the row in their order; false ends the command.
bool WaechterBestehen(const SBefehl& befehl, const SBefehlsLage& lage, IBefehlsPruefung& pruefung);

class CBefehlsWeg {
public:
    using Handler = std::function<void(int id)>;
    using Bedingung = std::function<bool()>;

    // The main frame's handler of a command (or of each id of a range).
    void Registrieren(int id, Handler handler);
    // A handler whose command is offered (its item and button enabled) only
    // while `angeboten` holds.
    void Registrieren(int id, Handler handler, Bedingung angeboten);
    void Registrieren(int von, int bis, const Handler& handler);
    // Whether this walk or the modules' walk has a handler of `id`.
    [[nodiscard]] bool HatHandler(int id) const;
    // Whether `id` has a handler whose condition, if it has one, holds now.
    [[nodiscard]] bool IstAngeboten(int id) const;
    // Whether no handler is registered here (an empty slot of the register).
    [[nodiscard]] bool empty() const { return m_Handler.empty(); }

    // Routes the command: the stations in order, then the main frame. True
    // when some station or the main frame took it (a refused guard counts as
    // taken: the command ended there).
    bool Ausfuehren(int id, std::span<IBefehlsZiel* const> stationen, const SBefehlsLage& lage,
                    IBefehlsPruefung& pruefung) const;

private:
    // The handler of `id`: this walk's own, else the modules' one.
    [[nodiscard]] const Handler* Finde(int id) const;

    std::map<int, Handler> m_Handler;
    std::map<int, Bedingung> m_Bedingungen;
};

// The handlers the modules register in their `Anmelden` (each window's
// opener and commands, kept in the service register): the main frame's walk
// runs them after its own, and the module list takes them back when it
// unloads the module that registered them.
CBefehlsWeg& ModulBefehle();
