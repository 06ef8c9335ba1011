#pragma once
// CImExStpTransferCurriculum: the import of school-data transfer files that
// come from the curriculum program ("Import von Curriculum"). The tags and
// the line grammar are those of CImExStpTransfer, the columns lie
// differently: column 2 holds the short name, blocked periods come as one
// marker string per weekday ('-' a blocked period) and every placement is
// one period long.

#include <filesystem>
#include <string>

#include "interfaces/germany/stptransferzeile.h"
#include "interfaces/imexdatei.h"

class CImExStpTransferCurriculum : public CImExFile {
public:
    CImExStpTransferCurriculum(char modus, std::filesystem::path pfad);

    // Null: no progress texts.
    void SetStatus(IImportStatus* status) { m_Fortschritt.SetStatus(status); }
    [[nodiscard]] int GetZeilennummer() const { return m_Fortschritt.GetZeile(); }

    // Reads one line: 1 when its records were handed to the model already,
    // 0 when the driver is to dispatch the record.
    int ReadRecord(CImExSatz& satz) override;

private:
    int Lesen(const std::string& tag, CImExSatz& satz);
    int LeseGesperrt(CImExSatz& satz, int art, const char* buchstabe);
    [[nodiscard]] std::string Q(int n) const;
    [[nodiscard]] std::string P(int n) const;

    stptransfer::CFortschritt m_Fortschritt;
    stptransfer::CPlatzZaehler m_PlatzZaehler;
};
