#pragma once
// The cell and row rules of the teacher's record dialogs (functions,
// events, reductions; model/leliste.h): the text a record shows in each
// of the eight grid columns, how an edited cell text goes into the record,
// the check of an edited cell and the check of all records before OK.
// The plain rules serve the dialogs of the program; the E-Stat kinds change
// some columns. The dialogs (values/ui) drive them.
//
// Columns: 0 the row mark, 1 first text, 2 second text, 3 the number, 4 a
// flag, 5 from, 6 to, 7 comment. Hours are read with the C library's rules
// ("." is the decimal point whatever the locale).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CLeListenEintrag;

namespace lelisten {

inline constexpr int kSpalten = 8;
inline constexpr int kSpalteText1 = 1;
inline constexpr int kSpalteText2 = 2;
inline constexpr int kSpalteZahl = 3;
inline constexpr int kSpalteFlag = 4;
inline constexpr int kSpalteVon = 5;
inline constexpr int kSpalteBis = 6;
inline constexpr int kSpalteKommentar = 7;

// Results of the cell check.
inline constexpr int kZelleOk = 0;
inline constexpr int kZellePflicht = -1;  // message 40048
inline constexpr int kZelleDatum = -2;    // message 40049
inline constexpr int kZelleZahl = -3;     // message 40049

// The record that blocks OK: its index in the list and the failing column.
struct CZeilenFehler {
    int index = 0;
    int spalte = 0;
    friend bool operator==(const CZeilenFehler&, const CZeilenFehler&) = default;
};

// A decimal text in hundredths: read with the C rules, written with two
// decimals and taken without its point ("2.5" is 250, "" is 0). None when
// the text is not such a number or its hundredths leave 32 bits.
[[nodiscard]] std::optional<std::int32_t> HundertstelAusText(std::string_view text);
// Hundredths as hours with two decimals ("%.2f": 250 is "2.50").
[[nodiscard]] std::string HundertstelText(std::int32_t hundertstel);

}  // namespace lelisten

class CLeListenRegeln {
public:
    virtual ~CLeListenRegeln() = default;

    // The column's text of the record: 1, 2 and 7 the texts, 3 the number
    // ("%d"), 5 and 6 the dates (empty when not set), 0 and 4 nothing.
    [[nodiscard]] virtual std::string GetZellText(int spalte, const CLeListenEintrag& eintrag) const;
    // Takes an edited cell text: 1, 2 and 7 as they are, 3 a whole number
    // (0 when empty), 5 and 6 dates (an empty text clears the date).
    virtual void SetZellWert(int spalte, std::string_view text, CLeListenEintrag& eintrag) const;
    // The check of a text being typed: kZelleZahl for a column-3 text that
    // is not a number, kZelleDatum for a non-empty column-5 or 6 text that
    // is not a date, else kZelleOk.
    [[nodiscard]] virtual int PruefeZelle(int spalte, std::string_view text) const;
    // The first record that blocks OK; none allows it (the plain rules
    // always do).
    [[nodiscard]] virtual std::optional<lelisten::CZeilenFehler> PruefeZeilen(
        const std::vector<CLeListenEintrag>& eintraege) const;
};

// The functions and tasks of E-Stat: the function's id (1), the subject's
// id (2), the office flag (4, "x" for a flag text with "D"). A record needs
// its function and its from date.
class CEStatFunktionRegeln : public CLeListenRegeln {
public:
    [[nodiscard]] std::string GetZellText(int spalte, const CLeListenEintrag& eintrag) const override;
    void SetZellWert(int spalte, std::string_view text, CLeListenEintrag& eintrag) const override;
    [[nodiscard]] std::optional<lelisten::CZeilenFehler> PruefeZeilen(
        const std::vector<CLeListenEintrag>& eintraege) const override;
};

// The reductions of E-Stat: as the functions, with hours in hundredths in
// column 3. A record needs a reduction or a reason and more than 0 hours.
class CEStatReduktionRegeln final : public CEStatFunktionRegeln {
public:
    [[nodiscard]] std::string GetZellText(int spalte, const CLeListenEintrag& eintrag) const override;
    void SetZellWert(int spalte, std::string_view text, CLeListenEintrag& eintrag) const override;
    [[nodiscard]] std::optional<lelisten::CZeilenFehler> PruefeZeilen(
        const std::vector<CLeListenEintrag>& eintraege) const override;
};

// The events of E-Stat: the event kind (1), the office number (2; "." or
// nothing takes the school's), hours in hundredths (3). A record needs its
// kind, office number, hours and from date.
class CEStatVorgangRegeln final : public CLeListenRegeln {
public:
    // `dienststelle` gives the school's office number when it is needed.
    explicit CEStatVorgangRegeln(std::function<std::string()> dienststelle);

    [[nodiscard]] std::string GetZellText(int spalte, const CLeListenEintrag& eintrag) const override;
    void SetZellWert(int spalte, std::string_view text, CLeListenEintrag& eintrag) const override;
    [[nodiscard]] std::optional<lelisten::CZeilenFehler> PruefeZeilen(
        const std::vector<CLeListenEintrag>& eintraege) const override;

private:
    std::function<std::string()> m_fnDienststelle;
};
