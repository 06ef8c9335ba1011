#pragma once
// CFeldEdit: an edit of a form or property page bound to one field of the
// mask. It shows the field's edited text and stores its own text when it
// loses the focus or Enter is pressed, through the mask's store of form
// fields (checks, edit guard, rights, database queue); afterwards it shows
// the value as stored.

#include <functional>
#include <memory>

#include <QLineEdit>

class CFeld;
class CMaske;

class CFeldEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit CFeldEdit(QWidget* parent = nullptr);

    // Binds the edit to the field of the mask (both not owned; the mask's
    // sign of life is kept). A null field leaves the edit disabled.
    void Attach(CMaske* maske, CFeld* feld);
    [[nodiscard]] CFeld* GetFeld() const;
    // Shows the field's edited text.
    void ShowValue();
    // Stores the text when it differs from the field's; 1 when stored.
    int Speichern();
    // Called after every store attempt (the form reloads its element).
    std::function<void()> m_fnGespeichert;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    [[nodiscard]] CMaske* Maske() const;

    CMaske* m_pMaske = nullptr;
    CFeld* m_pFeld = nullptr;
    std::weak_ptr<const int> m_pLebt;
    bool m_bSpeichert = false;
};
