#pragma once
// What the exam planning window does to the document's exam list, without
// widgets: delete, copy and split the exams, the placeholder supervisors
// before the special duties, storing the edited working copy with its
// checks, the texts of a list row, the period labels of the form, and the
// list's date range with its settings values.

#include <array>
#include <string>
#include <string_view>

class CKlausur;
class CKlausurListe;

namespace klausurplan {

// Kind of the database queue entries of an exam.
inline constexpr int kDbArt = 19;
inline constexpr int kDbNeu = 2;
inline constexpr int kDbGeaendert = 1;
// The weekly maximum the settings dialog accepts.
inline constexpr int kWochenMaximumMax = 99;

}  // namespace klausurplan

// Deletes every exam of the list's chosen exams. When any went, the next
// exam behind the last deleted one that is not marked deleted becomes the
// current exam (null, a new exam, when there is none). The number deleted.
int KlausurenLoeschen(CKlausurListe& liste);
// A copy of the current exam (its own new number), placed before the other
// exams of its day, becomes the current exam and is queued; null without a
// current exam.
CKlausur* KlausurKopieren(CKlausurListe& liste);
// Splits the current exam into one exam per course entry, each with the
// students who chose that course; the split exam is deleted, the exam of
// its last course becomes current. Null without a current exam or with
// fewer than two course entries.
CKlausur* KlausurTeilen(CKlausurListe& liste);
// Every period of the chosen exams that has no supervising teacher gets the
// first placeholder teacher; the number of periods filled (0 without one).
int PlatzhalterEintragen(CKlausurListe& liste);
// 0 .. 99.
[[nodiscard]] constexpr bool WochenMaximumGueltig(int wert)
{
    return wert >= 0 && wert <= klausurplan::kWochenMaximumMax;
}

// The label number of the time grid's first period (1 without a grid).
[[nodiscard]] int KlausurErstesLabel();
// The label number of the last period of the time grid's days.
[[nodiscard]] int KlausurLetztesLabel();
// Form labels and the exam's period indexes: index = label + 1 - first label.
[[nodiscard]] int KlausurLabelZuIndex(int label);
[[nodiscard]] int KlausurIndexZuLabel(int index);

// Why the working copy could not be stored: 0 stored; -1 the right or the
// database edit was refused (the database said so); else the number of the
// message shown (40092 no teaching day, 40089 first, 40090 last period
// outside the day).
int KlausurPruefen(const CKlausur& kopie);
// Stores the working copy (already read from the form): checks right 252,
// the database edit and the day and periods; a new exam when there is no
// current one (it becomes current), else the current one takes the copy and
// is sorted again when its day or periods changed. Queued twice and the
// document marked changed. The result as KlausurPruefen; messages shown.
int KlausurSpeichern(CKlausurListe& liste, const CKlausur& kopie);

// The ten texts of an exam's list row: day, from, to, name, text, courses,
// students, teachers, rooms, classes.
inline constexpr int kKlausurSpalten = 10;
[[nodiscard]] std::array<std::string, kKlausurSpalten> KlausurZeilenTexte(const CKlausur& klausur);

// The exam list's date filter: the shown range, the range kept while the
// whole school year is shown, and the whole-school-year flag. Day numbers.
struct CKlausurZeitraum {
    int nVon = 0;
    int nBis = 0;
    int nBehaltenVon = 0;
    int nBehaltenBis = 0;
    bool bGanzesJahr = false;

    // From the settings "DateFlag" and "Date" within the school year; a
    // "Date" whose first number is above 19000101 holds two yyyymmdd dates.
    void Lesen(int flag, std::string_view datum, int sjVon, int sjBis);
    // "Date": the kept range while the whole year is shown, else the shown.
    [[nodiscard]] std::string DatumText() const;
    [[nodiscard]] int Flag() const { return bGanzesJahr ? 1 : 0; }
    // Switches the whole school year on (keeping the shown range) or off
    // (the kept range returns).
    void GanzesJahrUmschalten(int sjVon, int sjBis);
    // A picker took a new date: the other end follows so that the range is
    // never reversed; the whole school year goes off.
    void VonSetzen(int tag);
    void BisSetzen(int tag);
};
