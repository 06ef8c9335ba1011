// The master-data column catalogue: offered columns, grey columns, beginner
// defaults, column records and the grid's set-up.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "base/texttabelle.h"
#include "input/spalteninfo.h"
#include "input/stammkatalog.h"
#include "model/kla.h"
#include "model/le.h"
#include "support/fixture.h"

namespace {

using Slots = std::array<std::int32_t, 80>;

std::vector<int> Angeboten(char art, const CStammBedingungen& b)
{
    Slots grau{};
    Slots verfuegbar{};
    StammSpaltenFlags(art, grau, verfuegbar, b);
    std::vector<int> spalten;
    for (int i = 1; i < StammSpaltenAnzahl(art); ++i) {
        if (verfuegbar[static_cast<std::size_t>(i)] != 0) spalten.push_back(i);
    }
    return spalten;
}

bool Bietet(char art, int spalte, const CStammBedingungen& b)
{
    const auto spalten = Angeboten(art, b);
    return std::find(spalten.begin(), spalten.end(), spalte) != spalten.end();
}

TEST(StammKatalog, CountsSectionsAndHeadingsOfEveryKind)
{
    struct Fall {
        char art;
        int anzahl;
        const char* sektion;
        int spalte;
        const char* kopf;
    };
    const std::array faelle{Fall{'K', 48, "STAMM_EIN_KLASSE", 47, "Geänd. in Perioden"},
                            Fall{'L', 72, "STAMM_EIN_LEHRER", 70, "Fremdschlüssel"},
                            Fall{'R', 22, "STAMM_EIN_RAUM", 15, "Gang"},
                            Fall{'F', 42, "STAMM_EIN_FACH", 38, "Wo.Std."},
                            Fall{'T', 18, "STAMM_EIN_STUDENT", 15, "Klassen mit Klassengruppe"},
                            Fall{'H', 3, "STAMM_EIN_GANG", 2, "Langname"},
                            Fall{'M', 3, "STAMM_EIN_ABTEILUNG", 1, "Name"},
                            Fall{'=', 4, "STAMM_EIN_BESCHREIBUNG", 3, "Statistik"},
                            Fall{'W', 6, "STAMM_EIN_ABSENZGRUND", 5, "FS n.zählen"},
                            Fall{kStammAlias, 5, "STAMM_EIN_ALIAS", 4, "Element"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        EXPECT_EQ(StammSpaltenAnzahl(f.art), f.anzahl);
        EXPECT_EQ(StammSektion(f.art), f.sektion);
        Slots kopf{};
        kopf.fill(7);
        StammTitel(f.art, kopf);
        EXPECT_EQ(kopf[0], 7);
        EXPECT_EQ(kopf[static_cast<std::size_t>(f.anzahl)], 7);
        EXPECT_EQ(LinguaText(kopf[static_cast<std::size_t>(f.spalte)]), f.kopf);
        // Every heading is a text of the table.
        for (int i = 1; i < f.anzahl; ++i) {
            bool gefunden = false;
            LinguaText(kopf[static_cast<std::size_t>(i)], 0, &gefunden);
            EXPECT_TRUE(gefunden) << i;
        }
    }
    EXPECT_EQ(StammSpaltenAnzahl('S'), 0);
    // Teacher columns 66 and 67 have no control id and leave their slots.
    Slots ids{};
    StammFeldId('L', ids);
    EXPECT_EQ(ids[66], 0);
    EXPECT_EQ(ids[70], 13212);
    EXPECT_EQ(StammFeldIdVon('K', 27), StammFeldIdVon('K', 34));
}

TEST(StammKatalog, OfferRules)
{
    CStammBedingungen light;
    light.bLight = true;
    EXPECT_EQ(Angeboten('K', light), (std::vector<int>{1, 2, 3, 4, 7, 8, 20, 21, 38, 39}));
    EXPECT_EQ(Angeboten('L', light), (std::vector<int>{1, 2, 3, 4, 7, 8, 11, 16, 17, 20, 52, 53}));
    light.bMinuten = true;
    EXPECT_EQ(Angeboten('L', light), (std::vector<int>{1, 2, 3, 4, 7, 8, 11, 20}));
    EXPECT_EQ(Angeboten('K', light), (std::vector<int>{1, 2, 3, 4, 7, 8, 38, 39}));

    const CStammBedingungen voll;
    for (const auto& [art, spalte] : {std::pair{'K', 45}, {'K', 46}, {'L', 63}, {'L', 64}, {'R', 19}, {'R', 20}, {'F', 40}, {'F', 41}}) {
        EXPECT_FALSE(Bietet(art, spalte, voll)) << art << spalte;
    }
    EXPECT_TRUE(Bietet('L', 70, voll));
    CStammBedingungen fremd;
    fremd.bFremd = true;
    EXPECT_TRUE(Bietet('R', 19, fremd));

    CStammBedingungen minuten;
    minuten.bMinuten = true;
    for (int spalte = 27; spalte <= 34; ++spalte) {
        EXPECT_TRUE(Bietet('K', spalte, minuten)) << spalte;
        EXPECT_FALSE(Bietet('K', spalte, voll)) << spalte;
    }
    for (const int spalte : {20, 21, 25, 26}) {
        EXPECT_FALSE(Bietet('K', spalte, minuten)) << spalte;
        EXPECT_TRUE(Bietet('K', spalte, voll)) << spalte;
    }
    EXPECT_TRUE(Bietet('L', 66, minuten));
    EXPECT_FALSE(Bietet('L', 67, minuten));

    EXPECT_FALSE(Bietet('T', 15, voll));
    CStammBedingungen gruppen;
    gruppen.bGruppen = true;
    EXPECT_TRUE(Bietet('T', 15, gruppen));
    EXPECT_FALSE(Bietet('L', 47, voll));
    CStammBedingungen bezahlt;
    bezahlt.bBezahlt = true;
    EXPECT_TRUE(Bietet('L', 47, bezahlt));
}

TEST(StammKatalog, GreyColumnsAndBeginnerDefaults)
{
    Slots grau{};
    Slots verfuegbar{};
    StammSpaltenFlags('T', grau, verfuegbar, {});
    EXPECT_EQ(grau[16], 1);
    EXPECT_EQ(grau[15], 0);
    StammSpaltenFlags('L', grau, verfuegbar, {});
    for (const int spalte : {22, 23, 43, 44, 45, 46, 47, 49, 61, 62, 65}) EXPECT_EQ(grau[static_cast<std::size_t>(spalte)], 1) << spalte;

    Slots aktiv{};
    aktiv.fill(1);
    StammBeginnerSpalten('K', aktiv, 80, true);
    EXPECT_EQ(std::count(aktiv.begin(), aktiv.end(), 1), 3);
    StammBeginnerSpalten('K', aktiv, 80, false);
    EXPECT_EQ(std::count(aktiv.begin(), aktiv.end(), 1), 5);
    EXPECT_EQ(aktiv[20], 1);
    StammBeginnerSpalten('L', aktiv, 80, false);
    EXPECT_EQ(aktiv[3], 1);
    EXPECT_EQ(aktiv[16], 1);
    StammBeginnerSpalten('L', aktiv, 80, true);
    EXPECT_EQ(aktiv[3], 0);
    StammBeginnerSpalten('W', aktiv, 80, false);
    EXPECT_EQ(std::count(aktiv.begin(), aktiv.end(), 1), 0);
}

class StammKatalogSchule : public SchulTest {};

TEST_F(StammKatalogSchule, ColumnRecordsOfATeacher)
{
    CSpaltenInfoArray infos;
    infos.SetSize(72);
    StammSpaltenInfos(*m_Schule.hugo, infos, {});
    for (const int spalte : {19, 20, 21, 22, 23, 66, 67, 69}) EXPECT_EQ(infos[spalte].m_nZelle, kZelleWert) << spalte;
    for (const int spalte : {39, 40, 41, 43, 44, 45, 46, 47, 48, 49}) EXPECT_EQ(infos[spalte].m_nZelle, kZelleZahl) << spalte;
    EXPECT_EQ(infos[29].m_nZelle, kZelleHaken);
    EXPECT_EQ(infos[0].m_nKopf, 0);
    EXPECT_EQ(infos[0].m_bVerfuegbar, 1);
    EXPECT_EQ(infos[1].m_nKopf, -100102);
    EXPECT_EQ(infos[22].m_bGrau, 1);
    EXPECT_EQ(infos[63].m_bVerfuegbar, 0);

    // Too few records: nothing changes.
    CSpaltenInfoArray kurz;
    kurz.SetSize(10);
    StammSpaltenInfos(*m_Schule.hugo, kurz, {});
    EXPECT_EQ(kurz[1].m_nKopf, 0);
}

TEST_F(StammKatalogSchule, ClassGroupsOfTheClassList)
{
    EXPECT_FALSE(Liste('K').HasJahrgang());
    m_Schule.k1b->m_cKlGruppe = 'a';
    EXPECT_FALSE(Liste('K').HasJahrgang());
    m_Schule.k1a->m_cKlGruppe = '1';
    EXPECT_TRUE(Liste('K').HasJahrgang());
    EXPECT_TRUE(CStammBedingungen::Aktuell().bGruppen);
}

}  // namespace
