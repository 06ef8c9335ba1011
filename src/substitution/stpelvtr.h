#pragma once
// CStpElVtr: the substitution data of one timetable element (a teacher, a
// class, a room), keyed by the element's kind letter and short name: the
// absences of the element in the order they joined, and the substitutions
// the element gives. The substitution manager makes one on demand and owns
// it.

#include <string>
#include <vector>

class CAbsenz;
class CElement;
class CVertretung;

class CStpElVtr {
public:
    explicit CStpElVtr(CElement& element);

    // Whether the record is the one of that kind letter and short name.
    [[nodiscard]] bool Passt(const CElement& element) const;
    // The absence joins the list once.
    void AddAbsenz(CAbsenz* absenz, int option);
    [[nodiscard]] const std::vector<CAbsenz*>& GetAbsenzen() const { return m_apAbsenzen; }
    // The substitutions the element gives: a teacher as substitute, a room
    // as substitution room, a class as one of the substitution's classes;
    // in the manager's order, those marked deleted left out.
    [[nodiscard]] std::vector<CVertretung*> GetGegebeneVertretungen() const;
    // The substitutions the element receives: a teacher or room planned in
    // the lesson, a class of the lesson's classes; deleted ones left out.
    [[nodiscard]] std::vector<CVertretung*> GetErhalteneVertretungen() const;
    // The first substitution the element gives at the day number and
    // period; with kErhalten one it receives. Null when there is none.
    static constexpr int kErhalten = 0x01;
    [[nodiscard]] CVertretung* GetVertretung(int tag, int stunde, int option = 0) const;
    // The counted substitutions from day `von` to day `bis` (day numbers,
    // both included) of the counter kind: 0 and 1 the substitutions the
    // element gives that count, 2 the cancelled lessons it receives.
    [[nodiscard]] int ZaehleVertretungen(int von, int bis, int art) const;
    // The same for any element, with or without substitution data.
    [[nodiscard]] static int ZaehleVertretungen(const CElement& element, int von, int bis, int art);

    CElement* m_pElement = nullptr;  // not owned
    char m_cArt = 0;
    std::string m_strName;

private:
    std::vector<CAbsenz*> m_apAbsenzen;  // owned by the manager
};
