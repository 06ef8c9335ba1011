#pragma once
// The Irish master list of subjects: the official subject codes with their
// English and Irish names, read from the tab-separated file the user copies
// to the place of setting [TLR] mastersubjects ("mastersu.txt" in the
// program folder by default). Codes beginning with "N" stand for
// non-class contacts, which subjects carry as the attribute letters "N" and
// the code's second character instead of an alias. The list also answers
// the Irish subject checks: does a subject's code stand in the list, and
// does its long name agree.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/landregeln_ie.h"

class CFa;

// One entry of the list.
class CMasterSubject {
public:
    // An empty short name is made from the name.
    CMasterSubject(std::string kurzname, std::string name, std::string irischerName, std::string code);

    // The first three characters of every word ("&" kept, brackets dropped):
    // "Art & Design" gives "Art&Des".
    [[nodiscard]] static std::string MakeShortName(std::string_view name);
    [[nodiscard]] bool IsNonClassContact() const { return !m_strCode.empty() && m_strCode.front() == 'N'; }

    std::string m_strKurzname;
    std::string m_strName;
    std::string m_strIrischerName;
    std::string m_strCode;
};

class CMasterSubjectList final : public IFachCodeListeIE {
public:
    // Load results.
    static constexpr int kGeladen = 0;
    static constexpr int kFehler = -1;

    CMasterSubjectList() = default;
    ~CMasterSubjectList() override;
    CMasterSubjectList(const CMasterSubjectList&) = delete;
    CMasterSubjectList& operator=(const CMasterSubjectList&) = delete;

    // The file the setting names, the program folder's "mastersu.txt" by
    // default.
    [[nodiscard]] static std::filesystem::path Pfad();
    // Reads the list from Pfad(): kFehler after the message that the file
    // is missing or the text of a read error; a file that does not open
    // leaves the list empty (kGeladen).
    int Load();
    // Reads the list from the file (see Load).
    int Load(const std::filesystem::path& pfad);
    void Clear() { m_apEintraege.clear(); }

    // 0, or 36 when the subject's code is not in the list, or 37 when the
    // entry's name differs from the long name (case ignored, also after
    // every ";" of the long name became ","). A subject without code gives 0.
    [[nodiscard]] int CheckSubject(CFa& fa) const;
    // 0, or 9 when the subject has fewer than two attribute letters or the
    // list has no entry "N" + its second letter, or 37 when that entry's
    // name differs from the long name (case ignored).
    [[nodiscard]] int CheckNonClassContact(const CFa& fa) const;

    // The checks of the country rules: a problem (category 5) for the code
    // the check above gives.
    void CheckKlassenFach(CRegelHinweisListe& liste, CFa& fa, int code) override;
    void CheckNichtKlassenFach(CRegelHinweisListe& liste, CFa& fa, int code) override;

    [[nodiscard]] const std::vector<std::unique_ptr<CMasterSubject>>& Eintraege() const { return m_apEintraege; }
    // The first entry of the code; null when none.
    [[nodiscard]] const CMasterSubject* FindCode(std::string_view code) const;
    void Add(std::unique_ptr<CMasterSubject> eintrag) { m_apEintraege.push_back(std::move(eintrag)); }

private:
    std::vector<std::unique_ptr<CMasterSubject>> m_apEintraege;
};

// ---- Taking entries into the school's subjects ------------------------------

// Asks for another short name where the entry's one belongs to a subject that
// stands for another code: true with the new name in `kurzname` (starting
// with the entry's short name; the name is shown with it), false to skip the
// entry.
using KurznameFrageFn = std::function<bool(std::string& kurzname, const std::string& name)>;

// The subject linked to the entry's code (by its alias) gets the entry's
// name and, with `kurznamenUeberschreiben` and a free short name, its short
// name; else the subject of the entry's short name is linked to the code, or
// a new subject made. Changes the entry's short name where the user gives
// another one.
void ApplyMasterSubject(CMasterSubject& eintrag, bool kurznamenUeberschreiben, const KurznameFrageFn& frage);
// The same for a non-class contact ("N" + character): the link is the pair
// of attribute letters "N" and the character.
void ApplyMasterNonClassContact(CMasterSubject& eintrag, bool kurznamenUeberschreiben, const KurznameFrageFn& frage);
