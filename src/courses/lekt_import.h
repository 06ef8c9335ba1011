#pragma once
// The import of the kv-Lekt course file ("*.KVC"): 30-column records in the
// DOS code page. The file is read twice: the first pass takes the subjects,
// teachers, rooms, classes, students and their course choices; then one
// course lesson is built per subject of the file; the second pass gives the
// lessons their hours, student limits and placements, forms the course
// bands and assigns the students to their courses.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/ascizeilen.h"
#include "document/vorlagen.h"

class CAltSatz;
class CFa;
class CGru;
class CKla;
class CLe;
class CRaum;
class CStudent;
class CUnt;
class CUntFolg;
class CWal;

// What the import made of one subject of the file.
struct CFachImport {
    static constexpr std::uint8_t kImImport = 0x01;  // the subject is part of the current import

    std::vector<CKla*> m_apKlassen;  // the classes of its K2 records and of the students choosing it
    std::uint8_t m_nFlags = 0;
    CLe* m_pLe = nullptr;
    CRaum* m_pRaum = nullptr;
    CUnt* m_pUnt = nullptr;  // the course lesson made for the subject
};

// The options of one import.
struct CLektImportOptionen {
    std::filesystem::path m_Pfad;
    CGru* m_pGruppe = nullptr;  // the lesson group of the new course lessons; null: none
    bool m_bLoeschen = true;    // delete the earlier courses of the same subjects, classes and group
};

class CLektImport {
public:
    explicit CLektImport(CLektImportOptionen optionen);
    ~CLektImport();
    CLektImport(const CLektImport&) = delete;
    CLektImport& operator=(const CLektImport&) = delete;

    // Both passes and the lesson building. 1 on success; 0 when a pass
    // ended the import (its message shown; what was read so far stays).
    int ImportLekt();
    // One pass (1 or 2) over the file; 0 when a record ended the import or
    // the file cannot be read.
    int ReadLektDatei(int pass);
    // Builds the course lessons after pass 1.
    void CreateImportKurse();
    // Marks the earlier course lessons of the subject deleted (with the
    // delete option).
    void DeleteAlteKurse(const CFa& fach, const CFachImport& import);
    // The key rule: no earlier student record of this import has the key,
    // and no student has that short name or the one that has it has the
    // same long name.
    [[nodiscard]] bool IsStudentKeyFrei(std::string_view key, std::string_view langname) const;

    // The subject's import record; null when the subject is not in the file.
    [[nodiscard]] const CFachImport* GetFachImport(const CFa* fach) const;
    [[nodiscard]] const std::vector<CStudent*>& GetStudenten() const { return m_apStudenten; }

private:
    // One record of a pass; false ends the pass.
    bool Satz(const CAltSatz& satz, int pass);
    void SatzK0(const CAltSatz& satz, int pass);
    void SatzK1(const CAltSatz& satz);
    bool SatzK2(const CAltSatz& satz);
    void SatzKx(const CAltSatz& satz);
    void SatzN0(const CAltSatz& satz);
    void SatzN5(const CAltSatz& satz);
    void SatzS0(const CAltSatz& satz, int pass);
    void SatzS1(const CAltSatz& satz);
    bool SatzS5(const CAltSatz& satz, int pass);
    // The key of a student record of pass 1 (key rule).
    [[nodiscard]] std::string StudentKey(const CAltSatz& satz) const;
    // The import record of a subject marked for this import; null otherwise.
    CFachImport* Markiert(const CFa* fach);
    [[nodiscard]] std::string Text(const CAltSatz& satz, int spalte, int breite) const;

    CLektImportOptionen m_Optionen;
    CAsciZeilen m_Kodierung;  // the code page the cut texts are decoded from
    std::unordered_map<const CFa*, std::unique_ptr<CFachImport>> m_Importe;
    std::vector<CStudent*> m_apStudenten;  // per student record of pass 1 (null: skipped)
    std::vector<std::string> m_astrKeys;
    std::unordered_map<const CStudent*, std::vector<CWal*>> m_WahlListen;  // each student's choices of the file
    std::vector<CUnt*> m_apFruehere;  // the lessons before the course lessons were built
    // Reader state of one pass.
    CFa* m_pFach = nullptr;
    CUnt* m_pUnt = nullptr;
    CUntFolg* m_pBand = nullptr;
    CStudent* m_pStudent = nullptr;
    std::size_t m_nStudent = 0;  // running student record index of pass 2
    std::size_t m_nWahl = 0;     // running choice index of the current student
};

// The import command after its dialogs: the import runs as the database's
// data-import action; on success the lesson values are recalculated, the
// planning structures prepared afresh, every view is updated (hint 0x2020)
// and message 10502 is shown. The import's result.
int LektImportAusfuehren(const CLektImportOptionen& optionen);

// What the open dialog of the kv-Lekt import (befehl::kLektImportBefehl) shows: the import's
// title followed by " (Lekt.kvc)", the kv-Lekt filter, "Lekt.KVC"; the file
// must exist; no starting folder.
[[nodiscard]] CDateiAuswahl LektImportAuswahl();
