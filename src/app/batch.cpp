#include "app/batch.h"

namespace {

const char* AktionsName(int aktion)
{
    switch (aktion) {
    case CStartOptionen::Export: return "export";
    case CStartOptionen::Html: return "HTML output";
    case CStartOptionen::Import: return "import";
    case CStartOptionen::Xml: return "XML transfer";
    default: return "batch action";
    }
}

}  // namespace

int RunBatch(const CKommandozeile& kommandozeile, std::ostream& fehlerAusgabe)
{
    // The actions come with their subsystems; until then a batch run says
    // so and fails rather than pretending to have written anything.
    fehlerAusgabe << "horix: the " << AktionsName(kommandozeile.optionen.m_nAktion)
                  << " is not available in this build\n";
    return 3;
}
