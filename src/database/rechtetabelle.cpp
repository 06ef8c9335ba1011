#include "database/rechtetabelle.h"

#include <array>

namespace {

constexpr std::uint64_t RechtBit(int n) { return std::uint64_t{1} << n; }

constexpr std::array<SRechtItem, 71> kRechtTabelle{{
    {1, RechtBit(20), "$Allgemeine Schuldaten"},
    {2, RechtBit(20), "$Zeitraster"},
    {3, RechtBit(20), "$diverse Einstellungen"},
    {4, RechtBit(12), "$Lehrerzuordnung"},
    {5, RechtBit(12), "$Teamoptimierung"},
    {6, RechtBit(5), "$Datenimport"},
    {220, RechtBit(0), "$Daten einlesen"},
    {221, RechtBit(1), "$Daten schreiben"},
    {222, RechtBit(2), "$Daten auf kvn speichern"},
    {223, RechtBit(3), "$neues Schuljahr anlegen"},
    {225, RechtBit(5), "$Daten importieren/exportieren"},
    {226, RechtBit(6), "$Stammdaten"},
    {227, RechtBit(7), "$Stammdaten"},
    {228, RechtBit(8), "$Stammdaten"},
    {229, RechtBit(9), "$Abteilung"},
    {230, RechtBit(10), "$Wertrechnung"},
    {231, RechtBit(11), "$Unterricht"},
    {232, RechtBit(12), "$Unterrichtsplanung"},
    {234, RechtBit(14), "$Optimierung"},
    {14, RechtBit(14), "$Beste Pläne einer Optimierung"},
    {235, RechtBit(15), "$Diagnose"},
    {236, RechtBit(16), "$Stundenplan"},
    {237, RechtBit(17), "$Stundenpläne löschen"},
    {238, RechtBit(18), "$Pausenaufsichten"},
    {239, RechtBit(19), "$Druck"},
    {240, RechtBit(20), "$Schuldaten"},
    {241, RechtBit(21), "$Kalender"},
    {242, RechtBit(22), "$Absenzen"},
    {243, RechtBit(23), "$Bereitschaften"},
    {244, RechtBit(24), "$Vertretungsplanung"},
    {245, RechtBit(25), "$Perioden"},
    {246, RechtBit(26), "$Jahresperiodenplanung"},
    {247, RechtBit(27), "$Opt. Perioden"},
    {248, RechtBit(28), "$Kursplanung"},
    {249, RechtBit(29), "$Studentenstundenplan"},
    {250, RechtBit(30), "$Kurswahlen"},
    {251, RechtBit(31), "$Kursoptimierung"},
    {252, RechtBit(32), "$Klausurplanung"},
    {253, RechtBit(33), "$Abteilungsstundenplan"},
    {254, RechtBit(34), "$Ansichten"},
    {255, RechtBit(35), "$Eingabeassistent"},
    {11, RechtBit(10), "$Glättung"},
    {12, RechtBit(14), "$Gewichtung"},
    {13, RechtBit(14), "$Optimierungsdialog"},
    {15, RechtBit(14), "$Raumoptimierung"},
    {16, RechtBit(12), "$Unterricht aus Stundentafel"},
    {17, RechtBit(12), "$Fächer in Stundentafel eintragen"},
    {18, RechtBit(18), "$Pausenaufsichten Gewichtung"},
    {20, RechtBit(24), "$Vertretungsplanung"},
    {21, RechtBit(24), "$Vertretungsplanung"},
    {22, RechtBit(20), "$Ferien"},
    {23, RechtBit(19), "$Einstellungen Berichte"},
    {24, RechtBit(24), "$Einstellungen Vertretungsplanung"},
    {25, RechtBit(25), "$Perioden"},
    {26, RechtBit(28), "$Kursplanung"},
    {27, RechtBit(28), "$Kursplanung"},
    {28, RechtBit(28), "$Kursplanung"},
    {29, RechtBit(29), "$Schuljahreswechsel Kursplanung"},
    {30, RechtBit(28), "$Kursplanung"},
    {31, RechtBit(28), "$Kursplanung"},
    {32, RechtBit(26), "$Jahresperiodenplanung"},
    {33, RechtBit(26), "$Jahresperiodenplanung"},
    {34, RechtBit(13), "$Schwerpunktbildung"},
    {35, RechtBit(12), "$Unterricht"},
    {36, RechtBit(7), "$Lehrbefähigung"},
    {38, RechtBit(30), "$Kursplanung"},
    {39, RechtBit(30), "$Kursplanung"},
    {40, RechtBit(31), "$Kurs-Teiloptimierung"},
    {41, RechtBit(31), "$Kurs-Teiloptimierung"},
    {224, RechtBit(4), ""},
    {0, 0, ""},
}};

}  // namespace

std::span<const SRechtItem> RechtTabelle() { return kRechtTabelle; }

const SRechtItem* FindRechtItem(std::uint32_t item, std::uint32_t unter)
{
    const std::uint64_t nummer = (std::uint64_t{unter} << 32) | item;
    for (const SRechtItem& zeile : kRechtTabelle) {
        if (zeile.m_nGruppe == 0) break;
        if (zeile.m_nNummer == nummer) return &zeile;
    }
    return nullptr;
}
