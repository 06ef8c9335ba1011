#pragma once
// CLeVtrKonto: the substitution account of one teacher. Its value for a
// counting period around a reference day: type 1 the counted substitutions,
// type 2 the counted substitutions set off against them (cancelled lessons).
//
// Gap: the week account's own figures (target and actual values, paid and
// unpaid substitutions, cancelled days, extra duty) come with the extra-duty
// accounting; the account counts through the registered substitution
// counter.

class CLe;

// Counting periods of an account value.
inline constexpr int kKontoTag = 1;
inline constexpr int kKontoWoche = 2;   // first to seventh weekday of the reference day's week
inline constexpr int kKontoMonat = 3;   // the reference day's calendar month
inline constexpr int kKontoSchuljahr = 4;  // any other period: the school year

// The first and last day (day numbers) of the counting period around the
// reference day.
void KontoZeitraum(int zeitraum, int bezugsTag, int& von, int& bis);

class CLeVtrKonto {
public:
    // Account types.
    static constexpr int kVertretungen = 1;
    static constexpr int kEntfall = 2;

    // The teacher's total of the type over the counting period around the
    // reference day.
    [[nodiscard]] static int Wert(const CLe& lehrer, int typ, int zeitraum, int bezugsTag);
};
