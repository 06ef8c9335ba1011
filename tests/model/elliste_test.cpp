#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "base/periodenzahl.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "model/abt.h"
#include "model/elementpositionen.h"
#include "model/absenzgrund.h"
#include "model/anrechnung.h"
#include "model/anrechnungsgrund.h"
#include "model/beschreibung.h"
#include "model/ellisteiter.h"
#include "model/ferien.h"
#include "model/gang.h"
#include "model/gru.h"
#include "model/namensindex.h"
#include "model/student.h"
#include "model/stundeniter.h"
#include "model/sttafel.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "support/testenv.h"

namespace {

int AnzahlBoxenMit(const std::string& text)
{
    int n = 0;
    for (const MeldungBox& box : testenv::Meldungen().boxes) n += box.text.find(text) != std::string::npos ? 1 : 0;
    return n;
}

// The short names NaeEl returns in a slot after a start with the options.
std::string NaeElNamen(CElListe& liste, int optionen, int slot = 0)
{
    std::string namen;
    liste.NaeEl(CElListe::kNaeStart | optionen, slot);
    while (const CElement* element = liste.NaeEl(CElListe::kNaeNaechstes, slot)) namen += element->m_strName + " ";
    return namen;
}

// ---- The factory ------------------------------------------------------------

TEST_F(SchulTest, TheFactoryMakesTheClassOfEveryKindLetter)
{
    struct Fall {
        char art;
        const std::type_info& klasse;
        char gesetzt;  // the kind letter the new element carries
    };
    const Fall faelle[] = {
        {'=', typeid(CBeschreibung), '='},     {'C', typeid(CAnrechnung), 'C'}, {'E', typeid(CAnrechnungsGrund), 'E'},
        {'F', typeid(CFa), 'F'},               {'G', typeid(CGru), 'G'},        {'H', typeid(CGang), 'H'},
        {'I', typeid(CFerien), 'I'},           {'K', typeid(CKla), 'K'},        {'L', typeid(CLe), 'L'},
        {'M', typeid(CAbt), 'M'},              {'R', typeid(CRaum), 'R'},       {'S', typeid(CStTafel), 'S'},
        {'T', typeid(CStudent), 'T'},          {'W', typeid(CAbsenzGrund), 'W'},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        const std::unique_ptr<CElement> element = CElListe::NewElement(f.art);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(typeid(*element), f.klasse);
        EXPECT_EQ(element->m_cArt, f.gesetzt);
        EXPECT_TRUE(element->m_strName.empty());
        EXPECT_FALSE(element->IsGeloescht());
        // Every kind has a list of the settings object.
        EXPECT_NE(TheDaten().GetListe(f.art), nullptr);
    }
    for (const char art : {'U', 'A', 'k', '\0'}) EXPECT_EQ(CElListe::NewElement(art), nullptr);
}

TEST_F(SchulTest, NewElementsStartWithTheCommonDefaults)
{
    const std::unique_ptr<CElement> raum = CElListe::NewElement('R');
    EXPECT_EQ(raum->m_nFaktor, 100000);
    EXPECT_EQ(std::string(raum->m_szFaktor.data(), 9), "         ");
    EXPECT_EQ(GetFaktorText(raum.get()), "");
    EXPECT_EQ(raum->m_nFlags1, 0);
    EXPECT_FALSE(raum->m_Zeitwunsch.HasValues());
    // A timetable element has one slot record per slot of the week plus 0.
    const auto& stpEl = static_cast<const CStpEl&>(*raum);
    EXPECT_EQ(stpEl.m_aSlots.size(), 31U);
    EXPECT_EQ(stpEl.m_nMinPause, 5);
    EXPECT_EQ(stpEl.m_nStpFlags & CStpEl::kPauseLeer, CStpEl::kPauseLeer);

    // A holiday clears the common fields, the factor included.
    const std::unique_ptr<CElement> ferien = CElListe::NewElement('I');
    EXPECT_EQ(ferien->m_nFaktor, 0);
    EXPECT_EQ(ferien->m_szFaktor[0], '\0');

    // The kind's own Reset later leaves the common fields alone.
    raum->m_strLangname = "Labor";
    raum->m_nNummer = 7;
    raum->Reset();
    EXPECT_EQ(raum->m_strLangname, "Labor");
    EXPECT_EQ(raum->m_nNummer, 7);
    EXPECT_EQ(raum->m_cArt, 'R');
}

// ---- Lookups ----------------------------------------------------------------

TEST_F(SchulTest, FindByNameMatchesTheTrimmedShortName)
{
    CElListe& klassen = Liste('K');
    EXPECT_EQ(klassen.FindByName(" 1b\t", 0), m_Schule.k1b);
    EXPECT_EQ(klassen.FindByName("1B", 0), nullptr);
    EXPECT_EQ(klassen.FindByName("1B", CElListe::kNameGrossKlein), m_Schule.k1b);
    EXPECT_EQ(klassen.FindByName("Klasse 2a", CElListe::kNameLangname), m_Schule.k2a);
    EXPECT_EQ(klassen.FindByName("", 0), nullptr);
    EXPECT_EQ(klassen.FindByName(".", 0), nullptr);
    EXPECT_EQ(klassen.FindByName("", CElListe::kNameJedes), m_Schule.k1a);

    // The first of two equal names is found.
    CElement* zweite = fixture::NeuesElement('K', "1b");
    EXPECT_EQ(klassen.FindByName("1b", 0), m_Schule.k1b);
    EXPECT_NE(zweite, m_Schule.k1b);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(SchulTest, FindByNameThroughTheIndexOfAReadFindsWhatTheWalkFinds)
{
    CElListe& klassen = Liste('K');
    const CNamensIndexZeit index;
    EXPECT_EQ(klassen.FindByName(" 1b\t", 0), m_Schule.k1b);
    EXPECT_EQ(klassen.FindByName("1B", CElListe::kNameGrossKlein), m_Schule.k1b);
    // Elements appended later; the first of two equal names; a deleted first
    // one passes the lookup on to the next of the name.
    CElement* zweite = fixture::NeuesElement('K', "1b");
    CElement* spaet = fixture::NeuesElement('K', "9z");
    EXPECT_EQ(klassen.FindByName("9z", 0), spaet);
    EXPECT_EQ(klassen.FindByName("1b", 0), m_Schule.k1b);
    m_Schule.k1b->SetGeloescht(true);
    EXPECT_EQ(klassen.FindByName("1b", 0), zweite);
    EXPECT_EQ(klassen.FindByName("1b", CElListe::kNameGeloeschte), m_Schule.k1b);
    // A renamed element is found under its new name, not its old one.
    m_Schule.k2a->m_strName = "2x";
    EXPECT_EQ(klassen.FindByName("2x", 0), m_Schule.k2a);
    EXPECT_EQ(klassen.FindByName("2a", 0), nullptr);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

// An import's index: what it does not hold is created (once), a renamed
// element is found under its new name only, a deleted one comes back.
TEST_F(SchulTest, FindByNameThroughAnImportsIndexFollowsAddRenameAndDelete)
{
    CElListe& lehrer = Liste('L');
    const CNamensIndexZeit index(CNamensIndexZeit::kVollstaendig);
    EXPECT_EQ(lehrer.FindByName("Maier", 0), m_Schule.maier);
    CElement* neu = lehrer.FindByName("Neu", CElListe::kNameAnlegen);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(lehrer.FindByName("Neu", CElListe::kNameAnlegen), neu);
    const int anzahl = lehrer.GetSize();
    ElementUmbenennen(lehrer, *m_Schule.hugo, "Neu0");
    EXPECT_EQ(lehrer.FindByName("Neu0", 0), m_Schule.hugo);
    EXPECT_EQ(lehrer.FindByName("Hugo", 0), nullptr);
    // Renamed in front of an element of the same name: the first one wins.
    ElementUmbenennen(lehrer, *m_Schule.maier, "Neu");
    EXPECT_EQ(lehrer.FindByName("Neu", 0), m_Schule.maier);
    m_Schule.maier->SetGeloescht(true);
    EXPECT_EQ(lehrer.FindByName("Neu", 0), neu);
    EXPECT_EQ(lehrer.FindByName("Neu", CElListe::kNameGeloeschte), m_Schule.maier);
    EXPECT_EQ(lehrer.GetSize(), anzahl);
    m_Schule.schmidt->SetGeloescht(true);
    EXPECT_EQ(lehrer.FindByName("Schmidt", CElListe::kNameAnlegen), m_Schule.schmidt);
    EXPECT_FALSE(m_Schule.schmidt->IsGeloescht());
    EXPECT_EQ(lehrer.GetSize(), anzahl);
}

// An import's index finds elements by foreign key as the walk does: keys
// given through ElementFremdschluesselSetzen and elements appended later,
// a changed key under its new value only, the first of two elements of a
// key, a deleted element brought back only when asked.
TEST_F(SchulTest, FindByForeignKeyThroughAnImportsIndexFindsWhatTheWalkFinds)
{
    CElListe& lehrer = Liste('L');
    ElementFremdschluesselSetzen(*m_Schule.hugo, "K1");
    const CNamensIndexZeit index(CNamensIndexZeit::kVollstaendig);
    EXPECT_EQ(lehrer.FindByFremdschluessel(" K1 ", 0), m_Schule.hugo);
    EXPECT_EQ(lehrer.FindByFremdschluessel("K2", 0), nullptr);
    ElementFremdschluesselSetzen(*m_Schule.maier, "K2");
    EXPECT_EQ(lehrer.FindByFremdschluessel("K2", 0), m_Schule.maier);
    ElementFremdschluesselSetzen(*m_Schule.hugo, "K3");
    EXPECT_EQ(lehrer.FindByFremdschluessel("K1", 0), nullptr);
    EXPECT_EQ(lehrer.FindByFremdschluessel("K3", 0), m_Schule.hugo);
    CElement* spaet = fixture::NeuesElement('L', "Spaet");
    spaet->m_strFremdschluessel = "K4";
    EXPECT_EQ(lehrer.FindByFremdschluessel("K4", 0), spaet);
    // Two elements of one key: the first in the list that is not deleted.
    ElementFremdschluesselSetzen(*m_Schule.schmidt, "K2");
    CElement* erster = lehrer.IndexOf(m_Schule.maier) < lehrer.IndexOf(m_Schule.schmidt) ? m_Schule.maier : m_Schule.schmidt;
    CElement* zweiter = erster == m_Schule.maier ? m_Schule.schmidt : m_Schule.maier;
    EXPECT_EQ(lehrer.FindByFremdschluessel("K2", 0), erster);
    erster->SetGeloescht(true);
    EXPECT_EQ(lehrer.FindByFremdschluessel("K2", 0), zweiter);
    spaet->SetGeloescht(true);
    EXPECT_EQ(lehrer.FindByFremdschluessel("K4", 0), nullptr);
    EXPECT_EQ(lehrer.FindByFremdschluessel("K4", CElListe::kFremdWiederbeleben), spaet);
    EXPECT_FALSE(spaet->IsGeloescht());
}

// An import's index finds lessons by key as the walk does: the first not
// deleted, lessons appended later, a lesson moved in the list.
TEST_F(SchulTest, LessonsByKeyThroughAnImportsIndex)
{
    CUntListe& liste = TheUntListe();
    CUnt& u1 = koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, nullptr}});
    CUnt& u2 = koppschule::NeuerUnt(2, {{m_Schule.de, {m_Schule.k1b}, m_Schule.hugo, nullptr}});
    u1.m_strText2 = "A";
    u2.m_strText2 = "A";
    CNamensIndexZeit index(CNamensIndexZeit::kVollstaendig);
    const auto position = [&](const CUnt& unt) { return liste.IndexOf(&unt); };
    EXPECT_EQ(index.FindeUntSchluessel(liste, "A"), position(u1));
    EXPECT_EQ(index.FindeUntSchluessel(liste, "B"), -1);
    u1.m_nFlags2 |= CUnt::kGeloescht;
    EXPECT_EQ(index.FindeUntSchluessel(liste, "A"), position(u2));
    CUnt& u3 = koppschule::NeuerUnt(3, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier, nullptr}});
    u3.m_strText2 = "B";
    EXPECT_EQ(index.FindeUntSchluessel(liste, "B"), position(u3));
    ASSERT_TRUE(liste.MoveVor(&u3, &u1));
    EXPECT_EQ(index.FindeUntSchluessel(liste, "B"), position(u3));
    EXPECT_EQ(index.FindeUntSchluessel(liste, "A"), position(u2));
    EXPECT_EQ(CNamensIndexZeit().FindeUntSchluessel(liste, "A"), CNamensIndexZeit::kUngenau);
    liste.DeleteAll();
}

// The name index follows a list that is changed other than by appending.
TEST_F(SchulTest, NameIndexFollowsAMovedElement)
{
    CElListe& klassen = Liste('K');
    CNamensIndexZeit index;
    EXPECT_EQ(index.Finde(klassen, "1b"), klassen.IndexOf(m_Schule.k1b));
    ASSERT_GT(klassen.IndexOf(m_Schule.k1b), 0);
    ASSERT_TRUE(klassen.MoveBefore(m_Schule.k1b, klassen.GetAt(0)));
    EXPECT_EQ(index.Finde(klassen, "1b"), 0);
    EXPECT_EQ(index.Finde(klassen, "2a"), klassen.IndexOf(m_Schule.k2a));
    EXPECT_EQ(index.Finde(klassen, "zz"), -1);
}

// The index grows while elements are appended between lookups; each name
// stays with its first element, and a name no element has is not found.
TEST_F(SchulTest, NameIndexKeepsTheFirstElementOfANameWhileItGrows)
{
    CElListe& raeume = Liste('R');
    CNamensIndexZeit index;
    std::vector<CElement*> erste;
    for (int i = 0; i < 150; ++i) {
        erste.push_back(fixture::NeuesElement('R', "Z" + std::to_string(i)));
        if (i % 7 == 0) {
            EXPECT_EQ(index.Finde(raeume, "Z" + std::to_string(i)), raeume.IndexOf(erste.back()));
        }
    }
    for (int i = 0; i < 150; i += 3) fixture::NeuesElement('R', "Z" + std::to_string(i));  // the same names again
    for (int i = 0; i < 150; ++i) {
        EXPECT_EQ(index.Finde(raeume, "Z" + std::to_string(i)), raeume.IndexOf(erste[static_cast<std::size_t>(i)])) << i;
    }
    EXPECT_EQ(index.Finde(raeume, "Z150"), -1);
    EXPECT_EQ(index.Finde(raeume, ""), -1);
}

TEST_F(SchulTest, ElementPositionsAreThoseOfTheListUntilItIsReordered)
{
    CElListe& klassen = Liste('K');
    const CElementPositionen positionen(klassen);
    EXPECT_EQ(positionen.Position(m_Schule.k2a), ElementIndex(m_Schule.k2a));
    EXPECT_EQ(positionen.Position(fixture::NeuesElement('K', "9z")), -1);  // appended since
    ASSERT_TRUE(klassen.MoveBefore(m_Schule.k2a, klassen.GetAt(0)));
    EXPECT_EQ(positionen.Position(m_Schule.k2a), -1);
}

TEST_F(SchulTest, FindByNameReportsOrCreatesAnUnknownName)
{
    CElListe& lehrer = Liste('L');
    EXPECT_EQ(lehrer.FindByName("Xaver", 0), nullptr);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(lehrer.FindByName("Xaver", 3 | CElListe::kNameStill), nullptr);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(lehrer.FindByName("Xaver", 3), nullptr);
    EXPECT_EQ(AnzahlBoxenMit("Xaver  "), 1);  // the name and the kind's text as detail

    // Flag 4 appends a new element of the list's kind.
    CElement* neu = lehrer.FindByName(" Xaver ", CElListe::kNameAnlegen);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->m_strName, "Xaver");
    EXPECT_EQ(neu->m_cArt, 'L');
    EXPECT_NE(dynamic_cast<CLe*>(neu), nullptr);
    EXPECT_EQ(lehrer.GetAt(lehrer.GetSize() - 1), neu);
    EXPECT_EQ(lehrer.FindByName(".", CElListe::kNameAnlegen), nullptr);
}

TEST_F(SchulTest, DeletingMarksAndLookupsPassOverTheMark)
{
    CElListe& lehrer = Liste('L');
    CLe* maier = m_Schule.maier;
    maier->m_nFlags1 |= CElement::kIgnoriert | CElement::kNichtDrucken | CElement::kFixiert;
    maier->m_nNummer = 42;
    maier->SetGeloescht(true);

    EXPECT_EQ(lehrer.GetSize(), 3);  // still in the list
    EXPECT_EQ(lehrer.IndexOf(maier), 1);
    EXPECT_EQ(lehrer.FindByName("Maier", 0), nullptr);
    EXPECT_EQ(lehrer.FindByName("Maier", CElListe::kNameGeloeschte), maier);
    EXPECT_EQ(lehrer.FindByNr(42, 0), nullptr);
    EXPECT_EQ(lehrer.FindByNr(42, 1), maier);
    EXPECT_EQ(lehrer.FindByNr(0, 1), nullptr);
    EXPECT_EQ(lehrer.GetAktiv(42, 0, 0), nullptr);
    EXPECT_EQ(lehrer.GetAktiv(42, 0, 1), maier);
    EXPECT_EQ(lehrer.CountAktive(0), 2);
    EXPECT_EQ(NaeElNamen(lehrer, 0), "Hugo Schmidt ");
    EXPECT_EQ(NaeElNamen(lehrer, CElListe::kNaeGeloeschte), "Hugo Maier Schmidt ");
    std::vector<CElement*> elemente;
    EXPECT_EQ(lehrer.GetElemente(elemente, 0), 2);
    EXPECT_EQ(lehrer.GetElemente(elemente, 1), 3);

    // A deleted element counts at the position of the last active one.
    EXPECT_EQ(lehrer.GetAktivIndex(m_Schule.schmidt), 1);
    EXPECT_EQ(lehrer.GetAktivIndex(maier), 1);
    m_Schule.schmidt->m_nFlags2 |= CElement::kInaktiv;
    EXPECT_EQ(lehrer.CountAktive(0), 1);
    EXPECT_EQ(lehrer.GetAktivIndex(maier), 0);

    // Flag 4 brings the same element back, without ignored and not-printed
    // marks, and creates nothing.
    EXPECT_EQ(lehrer.FindByName("Maier", CElListe::kNameAnlegen), maier);
    EXPECT_FALSE(maier->IsGeloescht());
    EXPECT_EQ(maier->m_nFlags1, CElement::kFixiert);
    EXPECT_EQ(lehrer.GetSize(), 3);

    m_Schule.hugo->SetGeloescht(true);
    EXPECT_EQ(lehrer.GetErstesAktiv(), maier);
    EXPECT_EQ(lehrer.FindByName("x", CElListe::kNameJedes), maier);
}

TEST_F(SchulTest, FindByNrTakesTheFirstElementWithTheNumber)
{
    m_Schule.r102->m_nNummer = 5;
    m_Schule.turnhalle->m_nNummer = 5;
    EXPECT_EQ(Liste('R').FindByNr(5, 0), m_Schule.r102);
    EXPECT_EQ(Liste('R').FindByNr(6, 0), nullptr);
    EXPECT_EQ(Liste('R').GetAktiv(5, 0, 0), m_Schule.r102);
}

// ---- Order ------------------------------------------------------------------

TEST_F(SchulTest, InsertMoveAndReorder)
{
    CElListe& raeume = Liste('R');
    std::unique_ptr<CElement> neu = CElListe::NewElement('R');
    neu->m_strName = "Aula";
    CElement* aula = raeume.InsertBefore(std::move(neu), m_Schule.r102);
    EXPECT_EQ(NaeElNamen(raeume, 0), "R101 Aula R102 Turnhalle ");
    EXPECT_EQ(raeume.InsertBefore(nullptr, aula), nullptr);

    EXPECT_TRUE(raeume.MoveBefore(m_Schule.turnhalle, m_Schule.r101));
    EXPECT_TRUE(raeume.MoveBefore(m_Schule.r101, nullptr));
    EXPECT_EQ(NaeElNamen(raeume, 0), "Turnhalle Aula R102 R101 ");
    EXPECT_FALSE(raeume.MoveBefore(nullptr, aula));
    EXPECT_FALSE(raeume.MoveBefore(aula, m_Schule.de));  // another kind
    EXPECT_FALSE(raeume.MoveBefore(m_Schule.de, aula));  // not in the list

    // The given order, the elements the array leaves out, then the deleted.
    m_Schule.r102->SetGeloescht(true);
    const std::vector<CElement*> ordnung = {m_Schule.r101, m_Schule.r102, aula, m_Schule.de};
    raeume.SetReihenfolge(ordnung);
    EXPECT_EQ(NaeElNamen(raeume, CElListe::kNaeGeloeschte), "R101 Aula Turnhalle R102 ");
    EXPECT_EQ(raeume.GetSize(), 4);
}

TEST_F(SchulTest, NeighboursInAList)
{
    CElListe& klassen = Liste('K');
    EXPECT_EQ(GetNachbar(m_Schule.k1a, klassen, 1), m_Schule.k1b);
    EXPECT_EQ(GetNachbar(m_Schule.k1a, klassen, 5), m_Schule.k2a);
    EXPECT_EQ(GetNachbar(m_Schule.k1a, klassen, -1), m_Schule.k1a);
    EXPECT_EQ(GetNachbar(m_Schule.k1b, klassen, 999), m_Schule.k2a);
    EXPECT_EQ(GetNachbar(m_Schule.k2a, klassen, 0), m_Schule.k1a);
    EXPECT_EQ(GetNachbar(m_Schule.de, klassen, 1), m_Schule.de);

    m_Schule.k1b->SetGeloescht(true);
    m_Schule.k2a->m_nFlags1 |= CElement::kIgnoriert;
    EXPECT_EQ(GetNachbarGefiltert(m_Schule.k1a, 1, 2), m_Schule.k2a);
    EXPECT_EQ(GetNachbarGefiltert(m_Schule.k1a, 1, 3), m_Schule.k1a);
    EXPECT_EQ(GetNachbarGefiltert(m_Schule.k1a, 999, 2), m_Schule.k2a);
    EXPECT_EQ(GetNachbarGefiltert(m_Schule.k2a, 0, 1), m_Schule.k1a);
}

TEST_F(SchulTest, SmallListQueries)
{
    EXPECT_EQ(ElementIndex(m_Schule.turnhalle), 2);
    EXPECT_EQ(ElementIndex(nullptr), 0);
    EXPECT_EQ(Liste('L').GetMaxNameLen(), 9);  // "Schmidt" + 2
    EXPECT_EQ(Liste('M').GetMaxNameLen(), 5);  // at least 3
    EXPECT_EQ(Liste('L').GetNtes(2, 0), m_Schule.maier);
    EXPECT_EQ(Liste('L').GetNtes(4, 0), nullptr);

    EXPECT_TRUE(Liste('K').CheckNichtLeer());
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_FALSE(Liste('M').CheckNichtLeer());
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);

    std::vector<CElement*> auswahl = {m_Schule.de, m_Schule.ma, nullptr};
    EXPECT_EQ(FindElementInArray(auswahl, " ma "), m_Schule.ma);
    EXPECT_EQ(FindElementInArray(auswahl, "."), nullptr);
    EXPECT_EQ(FindElementInArray(auswahl, "SP"), nullptr);
}

// ---- Iterations -------------------------------------------------------------

TEST_F(SchulTest, NaeElIterationsNestInSlots)
{
    CElListe& klassen = Liste('K');
    CElListe& lehrer = Liste('L');
    std::string paare;
    klassen.NaeEl(CElListe::kNaeStart, 0);
    while (const CElement* klasse = klassen.NaeEl(CElListe::kNaeNaechstes, 0)) {
        lehrer.NaeEl(CElListe::kNaeStart, 1);
        while (const CElement* le = lehrer.NaeEl(CElListe::kNaeNaechstes, 1)) {
            if (le == m_Schule.schmidt) break;
            paare += klasse->m_strName + "/" + le->m_strName + " ";
        }
    }
    EXPECT_EQ(paare, "1a/Hugo 1a/Maier 1b/Hugo 1b/Maier 2a/Hugo 2a/Maier ");

    // Option 3 only starts; option 0x10 takes over the previous slot.
    EXPECT_EQ(klassen.NaeEl(CElListe::kNaeStart | CElListe::kNaeNaechstes, 3), nullptr);
    EXPECT_EQ(klassen.NaeEl(CElListe::kNaeNaechstes, 3), m_Schule.k1a);
    EXPECT_EQ(klassen.NaeEl(CElListe::kNaeFortsetzen, 4), nullptr);
    EXPECT_EQ(klassen.NaeEl(CElListe::kNaeNaechstes, 4), m_Schule.k1b);
    EXPECT_EQ(klassen.NaeEl(CElListe::kNaeNaechstes, 3), m_Schule.k1b);

    // Slots beyond the table's end are made on use.
    EXPECT_EQ(klassen.NaeEl(CElListe::kNaeStart, 57), nullptr);
    EXPECT_EQ(klassen.NaeEl(CElListe::kNaeNaechstes, 57), m_Schule.k1a);
    EXPECT_EQ(klassen.NaeEl(CElListe::kNaeNaechstes, -1), nullptr);

    m_Schule.k1b->m_nFlags1 |= CElement::kIgnoriert;
    EXPECT_EQ(NaeElNamen(klassen, CElListe::kNaeOhneIgnorierte), "1a 2a ");
    EXPECT_EQ(NaeElNamen(klassen, 0), "1a 1b 2a ");

    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(klassen.NaeEl(0x40, 0), nullptr);
    EXPECT_EQ(AnzahlBoxenMit("NaeEl falsche Option"), 1);
}

TEST_F(SchulTest, NaeElVisitsThePeriodGroupsFirst)
{
    // Class 1b has a group with its copy for each of two periods; the list
    // element stands for the group.
    SetPeriodenZahl(2);
    auto gruppe = std::make_unique<CElPerioden>();
    gruppe->m_pListenElement = m_Schule.k1b;
    for (const char* name : {"1b-P1", "1b-P2"}) {
        std::unique_ptr<CElement> kopie = CElListe::NewElement('K');
        kopie->m_strName = name;
        static_cast<CStpEl&>(*kopie).m_pPerioden = gruppe.get();
        gruppe->m_aEintraege.push_back({0, kopie.get()});
        gruppe->m_apKopien.push_back(std::move(kopie));
    }
    m_Schule.k1b->m_pPerioden = gruppe.get();
    gruppe->m_nNummer = 77;
    PeriodenGruppen('K')->push_back(std::move(gruppe));

    CElListe& klassen = Liste('K');
    EXPECT_TRUE(klassen.HatPeriodenGruppen());
    EXPECT_FALSE(Liste('F').HatPeriodenGruppen());
    EXPECT_EQ(NaeElNamen(klassen, 0), "1b 1b-P1 1b-P2 1a 2a ");
    EXPECT_EQ(NaeElNamen(klassen, CElListe::kNaeOhneGruppen), "1a 1b 2a ");
    EXPECT_EQ(m_Schule.k1b->GetNummer(), 77);  // taken over and kept
    EXPECT_EQ(m_Schule.k1b->m_nNummer, 77);
    EXPECT_EQ(klassen.FindByNr(77, 0), m_Schule.k1b);

    std::vector<CElement*> elemente;
    EXPECT_EQ(klassen.GetElemente(elemente, 2), 1);
    EXPECT_EQ(elemente.front(), m_Schule.k1b);
    SetPeriodenZahl(1);
    EXPECT_EQ(NaeElNamen(klassen, 0), "1a 1b 2a ");
}

TEST_F(SchulTest, ListIteratorFiltersUnnamedIgnoredAndDeleted)
{
    fixture::NeuesElement('F', ".");
    fixture::NeuesElement('F', "");
    m_Schule.ma->SetGeloescht(true);
    m_Schule.sp->m_nFlags1 |= CElement::kIgnoriert;

    CElListeIter iter('F');
    EXPECT_EQ(iter.Count(0), 2);  // DE, SP
    EXPECT_EQ(iter.Count(CElListeIter::kOhneIgnorierte), 1);
    EXPECT_EQ(iter.Count(CElListeIter::kMitGeloeschten | CElListeIter::kMitUnbenannten), 5);
    EXPECT_EQ(iter.Next(0), m_Schule.de);
    EXPECT_EQ(iter.Next(0), m_Schule.sp);
    EXPECT_EQ(iter.Next(0), nullptr);
    iter.Start('X');
    EXPECT_EQ(iter.Next(0), nullptr);
}

TEST_F(SchulTest, SlotIteratorWalksTheTimetables)
{
    CUnt unt;
    m_Schule.k1b->m_aSlots[3].m_pUnt = &unt;
    m_Schule.k1b->m_aSlots[30].m_pUnt = &unt;

    CStundenIter iter;
    EXPECT_FALSE(iter.Start('F'));
    EXPECT_FALSE(iter.NextElement());
    ASSERT_TRUE(iter.Start('K'));
    ASSERT_TRUE(iter.NextElement());
    EXPECT_EQ(iter.GetElement(), m_Schule.k1a);
    EXPECT_FALSE(iter.NextStunde(CStundenIter::kNurBelegte));
    ASSERT_TRUE(iter.NextElement());
    EXPECT_EQ(iter.GetElement(), m_Schule.k1b);
    std::vector<int> belegt;
    while (iter.NextStunde(CStundenIter::kNurBelegte)) {
        belegt.push_back(iter.GetStunde());
        EXPECT_EQ(iter.GetUnt(), &unt);
        ASSERT_NE(iter.GetZrStunde(), nullptr);
        EXPECT_EQ(iter.GetZrStunde()->m_nStunde, iter.GetStunde());
    }
    EXPECT_EQ(belegt, (std::vector<int>{3, 30}));
    ASSERT_TRUE(iter.NextElement());
    int frei = 0;
    while (iter.NextStunde(CStundenIter::kNurFreie)) ++frei;
    EXPECT_EQ(frei, 30);
    EXPECT_FALSE(iter.NextElement());
    EXPECT_EQ(iter.GetElement(), nullptr);
}

TEST_F(SchulTest, DeleteAllEmptiesTheListAndForgetsTheDescription)
{
    CElListe& studenten = Liste('T');
    auto* student = static_cast<CStudent*>(fixture::NeuesElement('T', "Anna"));
    student->m_apWahlen.push_back(std::make_unique<CWal>());
    Liste('K').m_pAktBeschreibung = static_cast<CBeschreibung*>(fixture::NeuesElement('=', "B"));
    Liste('K').m_nBeschreibungen = 1;

    studenten.DeleteAll();
    Liste('K').DeleteAll();
    EXPECT_EQ(studenten.GetSize(), 0);
    EXPECT_EQ(Liste('K').GetSize(), 0);
    EXPECT_EQ(Liste('K').m_pAktBeschreibung, nullptr);
    EXPECT_EQ(Liste('K').m_nBeschreibungen, 0);
    EXPECT_EQ(Liste('L').GetSize(), 3);
}

}  // namespace
