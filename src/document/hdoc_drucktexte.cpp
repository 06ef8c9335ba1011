// CHDoc: the starting values of the print texts, the school year and the
// time grid, set before a data file is read and for a new school.

#include <string>

#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "model/druckkopffuss.h"
#include "model/schuljahr.h"
#include "model/zeitraster.h"

namespace {

// The reader fills shorter lines with blanks up to this length.
constexpr std::uint16_t kDruckTexteZeilenBreite = 100;
constexpr int kDruckTexteFuss = 6065;       // .2: the footer naming the maker
constexpr int kDruckTexteTitel = 8002;      // .1 "Stundenplan"
constexpr int kDruckTexteUntertitel = 6064; // .2 "Für Demo und Test"
constexpr const char* kDruckTexteJahr = "2007/2008";

}  // namespace

void CHDoc::SetDruckTexteDefault()
{
    SetMinZeilenBreite(kDruckTexteZeilenBreite);
    CDruckKopfFuss& kopf = TheDruckKopfFuss();
    kopf.SetFusszeile(LinguaText(kDruckTexteFuss, 2));
    kopf.m_strSchule.clear();
    kopf.m_strSchule2.clear();
    kopf.m_strTitel = LinguaText(kDruckTexteTitel, 1) + ' ' + kDruckTexteJahr;
    kopf.m_strGueltig = LinguaText(kDruckTexteUntertitel, 2);
    CSchuljahr& jahr = TheSchuljahr();
    jahr.SetBeginnText("20070920");
    jahr.SetEndeText("20080630");
    jahr.SetWochenTypen("1");
    TheZeitraster().SetGrunddaten(6, 10, 4, 0, 1, 0, 0);
}
