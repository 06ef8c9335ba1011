// The fixed test lists. 1001 is a form that exercises the builder with
// column groups, a title band, a row group, cells placed by column offset
// and row position, boxes and lines, and groups of numbered sample lines;
// 1002 (staffing plan), 1003 (overtime) and 1004 (class teachers' time
// requests) are realistic layouts of several parts with many columns. Every
// band carries a signpost text in double asterisks that names where it
// stands. The values are made up; they only fill the columns.

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <string>
#include <vector>

#include "base/datum.h"
#include "model/zeitraster.h"
#include "report/liste.h"

namespace {

std::string Nummer(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.4d", n);
    return text;
}

void Liste1001(CListe& liste)
{
    liste.Beginn(0);

    // Part 0: a title line and the list's name in two column groups.
    const int ueb1 = liste.Teil(0, 0xF7000004);
    const int ueb2 = liste.Teil(0, 0xF7000004);
    const int titel = liste.NeueZelle(ueb1);
    liste.SetZellFormat(titel, 150, 0x2);
    const int zeichen1 = liste.NeueZelle(ueb1);
    liste.SetZellFormat(zeichen1, 4, 0x8);
    const int name = liste.NeueZelle(ueb2);
    const int zeichen2 = liste.NeueZelle(ueb2);
    liste.SetZellFormat(zeichen2, 4, 0x8);
    liste.SetTeilFormat(ueb2, 0, 1, 0xF7000002);
    liste.SetText(titel, "Horix", 0xFB000020);
    liste.SetText(zeichen1, "** UEB 0-1 **");
    liste.SetText(name, "Testliste 1001");
    liste.SetText(zeichen2, "** UEB 0-2 **");

    // Part 1: a title band of short headings.
    const int titel1 = liste.Teil(1, 0xF7000002);
    const char* koepfe[] = {"Nr.", "Wert A", "Wert B", "** TITEL 1 **"};
    for (const char* kopf : koepfe)
        liste.SetText(liste.NeueZelle(titel1), kopf);

    // Part 2: a framed part with a row group over a body band of three columns.
    const int zeilenGruppe = liste.Teil(2, 0xF7000008);
    const int rumpf2 = liste.Teil(2, 0xF7000001);
    liste.SetTeilFormat(rumpf2, 5, 0, 0xF7000030);
    const char* spalten[] = {"Spalte 1", "Spalte 2", "** Z_UEB 2-1 **"};
    int zellen2[3] = {};
    for (int i = 0; i < 3; ++i) {
        liste.SetText(liste.NeueZelle(zeilenGruppe), spalten[i]);
        zellen2[i] = liste.NeueZelle(rumpf2);
        liste.SetZellFormat(zellen2[i], 12, 0x400000 | 0x40000);
    }
    liste.SetZellFormat(zellen2[1], 0, 0x1000);

    // Part 3: a form of captions, a box and signature lines.
    const int rumpf3 = liste.Teil(3, 0xF7000001);
    const int caption = liste.NeueZelle(rumpf3);
    const int rahmen = liste.NeueZelle(rumpf3);
    liste.SetZellFormat(rahmen, 2, 0x8);
    liste.SetZellFormat(rahmen, 30, 0x40);
    liste.SetZellFormat(rahmen, 3, 0x80);
    const int datum = liste.NeueZelle(rumpf3);
    liste.SetZellFormat(datum, 4, 0x20);
    liste.SetZellFormat(datum, 2, 0x8);
    const int linie = liste.NeueZelle(rumpf3);
    liste.SetZellFormat(linie, 5, 0x20);
    liste.SetZellFormat(linie, 12, 0x8);
    liste.SetZellFormat(linie, 40, 0x100);
    const int senkrecht = liste.NeueZelle(rumpf3);
    liste.SetZellFormat(senkrecht, 40, 0x8);
    liste.SetZellFormat(senkrecht, 5, 0x200);
    const int unterschrift = liste.NeueZelle(rumpf3);
    liste.SetZellFormat(unterschrift, 6, 0x20);
    liste.SetZellFormat(unterschrift, 12, 0x8);

    // Part 0's title lines, then groups of sample lines.
    liste.NeueZeile(liste.Teil(0, 0xF7000001), 0xFE000001);
    int nummer = 1;
    for (int gruppe = 0; gruppe < 3; ++gruppe) {
        for (int i = 0; i < 12; ++i, ++nummer) {
            liste.SetText(zellen2[0], Nummer(nummer));
            liste.SetText(zellen2[1], Nummer(nummer * 7 % 10000));
            liste.SetText(zellen2[2], i == 0 ? "** EZ 2 **" : "Zeile " + Nummer(nummer));
            liste.NeueZeile(rumpf2, i == 0 ? 0xFE000003 : 0xFE000001);
        }
    }
    liste.SetText(caption, "** EZ 3 **");
    liste.SetText(rahmen, "~");
    liste.SetText(datum, "Datum:");
    liste.SetText(linie, "~");
    liste.SetText(senkrecht, "~");
    liste.SetText(unterschrift, "Unterschrift:");
    liste.NeueZeile(rumpf3, 0xFE000003);
}

}  // namespace


namespace {

// Adds a cell with its text to a band; returns the cell.
int TestZelleMitText(CListe& liste, int band, std::string_view text, int wert = 0, std::uint32_t format = 0)
{
    const int zelle = liste.NeueZelle(band);
    if (format != 0) liste.SetZellFormat(zelle, wert, format);
    liste.SetText(zelle, text);
    return zelle;
}

// A row group of headings: one cell per text.
void TestZeilenKopf(CListe& liste, int band, std::initializer_list<std::string_view> texte)
{
    for (std::string_view text : texte) TestZelleMitText(liste, band, text);
}

std::string TestFormat(const char* format, int wert)
{
    char text[64];
    std::snprintf(text, sizeof text, format, wert);
    return text;
}

// The day number of a yyyymmdd date.
int TestTagNummer(int ymd)
{
    CDatum datum;
    datum.Set(ymd, 1);
    return datum.GetTag();
}

}  // namespace

bool CListe::TestListe(int nummer)
{
    switch (nummer) {
    case 1001: Liste1001(*this); return true;
    case 1002: TestListe1002(); return true;
    case 1003: TestListe1003(); return true;
    case 1004: TestListe1004(); return true;
    default: return false;
    }
}

// ---- 1002: staffing plan ------------------------------------------------

void CListe::TestKopf1002()
{
    Beginn(0);
    m_aTestZellen.assign(4, {});
    const int ueb = Teil(0, 0xF7000004);
    SetTeilFormat(ueb, 0, 1, 0xF7000003);
    TestZelleMitText(*this, ueb, "STELLENPLAN   -   Erstbestand  +  \xC3\x84nderungsdienst", 15, 0x8);
    const int name = TestZelleMitText(*this, ueb, "Testliste 1002", 200, 0x2);
    SetZellFormat(name, 0, 0x4);
    TestZelleMitText(*this, ueb, "** Ueb 0-1 **");
}

void CListe::TestTeil1002a()
{
    const int ueb1 = Teil(1, 0xF7000004);
    TestZelleMitText(*this, ueb1, "Unterrichtsjahr: ");
    const int von = NeueZelle(ueb1);
    SetZellFormat(von, 0, 0x400);
    SetZeit(von, TestTagNummer(20250901));
    TestZelleMitText(*this, ueb1, "-");
    const int bis = NeueZelle(ueb1);
    SetZellFormat(bis, 0, 0x400);
    SetZeit(bis, TestTagNummer(20260630));
    TestZelleMitText(*this, ueb1, TestFormat("(%d Tage)", 183));
    TestZelleMitText(*this, ueb1, "** Ueb 1-1 **");

    const int ueb2 = Teil(1, 0xF7000004);
    SetTeilFormat(ueb2, 0, 1, 0xF7000003);
    TestZelleMitText(*this, ueb2, "8", 0, 0x1000);
    TestZelleMitText(*this, ueb2, "Klassen mit 182 Sch\xC3\xBClern (0 Klasse(n) ohne Sch\xC3\xBClerzahl)");
    TestZelleMitText(*this, ueb2, "** Ueb 1-2 **");

    const int kopf = Teil(1, 0xF7000008);
    TestZeilenKopf(*this, kopf, {" ", "Pragmat.", "Vertrag."});
    TestZelleMitText(*this, kopf, "Summe", 0, 0x1000);
    TestZelleMitText(*this, kopf, "** Z_UEB 1-1 **");

    const int rumpf = Teil(1, 0xF7000001);
    std::vector<int>& zellen = m_aTestZellen[1];
    zellen = {NeueZelle(rumpf)};
    for (int i = 0; i < 3; ++i) {
        zellen.push_back(NeueZelle(rumpf));
        SetZellFormat(zellen.back(), 0, 0x41000);
    }
    zellen.push_back(NeueZelle(rumpf));
}

void CListe::TestTeil1002b()
{
    const int ueb = Teil(2, 0xF7000004);
    SetTeilFormat(ueb, 2, 1, 0xF7000003);
    TestZelleMitText(*this, ueb, "Nicht Bundesbed. mit Stpl.-Code 06, 08, 09, ....      ** UEB 2-1 **");
    const int kopf = Teil(2, 0xF7000008);
    TestZeilenKopf(*this, kopf, {"SV-Nr.", "Name", "Code", "Von", "Bis", "** Z_UEB 2-1 **"});
    const int rumpf = Teil(2, 0xF7000001);
    std::vector<int>& zellen = m_aTestZellen[2];
    zellen.clear();
    for (int i = 0; i < 6; ++i) zellen.push_back(NeueZelle(rumpf));
    SetZellFormat(zellen[3], 0, 0x400);
    SetZellFormat(zellen[4], 0, 0x400);
}

void CListe::TestTeil1002c()
{
    const int ueb = Teil(3, 0xF7000004);
    SetTeilFormat(ueb, 2, 1, 0xF7000003);
    TestZeilenKopf(*this, ueb, {"Laut Verwaltungsanweisung abzuziehen:", "** Ueb 3-1 **"});
    const int kopf = Teil(3, 0xF7000008);
    TestZeilenKopf(*this, kopf, {" ", "Pragmat.", "Vertrag.", "Summe", "** Z_UEB 3-1 **"});
    const int rumpf = Teil(3, 0xF7000001);
    std::vector<int>& zellen = m_aTestZellen[3];
    zellen = {NeueZelle(rumpf)};
    for (int i = 0; i < 3; ++i) {
        zellen.push_back(NeueZelle(rumpf));
        SetZellFormat(zellen.back(), 1, 0x41001);
    }
    zellen.push_back(NeueZelle(rumpf));
}

void CListe::TestListe1002()
{
    TestKopf1002();
    TestTeil1002a();
    TestTeil1002b();
    TestTeil1002c();
    const char* werte1[] = {"Anzahl", "Anzahl mit WE", "Wert", "davon MDL", "2L-Lehrer \xC3\xBC" "ber Vollbesch\xC3\xA4" "ftigung"};
    const char* werte3[] = {"P82", "P83", "PERS", "GEW", "REFU", "SUMME"};
    const char* namen[] = {"Berger Anna", "Huber Franz", "Maier Eva"};
    const int rumpf1 = liste::BandVonZelle(m_aTestZellen[1][0]);
    const int rumpf2 = liste::BandVonZelle(m_aTestZellen[2][0]);
    const int rumpf3 = liste::BandVonZelle(m_aTestZellen[3][0]);
    for (int runde = 0; runde < 10; ++runde) {
        for (int i = 0; i < 5; ++i) {
            const std::vector<int>& z = m_aTestZellen[1];
            const int pragmat = (runde + 1) * 10 + i;
            const int vertrag = (runde + 2) * 3 + i;
            SetText(z[0], werte1[i]);
            SetZeit(z[1], pragmat);
            SetZeit(z[2], vertrag);
            SetZeit(z[3], pragmat + vertrag);
            SetText(z[4], "** EZ 1 **");
            std::uint32_t flags = 0xFE000001;
            if (i == 0) flags |= 0x002;
            if (i == 4) flags |= 0x00C;
            NeueZeile(rumpf1, flags);
        }
        for (int i = 0; i < 3; ++i) {
            const std::vector<int>& z = m_aTestZellen[2];
            SetText(z[0], TestFormat("%.6d", 100000 + runde * 10 + i));
            SetText(z[1], namen[i]);
            SetText(z[2], TestFormat("%.2d", 6 + i));
            SetZeit(z[3], TestTagNummer(20250901) + i);
            SetZeit(z[4], TestTagNummer(20260630) - i);
            SetText(z[5], "** EZ 2 **");
            NeueZeile(rumpf2, i == 2 ? 0xFE000008 : 0xFE000000);
        }
        for (int i = 0; i < 6; ++i) {
            const std::vector<int>& z = m_aTestZellen[3];
            const int pragmat = (runde + 1) * 15 + i * 5;
            const int vertrag = (i + 1) * 7;
            SetText(z[0], werte3[i]);
            SetZeit(z[1], pragmat);
            SetZeit(z[2], vertrag);
            SetZeit(z[3], pragmat + vertrag);
            SetText(z[4], "** EZ 3 **");
            NeueZeile(rumpf3, i == 5 ? 0xFE00000D : 0xFE000001);
        }
    }
}

// ---- 1003: overtime --------------------------------------------------------

void CListe::TestKopf1003()
{
    Beginn(0);
    m_aTestZellen.assign(2, {});
    const int ueb = Teil(0, 0xF7000004);
    const int monat = TestZelleMitText(*this, ueb, "Mehrarbeit Monat:", 15, 0x8);
    SetZellFormat(monat, 150, 0x2);
    const int nummer = TestZelleMitText(*this, ueb, "10", 250, 0x2);
    SetZellFormat(nummer, 0, 0x4);
    const int name = TestZelleMitText(*this, ueb, "           Testliste 1003", 200, 0x2);
    SetZellFormat(name, 0, 0x4);
    TestZelleMitText(*this, ueb, "** Ueb 0-1 **");
}

void CListe::TestTeil1003()
{
    const int ueb = Teil(1, 0xF7000004);
    const int schule = TestZelleMitText(*this, ueb, "Schule:", 120, 0x2);
    SetZellFormat(schule, 0, 0x4);
    TestZelleMitText(*this, ueb, "Horix Testschule", 2, 0x8);
    TestZelleMitText(*this, ueb, "** Ueb 1-1 **");

    const int zehner = Teil(1, 0xF7000008);
    const int einer = Teil(1, 0xF7000008);
    const int rumpf = Teil(1, 0xF7000001);
    TestZelleMitText(*this, zehner, " ");
    TestZelleMitText(*this, einer, "Tag");
    std::vector<int>& zellen = m_aTestZellen[1];
    zellen = {NeueZelle(rumpf)};
    for (int tag = 1; tag <= 31; ++tag) {
        TestZelleMitText(*this, zehner, tag >= 10 ? std::to_string(tag / 10) : std::string(), 0, 0x1000);
        TestZelleMitText(*this, einer, std::to_string(tag % 10), 0, 0x1000);
        zellen.push_back(NeueZelle(rumpf));
        SetZellFormat(zellen.back(), 0, 0x41000);
    }
    TestZelleMitText(*this, zehner, "** Z_UEB 1-1 **");
    TestZelleMitText(*this, einer, "** Z_UEB 1-2 **");
    zellen.push_back(NeueZelle(rumpf));
}

void CListe::TestListe1003()
{
    TestKopf1003();
    TestTeil1003();
    const std::vector<int>& z = m_aTestZellen[1];
    const int rumpf = liste::BandVonZelle(z[0]);
    const char* zeilen[] = {"Iststunden", "Sollstunden", " "};
    for (int lehrer = 0; lehrer < 12; ++lehrer) {
        for (int i = 0; i < 3; ++i) {
            SetText(z[0], zeilen[i]);
            for (int tag = 1; tag <= 31; ++tag)
                SetText(z[static_cast<std::size_t>(tag)], i == 2 ? std::string() : std::to_string((lehrer + tag + i) % 6));
            SetText(z.back(), "** EZ 1 **");
            NeueZeile(rumpf, i == 0 ? 0xFE000011 : 0xFE000001);
        }
    }
}

// ---- 1004: class teachers' time requests -------------------------------------

void CListe::TestKopf1004()
{
    Beginn(0);
    m_aTestZellen.assign(2, {});
    const int ueb = Teil(0, 0xF7000004);
    TestZeilenKopf(*this, ueb, {"Zeitw\xC3\xBCnsche der Klassenlehrer", "           Testliste 1004", "** Ueb 0-1 **"});
}

void CListe::TestTeil1004()
{
    constexpr int kTage = 6;
    constexpr int kStunden = 8;
    const int ueb = Teil(1, 0xF7000004);
    TestZelleMitText(*this, ueb, "** Ueb 1-1 **");
    const int tage = Teil(1, 0xF7000008);
    const int stunden = Teil(1, 0xF7000008);
    const int rumpf = Teil(1, 0xF7000001);
    TestZelleMitText(*this, tage, " ");
    TestZelleMitText(*this, stunden, " ");
    std::vector<int>& zellen = m_aTestZellen[1];
    zellen = {NeueZelle(rumpf)};
    const CZeitraster& raster = TheZeitraster();
    for (int tag = 1; tag <= kTage; ++tag) {
        for (int stunde = 1; stunde <= kStunden; ++stunde) {
            const int erste = stunde == 1 ? 0x10000 : 0;
            TestZelleMitText(*this, tage, stunde == 1 ? raster.GetWochentagText(tag, 2) : std::string(), 0,
                             static_cast<std::uint32_t>(erste));
            TestZelleMitText(*this, stunden, std::to_string(stunde), 0, static_cast<std::uint32_t>(erste));
            zellen.push_back(NeueZelle(rumpf));
            if (erste != 0) SetZellFormat(zellen.back(), 0, 0x10000);
        }
    }
    TestZelleMitText(*this, tage, "** Z_UEB 1-1 **");
    TestZelleMitText(*this, stunden, "** Z_UEB 1-2 **");
    zellen.push_back(NeueZelle(rumpf));
}

void CListe::TestListe1004()
{
    TestKopf1004();
    TestTeil1004();
    const std::vector<int>& z = m_aTestZellen[1];
    const int rumpf = liste::BandVonZelle(z[0]);
    const char* klassen[] = {"1a", "1b", "2a", "2b", "3a"};
    const char* lehrer[] = {"Berger", "Huber", "Maier"};
    for (int k = 0; k < 5; ++k) {
        for (int l = 0; l < 3; ++l) {
            SetText(z[0], l == 0 ? std::string(klassen[k]) + " " + lehrer[l] : std::string("   ") + lehrer[l]);
            for (std::size_t i = 1; i + 1 < z.size(); ++i)
                SetText(z[i], (static_cast<int>(i) + k + l) % 5 == 0 ? "X" : " ");
            SetText(z.back(), "** EZ 1 **");
            NeueZeile(rumpf, l == 0 ? 0xFE000011 : 0xFE000001);
        }
    }
}
