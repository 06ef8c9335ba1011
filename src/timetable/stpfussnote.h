#pragma once
// The footnotes of a timetable grid. A cell that holds more than its fields
// can show gets a number ("1)", "2)" ...); the footnote of that number
// lists every lesson of the cell line by line in four columns: teacher,
// subject and room; classes; time restrictions; texts. CStpFussnoten is the
// grid's footnote list together with the subjects and teachers that occur
// in the footnoted cells, which the printed abbreviation legend lists.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CFa;
class CLe;
class CStpZelle;
class CVtrZustand;

// One line of a footnote.
struct CStpFussnotenZeile {
    std::string m_strLeFaRa;   // teacher, subject and room
    std::string m_strKlassen;
    std::string m_strZeit;
    std::string m_strText;
};

class CStpFussnote {
public:
    // Column masks of SetText, tried in the order text, teacher/subject/room,
    // classes, time.
    static constexpr int kText = 1;
    static constexpr int kLeFaRa = 2;
    static constexpr int kKlassen = 4;
    static constexpr int kZeit = 8;

    // The footnote of the cell with its number; the label is "%d)".
    CStpFussnote(CStpZelle* zelle, int nummer);

    // An empty text does nothing. From line `start` on the first line whose
    // addressed column is empty takes the text (a line is appended when
    // none is left); with several mask bits the first bit that finds an
    // empty column wins.
    void SetText(std::size_t start, std::string_view text, int maske);
    // The classes of a coupling line from line `start`; a line affected by
    // the substitution state shows them in parentheses unless they already
    // stand in parentheses.
    void AddKlassen(std::size_t start, std::string_view klassen, bool betroffen);

    // Substitution planning: the event of the slot (text, classes, teachers
    // and rooms), then each substitution record of the state (text, classes,
    // substitute teacher, subject and room), each from the line count at
    // entry.
    void AddVertretungen(const CVtrZustand& zustand);

    [[nodiscard]] std::size_t ZeilenZahl() const { return m_aZeilen.size(); }

    std::vector<CStpFussnotenZeile> m_aZeilen;
    CStpZelle* m_pZelle = nullptr;  // the cell the footnote was made for; not owned
    std::string m_strLabel;
    int m_nNummer = 0;
};

// The footnote list of a grid with the abbreviation lists of the legend.
struct CStpFussnoten {
    // Empties the footnotes (and the counter); the abbreviation lists stay.
    void Leeren()
    {
        m_apFussnoten.clear();
        m_nZaehler = 0;
    }

    std::vector<std::unique_ptr<CStpFussnote>> m_apFussnoten;
    std::vector<CFa*> m_apFaecher;  // subjects of the footnoted cells
    std::vector<CLe*> m_apLehrer;   // teachers of the footnoted cells
    int m_nZaehler = 0;             // the last number given
};
