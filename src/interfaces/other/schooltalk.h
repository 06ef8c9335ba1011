#pragma once
// The substitutions for SchoolTalk, the school messaging system: whenever
// the grid view named in "SchoolTalk"/"Format" is printed, the
// substitutions go in the generic DIF/ASCII layout (',' and '"') into the
// file or the ','-separated files of "exportpath"; with "aktuell" 1 only
// those dated today or later.

#include <filesystem>
#include <string>

#include "interfaces/imexdif.h"

class CImExSchoolTalk : public CImExDif {
public:
    CImExSchoolTalk(std::filesystem::path pfad, bool nurAktuelle);
    // Nothing (0) for a record dated before today when only current ones
    // are written; otherwise the generic line.
    int WriteRecord(CImExSatz& satz) override;
    // Today as "yyyymmdd", eight blanks when the school year has no today.
    [[nodiscard]] const std::string& GetHeute() const { return m_strHeute; }

private:
    bool m_bNurAktuelle;
    std::string m_strHeute;
};

// The export after the print of the view; 0.
int SchoolTalkExport(const std::string& ansicht);
// Hangs the export behind the print of the grid views.
void SchoolTalkAnmelden();
