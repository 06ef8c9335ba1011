#pragma once
// The windows' own toolbars. Each module hands over the layouts of its
// windows' bars (the commands of the buttons in order, 0 for a separator,
// under the layout's number) and the texts of those buttons whose commands
// have no record; the records give the others (befehle.h). The module list
// takes them back when it unloads the module.

#include <optional>
#include <span>
#include <string_view>

class CDienstRegister;

struct SLeistenLayout {
    int ressource = 0;
    std::span<const int> knoepfe;
};

// A button's text: `text` a text number as a record's textRef writes it (n:
// line 1 of n; -(n*100+line)), or 0 and the tip the button shows instead.
struct SKnopfBeschriftung {
    int befehl = 0;
    int text = 0;
    std::string_view tipp;
};

struct SFensterLeisten {
    std::span<const SLeistenLayout> layouts;
    std::span<const SKnopfBeschriftung> texte;
};

// Hands a module's bars over; handing the same ones over twice keeps them once.
void FensterLeistenAnmelden(CDienstRegister& dienste, const SFensterLeisten& leisten);

// The buttons of a layout a module handed over; none for an unknown number.
[[nodiscard]] std::optional<std::span<const int>> FensterLeiste(int ressource);
// The text of a window button a module handed over; none when no module names it.
[[nodiscard]] std::optional<SKnopfBeschriftung> FensterKnopf(int befehl);
