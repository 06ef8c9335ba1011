#pragma once
// CDb_NewSchoolyearDlg: the database's dialog for a new school year, run
// with the new first and last day inside the session's action 223. It asks
// for the school year's text and description and the version's number and
// description, creates the SchoolYear and Version rows and points the
// session at them; the action's end writes the model there. These are its
// rules; the interface shows them (IDbNeuesSchuljahrDialog).

#include <cstdint>
#include <functional>
#include <string>

#include "base/datum.h"

class CDbSitzung;

class CDb_NewSchoolyearDlg {
public:
    // A list dialog to pick from: true (with the chosen row's two cells)
    // when it ended with OK and a row was chosen.
    using Auswahl = std::function<bool(std::string& erste, std::string& zweite)>;

    CDb_NewSchoolyearDlg(const CDatum& beginn, const CDatum& ende);
    CDb_NewSchoolyearDlg(CDbSitzung& sitzung, const CDatum& beginn, const CDatum& ende);

    // IDOK (the rows exist and the session points at them) or IDCANCEL (the
    // session as it was); IDCANCEL without an interface.
    int DoModal();

    // Reloads the SchoolYear and Version rows, presets "2008/2009" from the
    // dates and suggests the version.
    void OnInitDialog();
    // The school-year text as typed: its id follows it.
    void SetSchuljahr(std::string text);
    // The version: 1 for a new school year, else the lowest number none of
    // its versions has.
    void SuggestVersion();
    // Button 10907: the school-year list of the session's school.
    void SchuljahrWaehlen(const Auswahl& liste);
    // Button 10908: the version list of the typed school year (11635.1 and
    // false while that school year does not exist).
    bool VersionWaehlen(const Auswahl& liste);
    // OK: checks, inserts and switches the session; false keeps the dialog
    // open (the session's school year put back).
    bool OnOK();

    [[nodiscard]] const CDatum& GetBeginn() const { return m_Beginn; }
    [[nodiscard]] const CDatum& GetEnde() const { return m_Ende; }
    [[nodiscard]] CDbSitzung& Sitzung() const { return m_Sitzung; }
    // The id shown beside the school-year text: empty for 0.
    [[nodiscard]] std::string IdAnzeige() const;

    std::string m_strSchuljahr;        // edit 10914
    std::string m_strSchuljahrId;      // decimal text of the id
    std::int32_t m_nSchuljahrId = 0;   // non-negative value of the text's digits
    std::string m_strSchuljahrText;    // edit 10919, the SchoolYear row's Text
    std::string m_strVersion;          // edit 10926
    std::int32_t m_nVersion = 0;
    std::string m_strVersionText;      // edit 10930, the Version row's Text
    bool m_bSchuljahrVorhanden = false;

private:
    struct CSchuljahrStand {
        std::int32_t id = 0;
        std::string nummer;
        std::string idText;
    };
    CSchuljahrStand SchuljahrUmstellen();
    void SchuljahrZurueck(const CSchuljahrStand& stand);

    CDbSitzung& m_Sitzung;
    CDatum m_Beginn;
    CDatum m_Ende;
};
