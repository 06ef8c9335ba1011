#pragma once
// CStammdatKern: the rules of the "Alle Stammdaten" window without the
// screen. It keeps the kind shown, the elements of the rows, the undo list
// and the home room a class or teacher had before its last home-room edit,
// and works on the column grid it is given: rows built for a kind, cells
// stored into their elements, elements created, deleted, renamed,
// re-ordered and coloured, undo and the home-room functions.
//
// Every path that changes elements asks the edit guard, the window's right
// of the kind (226; subjects 227, students 228) and each element's right,
// marks the document modified, queues the element for the database and
// tells the other views (hint 32).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "input/eingabeundo.h"

class CElement;
class CSpaltenGridBasis;

class CStammdatKern {
public:
    // The home-room functions of classes and teachers.
    enum class Stammraum { Eintragen, Ersetzen, Ueberschreiben };

    explicit CStammdatKern(CSpaltenGridBasis& grid);

    // The right item of a kind: 227 subjects, 228 students, 226 otherwise.
    [[nodiscard]] static int RechtVon(char art);

    [[nodiscard]] char GetArt() const { return m_cArt; }
    // The window's right of the kind shown (HatRecht of its right item).
    [[nodiscard]] bool HatRecht() const;
    [[nodiscard]] const std::vector<CElement*>& Zeilen() const { return m_apZeilen; }
    // The element of a grid row; null for the headings and the new-entry row.
    [[nodiscard]] CElement* ZeilenElement(int zeile) const;
    // The grid row of an element shown; -1 for none.
    [[nodiscard]] int ZeileVon(const CElement* element) const;
    // The catalogue column of a grid column; -1 for the marker column.
    [[nodiscard]] int KatalogSpalte(int spalte) const;

    // Rebuilds the rows from the kind's list (not deleted, named) with the
    // kind's set-up and fill, headings, formats and element colours; a
    // setting whose column widths were never set fits them to the texts.
    void ShowArt(char art);
    // The settings of the kind shown are saved, the new kind's section is
    // loaded (a section without a current setting gets the defaults at
    // once) and the rows are built for the kind.
    void ArtWechseln(char art);
    // Rewrites every cell of every row.
    void Fuellen();

    // A cell was edited (or pasted, cut, emptied, dropped): the text goes
    // into the element of every selected row through the field store.
    void StoreCell(int zeile, int spalte);
    // True when a room would become its own alternative room (the message
    // is shown); the editor then keeps the old text.
    [[nodiscard]] bool EigenerAusweichraum(int zeile, int spalte, const std::string& text) const;
    // Deletes the element of a record after the question; false when the
    // user declined, true otherwise (also when refused).
    bool DeleteRowElement(int satz);
    // The element of the moved row goes before the element now following it.
    void ZeileVerschoben(int position);
    // Short and long name of a row's element; false when refused or when
    // another element of the kind has the short name (message 7).
    bool Umbenennen(int zeile, const std::string& kurz, const std::string& lang);
    // The newest step of the undo list is taken back and the rows rebuilt.
    void Undo();
    // The elements of the selected rows, the current row's first.
    [[nodiscard]] std::vector<CElement*> AuswahlElemente() const;
    // Sets (or with `keine` clears) the own colours of the elements.
    void FarbenSetzen(const std::vector<CElement*>& elemente, bool keine, std::uint32_t text, std::uint32_t hintergrund);
    // A home-room function for the element of the current row.
    void StammraumFunktion(Stammraum funktion);
    // The element's short name into the cell of its kind's drop column,
    // stored as an edit; false when the column takes no such element.
    bool ElementAblegen(int zeile, int spalte, const CElement& element);

    [[nodiscard]] CEingabeUndo& GetUndo() { return m_Undo; }
    [[nodiscard]] const std::string& GetAlterRaum() const { return m_strAlterRaum; }

    // Tells the other views (hint, object); by default the school's views.
    std::function<void(std::uint32_t hint, CElement* objekt)> m_Hinweis;

private:
    [[nodiscard]] std::string ZellText(int zeile, int spalte) const;
    [[nodiscard]] bool DarfAendern(const CElement& element) const;
    void Melden(std::uint32_t hint, CElement* objekt = nullptr) const;
    void Geaendert(CElement& element) const;
    void NeueZeile(const std::string& text);
    void ZelleSetzen(int zeile, int spalte);

    CSpaltenGridBasis& m_rGrid;
    char m_cArt = 'K';
    std::vector<CElement*> m_apZeilen;
    CEingabeUndo m_Undo;
    std::string m_strAlterRaum;
};
