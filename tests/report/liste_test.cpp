#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/datum.h"
#include "base/schrift.h"
#include "report/liste.h"
#include "report/listentext.h"

using namespace liste;

TEST(ListeKennung, BandUndZelle)
{
    EXPECT_EQ(BandKennung(3, 0, kArtTitel), 3001);
    EXPECT_EQ(BandKennung(0, 1, kArtZeilenGruppe), 13);
    EXPECT_EQ(ZellKennung(3001, 4), 3001004);
    EXPECT_EQ(ZellKennung(BandKennung(2, 0, kArtRumpf), 5), 2002005);
    EXPECT_EQ(TeilVonBand(2013), 2);
    EXPECT_EQ(IndexVonBand(2013), 1);
    EXPECT_EQ(ArtVonBand(2013), 3);
    EXPECT_EQ(BandVonZelle(3001004), 3001);
    EXPECT_EQ(IndexVonZelle(3001004), 4);
}

namespace {

class ListeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        schrift.m_sFaceName = "Arial";
        schrift.m_nGroesse = 100;
        liste.m_pSchrift = &schrift;
        liste.Beginn(0);
        rumpf = liste.Teil(0, kTagFormat | 1);
        zelle = liste.NeueZelle(rumpf);
    }

    // The texts of the list's lines, cell 0 each.
    [[nodiscard]] std::vector<std::string> Texte() const
    {
        std::vector<std::string> texte;
        for (const auto& zeile : liste.m_zeilen)
            texte.push_back(zeile->texte.empty() ? "" : zeile->texte[0].strText);
        return texte;
    }

    CSchrift schrift;
    CListe liste;
    int rumpf = 0;
    int zelle = 0;
};

}  // namespace

TEST_F(ListeTest, TeilLegtTeileAnUndGibtKennungen)
{
    CListe leer;
    leer.Beginn(0);
    EXPECT_EQ(leer.Teil(2, 0), 0);
    EXPECT_EQ(leer.AnzahlTeile(), 3);
    EXPECT_EQ(leer.Teil(3, kTagFormat | 2), 3001);
    EXPECT_EQ(leer.Teil(3, kTagFormat | 1), 3002);
    EXPECT_EQ(leer.Teil(3, kTagFormat | 4), 3000);
    EXPECT_EQ(leer.Teil(3, kTagFormat | 4), 3010);
    EXPECT_EQ(leer.Teil(0, kTagFormat | 8), 3);
    EXPECT_EQ(leer.Teil(0, kTagFormat | 0x18), 13);
    EXPECT_EQ(leer.TeilAt(0).zeilenGruppen[1]->nArt, 8);
    EXPECT_TRUE(leer.TeilAt(0).nFlags & kTeilNurKopfVonTeil0);
    EXPECT_EQ(leer.TeilAt(3).pRumpf->nArt, 1);
    EXPECT_EQ(leer.TeilAt(3).pTitel->nArt, 2);
    EXPECT_EQ(ListeAktuell().pListe, &leer);
}

TEST_F(ListeTest, UngueltigeKennungenWerfen)
{
    EXPECT_THROW(liste.Select(5002), std::invalid_argument);
    EXPECT_THROW(liste.Select(23), std::invalid_argument);   // no row group 2
    EXPECT_THROW(liste.SelectZelle(2 * 1000 + 7), std::invalid_argument);
    EXPECT_THROW(liste.SetText(rumpf * 1000 + 1, "x"), std::invalid_argument);
    // A column-group identifier of a part without column groups keeps the band.
    liste.Select(rumpf);
    liste.Select(0);
    EXPECT_EQ(ListeAktuell().pGruppe, liste.TeilAt(0).pRumpf.get());
}

TEST_F(ListeTest, NeueZelleKopiertSchriftUndFormatiert)
{
    const int zweite = liste.NeueZelle(rumpf);
    EXPECT_EQ(zweite, 2001);
    CListeZelle& z = *liste.TeilAt(0).pRumpf->zellen[1];
    EXPECT_EQ(z.pSchrift->m_sFaceName, "Arial");
    EXPECT_EQ(z.nProzent, 100);
    EXPECT_EQ(z.nAbstand, 1);
    liste.SetZellFormat(zweite, 20, 0x2 | 0x4 | 0x10000 | 0x40000);
    EXPECT_EQ(z.nProzent, 50);  // clamped
    EXPECT_EQ(z.pSchrift->m_nGroesse, 50);
    EXPECT_EQ(z.pSchrift->m_nGewicht, 700);
    EXPECT_TRUE(z.nRegel & kRegelSenkrecht);
    EXPECT_TRUE(liste.TeilAt(0).pRumpf->zellen[0]->nRegel & kRegelSenkrecht);  // the previous cell
    liste.SetZellFormat(zweite, 1, 0x2000000);
    EXPECT_EQ(z.nMaxZeichen, 2);
    // Flag 1 starts the band's cells afresh.
    EXPECT_EQ(liste.NeueZelle(rumpf, 1), 2000);
    EXPECT_EQ(liste.TeilAt(0).pRumpf->zellen.size(), 1U);
}

TEST_F(ListeTest, SetTextTrimmtKlammertUndSchreibtStil)
{
    liste.SetText(zelle, "  abc ", kTagText | 0x008 | 0x020 | 0x200);
    const CListeZelle& z = *liste.TeilAt(0).pRumpf->zellen[0];
    EXPECT_EQ(z.strText, "(abc)");
    EXPECT_TRUE(z.nExtra & kExtraFett);
    EXPECT_TRUE(z.nRegel & kRegelRechtsbuendig);
    liste.SetText(zelle, "x  ", 0x010);
    EXPECT_EQ(z.strText, "x");
    EXPECT_FALSE(z.nExtra & kExtraFett);         // per text
    EXPECT_TRUE(z.nRegel & kRegelRechtsbuendig);  // stays on the cell
    EXPECT_EQ(z.strFace, "Symbol");
}

TEST_F(ListeTest, SetZeitZeigtZahlen)
{
    struct Fall {
        int format;
        int wert;
        long long zahl;
        const char* text;
    };
    const Fall faelle[] = {
        {0x1, 2, 5, "0.05"},       {0x1, 2, -1234, "-12.34"},  {0x1, 2, 123456, "1 234.56"},
        {0x1, 2, -5, "-0.05"},     {0x80000, 0, -5, "-0:05"},  {0x80000, 0, -75, "-1:15"},
        {0x80000, 0, 61500, "1 025:00"}, {0, 0, -1234567, "-1 234 567"}, {0, 0, 999, "999"},
    };
    for (const Fall& f : faelle) {
        const int c = liste.NeueZelle(rumpf, 1);
        if (f.format)
            liste.SetZellFormat(c, f.wert, static_cast<std::uint32_t>(f.format));
        liste.SetZeit(c, f.zahl);
        EXPECT_EQ(liste.TeilAt(0).pRumpf->zellen[0]->strText, f.text) << f.zahl;
    }
    const int c = liste.NeueZelle(rumpf, 1);
    liste.SetZellFormat(c, 0, 0x400);
    CDatum datum;
    datum.Set(20240305, 1);
    liste.SetZeit(c, datum.GetTag(), 0x008);
    EXPECT_EQ(liste.TeilAt(0).pRumpf->zellen[0]->strText, "(5.3.2024)");
}

TEST_F(ListeTest, UmbruchNachZeichenNichtBytes)
{
    liste.SetZellFormat(zelle, 20, 0x2000000);
    liste.SetText(zelle, "ääääääääää ööööööööö");  // 20 characters, 38 bytes
    liste.NeueZeile(rumpf, 1);
    liste.SetText(zelle, "aaaa bbbb cccc dddd");   // 19 characters
    liste.NeueZeile(rumpf, 1);
    liste.SetText(zelle, "aaaa bbbb cccc ddd");    // 18 characters
    liste.NeueZeile(rumpf, 1);
    EXPECT_EQ(Texte(), (std::vector<std::string>{"ääääääääää", "ööööööööö", "aaaa bbbb cccc", "dddd",
                                                 "aaaa bbbb cccc ddd"}));
    const auto& z = liste.m_zeilen;
    EXPECT_TRUE(z[0]->nFlags2 & kZeileWeiter);
    EXPECT_EQ(z[0]->nHalten, 1);
    EXPECT_FALSE(z[1]->nFlags2 & kZeileWeiter);
    EXPECT_EQ(z[4]->nHalten, 0);
}

TEST_F(ListeTest, KuerzenMitPunktenGehtDurchDenUmbruch)
{
    liste.SetZellFormat(zelle, 10, 0x2000000 | 0x4000000);
    liste.SetText(zelle, "abcd efgh ijkl mnop");
    liste.NeueZeile(rumpf, 1);
    EXPECT_EQ(Texte(), (std::vector<std::string>{"abcd", "efgh.."}));
    // Without blanks the text breaks at the maximum; nothing is left over.
    liste.NeueZelle(rumpf, 1);
    liste.SetZellFormat(zelle, 4, 0x2000000 | 0x40000000);
    liste.SetText(zelle, "üüüüüü");
    liste.NeueZeile(rumpf, 1);
    EXPECT_EQ(Texte().back(), "üüüü");
    EXPECT_EQ(liste.m_zeilen.size(), 3U);
}

TEST_F(ListeTest, RegelnUndFortsetzungszeilen)
{
    liste.SetText(zelle, "a");
    liste.NeueZeile(rumpf, kTagZeile | 0x001);
    liste.SetText(zelle, "b");
    liste.NeueZeile(rumpf, 0x001 | 0x004);       // single rule above: on "a"
    liste.SetText(zelle, "c");
    liste.NeueZeile(rumpf, 0x001 | 0x004 | 0x020);  // both: only the double
    liste.SetText(zelle, "d");
    liste.NeueZeile(rumpf, 0x001 | 0x080 | 0x020);  // takes no part in rules
    const auto& z = liste.m_zeilen;
    EXPECT_EQ(z[0]->nFlags & (kZeileEinfachUnten | kZeileDoppelUnten), kZeileEinfachUnten);
    EXPECT_EQ(z[1]->nFlags & (kZeileEinfachUnten | kZeileDoppelUnten), kZeileDoppelUnten);
    EXPECT_EQ(z[2]->nFlags & (kZeileEinfachUnten | kZeileDoppelUnten), 0);
    EXPECT_EQ(liste.m_pLetzteZeile, z[2].get());

    // A wrapped entry hands its rule below and its page break on correctly.
    liste.SetZellFormat(zelle, 6, 0x2000000);
    liste.SetText(zelle, "eins zwei drei");
    liste.NeueZeile(rumpf, 0x001 | 0x002 | 0x040 | 0x100, 3);
    EXPECT_EQ(Texte().size(), 7U);
    const CListeZeile& erste = *z[4];
    EXPECT_EQ(erste.nHalten, 5);  // keep count 3 and two continuation lines
    EXPECT_TRUE(erste.nFlags & kZeileUmbruchVor);
    EXPECT_FALSE(erste.nFlags & kZeileEinfachUnten);
    EXPECT_FALSE(z[5]->nFlags & kZeileUmbruchVor);
    EXPECT_FALSE(z[5]->nFlags & kZeileEinfachUnten);
    EXPECT_TRUE(z[6]->nFlags & kZeileEinfachUnten);
    EXPECT_EQ(z[6]->nNummer, 7);
}

TEST_F(ListeTest, TexteBleibenOhneLeerenFlag)
{
    const int zweite = liste.NeueZelle(rumpf);
    liste.SetZellFormat(zweite, 10, 0x2000000);
    liste.SetText(zelle, "bleibt");
    liste.SetText(zweite, "geht");
    liste.NeueZeile(rumpf, 0);
    liste.NeueZeile(rumpf, 0);
    ASSERT_EQ(liste.m_zeilen.size(), 2U);
    EXPECT_EQ(liste.m_zeilen[1]->texte.size(), 1U);
    EXPECT_EQ(liste.m_zeilen[1]->texte[0].strText, "bleibt");
}

TEST_F(ListeTest, UebertragUndFarben)
{
    liste.SetZellFormat(zelle, 0, 0x100000);
    liste.SetText(zelle, "Montag");
    liste.NeueZeile(rumpf, 1);
    liste.SetText(zelle, "");
    liste.SetZellWerte(zelle, 0x0000FF, 0xFFFFFF);
    liste.NeueZeile(rumpf, 1);
    const CListeZellText& t = liste.m_zeilen[1]->texte.at(0);
    EXPECT_EQ(t.strText, "");
    EXPECT_EQ(t.strUebertrag, "Montag");
    EXPECT_EQ(t.nFlags2, kText2Farbe);
    EXPECT_EQ(t.nTextFarbe, 0x0000FFU);
}

TEST_F(ListeTest, KopfwechselMachtKopfzeilen)
{
    const int titel = liste.Teil(0, kTagFormat | 2);
    const int kopf = liste.NeueZelle(titel);
    liste.SetText(zelle, "1");
    liste.NeueZeile(rumpf, 1);
    liste.SetText(kopf, "Titel");
    EXPECT_TRUE(liste.m_nStatus & kListeKopfGeaendert);
    liste.SetText(zelle, "2");
    liste.NeueZeile(rumpf, 1);
    const CListeTeil& teil = liste.TeilAt(0);
    ASSERT_EQ(teil.kopfZeilen.size(), 1U);
    EXPECT_EQ(teil.kopfZeilen[0]->pGruppe, teil.pTitel.get());
    EXPECT_EQ(teil.kopfZeilen[0]->nNummer, 2);
    EXPECT_EQ(teil.kopfZeilen[0]->texte.at(0).strText, "Titel");
    EXPECT_TRUE(liste.m_zeilen[1]->nFlags & kZeileKopfWechsel);
    EXPECT_FALSE(liste.m_zeilen[0]->nFlags & kZeileKopfWechsel);
    EXPECT_FALSE(liste.m_nStatus & kListeKopfGeaendert);
    EXPECT_FALSE(teil.nFlags & kTeilGeaendert);
}

TEST_F(ListeTest, SortiertesEinfuegen)
{
    liste.SetText(zelle, "Kopf");
    liste.NeueZeile(rumpf, 0x001 | 0x002);
    for (const char* key : {"C", "A", "B"}) {
        liste.SetText(zelle, key);
        liste.NeueZeile(rumpf, 0x001 | 0x200, 0, key);
    }
    // A line without sorting ends the run; the next sorted line starts anew.
    liste.SetText(zelle, "mitte");
    liste.NeueZeile(rumpf, 0x001);
    liste.SetText(zelle, "0");
    liste.NeueZeile(rumpf, 0x001 | 0x200, 0, "0");
    EXPECT_EQ(Texte(), (std::vector<std::string>{"Kopf", "A", "B", "C", "mitte", "0"}));
    std::vector<int> nummern;
    for (const auto& zeile : liste.m_zeilen)
        nummern.push_back(zeile->nNummer);
    EXPECT_EQ(nummern[1], 2);  // the run's first position keeps its number

    // A run that starts with a sorted line: B, A end as A, B and the first
    // position keeps the page-break request.
    CListe zweite;
    zweite.Beginn(0);
    const int b = zweite.Teil(0, 1);
    const int c = zweite.NeueZelle(b);
    zweite.SetText(c, "B");
    zweite.NeueZeile(b, 0x001 | 0x002 | 0x200, 0, "B");
    zweite.SetText(c, "A");
    zweite.NeueZeile(b, 0x001 | 0x200, 0, "A");
    EXPECT_EQ(zweite.m_zeilen[0]->texte[0].strText, "A");
    EXPECT_EQ(zweite.m_zeilen[0]->nNummer, 1);
    EXPECT_TRUE(zweite.m_zeilen[0]->nFlags & kZeileUmbruchVor);
    EXPECT_FALSE(zweite.m_zeilen[1]->nFlags & kZeileUmbruchVor);
}

TEST_F(ListeTest, SortierterEintragBleibtMitFortsetzungZusammen)
{
    liste.SetZellFormat(zelle, 6, 0x2000000);
    liste.SetText(zelle, "zz zz zz");
    liste.NeueZeile(rumpf, 0x001 | 0x200, 0, "Z");
    liste.SetText(zelle, "aa aa aa");
    liste.NeueZeile(rumpf, 0x001 | 0x200, 0, "A");
    EXPECT_EQ(Texte(), (std::vector<std::string>{"aa", "aa aa", "zz", "zz zz"}));
}

TEST_F(ListeTest, TeilFormate)
{
    const int gruppe = liste.Teil(0, 8);
    liste.SetTeilFormat(rumpf, 1, 2, kTagFormat | 0x001 | 0x002 | 0x010 | 0x020 | 0x040 | 0x080 | 0x100);
    const CListeTeil& teil = liste.TeilAt(0);
    EXPECT_EQ(teil.pRumpf->nLeerVor, 1);
    EXPECT_EQ(teil.pRumpf->nLeerNach, 2);
    EXPECT_EQ(teil.pRumpf->nTrennIntervall, 1);
    EXPECT_EQ(teil.nMaxEintraege, 1);
    EXPECT_EQ(teil.nSpalten, 1);
    EXPECT_EQ(teil.nFlags & (kTeilGerahmt | kTeilSpaltenOhneAusgleich), kTeilGerahmt | kTeilSpaltenOhneAusgleich);
    liste.SetTeilFormat(gruppe, 3, 2, 0x200);
    EXPECT_EQ(teil.nSchraegIndex, 0);
    EXPECT_EQ(teil.nSchraegHoeheZeichen, 5);
    EXPECT_TRUE(teil.nFlags & kTeilSchraeg);
    EXPECT_TRUE(teil.zeilenGruppen[0]->nFlags & kGruppeSchraeg);
    liste.SetSichtbareZellen(0);
    EXPECT_EQ(teil.nSichtbar, 999);
    liste.SetSichtbareZellen(3);
    liste.SetText(zelle, "x");
    liste.NeueZeile(rumpf, 1);
    EXPECT_EQ(liste.m_zeilen[0]->nSichtbar, 3);
    EXPECT_EQ(liste.m_zeilen[0]->nLeerNach, 2);
}

TEST(ListeTestliste, Liste1001)
{
    CListe liste;
    EXPECT_FALSE(liste.TestListe(999));
    ASSERT_TRUE(liste.TestListe(1001));
    EXPECT_EQ(liste.AnzahlTeile(), 4);
    EXPECT_EQ(liste.TeilAt(0).spaltenGruppen.size(), 2U);
    EXPECT_EQ(liste.TeilAt(2).zeilenGruppen.size(), 1U);
    EXPECT_EQ(liste.TeilAt(2).pRumpf->zellen.size(), 3U);
    int umbrueche = 0;
    for (const auto& zeile : liste.m_zeilen)
        umbrueche += (zeile->nFlags & kZeileUmbruchVor) ? 1 : 0;
    EXPECT_EQ(umbrueche, 4);
    EXPECT_EQ(liste.TeilAt(0).kopfZeilen.size(), 2U);
    EXPECT_EQ(liste.TeilAt(0).kopfZeilen[1]->texte.at(0).strText, "Testliste 1001");
    EXPECT_EQ(liste.m_zeilen[1]->texte.at(0).strText, "0001");
    // Filling again starts from an empty list.
    ASSERT_TRUE(liste.TestListe(1001));
    EXPECT_EQ(liste.m_zeilen.size(), 38U);
}

namespace {

// The texts of every line of a list, joined per line with "|".
std::vector<std::string> TestlistenZeilen(const CListe& liste)
{
    std::vector<std::string> zeilen;
    for (const auto& zeile : liste.m_zeilen) {
        std::string text;
        for (const auto& t : zeile->texte) text += t.strText + "|";
        zeilen.push_back(text);
    }
    return zeilen;
}

// The texts of a heading band's line.
std::vector<std::string> TestlistenKopf(const CListeGruppe& gruppe)
{
    std::vector<std::string> texte;
    if (gruppe.pZeile == nullptr) return texte;
    for (std::size_t i = 0; i < gruppe.zellen.size(); ++i) {
        const CListeZellText* t = gruppe.pZeile->Text(static_cast<int>(i));
        texte.push_back(t != nullptr ? t->strText : "");
    }
    return texte;
}

TEST(ListeTestliste, FurtherListsBuildTheirPartsSignpostsAndRows)
{
    const struct {
        int nummer;
        int teile;
        std::size_t zeilen;
        int umbrueche;   // lines that start a page
        int kopfWieder;  // lines that repeat the part's headings
        std::vector<std::string> wegweiser;
    } faelle[] = {
        {1002, 4, 140, 10, 0, {"** EZ 1 **", "** EZ 2 **", "** EZ 3 **"}},
        {1003, 2, 36, 0, 12, {"** EZ 1 **"}},
        {1004, 2, 15, 0, 5, {"** EZ 1 **"}},
    };
    for (const auto& fall : faelle) {
        CListe liste;
        ASSERT_TRUE(liste.TestListe(fall.nummer));
        EXPECT_EQ(liste.AnzahlTeile(), fall.teile) << fall.nummer;
        EXPECT_EQ(liste.m_zeilen.size(), fall.zeilen) << fall.nummer;
        int umbrueche = 0;
        int kopfWieder = 0;
        for (const auto& zeile : liste.m_zeilen) {
            umbrueche += (zeile->nFlags & kZeileUmbruchVor) ? 1 : 0;
            kopfWieder += (zeile->nFlags & kZeileTeilKopfVerlangt) ? 1 : 0;
        }
        EXPECT_EQ(umbrueche, fall.umbrueche) << fall.nummer;
        EXPECT_EQ(kopfWieder, fall.kopfWieder) << fall.nummer;
        const auto zeilen = TestlistenZeilen(liste);
        for (const std::string& wegweiser : fall.wegweiser)
            EXPECT_TRUE(std::any_of(zeilen.begin(), zeilen.end(),
                                    [&](const std::string& z) { return z.find(wegweiser) != std::string::npos; }))
                << fall.nummer << " " << wegweiser;
        // Every heading band names itself.
        for (int teil = 0; teil < liste.AnzahlTeile(); ++teil)
            for (const auto& gruppe : liste.TeilAt(teil).zeilenGruppen)
                EXPECT_EQ(TestlistenKopf(*gruppe).back().rfind("** Z_UEB ", 0), 0U) << fall.nummer << " " << teil;
    }
    // Numbers beyond the lists build nothing.
    CListe liste;
    ASSERT_TRUE(liste.TestListe(1004));
    const std::size_t vorher = liste.m_zeilen.size();
    EXPECT_FALSE(liste.TestListe(1005));
    EXPECT_EQ(liste.m_zeilen.size(), vorher);
}

TEST(ListeTestliste, OvertimeDaysReadTopToBottom)
{
    CListe liste;
    ASSERT_TRUE(liste.TestListe(1003));
    const auto& gruppen = liste.TeilAt(1).zeilenGruppen;
    ASSERT_EQ(gruppen.size(), 2U);
    const auto zehner = TestlistenKopf(*gruppen[0]);
    const auto einer = TestlistenKopf(*gruppen[1]);
    ASSERT_EQ(zehner.size(), 33U);
    EXPECT_EQ(einer[0], "Tag");
    EXPECT_EQ(zehner[1], "");   // day 1
    EXPECT_EQ(einer[1], "1");
    EXPECT_EQ(zehner[9], "");   // day 9
    EXPECT_EQ(zehner[10], "1");  // day 10
    EXPECT_EQ(einer[10], "0");
    EXPECT_EQ(zehner[31], "3");  // day 31
    EXPECT_EQ(einer[31], "1");
}

TEST(ListeTestliste, StaffingPlanRowsAndDates)
{
    CListe liste;
    ASSERT_TRUE(liste.TestListe(1002));
    const auto zeilen = TestlistenZeilen(liste);
    EXPECT_EQ(zeilen[0], "Anzahl|10|6|16|** EZ 1 **|");
    EXPECT_EQ(zeilen[5].substr(zeilen[5].find('|')), "|Berger Anna|06|1.9.2025|30.6.2026|** EZ 2 **|");
    // Part 3 shows one decimal.
    EXPECT_EQ(zeilen[8], "P82|1.5|0.7|2.2|** EZ 3 **|");
}

}  // namespace
