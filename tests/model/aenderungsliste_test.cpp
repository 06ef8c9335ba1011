// The change list: recording with the database queue, undo with the texts
// exchanged, the replay switch and the log line.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "model/aenderungsliste.h"
#include "model/untliste.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/untlisteschule.h"

namespace {

// Records what the change list asks of the masks and the substitution
// planning.
class Dienste final : public IAenderungsDienste {
public:
    Dienste() : m_pVorher(SetAenderungsDienste(this)) {}
    ~Dienste() override { SetAenderungsDienste(m_pVorher); }
    Dienste(const Dienste&) = delete;
    Dienste& operator=(const Dienste&) = delete;

    void StoreElementFeld(CElement& element, const CFeld& feld) override
    {
        gespeichert.push_back(element.m_strName + ":" + feld.m_strAlt + ">" + feld.m_strNeu);
    }
    void StoreUntFeld(CUnt& unt, const CFeld& feld, int folgeperioden) override
    {
        gespeichert.push_back(std::to_string(unt.m_nNummer) + ":" + feld.m_strAlt + ">" + feld.m_strNeu +
                              (folgeperioden != 0 ? "/" + std::to_string(folgeperioden) : std::string()));
    }
    bool StoreVtrFeld(int nummer, const CFeld& feld) override
    {
        gespeichert.push_back("v" + std::to_string(nummer) + ":" + feld.m_strNeu);
        return true;
    }
    bool ResetVtrZuordnung(int nummer) override
    {
        gespeichert.push_back("zuordnung" + std::to_string(nummer));
        return true;
    }
    bool ZeitraumZuruecknehmen(int nummer, bool einfuegen) override
    {
        gespeichert.push_back((einfuegen ? "einfuegen" : "loeschen") + std::to_string(nummer));
        return true;
    }
    void UpdateDbVtr(int nummer, int aktion, int, int modus) override { vtrDb.emplace_back(nummer, aktion, modus); }
    [[nodiscard]] std::string FeldName(int feldId) const override { return "Feld" + std::to_string(feldId); }
    [[nodiscard]] bool DokumentWirdGelesen() const override { return lesen; }

    std::vector<std::string> gespeichert;
    std::vector<std::tuple<int, int, int>> vtrDb;
    bool lesen = false;

private:
    IAenderungsDienste* m_pVorher;
};

class AenderungsListeTest : public SchulTest {
protected:
    void TearDown() override
    {
        liste.Clear();
        SchulTest::TearDown();
    }

    CAenderungsListe liste;
    Dienste dienste;
};

TEST_F(AenderungsListeTest, UndoStoresTheOldValuesNewestFirst)
{
    CUnt& unt = untlisteschule::Neu(21, {m_Schule.k1a});
    liste.AddElementFeld(*m_Schule.hugo, CFeld{101, "Hugo", "Hugo Meier"});
    liste.AddUntFeld(unt, CFeld{202, "2", "3"});
    ASSERT_EQ(liste.GetEintraege().size(), 2U);
    EXPECT_EQ(liste.GetEintraege()[1]->m_cArt, 'u');
    EXPECT_EQ(liste.GetEintraege()[1]->m_nKey, 21);

    EXPECT_TRUE(liste.Undo(3));
    EXPECT_EQ(dienste.gespeichert, (std::vector<std::string>{"21:3>2", "Hugo:Hugo Meier>Hugo"}));
    EXPECT_TRUE(liste.GetEintraege().empty());
    EXPECT_FALSE(liste.Undo(1));
}

TEST_F(AenderungsListeTest, RedoMakesTheChangesTakenBackAgainUntilANewChangeIsRecorded)
{
    CUnt& unt = untlisteschule::Neu(21, {m_Schule.k1a});
    liste.AddElementFeld(*m_Schule.hugo, CFeld{101, "Hugo", "Hugo Meier"});
    liste.AddUntFeld(unt, CFeld{202, "2", "3"});
    EXPECT_FALSE(liste.Redo(1)) << "nothing taken back yet";
    EXPECT_TRUE(liste.Undo(2));
    EXPECT_EQ(liste.GetWiederholbare().size(), 2U);
    dienste.gespeichert.clear();
    EXPECT_TRUE(liste.Redo(1));
    EXPECT_EQ(dienste.gespeichert, (std::vector<std::string>{"Hugo:Hugo>Hugo Meier"}));
    EXPECT_EQ(liste.GetEintraege().size(), 1U);
    EXPECT_TRUE(liste.Redo(1));
    EXPECT_EQ(dienste.gespeichert, (std::vector<std::string>{"Hugo:Hugo>Hugo Meier", "21:2>3"}));
    EXPECT_EQ(liste.GetEintraege().size(), 2U);
    EXPECT_FALSE(liste.Redo(1));
    EXPECT_FALSE(liste.IsReplay());
    // The answer for the following periods goes with the lesson's newest
    // change into its undo and redo; another field's entry keeps none.
    liste.SetFolgeperioden(unt, 203, 1);
    liste.SetFolgeperioden(unt, 202, 1);
    dienste.gespeichert.clear();
    EXPECT_TRUE(liste.Undo(1));
    EXPECT_TRUE(liste.Redo(1));
    EXPECT_EQ(dienste.gespeichert, (std::vector<std::string>{"21:3>2/1", "21:2>3/1"}));
    // A new change after an undo ends the redo.
    EXPECT_TRUE(liste.Undo(1));
    liste.AddElementFeld(*m_Schule.de, CFeld{5, "a", "b"});
    EXPECT_TRUE(liste.GetWiederholbare().empty());
    EXPECT_FALSE(liste.Redo(1));
}

TEST_F(AenderungsListeTest, UndoOfNothingStillEndsTheReplay)
{
    liste.AddElementFeld(*m_Schule.de, CFeld{5, "a", "b"});
    EXPECT_TRUE(liste.Undo(0));
    EXPECT_EQ(liste.GetEintraege().size(), 1U);
    EXPECT_TRUE(dienste.gespeichert.empty());
    EXPECT_FALSE(liste.IsReplay());
}

TEST_F(AenderungsListeTest, DeletedElementsAreFoundAndZeroKeysDropped)
{
    liste.AddElementFeld(*m_Schule.maier, CFeld{7, "x", "y"});
    m_Schule.maier->SetGeloescht(true);
    CAenderung ohneKey;
    ohneKey.m_cArt = 'v';
    EXPECT_FALSE(ohneKey.Rueckgaengig());
    CAenderung fremd;
    fremd.m_cArt = 'L';
    fremd.m_strName = "Niemand";
    EXPECT_FALSE(fremd.Rueckgaengig());
    EXPECT_TRUE(liste.GetEintraege()[0]->Rueckgaengig());
    EXPECT_EQ(dienste.gespeichert, std::vector<std::string>{"Maier:y>x"});
}

TEST_F(AenderungsListeTest, SubstitutionEntriesTakeTheirOwnWayBack)
{
    liste.AddVtrAenderungText(4, CAenderungsListe::kFeldVtrZuordnung, "Hugo", "Maier");
    liste.AddVtrAenderungText(4, 300, "1", "2");
    liste.AddZeitraum(true, 9);
    liste.Undo(3);
    EXPECT_EQ(dienste.gespeichert, (std::vector<std::string>{"einfuegen9", "v4:1", "zuordnung4"}));
}

TEST_F(AenderungsListeTest, RecordingDuringUndoQueuesButAddsNoEntry)
{
    DatenbankRecorder db;
    // Undoing the lesson's field records it again through the masks.
    class Nachtrag final : public IAenderungsDienste {
    public:
        explicit Nachtrag(CAenderungsListe& l) : liste(l), vorher(SetAenderungsDienste(this)) {}
        ~Nachtrag() override { SetAenderungsDienste(vorher); }
        Nachtrag(const Nachtrag&) = delete;
        Nachtrag& operator=(const Nachtrag&) = delete;
        void StoreElementFeld(CElement& element, const CFeld& feld) override { liste.AddElementFeld(element, feld); }
        CAenderungsListe& liste;
        IAenderungsDienste* vorher;
    } nachtrag(liste);

    // A curriculum value is queued; a changed, deleted or restored element
    // the database session finds by comparing the model with its tables.
    liste.AddElementFeld(*m_Schule.ahs, CFeld{1, "a", "b"});
    liste.AddElementFlag(true, *m_Schule.hugo);
    liste.AddElementFlag(false, *m_Schule.maier);
    ASSERT_EQ(liste.GetEintraege().size(), 3U);
    EXPECT_EQ(liste.GetEintraege()[1]->m_strAlt, "0");
    EXPECT_EQ(liste.GetEintraege()[1]->m_strNeu, "1");
    EXPECT_EQ(liste.GetEintraege()[2]->m_strAlt, "1");
    EXPECT_EQ(db.auftraege, (std::vector<DatenbankRecorder::Auftrag>{{"AHS", 16, 1}}));

    liste.Undo(3);
    EXPECT_TRUE(liste.GetEintraege().empty());
    EXPECT_EQ(db.auftraege, (std::vector<DatenbankRecorder::Auftrag>{{"AHS", 16, 1}, {"AHS", 16, 1}}));
}

TEST_F(AenderungsListeTest, SubstitutionChangesWhileReadingAreNotQueuedAndAreLogged)
{
    dienste.lesen = true;
    liste.AddVtrAenderung(8, CFeld{12, "a", "b"});
    EXPECT_TRUE(dienste.vtrDb.empty());
    dienste.lesen = false;
    liste.AddAbsenzFeld(3, 'L', CFeld{13, "c", "d"});
    EXPECT_EQ(dienste.vtrDb, (std::vector<std::tuple<int, int, int>>{{3, 14, 1}}));
    EXPECT_EQ(liste.GetEintraege()[0]->LogText(), "Vtr-Aenv  / 8 / Feld12 : a = b");
    EXPECT_EQ(liste.GetEintraege()[1]->LogText(), "Vtr-AenaL / 3 / Feld13 : c = d");
}

}  // namespace
