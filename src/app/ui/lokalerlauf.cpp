#include "app/ui/lokalerlauf.h"

#include "app/optimierungsbefehl.h"
#include "document/hdoc.h"
#include "planning/ui/tauschbefehle.h"

void LokalenLaufAnmelden()
{
    SetLokalerLauf([] {
        CHDoc* doc = CHDoc::GetAktuell();
        return doc != nullptr && OptimierungStarten(*doc);
    });
}
