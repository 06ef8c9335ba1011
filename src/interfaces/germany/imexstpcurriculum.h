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

class CImExStpTransferCurriculum : public CStpTransferLeser {
public:
    CImExStpTransferCurriculum(char modus, std::filesystem::path pfad);

    // Reads one line: 1 when its records were handed to the model already,
    // 0 when the driver is to dispatch the record.
    int ReadRecord(CImExSatz& satz) override;

private:
    int Lesen(const std::string& tag, CImExSatz& satz);
    int LeseGesperrt(CImExSatz& satz, int art, const char* buchstabe);
};
