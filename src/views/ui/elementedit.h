#pragma once
// CElementEdit: the element field at the top of every mask window. It shows
// the short name of the mask's element, lets the user type another name
// (the mask follows while the user types), steps to the previous, next,
// first or last element with the arrow and page keys, and on leaving the
// field selects the element typed, names a new unnamed element, or reports
// a name that is not found. CElementSpin beside it turns its clicks into Up
// and Down keys for the field.

#include <QLineEdit>
#include <QWidget>

class CElement;
class CMaske;

class CElementEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit CElementEdit(QWidget* parent = nullptr);

    void SetMaske(CMaske* maske) { m_pMaske = maske; }
    // 1 at construction: a name not found may name a new element and the
    // mask follows typing; 0: only existing elements.
    void SetBenennen(bool an) { m_bBenennen = an; }
    [[nodiscard]] CElement* GetElement() const { return m_pElement; }

    // Shows the element's short name ("Alle" with flag 1 or "Abfrage-Ansicht."
    // without one and in query mode).
    void ShowValue(int flags);
    void SetElement(CElement* element);
    // Leaving the field: 1 when an element was taken or named.
    int CheckName();

    // Whether the next fill selects the whole text (else the cursor goes to
    // its end); a key or a typed change takes the choice back.
    void SetAllesMarkieren(bool an) { m_bAllesMarkieren = an; }

signals:
    // A field that only names elements (SetBenennen(false)) made another
    // element the mask's: a name typed and taken with Return or on leaving,
    // or a step with the keys. The window shows the element with its own
    // parts.
    void elementGewaehlt(CElement* element);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void OnTextGeaendert(const QString& text);
    void TextSetzen(const std::string& text);

    CMaske* m_pMaske = nullptr;
    CElement* m_pElement = nullptr;
    bool m_bBenennen = true;
    bool m_bSetzt = false;
    bool m_bAllesMarkieren = false;
};

class CElementSpin final : public QWidget {
    Q_OBJECT
public:
    explicit CElementSpin(QWidget* parent = nullptr);
    void SetEdit(QWidget* edit) { m_pEdit = edit; }
    // A step of 0 or below acts as Up, above 0 as Down.
    void Schritt(int delta);

private:
    QWidget* m_pEdit = nullptr;
};
