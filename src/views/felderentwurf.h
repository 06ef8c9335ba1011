#pragma once
// CFelderEntwurf: the rules of the field design of a mask definition, as
// the field design dialog applies them: which fields are listed, which are
// protected, renumbering the columns and sort numbers, the print safeguard,
// taking the settings into the definition and copying it under a new name.

#include <string>
#include <vector>

class CFeld;
class CMask0;

class CFelderEntwurf {
public:
    explicit CFelderEntwurf(CMask0& maske);

    [[nodiscard]] CMask0& GetMaske() const { return *m_pMaske; }
    // The fields that get a row, in the order of the field list (print tab:
    // only active fields).
    void Auflisten(bool druck);
    [[nodiscard]] const std::vector<CFeld*>& GetListe() const { return m_aListe; }
    // The field at list position 0 or 1 that keeps its place and stays
    // active for the mask type.
    [[nodiscard]] bool IstGeschuetzt(const CFeld& feld) const;
    // The column number n for the field; 0 when taken, else the message
    // number (61405 or 61409) of a number below the first movable column.
    int SetSpalte(CFeld& feld, int spalte);
    // A new sort number: the other fields give it up.
    void SetSort(CFeld& feld, int nummer);
    // No field from position 1 on is printed: message 61406, and the first
    // field that prints by type prints again.
    void DruckSicherung();
    [[nodiscard]] bool IrgendeinerGedruckt() const;
    // Takes the query flag; an inactive field with a sort number is
    // made active again with message 45; the definition's fields go to the
    // open window.
    void Apply(bool abfrage);
    // A copy of the definition under the name (query flag `abfrage`); null
    // (message 7.1) when the name exists for the type and kind.
    CMask0* NeueAnsicht(const std::string& name, const std::string& langName, bool abfrage);

private:
    CMask0* m_pMaske;
    std::vector<CFeld*> m_aListe;
};
