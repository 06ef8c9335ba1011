#pragma once
// The co-used teachers of the extra-duty accounting: teachers of this school
// who also teach at other schools. Per teacher (CMitverwendung) the schools
// (CMitverwendungSchule) and per school the calendar weeks of the month
// (CMitverwendungWoche) with what the school delivered in its FMD file:
// day letters, substitutions (AnzVertr), AnzOrd and half-hour
// substitutions (VBFLZ).

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CLe;

struct CMitverwendungWoche {
    int m_nWoche = 0;  // calendar week 1-53
    bool m_bGeliefert = false;
    std::string m_strTage = "0000000";  // one letter per day of the week
    int m_nAnzVertr = 0;
    int m_nAnzOrd = 0;
    int m_nVBFLZ = 0;
};

struct CMitverwendungSchule {
    std::string m_strSchulNummer;  // six digits, or "??????" when none was found
    std::vector<std::unique_ptr<CMitverwendungWoche>> m_aWochen;

    // The week item of the calendar week; null when none.
    [[nodiscard]] CMitverwendungWoche* FindWoche(int woche) const;
};

class CMitverwendung {
public:
    static constexpr int kWochenZaehler = 6;

    explicit CMitverwendung(CLe& lehrer) : m_pLehrer(&lehrer) {}

    // The school entry of the number (exact text), appended when missing;
    // then one week item per calendar week first .. last that it lacks.
    // A month across the year end (last < first) runs to week 53 when last
    // is 1, and from week 0 when first is above 51; the first item of such
    // a range is week `first`, its last item week `last`.
    void AddWochen(std::string_view schulNummer, int ersteWoche, int letzteWoche);
    // The week counters of one earlier month into the accumulated count:
    // a counter c > 0 at position i adds c, less 1 when the teacher had no
    // paid substitutions in school week f + i.
    void Zaehlen(int ersteSchulwoche);
    // The same with the answer to "paid substitutions in this school week"
    // given.
    void Zaehlen(int ersteSchulwoche, const std::function<bool(int schulwoche)>& hatBezahlte);
    // The school entry of the number; null when none.
    [[nodiscard]] CMitverwendungSchule* FindSchule(std::string_view schulNummer) const;

    [[nodiscard]] CLe& GetLehrer() const { return *m_pLehrer; }

    int m_nFremdVertretungen = 0;  // accumulated over the earlier months
    std::array<int, kWochenZaehler> m_anWochenZaehler{};
    std::vector<std::unique_ptr<CMitverwendungSchule>> m_aSchulen;

private:
    CLe* m_pLehrer;
};

// Whether the teacher had paid substitutions in the school week (a week
// account computed for that single week).
bool HatBezahlteVertretungen(const CLe& lehrer, int schulwoche);

// The teacher's per-period copy in force on the first day of month 1-12,
// or the teacher itself.
CLe& ElementFuerMonat(CLe& lehrer, int monat);
