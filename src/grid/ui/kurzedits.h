#pragma once
// Three small edits of the planning dialog and the timetable formats:
// an element by its short name, a period of the day (or a time of day in
// minute mode) and a slot of the time grid (or a day in minute mode). The
// arrow and page keys step through the values; leaving the field reads the
// text.

#include <QLineEdit>
#include <string>

class CElement;

class CKurznameEdit final : public QLineEdit {
    Q_OBJECT
public:
    // Option bit 0: a key step also makes the element the program's current
    // element and updates the views.
    static constexpr int kAktuellSetzen = 0x01;

    explicit CKurznameEdit(QWidget* parent = nullptr);

    void SetArten(std::string arten) { m_strArten = std::move(arten); }
    void SetId(int id) { m_nId = id; }
    void SetOptionen(int optionen) { m_nOptionen = optionen; }
    void SetElement(CElement* element) { m_pElement = element; }
    [[nodiscard]] CElement* GetElement() const { return m_pElement; }

    // Shows the element's short name and tells the owner (code 2).
    void ShowElement();
    // Looks the text up; a name not found brings the previous name back.
    void CheckName();

signals:
    void benachrichtigt(int id, int code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::string m_strArten = "KLR";
    CElement* m_pElement = nullptr;
    int m_nId = 0;
    int m_nOptionen = 0;
};

class CStundeEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit CStundeEdit(QWidget* parent = nullptr);

    void ShowValue();
    // Reads the text: a time in minute mode, else a period label (message
    // 12 when there is none); shows the value again; 1 when taken.
    int CheckText();

    int m_nStunde = 1;
    int m_nZeit = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class CZrStundeEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit CZrStundeEdit(QWidget* parent = nullptr);

    void ShowValue();
    // Reads a day abbreviation and a period number (a day in minute mode);
    // message 14 when no slot fits; 1 when taken.
    int CheckText();

    int m_nStunde = 1;
    int m_nTag = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
