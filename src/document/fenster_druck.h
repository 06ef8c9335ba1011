#pragma once
// CDruckFenster: a single-instance window's descriptor that keeps two fonts
// and a page layout behind its main "0D" record: the first "Ft" record after
// the main record is read into the first font, every further one into the
// second font, "DR" into the page layout; any other line of the group is
// kept as read. It writes them back in that order. Which font the window
// prints with is its own business; the descriptor only keeps them.

#include <string_view>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "document/fenster_statisch.h"

class CDruckFenster : public CStatischesFenster {
public:
    void ReadGruppenSatz(std::string_view line);
    void WriteRecords(CAsciZeilen& zeilen) override;
    void Grundstellung() override;

    CSchrift m_Schrift1;
    CSchrift m_Schrift2;
    CSeitenLayout m_Layout;

protected:
    // The type code, the record letter and the second font a fresh
    // descriptor has.
    CDruckFenster(std::string_view typ, char buchstabe, const CSchrift& schrift2);
    [[nodiscard]] bool IstGrundstellung() const override;

private:
    CSchrift m_Schrift2Vorgabe;
    int m_nSchriften = 0;  // "Ft" lines read since the main record
};
