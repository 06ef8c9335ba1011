#pragma once
// CMaske: the runtime mask of the views and masks as its element field sees
// it: the kind and type of the mask, its current element and list, its
// fill state and change lock, the query mode and the two element references
// of its view definition, and the operations the field calls. Gap: the
// masks themselves (their grid, rows and view definitions) fill these
// operations in when they come; until then the operations do the least.

#include <string_view>

class CElement;
class CElListe;

class CMaske {
public:
    // Mask types.
    static constexpr int kUntKlasse = 1;    // lesson mask of a class
    static constexpr int kUntLehrer = 2;    // lesson mask of a teacher
    static constexpr int kStammdaten = 3;   // master-data mask

    CMaske(char art, int typ, CElListe* liste) : m_cArt(art), m_nTyp(typ), m_pListe(liste) {}
    virtual ~CMaske() = default;
    CMaske(const CMaske&) = delete;
    CMaske& operator=(const CMaske&) = delete;

    [[nodiscard]] char GetArt() const { return m_cArt; }
    [[nodiscard]] int GetTyp() const { return m_nTyp; }
    [[nodiscard]] bool IsUntMaske() const { return m_nTyp == kUntKlasse || m_nTyp == kUntLehrer; }
    [[nodiscard]] CElListe* GetListe() const { return m_pListe; }

    // The mask's current element and the two element references its view
    // definition keeps.
    CElement* m_pAktElement = nullptr;
    CElement* m_pDefElement1 = nullptr;
    CElement* m_pDefElement2 = nullptr;
    // Values above 1 mean the mask is busy.
    int m_nFuellZustand = 0;
    int m_nAenderungsSperre = 0;
    bool m_bAbfrageModus = false;
    bool m_bNameGeaendert = false;
    int m_nAktFeld = 0;
    int m_nErstesFeld = 0;

    // The mask's current element becomes the program's current element.
    virtual void PublishElement();
    // Looks the typed text up and shows the element found; the shown one.
    virtual CElement* FollowTypedName(std::string_view text);
    // Shows the element (none: the program's current element) in the
    // direction, refreshing the rows with `refresh`.
    virtual void ShowElement(CElement* element, int richtung, int refresh);
    // The frame's navigation of a lesson mask (direction code and step).
    virtual void Navigieren(int richtung, int schritt);
    // A command of the frame (previous, next, first, last element).
    virtual void Befehl(int id);
    // The view definition records the element.
    virtual void UebernimmElement(CElement* element);
    // Rewrites the current grid row.
    virtual void WriteZeile() {}
    virtual void FillZeilen() {}
    // The first cell of the current row gets the check glyph (master data).
    virtual void ZeileAbhaken() {}

private:
    char m_cArt;
    int m_nTyp;
    CElListe* m_pListe;
};
