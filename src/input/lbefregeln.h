#pragma once
// The rules of a teacher's teaching qualifications as the qualification
// page edits them: the texts of an entry's grade range and weekly periods,
// the page's columns by country, appending, inserting and removing entries
// (each through the database edit check and queue, marking the document
// modified), deleting the qualifications of all teachers, and in
// Baden-Württemberg the statistics keys of an entry and the teacher's
// qualification kinds.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/estatlisten.h"
#include "values/statpaare.h"

class CLe;
struct CLbef;

// Table and sub-code of a qualification entry in the database queue.
inline constexpr int kLbefTabelle = 101;
inline constexpr int kLbefUnterCode = 165;
// The access right of the commands over all teachers.
inline constexpr int kLbefRecht = 36;
// The settings section of the page.
inline constexpr std::string_view kLbefSektion = "teacherqualification";
// The warning when a qualification kind is chosen twice.
inline constexpr std::string_view kLbefArtDoppelt = "Diese Lehrbefähigungsart wurde schon zugeordnet !";

// The page shows the statistics columns and the kinds grid: the school is
// in Germany, state Baden-Württemberg.
[[nodiscard]] bool LbefMitStatistik();

// One column of the qualification grid.
struct CLbefSpalte {
    int feld;         // mask field number
    int kopfText;     // heading code text and line (the column's description)
    int kopfZeile;
    int titelText;    // heading of row 0 (0: the fixed text)
    int titelZeile;
    const char* titel;  // fixed heading when titelText is 0
    bool rechnet;     // computed, not editable
};
// Subject, grade range, weekly periods; with statistics also teaching
// subject, exam reference and qualification kind.
std::span<const CLbefSpalte> LbefSpalten(bool statistik);

// "%d,%d" of the grades; empty when neither is given.
[[nodiscard]] std::string LbefStufenText(const CLbef& lbef);
// A blank text: no restriction; otherwise the first group of digits is the
// first grade, the second the last (the first when missing or smaller).
void LbefStufenSetzen(CLbef& lbef, std::string_view text);
// The teacher's weekly periods in the entry's subject or group, with at
// most one decimal.
[[nodiscard]] std::string LbefStundenText(const CLe& le, const CLbef& lbef);

// A new entry of the name with no grade restriction. With statistics the
// subject of that short name gives the teaching subject (field 1 of the
// subject's statistics text), and a teacher with exactly one kind gives
// the kind (field 3).
[[nodiscard]] CLbef LbefNeu(const CLe& le, std::string_view name, bool statistik);

// Appends the entry after the edit check; queued as added, the document
// marked modified. False when refused.
bool LbefAnhaengen(CLe& le, const CLbef& lbef);
// Inserts entries of the names at the index (appended beyond the end),
// in their order, after one edit check; each queued as added.
bool LbefEinfuegen(CLe& le, std::size_t index, std::span<const std::string> namen);
// Removes `anzahl` entries from the index after one edit check; each
// queued as deleted. Returns the number removed (0 when refused).
int LbefEntfernen(CLe& le, std::size_t index, std::size_t anzahl);
// The entry changed: the document is modified.
void LbefGeaendert(CLe& le);
// Every teacher's entries go within one database action; teachers the
// edit check refuses keep theirs. Returns the number of entries removed.
int AlleLbefLoeschen();

enum class LbefListe { Art, Lehrfach, Pruefbezug };
// The E-Stat list of the qualification page.
[[nodiscard]] std::vector<CEStatEintrag> LbefEStatListe(LbefListe liste);
// The drop-down list text: "#key;text" joined by "|".
[[nodiscard]] std::string LbefComboText(std::span<const CEStatEintrag> liste);
// The "Art" column's list of the kinds the teacher has; "#0; " for none.
[[nodiscard]] std::string LbefArtCombo(std::span<const CEStatEintrag> arten);

// One row of the kinds grid: the key's text and the first number of the
// teacher's pair (0 for a row typed on the page).
struct CLbefArtZeile {
    std::string schluessel;
    std::int64_t erstes = 0;
};
// The pairs of the rows: the first row of a key makes the pair, later rows
// of the same key and rows without a key are skipped.
[[nodiscard]] CStatPaarListe LbefArtPaare(std::span<const CLbefArtZeile> zeilen);
// Whether another row than `zeile` holds the key.
[[nodiscard]] bool LbefArtVergeben(std::span<const CLbefArtZeile> zeilen, std::size_t zeile, std::string_view schluessel);
// Writes the rows as the teacher's kinds. With `melden` the teacher is
// marked changed on a page and queued (sub-code 0), the document modified.
void LbefArtenSpeichern(CLe& le, std::span<const CLbefArtZeile> zeilen, bool melden);
