#pragma once
// The element records of the data file on the reader's and the writer's
// side: the element created from its main record "00", the sub-records of
// the current element ("ZA", "ZM", "ZT" and the kinds' own records), and the
// element section of the writer, which walks the element lists and lets
// every element write its records (with two or more periods the period
// copies of classes, teachers and rooms, grouped by the period manager).

#include <string_view>

class CAsciZeilen;
class CElement;
class CElPerioden;
class IPeriodenDatei;

// Creates an element of the kind from its main record and makes it the
// current element. A holiday joins the holiday list at once. An element
// whose short name its list holds already is kept but marked deleted (with
// a single period, and always for absence reasons); a placeholder "." in a
// list that has elements is dropped and leaves no element current. Any
// kind byte without an element class creates nothing.
void ReadElementMain(char art, std::string_view line);

// Applies the sub-record of an element to the current object of its kind;
// without one the line is passed over. False when the tag is none of the
// element sub-records.
bool ReadElementSubRecord(std::string_view line);
// Makes an existing element the reader's current element of its kind, as
// its record constructor does for a new one: the sub-records that follow
// apply to it.
void SetAktuellesElement(CElement& element);

// The element section of the writer: the element lists in the settings
// object's order, the holiday list passed over. One element (or per-period
// entry) per call of Next.
class CElementAbschnitt {
public:
    // Starts at the first list; `perioden` is the manager of two or more
    // periods whose lists keep period copies, or null.
    void Start(IPeriodenDatei* perioden);
    // Writes the records of the next element that writes any; false when
    // the section has nothing left.
    bool Next(CAsciZeilen& zeilen);

private:
    IPeriodenDatei* m_pPerioden = nullptr;
    int m_nListe = 0;
    int m_nElement = 0;
};

// The records of one element with period copies: every distinct copy that
// is not deleted writes its full records into the line list of its index;
// then one line "0p" + kind letter + " ," names for each copy written the
// periods it stands for ("1-2-"), and the period manager places the lists.
// Nothing when no copy writes a line.
void WriteElPerioden(CElPerioden& eintrag, char art, CAsciZeilen& zeilen, IPeriodenDatei& perioden);
