#include "document/ui/dokumentloslassen.h"

#include <utility>
#include <vector>

#include "base/programm.h"

namespace {

struct CDokumentLoslassenHaken {
    using Typ = std::vector<DokumentLoslassenFn>;
};

}  // namespace

void DokumentLoslassenAnmelden(DokumentLoslassenFn fn)
{
    if (fn) TheDienste().Wert<CDokumentLoslassenHaken>().push_back(std::move(fn));
}

void DokumentLoslassen(QWidget& rahmen)
{
    // A copy: a walk may not change the list, but need not know that.
    const std::vector<DokumentLoslassenFn> walks = TheDienste().GetFn<CDokumentLoslassenHaken>();
    for (const DokumentLoslassenFn& walk : walks) walk(rahmen);
}
