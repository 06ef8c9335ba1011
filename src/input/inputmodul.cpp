#include "input/inputmodul.h"

#include "document/befehle.h"
#include "document/fensterleisten.h"
#include "document/fensterliste.h"
#include "input/fenster_einheiten.h"
#include "input/fenster_stammdat.h"
#include "input/fenster_ufolg.h"
#include "input/fenster_unteingabe.h"
#include "input/fenster_untmatrix.h"
#include "input/fenster_werteinperioden.h"
#include "input/fenster_zeitwunschminut.h"
#include "input/inputbefehle.h"
#include "input/inputleisten.h"

void CInputModul::Anmelden(CDienstRegister& dienste)
{
    BefehleAnmelden(dienste, InputBefehle());
    FensterLeistenAnmelden(dienste, InputLeisten());
    // The input windows' descriptors take the places of the plain ones; a
    // descriptor put in before (by a caller of its own) stays at unload.
    const auto einsetzen = [this]<class T>(const char* typ) {
        if (FindEigenesFenster<T>(typ) == nullptr) m_Eingesetzt.push_back(FensterTyp(typ));
        EigenesFensterEinsetzen<T>(typ);
    };
    einsetzen.operator()<CFensterStammdat>("ME");
    einsetzen.operator()<CFensterOptUntEinheiten>("EU");
    einsetzen.operator()<CFensterUFolg>("Uf");
    einsetzen.operator()<CFensterUnteingabe>("UE");
    einsetzen.operator()<CFensterUntMatrix>("UM");
    einsetzen.operator()<CFensterWerteInPerioden>("WP");
    einsetzen.operator()<CFensterZeitwunschMinut>("ZM");
}

void CInputModul::Abmelden()
{
    for (const std::uint16_t typ : m_Eingesetzt) StatischesFensterZuruecknehmen(typ);
    m_Eingesetzt.clear();
}

void InputDeskriptorenEinsetzen()
{
    EigenesFensterEinsetzen<CFensterStammdat>("ME");
    EigenesFensterEinsetzen<CFensterOptUntEinheiten>("EU");
    EigenesFensterEinsetzen<CFensterUFolg>("Uf");
    EigenesFensterEinsetzen<CFensterUnteingabe>("UE");
    EigenesFensterEinsetzen<CFensterUntMatrix>("UM");
    EigenesFensterEinsetzen<CFensterWerteInPerioden>("WP");
    EigenesFensterEinsetzen<CFensterZeitwunschMinut>("ZM");
}
