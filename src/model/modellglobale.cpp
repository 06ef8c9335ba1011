#include "model/modellglobale.h"

#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/zeitraster.h"

namespace {

struct ModellGlobale {
    CStatusLeiste* statusLeiste = nullptr;
    std::string programmOrdner;
};

ModellGlobale& Globale()
{
    static ModellGlobale globale;
    return globale;
}

}  // namespace

void ModellGlobaleAnlegen(CStatusLeiste* statusLeiste, std::string_view programmPfad)
{
    ModellGlobale& globale = Globale();
    globale.statusLeiste = statusLeiste;
    TheDruckKopfFuss() = CDruckKopfFuss();
    // The active time grid is made on first use (TheZeitraster).
    // The folder is the path up to its last separator; stored paths may use
    // backslashes.
    const std::size_t ende = programmPfad.find_last_of("\\/");
    const std::string_view ordner = ende == std::string_view::npos ? std::string_view() : programmPfad.substr(0, ende);
    if (globale.programmOrdner != ordner) globale.programmOrdner = ordner;
    // The settings object makes its element lists and the lesson list.
    (void)TheDaten();
}

void ModellGlobaleFreigeben()
{
    // The language text table empties itself with the document layer and
    // the drawing object goes with the application shell; both release
    // their objects themselves at exit.
    TheDaten().ClearData();
    TheDruckKopfFuss() = CDruckKopfFuss();
    TheZeitraster().ClearTables();
    Globale().statusLeiste = nullptr;
}

void ModellStatusLeisteVergessen() { Globale().statusLeiste = nullptr; }

CStatusLeiste* GetModellStatusLeiste() { return Globale().statusLeiste; }

const std::string& GetModellProgrammOrdner() { return Globale().programmOrdner; }
