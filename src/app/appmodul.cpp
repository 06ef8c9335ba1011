#include "app/appmodul.h"

#include <utility>

#include "app/appleisten.h"
#include "app/autosavedoc.h"
#include "app/dbbefehle.h"
#include "app/difbefehle.h"
#include "app/shellbefehle.h"
#include "app/shellnachladen.h"
#include "database/dbsitzungdienste.h"
#include "document/befehle.h"
#include "document/vorlagen.h"
#include "document/hdoc.h"
#include "model/aenderungsliste.h"
#include "views/feldzuruecknehmen.h"
#include "views/periodenfelder.h"
#include "views/vertretungsfelder.h"

namespace {

// What the change list asks of the shell: the masks' and the substitution
// planning's stores that take a change back, and whether the data file is
// being read.
class CShellAenderungsDienste final : public IAenderungsDienste {
public:
    void StoreElementFeld(CElement& element, const CFeld& feld) override { ElementFeldZuruecknehmen(element, feld); }
    void StoreUntFeld(CUnt& unt, const CFeld& feld, int folgeperioden) override
    {
        UntFeldZuruecknehmen(unt, feld, folgeperioden);
    }
    [[nodiscard]] std::string FeldName(int feldId) const override { return FeldAnzeigeName(feldId); }
    bool StoreAbsenzFeld(int nummer, char art, const CFeld& feld) override
    {
        return StoreAbsenzFeldNr(nummer, art, feld);
    }
    bool StoreVeranstaltungFeld(int nummer, const CFeld& feld) override
    {
        return StoreVeranstaltungFeldNr(nummer, feld);
    }
    bool StoreVtrFeld(int nummer, const CFeld& feld) override { return StoreVtrFeldNr(nummer, feld); }
    [[nodiscard]] bool DokumentWirdGelesen() const override
    {
        const CHDoc* doc = CHDoc::GetAktuell();
        return doc != nullptr && doc->IsOeffnend();
    }
};

}  // namespace

CAppModul::CAppModul(IDbSitzungUmgebung& dbShell, std::function<void()> fensterNachLaden,
                     std::function<void()> infoModusStarten)
    : m_DbShell(dbShell),
      m_FensterNachLaden(std::move(fensterNachLaden)),
      m_InfoModusStarten(std::move(infoModusStarten))
{
}

// The services stay registered until the list has taken them back.
CAppModul::~CAppModul() = default;

void CAppModul::Anmelden(CDienstRegister& dienste)
{
    BefehleAnmelden(dienste, ShellBefehle());
    BefehleAnmelden(dienste, DifMenueBefehle());
    BefehleAnmelden(dienste, DbBefehle());
    m_pNachLaden = std::make_unique<CShellNachLaden>(NachLadenDienste(), m_FensterNachLaden, m_InfoModusStarten);
    SetNachLadenDienste(m_pNachLaden.get());
    m_pAenderungsDienste = std::make_unique<CShellAenderungsDienste>();
    SetAenderungsDienste(m_pAenderungsDienste.get());
    dienste.Set<IDbSitzungUmgebung>(&m_DbShell);
    FensterLeistenAnmelden(dienste, kAppLeisten);
    // The templates make the shell's documents.
    dienste.SetFn<DokumentKlasseHaken>([] { return std::unique_ptr<CHDoc>(std::make_unique<CAutoSaveDoc>()); });
}
