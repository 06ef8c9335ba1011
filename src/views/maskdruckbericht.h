#pragma once
// A printout built by a list builder, as a report a report view can print
// and preview. Every print job builds a report from an empty list; this
// one takes the list its source built before the job (the pre-dialog's)
// and, for each further job (a preview drawn again, the print from the
// preview), lets the source build it anew.

#include <functional>
#include <memory>

#include "report/bericht.h"

class CMaske;
class CSchrift;
class CSeitenLayout;

class CUebernahmeBericht final : public CBericht {
public:
    // The built list: `neu` false the one built before the first job, true
    // a list built anew; null when there is none.
    using Quelle = std::function<CListe*(bool neu)>;

    CUebernahmeBericht(const CSeitenLayout* layout, const CSchrift* schrift, Quelle quelle);

    void Aufbauen() override;
    void Abschliessen() override {}

private:
    Quelle m_fnQuelle;
    bool m_bGenommen = false;  // the first list was taken
};

// The printout of a mask: its print list, and its last list kind built
// again for further jobs; nothing once the mask is gone. Copies of the
// definition's page layout, print font and background picture.
[[nodiscard]] std::unique_ptr<CUebernahmeBericht> MaskDruckBericht(CMaske& maske);

// Moves the parts, lines, title and column settings of `quelle` into
// `ziel` (whose own are dropped); `quelle` is left empty. A current list
// `quelle` hands that role to `ziel`.
void ListeUebernehmen(CListe& ziel, CListe& quelle);
