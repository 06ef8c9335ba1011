#pragma once
// The value lines of a teacher in Luxembourg. Every lesson line of the
// teacher gets a class-size factor from the class's level and its number of
// students; factors above 1.0 count only up to the teacher's task hours (22,
// or 16.5, 11 or 5.5 for part-time tasks). The teacher totals and the line
// values of the model reach them through CLuxWerte; the views manager holds
// the one object.

#include <cstdint>
#include <string>
#include <vector>

#include "model/luxwerte.h"

class CElement;
class CKla;
class CLe;
class CListe;
class CMaske;
class CUnt;
class CUntDruck;

// One value line: one lesson of the teacher.
class CWertZeileLU {
public:
    // Mark of the line's class.
    static constexpr char kGewoehnlich = ' ';
    static constexpr char kMarkeE = 'E';  // class with attribute letter 3
    static constexpr char kMarkeP = 'P';  // class with attribute letter 1
    // No fixed value.
    static constexpr std::int32_t kKeinFixwert = -1;

    CWertZeileLU() = default;
    // The line of the lesson for the teacher (or another element: its short
    // name then names no teacher and the lesson's last line is taken).
    CWertZeileLU(const CUnt& unt, const CElement* le);

    // The class-size factor of the class's level (the short name of its
    // curriculum is the level code) and the line's students; 1.0 for a
    // class without level or a level without table.
    void SetKlassenFaktor(const CKla* kla, const CElement* le);

    // The nine print columns: lesson number, subject, class, mark,
    // students, hours value, factor, fixed value (empty without one) and
    // value (the factor when the value is -1), the numbers with three
    // decimals.
    [[nodiscard]] std::vector<std::string> DruckSpalten() const;

    std::string m_strFach;
    std::string m_strKlasse;  // the line's class text up to the first ','
    char m_cMarke = kGewoehnlich;
    const CUnt* m_pUnt = nullptr;
    std::int32_t m_nFaktor = 0;         // class-size factor, 1/100000
    std::int32_t m_nFixWert = 0;        // fixed value, or -1
    std::int32_t m_nWert = 0;           // the line's value, 1/100000
    std::int32_t m_nStundenWert = 0;    // hours times value factors; 0 for fixed values
    int m_nFachIndex = -1;              // position in the subject list
    int m_nKlassenIndex = -1;           // position in the class list
    int m_nSchueler = 0;                // students the factor is chosen by
};

class CWertZeilenLU : public CLuxWerte {
public:
    CWertZeilenLU() = default;
    ~CWertZeilenLU() override = default;

    // Deletes all lines.
    virtual void Leeren() { m_aZeilen.clear(); }
    // One line per lesson of the teacher, in the teacher's lesson order.
    void Aufbauen();
    // Lines with mark E first and P last; within a mark higher factors
    // first, then by subject and by class position.
    void Sortieren();
    // Factors above 1.0 count up to the quota of the teacher's task value:
    // the line that passes it is split, the lines from it on keep factor 1.0.
    void Kappen();
    // Builds, orders and caps the lines and returns the sum of their values
    // (a value of -1 counts as the line's factor); 0 without a teacher.
    int Summe();

    // CLuxWerte: one line of the lesson for the element, and the teacher's
    // sum.
    int ZeilenWert(CUnt& unt, const CElement* element) override;
    int LehrerSumme(CLe& le) override;

    // Builds, orders and caps the teacher's lines and prints them and their
    // total; the first line starts a page when the mask prints one page per
    // element.
    void Drucken(CUntDruck& druck);
    // The value lists of every teacher of the views manager's selection
    // that is printed and has lessons, into the list. The mask's current
    // element follows the teachers and is shown again afterwards.
    void ListeDrucken(CListe& liste, int argument);

    void SetLehrer(CLe* le) { m_pLe = le; }
    // The mask that prints the lines; may be null.
    void SetMaske(CMaske* maske) { m_pMaske = maske; }
    [[nodiscard]] CLe* GetLehrer() const { return m_pLe; }
    [[nodiscard]] const std::vector<CWertZeileLU>& GetZeilen() const { return m_aZeilen; }

private:
    std::vector<CWertZeileLU> m_aZeilen;
    CLe* m_pLe = nullptr;  // not owned
    CMaske* m_pMaske = nullptr;  // not owned
};
