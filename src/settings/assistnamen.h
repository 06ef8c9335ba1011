#pragma once
// The set-up wizard's pages for rooms, classes, teachers and subjects
// without widgets: the rows of the element grid, creating an element from
// the two typed names (the placeholder "." of a new school replaced),
// deleting one, the check of Return in the short name and of leaving the
// page, and the characters the name fields refuse.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CElement;
class CElListe;

// The field a refusal sends the focus to.
enum class EAssistNameFeld { Keins, Kurz, Lang };

class CAssistNamen {
public:
    // R rooms, K classes, L teachers, F subjects.
    explicit CAssistNamen(char art) : m_cArt(art) {}

    [[nodiscard]] char Art() const { return m_cArt; }
    // "Raum", "Klasse", "Lehrer", "Fach".
    [[nodiscard]] std::string ArtWort() const;
    // The labels of the two fields ("Kurzname Raum", "Langname Raum").
    [[nodiscard]] std::string KurzLabel() const;
    [[nodiscard]] std::string LangLabel() const;
    // The elements of the kind that are not deleted, in list order: short
    // and long name.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> Zeilen() const;

    // Creates the element; false with a message when refused (m_eFokus then
    // names the field at fault).
    bool CreateElement(std::string_view kurz, std::string_view lang);
    // Return in the short name: false with 41020 or 61553 (the focus stays).
    bool KurznameOk(std::string_view kurz);
    // Leaving the page: both fields filled create the element, one filled
    // shows 61605. True when the fields are to be emptied.
    bool Verlassen(std::string_view kurz, std::string_view lang);
    // Delete in the grid for the row's short name: true when the element
    // was deleted.
    bool Loeschen(std::string_view kurz);

    EAssistNameFeld m_eFokus = EAssistNameFeld::Keins;

private:
    [[nodiscard]] CElListe* Liste() const;
    [[nodiscard]] CElement* Vorhanden(std::string_view kurz) const;

    char m_cArt;
};

// False for a character the name fields refuse (message 61581): the
// punctuation and symbols other than "-", "_", "(", ")", "?" and the
// letters, digits and blanks.
bool AssistZeichenErlaubt(char32_t zeichen);
