#pragma once
// CAppModul: the shell's own services, registered after every other core
// module: the last step of the post-load chain (it lets the windows take the
// loaded state), the stores the change list takes a change back with, and
// the database session's shell.

#include <functional>
#include <memory>

#include "base/modul.h"

class IAenderungsDienste;
class IDbSitzungUmgebung;
class INachLadenDienste;

class CAppModul final : public IModul {
public:
    CAppModul(IDbSitzungUmgebung& dbShell, std::function<void()> fensterNachLaden, std::function<void()> infoModusStarten);
    ~CAppModul() override;

    [[nodiscard]] std::string_view Name() const override { return "app"; }
    // The shell's reload after a read wraps the substitution's.
    [[nodiscard]] std::vector<std::string_view> Braucht() const override { return {"substitution"}; }
    void Anmelden(CDienstRegister& dienste) override;

private:
    IDbSitzungUmgebung& m_DbShell;
    std::function<void()> m_FensterNachLaden;
    std::function<void()> m_InfoModusStarten;
    std::unique_ptr<INachLadenDienste> m_pNachLaden;
    std::unique_ptr<IAenderungsDienste> m_pAenderungsDienste;
};
