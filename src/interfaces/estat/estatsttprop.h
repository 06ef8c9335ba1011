#pragma once
// CBwEstatSttProp: the E-Stat properties of a curriculum line without its
// widgets: how the line maps onto the state's curriculum catalogue (its
// E-Stat kind, Lehrbereich and catalogue entry), the lists the dialog
// offers for the line's class, what it shows for the working values, the
// user's choices and writing them back into the line. The dialog
// (ui/estatsttpropdlg.h) drives it; it holds neither the line nor the
// class nor the value tables.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "interfaces/estat/estatwert.h"

class CKla;
class CSttFach;

class CBwEstatSttProp {
public:
    // An item of a list: its text and its id.
    struct CEintrag {
        std::string text;
        std::int64_t id = 0;
    };
    // What the dialog has selected when the user saves; 0 or none: no
    // selection.
    struct CAuswahl {
        std::optional<int> lehrbereich;
        int kategorie = 0;              // lesson category combo
        int form = 0;                   // lesson form combo
        std::int64_t basisKategorie = 0;  // list box: a base-curriculum lesson category
    };

    // Loads the value tables and the line's values: 0 the dialog may open,
    // -1 not (the class check's message was shown).
    int SetZeile(CSttFach& zeile, CKla& kla);
    // Writes the working values into the line: 0 saved, 1 refused (the
    // message was shown). A change resets the line's provisional row
    // number and marks the document modified.
    int Speichern(const CAuswahl& auswahl);

    // "Spezifisch" checked: kind 'S'; unchecked: kind 'B'.
    void SetSpezifisch(bool an);
    // A list box item: kind 'B'.
    void WaehleBasisKategorie(std::int64_t id);
    // A base-subject item: kind 'F' with that subject.
    void WaehleBasisFach(std::int64_t id);

    // The lists of the dialog.
    [[nodiscard]] std::vector<CEintrag> Lehrbereiche() const;
    [[nodiscard]] std::vector<CEintrag> Kategorien() const;  // value list 68
    [[nodiscard]] std::vector<CEintrag> Formen() const;      // value list 42
    // One item per allowed base-curriculum lesson category, in the order
    // of the allowed list: category text, "  -  ", form text.
    [[nodiscard]] std::vector<CEintrag> BasisKategorien() const;
    // One item per base-curriculum subject of an allowed category whose
    // E-Stat subject exists: "subject (short name)", with the category's
    // text when there are several categories.
    [[nodiscard]] std::vector<CEintrag> BasisFaecher() const;

    // What the dialog shows: the title, the kind's text, and the lesson
    // category and form of the working values.
    [[nodiscard]] std::string Titel() const;
    [[nodiscard]] std::string ArtText() const;
    [[nodiscard]] std::pair<int, int> KategorieForm() const;

    [[nodiscard]] CSttFach* Zeile() const { return m_pZeile; }
    [[nodiscard]] CKla* Klasse() const { return m_pKla; }

    char m_cArt = 0;
    int m_nLehrbereich = 0;
    std::int64_t m_nBasisKategorie = 0;  // 'B'
    std::int64_t m_nBasisFach = 0;       // 'F'
    int m_nKategorie = 0;                // 'S'
    int m_nForm = 0;                     // 'S'
    bool m_bSpezifisch = false;
    CEStatIds m_aErlaubt;  // the class's allowed base-curriculum lesson categories

private:
    CSttFach* m_pZeile = nullptr;
    CKla* m_pKla = nullptr;
};
