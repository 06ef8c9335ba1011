#pragma once
// The values of the lesson matrix's settings dialog: read from the matrix
// options when made, edited by the dialog, and on OK turned into the
// options (the sum modes follow the cell display and the coupling box).

class CUMatrix;

struct CUMatrixEinstWerte {
    // The radio buttons of the cell display and of the class grouping.
    static constexpr int kZellWerte = 18193;
    static constexpr int kZellUnr = 18194;
    static constexpr int kZellWst = 18195;
    static constexpr int kGruppeStundentafel = 18124;
    static constexpr int kGruppeAbteilung = 18125;
    static constexpr int kGruppeKeine = 18126;

    // From the matrix's current options.
    CUMatrixEinstWerte();

    // The radios checked when OK was pressed; the check boxes are in the
    // members. Nothing changes unless a radio differs from the one
    // remembered or a check box was clicked.
    void Ok(CUMatrix& matrix, int zellAnzeige, int gruppierung);

    int m_bFachgruppen = 0;
    int m_bWoche = 0;
    int m_bKopplungen = 0;
    int m_bWerte = 0;
    int m_bUnr = 0;
    int m_bNeuerUnt = 0;
    int m_bZeilen = 0;   // "Zeilen": row sums
    int m_bSpalten = 0;  // "Spalten": column sums
    int m_bLeereAusblenden = 0;
    int m_bGeaendert = 0;  // a check box was clicked
    int m_nZeilenSumme = 0;
    int m_nSpaltenSumme = 0;
    int m_nZellAnzeige = kZellWst;
    int m_bKlaStundentafel = 0;
    int m_bKlaAbteilung = 0;
    int m_nGruppierung = kGruppeKeine;
};
