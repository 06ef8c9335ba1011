// The substitution manager's absences and events: the setters' rules, the
// validation of a commit with its messages, and deleting with the derived
// absences.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/winstil.h"
#include "calendar/kalendertag.h"
#include "document/detail/kopfeinstellungen.h"
#include "document/detail/kopfeinstellungen_saetze.h"
#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/vtreinstellungen.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "kalenderschule.h"

namespace {

class AbsenzenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240801, 20250731);
        TheTavero().DeleteAll();
        testenv::Meldungen().Clear();
        SetKalenderTag(testenv::Datum(20240902));
    }
    void TearDown() override
    {
        TheDaten().SetLandCode("");
        TheTavero().DeleteAll();
        SetKalenderTag(CDatum());
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    static std::vector<std::string> Texte()
    {
        std::vector<std::string> texte;
        for (const MeldungBox& box : testenv::Meldungen().boxes) texte.push_back(box.text);
        return texte;
    }
    static CVeranstaltung& VA(int von, int bis)
    {
        CVeranstaltung& va = TheTavero().NeueVeranstaltung();
        va.m_nNummer = TheTavero().NeueVANr();
        va.m_Von = testenv::Datum(von);
        va.m_Bis = testenv::Datum(bis);
        return va;
    }
};

TEST_F(AbsenzenTest, ANewAbsenceIsNumberedOnTheCurrentDayAndKeepsItsFirstElement)
{
    CAbsenz& absenz = TheTavero().CAbsenzNeu();
    EXPECT_EQ(absenz.m_nNummer, 1);
    EXPECT_TRUE(absenz.IsNeu());
    EXPECT_EQ(absenz.m_Von.GetYmd(), 20240902);
    EXPECT_EQ(absenz.m_Bis.GetYmd(), 20240902);
    EXPECT_EQ(absenz.m_nStundeBis, 6);
    // Unfinished: a number but no element.
    EXPECT_EQ(TheTavero().FindOffeneAbsenz(), &absenz);

    EXPECT_TRUE(absenz.SetElement(m_Schule.hugo));
    EXPECT_EQ(TheTavero().FindOffeneAbsenz(), nullptr);
    EXPECT_FALSE(absenz.SetElement(m_Schule.maier));
    EXPECT_EQ(absenz.m_pElement, m_Schule.hugo);
    EXPECT_EQ(Texte(), (std::vector<std::string>{"Ändern des Namens nicht möglich.\nLöschen Sie diese Absenz und eröffnen Sie eine neue."}));
}

TEST_F(AbsenzenTest, TheSpanSettersKeepFromBeforeTo)
{
    CAbsenz& absenz = TheTavero().CAbsenzNeu();
    EXPECT_TRUE(absenz.SetBis(testenv::Datum(20240830)));
    EXPECT_EQ(absenz.m_Von.GetYmd(), 20240830);
    EXPECT_TRUE(absenz.SetVon(testenv::Datum(20240905)));
    EXPECT_EQ(absenz.m_Bis.GetYmd(), 20240905);
    EXPECT_FALSE(absenz.SetVon(testenv::Datum(20240905)));
    // On one day the first period may not pass the last one, nor the last
    // the first: message 6, the old value stays.
    EXPECT_TRUE(absenz.SetStundeBis(2));
    EXPECT_FALSE(absenz.SetStundeVon(4));
    EXPECT_EQ(absenz.m_nStundeVon, 1);
    EXPECT_TRUE(absenz.SetStundeVon(2));
    EXPECT_FALSE(absenz.SetStundeBis(1));
    EXPECT_EQ(absenz.m_nStundeBis, 2);
    EXPECT_EQ(Texte(), (std::vector<std::string>{"Von-Wert höher als Bis-Wert", "Von-Wert höher als Bis-Wert"}));
    // Over several days the periods are free.
    EXPECT_TRUE(absenz.SetBis(testenv::Datum(20240906)));
    EXPECT_TRUE(absenz.SetStundeBis(1));
}

TEST_F(AbsenzenTest, CommitOfAnAbsenceReportsWhatIsMissing)
{
    CAbsenz& ohne = TheTavero().CAbsenzNeu();
    EXPECT_NE(ohne.Commit(), 0);
    EXPECT_TRUE(ohne.IsGeloescht());
    EXPECT_EQ(Texte(), (std::vector<std::string>{"Absenz unvollständig"}));

    // In Austria reason "99" is for classes only, and a teacher needs a
    // reason.
    TheDaten().SetLandCode("AT");
    auto* neunundneunzig = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "99"));
    struct Fall {
        CElement* element;
        CAbsenzGrund* grund;
        std::vector<std::string> meldungen;
    };
    const Fall faelle[] = {
        {m_Schule.k1a, neunundneunzig, {}},
        {m_Schule.r101, neunundneunzig, {}},
        // A teacher loses the reason "99" and then lacks one.
        {m_Schule.hugo, neunundneunzig, {"99 nur für Klassen erlaubt.", "Absenzgrund fehlt."}},
        {m_Schule.hugo, nullptr, {"Absenzgrund fehlt."}},
        {m_Schule.r101, nullptr, {}},
    };
    for (const Fall& fall : faelle) {
        testenv::Meldungen().Clear();
        CAbsenz& absenz = TheTavero().CAbsenzNeu();
        absenz.SetElement(fall.element);
        absenz.m_pGrund = fall.grund;
        EXPECT_EQ(absenz.Commit(), 0);
        EXPECT_EQ(Texte(), fall.meldungen) << fall.element->m_strName;
        EXPECT_FALSE(absenz.IsNeu());
        EXPECT_FALSE(absenz.IsGeaendert());
        absenz.Loeschen();  // the next case's absence of the element does not overlap it
    }
}

TEST_F(AbsenzenTest, TheFilesSettingMakesAReasonObligatoryForTeachers)
{
    // "AA30" with the option of an obligatory reason.
    std::string zeile = "AA30" + std::string(100, ' ');
    zeile[kopf::kOption3] = '1';
    kopf::LeseModusSatz(zeile);
    for (CElement* element : {static_cast<CElement*>(m_Schule.hugo), static_cast<CElement*>(m_Schule.k1a)}) {
        testenv::Meldungen().Clear();
        CAbsenz& absenz = TheTavero().CAbsenzNeu();
        absenz.SetElement(element);
        absenz.Commit();
        const bool lehrer = element == m_Schule.hugo;
        EXPECT_EQ(Texte(), lehrer ? std::vector<std::string>{"Absenzgrund fehlt."} : std::vector<std::string>{})
            << element->m_strName;
    }
    TheVtrEinstellungen().m_nOptionen = 0;
}

TEST_F(AbsenzenTest, AnOverlapAsksWhetherTheNewAbsenceIsDeleted)
{
    CAbsenz& alt = EingegebeneAbsenz(m_Schule.hugo, 20240902, 20240904, 1, 3);
    EXPECT_EQ(alt.Commit(), 0);
    struct Fall {
        const char* was;
        CElement* element;
        int von;
        int stundeVon;
        int antwort;  // 0: no question
        bool geloescht;
    };
    const Fall faelle[] = {
        {"after its last period", m_Schule.hugo, 20240904, 4, 0, false},
        {"another element", m_Schule.maier, 20240903, 1, 0, false},
        {"deleted", m_Schule.hugo, 20240904, 3, IDYES, true},
        {"both kept", m_Schule.hugo, 20240903, 1, IDNO, false},
    };
    for (const Fall& fall : faelle) {
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = fall.antwort;
        CAbsenz& neu = EingegebeneAbsenz(fall.element, fall.von, fall.von, fall.stundeVon, 6);
        EXPECT_EQ(neu.Commit(), fall.geloescht ? 1 : 0) << fall.was;
        EXPECT_EQ(neu.IsGeloescht(), fall.geloescht) << fall.was;
        EXPECT_FALSE(alt.IsGeloescht()) << fall.was;
        ASSERT_EQ(Texte().size(), fall.antwort != 0 ? 1U : 0U) << fall.was;
        if (fall.antwort == 0) continue;
        const std::string text = Texte().front();
        EXPECT_NE(text.find("Hugo"), std::string::npos) << text;
        EXPECT_NE(text.find("Absenz " + std::to_string(alt.m_nNummer) + ": "), std::string::npos) << text;
        EXPECT_NE(text.find("überlappt mit"), std::string::npos) << text;
        EXPECT_NE(text.find("Absenz " + std::to_string(neu.m_nNummer) + ":  Löschen ?"), std::string::npos) << text;
        const bool beide = fall.antwort == IDNO;
        EXPECT_EQ((neu.m_nMarken & CAbsenz::kUeberlappung) != 0, beide) << fall.was;
        EXPECT_EQ((alt.m_nMarken & CAbsenz::kUeberlappung) != 0, beide) << fall.was;
    }
    // An accepted overlap is not asked about again.
    testenv::Meldungen().Clear();
    alt.SetFlag(CAbsenz::kGeaendert, true);
    EXPECT_EQ(alt.Commit(), 0);
    EXPECT_TRUE(Texte().empty());
    testenv::Meldungen().antwort = IDOK;
}

TEST_F(AbsenzenTest, TheEventChecksOfACommit)
{
    struct Fall {
        int bis;
        int stundeVon;
        int stundeBis;
        const char* meldung;  // null: valid
    };
    const Fall faelle[] = {
        {20240902, 1, 6, nullptr},
        {20240830, 1, 6, "Von-Datum grösser als Bis-Datum"},
        {20240902, 4, 2, "Von-Stunde grösser als Bis-Stunde"},
        {20240903, 4, 2, nullptr},  // periods compare only on one day
    };
    for (const Fall& fall : faelle) {
        testenv::Meldungen().Clear();
        CVeranstaltung& va = VA(20240902, fall.bis);
        va.m_apLehrer = {m_Schule.hugo};
        va.m_apRaeume = {m_Schule.r101};
        va.m_nStundeVon = fall.stundeVon;
        va.m_nStundeBis = fall.stundeBis;
        va.SetFlag(CVeranstaltung::kGeaendert, true);
        EXPECT_EQ(va.Commit() != 0, fall.meldung != nullptr) << fall.bis;
        EXPECT_EQ(va.IsGeloescht(), fall.meldung != nullptr);
        if (fall.meldung != nullptr) {
            EXPECT_EQ(Texte(), (std::vector<std::string>{fall.meldung}));
            EXPECT_TRUE(va.m_apAbsenzen.empty());
        } else {
            EXPECT_TRUE(Texte().empty());
            ASSERT_EQ(va.m_apAbsenzen.size(), 2U);
            EXPECT_EQ(va.m_apAbsenzen[0]->m_pElement, m_Schule.hugo);
            EXPECT_EQ(va.m_apAbsenzen[1]->m_pVeranstaltung, &va);
            EXPECT_EQ(va.m_apAbsenzen[1]->m_nVeranstNr, va.m_nNummer);
            EXPECT_FALSE(va.m_apAbsenzen[1]->IsNeu());  // committed with the event
            va.Loeschen();  // the next case's event does not overlap it
        }
    }
}

TEST_F(AbsenzenTest, AnEmptyEventIsLeftAloneUntilNumberedAndThenReportedOnce)
{
    CVeranstaltung& va = TheTavero().NeueVeranstaltung();
    EXPECT_EQ(va.Commit(), 0);
    EXPECT_FALSE(va.IsGeloescht());
    va.m_nNummer = TheTavero().NeueVANr();
    EXPECT_NE(va.Commit(), 0);
    EXPECT_TRUE(va.IsGeloescht());
    EXPECT_EQ(va.Commit(), 0);  // a deleted event is passed over
    EXPECT_EQ(Texte(), (std::vector<std::string>{"Veranstaltung unvollständig"}));
}

TEST_F(AbsenzenTest, ElementListsOfAnEventFromText)
{
    CVeranstaltung& va = VA(20240902, 20240902);
    EXPECT_TRUE(va.SetElementeText('L', "Hugo,Maier"));
    EXPECT_EQ(va.m_apLehrer, (std::vector<CElement*>{m_Schule.hugo, m_Schule.maier}));
    // The same set in another order is no change; a text naming nothing
    // keeps the list; an empty text empties it.
    EXPECT_FALSE(va.SetElementeText('L', "Maier;Hugo"));
    EXPECT_FALSE(va.SetElementeText('L', "Niemand"));
    EXPECT_EQ(va.m_apLehrer.size(), 2U);
    EXPECT_TRUE(va.SetElementeText('T', "1a"));
    EXPECT_EQ(va.m_apKlTeile, (std::vector<CElement*>{m_Schule.k1a}));
    EXPECT_TRUE(va.m_apKlassen.empty());
    EXPECT_TRUE(va.SetElementeText('L', ""));
    EXPECT_TRUE(va.m_apLehrer.empty());
}

TEST_F(AbsenzenTest, DeletingAnEventDeletesItsAbsences)
{
    CVeranstaltung& va = VA(20240902, 20240903);
    va.m_apKlassen = {m_Schule.k1a, m_Schule.k1b};
    va.BuildAbsenzen();
    ASSERT_EQ(va.m_apAbsenzen.size(), 2U);
    CAbsenz* erste = va.m_apAbsenzen.front();
    TheTavero().m_pAktVeranstaltung = &va;
    va.Loeschen();
    EXPECT_TRUE(va.IsGeloescht());
    EXPECT_TRUE(erste->IsGeloescht());
    EXPECT_EQ(TheTavero().m_pAktVeranstaltung, nullptr);
}

}  // namespace
