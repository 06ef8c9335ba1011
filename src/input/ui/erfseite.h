#pragma once
// CErfSeite: the base of the pages of the element property sheet. A page
// belongs to the runtime mask of its kind; each of its controls carries
// the id of the mask field it edits (as its object name). Edits are
// CFeldEdit objects that store themselves; a check box toggles its field
// through CFeld::ToggleCheck on each click, after which the form reloads,
// so that every box shows the element as stored.

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include <QString>
#include <QWidget>

class CFeld;
class CFeldEdit;
class CMaske;
class CMaskeUnt;
class CUnt;
class QCheckBox;
class QGridLayout;
class QLabel;

class CErfSeite : public QWidget {
    Q_OBJECT
public:
    // The kind letter of the pages of lesson masks (of classes, teachers
    // or subjects alike).
    static constexpr char kUnterricht = '#';
    // The page works on the mask only when the mask is of the page's kind:
    // an element mask of the kind letter, or a lesson mask for kUnterricht.
    CErfSeite(CMaske* maske, char art, const QString& titel, QWidget* parent = nullptr);

    // The mask while it lives and is of the page's kind; null otherwise.
    [[nodiscard]] CMaske* Maske() const;
    // The lesson mask of a lesson page and its current lesson; null
    // otherwise.
    [[nodiscard]] CMaskeUnt* UntMaske() const;
    [[nodiscard]] CUnt* AktUnt() const;
    // Load direction: the edits show their fields, the check boxes the
    // fields' states (the mask's fields hold the current element's values).
    virtual void Laden();
    // Store direction: an edit still being typed in stores its text. Check
    // boxes stored on their click.
    void Speichern();
    // The form reloads the element (set by the sheet).
    std::function<void()> m_fnNeuLaden;

protected:
    // The form reloads the element and every page (the page alone without
    // a form).
    void NeuLaden();
    // The field of the id in the mask; null when the mask has none.
    [[nodiscard]] CFeld* Feld(int id) const;
    // A caption from the text table (text 0: empty).
    static QString Text(int text, int zeile);
    // Edits with their labels: row, column pair, field id, label id and the
    // label's text and line.
    struct CEditZeile {
        int zeile, spalte, id, labelId, text, textZeile;
    };
    void AddEdits(QGridLayout& raster, std::initializer_list<CEditZeile> edits);
    // A check box of the field id; its click toggles the field.
    QCheckBox* AddCheck(int id, int text, int textZeile);
    QLabel* AddLabel(int id, int text, int textZeile);
    // Hides the control of the id and its label (blanked).
    void Verbergen(int id, int labelId);

    // A click on the check box of the field id: toggles the field, then
    // the form reloads.
    virtual void OnCheck(int id);
    // Toggles the field of the id for the current element or lesson; 1
    // when stored.
    int Umschalten(int id);

    std::vector<CFeldEdit*> m_aEdits;
    std::vector<QCheckBox*> m_aChecks;

private:

    CMaske* m_pMaske = nullptr;
    std::weak_ptr<const int> m_pLebt;
};
