#pragma once
// The settings dialog of the substitution masks as the mask keeps its
// values: the span mode and the kinds of records listed with the runtime
// mask, the print and absence-head options as option letters of the
// definition, and the count colouring that the dialog's "Zählen = rot"
// switches on for the fill after the dialog.

class CMaskeVtr;

struct CVtrMaskenWerte {
    int nSpanModus = 1;  // CMaskeZeitraum::kVonBis, kTag or kWoche
    // Kinds of records listed.
    bool bVertretungen = false;
    bool bRaumVtr = false;
    bool bSondereinsaetze = false;
    bool bEntfall = false;
    bool bFreisetzungen = false;
    bool bPausen = false;
    bool bBereitschaften = false;
    bool bVeranstaltungen = false;
    // Options of the definition.
    bool bNurNeue = false;         // 'm'
    bool bDurchstreichen = false;  // 'q'
    bool bSeiteJeElement = false;  // 'V'
    bool bKopfJeElement = false;   // 'U'
    bool bKopfLehrer = false;      // 'x'
    bool bKopfKlassen = false;     // 'y'
    bool bKopfRaeume = false;      // 'z'
    // "Zählen = rot" was pressed.
    bool bZaehlFarbe = false;
};

// The dialog's values of the mask and its definition.
[[nodiscard]] CVtrMaskenWerte VtrMaskenWerte(const CMaskeVtr& maske);
// After the dialog: on OK the span mode and the kinds go into the mask, the
// other options into the definition, the mask is marked for rebuilding and
// its settings are stored into the definition. In every case the selection
// pane applies its choice again (with count colouring when "Zählen = rot"
// was pressed); count colouring is switched off afterwards, the colours
// stay in the rows until they are filled again.
void VtrMaskenWerteAnwenden(CMaskeVtr& maske, const CVtrMaskenWerte& werte, bool ok);
