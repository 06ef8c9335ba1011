// The fixed test list 1001: a form that exercises the builder with column
// groups, a title band, a row group, cells placed by column offset and row
// position, boxes and lines, and groups of numbered sample lines. Every band
// carries a signpost text in double asterisks that names where it stands.

#include <cstdio>
#include <string>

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

bool CListe::TestListe(int nummer)
{
    if (nummer != 1001)
        return false;
    Liste1001(*this);
    return true;
}
