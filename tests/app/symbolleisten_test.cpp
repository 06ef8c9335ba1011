#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/appleisten.h"
#include "app/dbbefehle.h"
#include "app/difbefehle.h"
#include "app/shellbefehle.h"
#include "app/kernmodule.h"
#include "app/leistenbaum.h"
#include "app/leistenbaum_erwartet.h"
#include "base/modulliste.h"
#include "base/programm.h"
#include "base/texttabelle.h"
#include "document/befehle.h"
#include "document/fensterleisten.h"
#include "document/linguatabelle.h"
#include "exams/ui/examsleisten.h"

namespace {

std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);) zeilen.push_back(zeile);
    return zeilen;
}

// The text against the recorded one, naming the first lines that differ.
void WieAufgezeichnet(const std::string& text)
{
    const std::vector<std::string> ist = Zeilen(text);
    const std::vector<std::string> soll = Zeilen(kLeistenBaumErwartet);
    int gemeldet = 0;
    for (std::size_t i = 0; i < std::max(ist.size(), soll.size()) && gemeldet < 5; ++i) {
        const std::string a = i < ist.size() ? ist[i] : "(none)";
        const std::string b = i < soll.size() ? soll[i] : "(none)";
        if (a != b) {
            ADD_FAILURE() << "line " << i + 1 << "\n  is:       " << a << "\n  recorded: " << b;
            ++gemeldet;
        }
    }
    EXPECT_EQ(ist.size(), soll.size());
}

}  // namespace

// Every toolbar and button text as they stood before the bars were built
// from the command records: building them there changes none of them.
TEST(Symbolleisten, EveryBarAndButtonTextStandsAsRecorded) { WieAufgezeichnet(LeistenBaumText()); }

// The program's path: the core modules, loaded into an empty register, hand
// over their records and window bars, and the bars come out the same (the
// shell's records and bars and the exam windows' bars as the shell and the
// exams' interface module hand them over; the texts from the built-in table).
TEST(Symbolleisten, TheModulesGiveTheSameBars)
{
    CDienstRegister& dienste = TheDienste();
    dienste.Zuruecksetzen(CDienstRegister::CStand{});
    CLinguaTabelle texte;
    SetTextTabelle(&texte);
    CModulListe liste(dienste);
    liste.Laden(KernModule());
    BefehleAnmelden(dienste, ShellBefehle());
    BefehleAnmelden(dienste, DifMenueBefehle());
    BefehleAnmelden(dienste, DbBefehle());
    FensterLeistenAnmelden(dienste, kAppLeisten);
    FensterLeistenAnmelden(dienste, kExamsLeisten);
    WieAufgezeichnet(LeistenBaumText());
}
