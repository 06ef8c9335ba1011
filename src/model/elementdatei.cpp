// The table of the element kinds with data-file records of their own (or
// a current element of their own in the file reader); every other kind
// reads and writes the main record and its time records only.

#include "model/elementdatei.h"

#include <array>

#include "model/absenzgrund.h"
#include "model/beschreibung.h"
#include "model/detail/elementart.h"
#include "model/detail/elementdatei.h"
#include "model/fa.h"
#include "model/ferien.h"
#include "model/gang.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/sttafel.h"

namespace {

using elementart::Lies;
using elementart::Schreibe;

using Schreiber = bool (*)(const CElement&, CAsciZeilen&);
using Leser = bool (*)(CElement&, std::string_view);

struct SElementDatei {
    char art;
    Schreiber schreiben;  // null: the element's records only
    Leser lesen;
};

constexpr std::array<SElementDatei, 11> kElementDateien{{
    {'=', nullptr, &Lies<CBeschreibung, std::string_view, ReadBeschreibungRecord>},
    {'F', &Schreibe<CFa, CAsciZeilen&, WriteFaRecords>, &Lies<CFa, std::string_view, ReadFaRecord>},
    {'G', &Schreibe<CGru, CAsciZeilen&, WriteGruRecords>, &Lies<CGru, std::string_view, ReadGruRecord>},
    {'H', &Schreibe<CGang, CAsciZeilen&, WriteGangRecords>, &Lies<CGang, std::string_view, ReadGangRecord>},
    {'I', &Schreibe<CFerien, CAsciZeilen&, WriteFerienRecords>, &Lies<CFerien, std::string_view, ReadFerienRecord>},
    {'K', &Schreibe<CKla, CAsciZeilen&, WriteKlaRecords>, &Lies<CKla, std::string_view, ReadKlaRecord>},
    {'L', &Schreibe<CLe, CAsciZeilen&, WriteLeRecords>, &Lies<CLe, std::string_view, ReadLeRecord>},
    {'R', &Schreibe<CRaum, CAsciZeilen&, WriteRaumRecords>, &Lies<CRaum, std::string_view, ReadRaumRecord>},
    {'S', &Schreibe<CStTafel, CAsciZeilen&, WriteStTafelRecords>, &Lies<CStTafel, std::string_view, ReadStTafelRecord>},
    {'T', &Schreibe<CStudent, CAsciZeilen&, WriteStudentRecords>, &Lies<CStudent, std::string_view, ReadStudentRecord>},
    {'W', &Schreibe<CAbsenzGrund, CAsciZeilen&, WriteAbsenzGrundRecords>,
     &Lies<CAbsenzGrund, std::string_view, ReadAbsenzGrundRecord>},
}};

}  // namespace

void ReadElementRecord(CElement& element, std::string_view line)
{
    for (const SElementDatei& art : kElementDateien) {
        if (art.art == element.m_cArt && art.lesen(element, line)) return;
    }
    ReadElRecord(element, line);
}

void WriteElementRecords(const CElement& element, CAsciZeilen& zeilen)
{
    for (const SElementDatei& art : kElementDateien) {
        if (art.art == element.m_cArt && art.schreiben != nullptr && art.schreiben(element, zeilen)) return;
    }
    WriteElRecords(element, zeilen);
}
