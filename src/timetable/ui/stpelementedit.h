#pragma once
// CStpElementEdit: the short-name field of a timetable window's header
// form. It shows the window's element; typing switches to the first element
// of the shown kind whose short name begins with the typed text (its name
// completes the typed text, the rest marked), leaving it
// looks the name up in the other kinds too and reports a name that matches
// nothing; the arrow and page keys step through the elements.
// CStpElementSpin: the up-down arrows beside it, which press Up or Down in
// the field.

#include <functional>
#include <string>

#include <QLineEdit>
#include <QWidget>

class CElement;
class CStpEl;
class CStpLayout;
class QToolButton;

class CStpElementEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit CStpElementEdit(QWidget* parent = nullptr);

    void SetLayout(CStpLayout* layout) { m_pLayout = layout; }
    // Remembers the element and shows its short name: the whole text
    // selected, or after typing the caret at the end.
    void SetElement(CElement* element, bool nachEingabe = false);
    [[nodiscard]] CElement* GetElement() const { return m_pElement; }

    // The window shows another element (the header form switches the
    // layout and tells the views).
    std::function<void(CStpEl* element)> m_fnZeigen;
    // The frame's element commands (base/elementbefehle.h).
    std::function<void(int befehl)> m_fnBefehl;

    // The element of the name: with `nurArt` only the shown kind, else the
    // shown kind, then classes, teachers, rooms and students (a subject
    // format only subjects). While typing the name is a prefix.
    [[nodiscard]] CStpEl* Suchen(const std::string& text, bool nurArt) const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnTextGeaendert(const QString& text);
    void FokusSchritt();
    // Steps with the frame's command; in overviews past elements that are
    // not rows of the overview.
    void Schritt(int befehl);

    CStpLayout* m_pLayout = nullptr;
    CElement* m_pElement = nullptr;
    bool m_bAendert = false;
    QString m_strGetippt;  // what the planner typed, without the completed rest
};

class CStpElementSpin final : public QWidget {
    Q_OBJECT
public:
    explicit CStpElementSpin(CStpElementEdit& edit, QWidget* parent = nullptr);
    // A delta of 0 or less presses Up, else Down.
    void OnDeltaPos(int delta);

private:
    CStpElementEdit& m_Edit;
};
