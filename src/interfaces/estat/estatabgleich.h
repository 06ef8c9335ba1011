#pragma once
// CEStatAbgleichEintrag: one record of the E-Stat master-data import in the
// data matching. Once the user confirmed the dialog, the import lets every
// linked entry take the E-Stat data of its record over into its element.

#include "interfaces/datenabgleich.h"

class CEStatAbgleichEintrag final : public CDatenabgleichEintrag {
public:
    explicit CEStatAbgleichEintrag(const CImExSatz& satz) : CDatenabgleichEintrag(satz) {}

    // Copies the record's E-Stat data into the linked element by kind:
    // classes their grade, dates and statistics text; teachers their
    // personnel number, birth date and address id; students their names,
    // birth date, class and gender; subjects nothing. An empty field leaves
    // the value as it is (the dates' missing flags follow the field). Does
    // nothing while the entry is unlinked.
    void Uebernehmen();
    void Apply() override { Uebernehmen(); }
};
