#pragma once
// The groups of external students: a group (`CEStatKlassen`) stands for
// the lessons whose coupling lines join exactly one set of classes; per
// subject it keeps a subject group (`CEStatFaecher`) with the lessons and
// teachers of the export, the class ids and the external students who
// attend that subject with that class set. `CEStatKlassenArray` holds the
// groups in order. Classes, subjects, lessons, teachers and students
// belong to the school's lists; the groups only point at them.
//
// The archive form (text lines, read and written by estatarchiv.cpp):
//   KL\t<n>\t<class>\t...      a group with its classes, then its subject
//   FA\t<subject>\t<value>\t<lessons>\t<teachers>   groups, then "/KL";
//   UN\t<lesson no.>\t<line>\t<teacher>   per lesson entry,
//   LI\t<teacher>\t<value>\t               per teacher entry,
//   KI\t<id>\t...                           the class ids.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CFa;
class CKla;
class CKoppZeile;
class CLe;
class CStudent;
class CUnt;
class CEStatKlassen;

// An entry of a subject group: a lesson with the index of its coupling
// line (the export fills its teaching weeks and its weekly hours in
// 1/100000), or a teacher with a 64-bit value.
struct CEStatGruppenEintrag {
    CEStatGruppenEintrag(CUnt* unt, int zeile, int wert) : m_pUnt(unt), m_nZeile(zeile), m_nWert(wert) {}

    CUnt* m_pUnt = nullptr;
    int m_nZeile = 0;
    std::int64_t m_nWert = 0;  // teacher entries
    CLe* m_pLe = nullptr;      // teacher entries
    std::int64_t m_nWochen = 0;
    int m_nStunden = 0;
};

class CEStatFaecher {
public:
    CEStatFaecher(CFa* fach, CEStatKlassen* gruppe) : m_pGruppe(gruppe), m_pFach(fach) {}

    // Adds the lesson entry unless the lesson has one; the index of the
    // lesson's entry (an entry not taken is dropped).
    int AddUnt(std::unique_ptr<CEStatGruppenEintrag> eintrag);
    // The index of the lesson's entry; -1 when none.
    [[nodiscard]] int FindUnt(const CUnt* unt) const;
    // Adds a teacher entry of value 0 unless the teacher has one; its index.
    int AddLehrer(CLe* le);
    [[nodiscard]] int FindLehrer(const CLe* le) const;

    // The teaching weeks and the weekly hours (1/100000) of the group for
    // the teaching weeks `w` of "estat.ini"; each lesson entry keeps its
    // own (estatstunden.cpp).
    void BerechneStunden(int w, int& wochen, int& stunden);
    // The earliest start and the latest end day of the lessons (the school
    // year's last and first day without lessons) and the first non-empty
    // text of the entries' coupling lines.
    void GetZeitraum(int& von, int& bis, std::string& text) const;

    CEStatKlassen* m_pGruppe = nullptr;
    CFa* m_pFach = nullptr;
    std::int64_t m_nWert = 0;    // carried by the archive form only
    int m_nUntAngesagt = 0;      // announced by the archive form while it is read
    int m_nLeAngesagt = 0;
    std::vector<std::unique_ptr<CEStatGruppenEintrag>> m_aUnt;
    std::vector<std::unique_ptr<CEStatGruppenEintrag>> m_aLe;
    std::vector<std::int64_t> m_aKlassenIds;
    std::vector<CStudent*> m_apStudenten;
};

class CEStatKlassen {
public:
    explicit CEStatKlassen(std::vector<CKla*> klassen) : m_apKlassen(std::move(klassen)) {}
    CEStatKlassen(const CEStatKlassen&) = delete;
    CEStatKlassen& operator=(const CEStatKlassen&) = delete;

    // The subject group of the subject; null when none.
    [[nodiscard]] CEStatFaecher* FindFach(const CFa* fach) const;
    // The subject group of the subject, entered when missing.
    CEStatFaecher& Fach(CFa* fach);
    void DeleteFaecher() { m_aFaecher.clear(); }

    std::vector<CKla*> m_apKlassen;
    // The subject groups in the order they were entered.
    std::vector<std::unique_ptr<CEStatFaecher>> m_aFaecher;
};

class CEStatKlassenArray {
public:
    // The index of the first group whose class set equals the given one as
    // a set; -1 when none.
    [[nodiscard]] int FindKlassen(const std::vector<CKla*>& klassen) const;
    // Appends a group of the classes and returns it.
    CEStatKlassen& Add(std::vector<CKla*> klassen);
    void RemoveAll() { m_aGruppen.clear(); }
    [[nodiscard]] int GetSize() const { return static_cast<int>(m_aGruppen.size()); }
    [[nodiscard]] CEStatKlassen& GetAt(int i) const { return *m_aGruppen.at(static_cast<std::size_t>(i)); }

    // The archive form of the groups.
    [[nodiscard]] std::string ArchivText() const;
    // Reads an archive: a group of a class set already here takes the
    // read classes and its subject groups are read into it; another is
    // appended. Names the school lacks are left out.
    void ReadArchiv(std::string_view archiv);

    std::vector<std::unique_ptr<CEStatKlassen>> m_aGruppen;
};

// 0 when the arrays have the same size and every class of the first is in
// the second, else -1.
[[nodiscard]] int EStatGleicheKlassen(const std::vector<CKla*>& a, const std::vector<CKla*>& b);

// What the export counts of a coupling line: its subject, null without
// one, with the letter "-" or with the statistics character "0"; and its
// classes that have an E-Stat id and no letter "-".
[[nodiscard]] CFa* EStatZeilenFach(const CUnt& unt, const CKoppZeile& zeile);
[[nodiscard]] std::vector<CKla*> EStatZeilenKlassen(const CUnt& unt, const CKoppZeile& zeile);
