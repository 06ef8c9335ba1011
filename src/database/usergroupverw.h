#pragma once
// CUserGroupVerw: the rules of the user-group dialog without its widgets.
// It works on a copy of the group list: groups are made, renamed, given
// rights and levels, marked for deletion and given scope rows; nothing
// reaches the table before Speichern. Group 1 (Administrator) can be neither
// changed nor deleted. Without the edit flag the copy holds only the group
// of the user named at login, and nothing can change.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/dbusergroup.h"
#include "database/rechtebereiche.h"

class CDbSitzung;

class CUserGroupVerw {
public:
    // Message texts.
    static constexpr int kMeldungLesen = 10260;         // the tables cannot be read
    static constexpr int kMeldungVerwerfen = 10263;     // discard the changes?
    static constexpr int kMeldungHatBenutzer = -1026501;
    static constexpr int kMeldungNichtLoeschen = -1026503;
    static constexpr int kMeldungNichtAendern = -1026504;
    // Error codes of the write.
    static constexpr int kFehlerSpeichernDb = 909;
    static constexpr int kFehlerSpeichern = 910;

    CUserGroupVerw(CDbSitzung& sitzung, bool bearbeiten);

    // Reads the groups, users, schools, school years, versions, periods and
    // departments and makes the working copy (the first group current).
    // False after message 10260 when a table cannot be read.
    bool Laden();

    [[nodiscard]] bool IsBearbeiten() const { return m_bBearbeiten; }
    [[nodiscard]] const std::vector<CDbUserGroup>& Gruppen() const { return m_aArbeit; }
    // The current group's index, -1 for none.
    [[nodiscard]] int GetAktuell() const { return m_nAktuell; }
    [[nodiscard]] const CRechteBereiche& Bereiche() const { return m_Bereiche; }
    [[nodiscard]] bool IsMarkiert(int index) const;
    // The users of the user list in the group.
    [[nodiscard]] int AnzahlUser(std::int32_t gruppe) const;

    // ---- The groups ------------------------------------------------------

    // The group becomes current (the previous one first loses its duplicate
    // scope rows) and its scope is split.
    void Waehlen(int index);
    // A new group ("Neu", number NextGroupId, no rights) becomes current;
    // its index, -1 without the edit flag.
    int NewGroup();
    // Whether the group may change: not without the edit flag, and not
    // group 1 (message 10265.4).
    bool DarfAendern(int index) const;
    bool SetName(int index, std::string_view name);
    bool SetRecht(int index, int recht, bool an);
    bool SetStufe(int index, int stufe, std::uint8_t wert);
    // Toggles the delete mark of the current group; group 1 (10265.3) and a
    // group with users (10265.1) are refused.
    bool DeleteGroup();

    // ---- The scope of the current group ------------------------------------

    // What the scope grid shows in a row: an entry as stored, an empty one
    // as "alle" or, with `elemente`, as the complete list of its column.
    [[nodiscard]] std::array<std::string, CRechteBereiche::kSpalten> ZeileTexte(int zeile, bool elemente) const;
    // An edited entry: normalised; the complete list of the column and
    // "alle" are stored empty. False when the scope cannot change.
    bool SetBereich(int zeile, int spalte, std::string_view text);
    // The entry admits all.
    bool SetAlle(int zeile, int spalte);
    bool DeleteZeile(int zeile);
    // A new scope row without restriction; false while two rows are equal.
    bool NeueZeile();

    // ---- Closing -----------------------------------------------------------

    // Writes deletions, changes and new groups, then rereads the list.
    // False (the dialog stays open) when the table cannot be opened or a
    // write failed (the box shows code 909 or 910).
    bool Speichern();
    // Cancel must ask first: a group was added or changed (delete marks
    // alone are no change).
    [[nodiscard]] bool HatAenderungen() const;

private:
    [[nodiscard]] bool DarfBereichAendern() const;
    void DuplikateEntfernen();
    void BereicheZurueck();

    CDbSitzung& m_Sitzung;
    bool m_bBearbeiten;
    std::vector<CDbUserGroup> m_aArbeit;
    std::vector<bool> m_aMarken;
    int m_nAktuell = -1;
    CRechteBereiche m_Bereiche;
};
