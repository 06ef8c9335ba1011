#pragma once
// CDbTabStamm: the base of the master-data accessors. It adds to the
// accessor base what these tables share: the key columns and the sort that
// follows them, the six-current rule of a re-read, the sign texts of
// one-character values, the exchange of a value that may be left unset
// (a blank letter in BlankFlags) and the per-term copy of the row's term
// brought in line with the element the row was read into.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/flagbits.h"
#include "base/kennbuchstaben.h"
#include "database/dbelement0.h"
#include "database/dbtab.h"

class CDatum;

// One row of a table as the administration dialogs list it: scope, id and
// short name (departments, periods).
struct CDbNamensZeile {
    std::int32_t m_SCHOOL_ID = 0;
    std::int32_t m_SCHOOLYEAR_ID = 0;
    std::int32_t m_VERSION_ID = 0;
    std::int32_t m_Id = 0;
    std::string m_Name;
};

// The names of the rows of the school, school year and version, in the
// order of the list, joined by ","; empty when there is none.
[[nodiscard]] std::string DbNamensListe(const std::vector<CDbNamensZeile>& zeilen, std::int32_t school, std::int32_t year,
                                        std::int32_t version);

class CDbTabStamm : public CDbTab {
public:
    // The table codes the master-data accessors look each other up by.
    static constexpr int kCodeAbteilung = 6;
    static constexpr int kCodeStTafel = 16;
    static constexpr int kCodeLehrer = 101;

    CDbTabStamm(CDbSitzung& sitzung, std::uint8_t tabCode, std::vector<std::string> schluessel);

    [[nodiscard]] std::string GetKeyColumn(int i) const override;
    // The scope, then the key columns.
    [[nodiscard]] std::vector<std::string> GetOrderBy() const override;
    // The tables of one row per term (keyed with TERM_ID) compare Number
    // too, without the base's option to skip it.
    [[nodiscard]] int CompareRecords(const CDbElement0& a, const CDbElement0& b, int flags) const override;

    // The element's database number, 0 for none.
    [[nodiscard]] static std::int32_t DbNr(CElement* element);

    // A one-character value as its column text: the character, or the empty
    // text for a control character, a code of 128 or more and (unless
    // `leerBehalten`) the blank.
    [[nodiscard]] static std::string ZeichenText(char zeichen, bool leerBehalten = false);
    // The first character of a column text, the blank for an empty text.
    [[nodiscard]] static char TextZeichen(std::string_view text);

    // A value with a blank letter, in the direction of the flags: from the
    // element the indicator and the letter (when the not-set bit is set) and
    // the value; into the element the value, the bit from the letter and
    // then the default for a set bit; with neither flag (or without element)
    // only the indicator from BlankFlags. `indikator` may be null.
    template <class S, class W, class B>
    static void Leerwert(CDbElement0& satz, int flags, W* wert, B* bits, std::uint8_t maske, bool* indikator,
                         char buchstabe, S& spalte, std::int64_t standard)
    {
        const bool leerText = HasFlagLetter(satz.m_BlankFlags, buchstabe);
        if ((flags & kElementZuSatz) != 0 && wert != nullptr) {
            const bool leer = (*bits & maske) != 0;
            AppendFlagLetter(satz.m_BlankFlags, buchstabe, leer);
            spalte = static_cast<S>(*wert);
            if (indikator != nullptr) *indikator = leer;
        } else if ((flags & kSatzZuElement) != 0 && wert != nullptr) {
            SetzeBits(*bits, maske, leerText);
            *wert = static_cast<W>(leerText ? standard : static_cast<std::int64_t>(spalte));
            if (indikator != nullptr) *indikator = leerText;
        } else if (indikator != nullptr) {
            *indikator = leerText;
        }
    }
    // The same for a value and bits that are members of the element.
    template <class E, class S, class W>
    static void Leerwert(CDbElement0& satz, int flags, E* element, bool* indikator, char buchstabe, S& spalte,
                         W std::type_identity_t<E>::*wert, std::uint8_t std::type_identity_t<E>::*bits,
                         std::uint8_t maske, std::int64_t standard)
    {
        Leerwert(satz, flags, element != nullptr ? &(element->*wert) : nullptr,
                 element != nullptr ? &(element->*bits) : nullptr, maske, indikator, buchstabe, spalte, standard);
    }

    // A date with a blank letter (bit `maske` of the element's `bits`):
    // unset, it reads as `standard` (the school year's first or last day)
    // whatever the column holds. Without element or direction only the
    // indicator from BlankFlags.
    template <class E>
    static void LeerDatum(CDbElement0& satz, int flags, E* element, bool& indikator, char buchstabe, std::int32_t& spalte,
                          CDatum std::type_identity_t<E>::*datum, std::uint8_t std::type_identity_t<E>::*bits,
                          std::uint8_t maske, const CDatum& standard)
    {
        const bool leerText = HasFlagLetter(satz.m_BlankFlags, buchstabe);
        if (element != nullptr && (flags & kElementZuSatz) != 0) {
            indikator = (element->*bits & maske) != 0;
            AppendFlagLetter(satz.m_BlankFlags, buchstabe, indikator);
            spalte = (element->*datum).GetYmd();
        } else if (element != nullptr && (flags & kSatzZuElement) != 0) {
            SetzeBits(element->*bits, maske, leerText);
            indikator = leerText;
            if (leerText) element->*datum = standard;
            else (element->*datum).Set(spalte, 1);
        } else {
            indikator = leerText;
        }
    }
    // A date column (yyyymmdd, 0 for no date) whose blank letter leaves the
    // date as it is when read.
    static void Datum(CDbElement0& satz, int flags, bool mitElement, char buchstabe, std::int32_t& spalte, CDatum& datum,
                      std::uint8_t& bits, std::uint8_t maske);

protected:
    // When the session is open (not during the full load) and the current
    // element is one of the six current elements, the sync cycle redraws
    // the timetables.
    void SechsAktuelle();
    // After a row was read into the current element of a per-term list: the
    // copy of the row's term takes the element's data.
    void TermKopieAbgleichen();

private:
    std::vector<std::string> m_Schluessel;
};

// The base of the sub-row accessors: the owner accessor of a table code
// answers for the key columns, the key values and the element id.
class CDbTabUnterzeilen : public CDbTab {
public:
    CDbTabUnterzeilen(CDbSitzung& sitzung, std::uint8_t tabCode, int ownerCode);

    [[nodiscard]] std::string GetKeyColumn(int i) const override;
    [[nodiscard]] std::int32_t GetKeyValue(int i) override;
    [[nodiscard]] std::int32_t GetElementId() override;
    // Without the base's option to skip Number.
    [[nodiscard]] int CompareRecords(const CDbElement0& a, const CDbElement0& b, int flags) const override;

protected:
    // The owner accessor: the current one, else the registered one of the
    // owner's code.
    [[nodiscard]] CDbTab* OwnerTab() const;
    [[nodiscard]] int OwnerCode() const { return m_nOwnerCode; }
    // The registered owner accessor becomes the current owner, with the
    // element of the row's owner key (its FindMemElement) as its current
    // element; the element, null when none.
    CElement* FindOwnerByKey(const CDbElement0& satz);

private:
    int m_nOwnerCode;
};
