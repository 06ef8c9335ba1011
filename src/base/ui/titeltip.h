#pragma once
// CTitleTip: a borderless window that shows the whole text of a cell whose
// text is cut off, placed over the cell while the mouse rests on it; every
// click and key goes on to the window below, so the user does not notice
// it.

#include <QFont>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class CTitleTip final : public QWidget {
    Q_OBJECT
public:
    explicit CTitleTip(QWidget* parent);

    // Shows the text over the cell (parent client coordinates); nothing for
    // an empty cell, while visible, or without a focused window of the
    // program.
    void Show(const QRect& zelle, const QString& text, QPoint textOffset, int maxZeichen,
              const std::optional<QRect>& schwebe = std::nullopt, const QFont* schrift = nullptr);
    void Hide();

    [[nodiscard]] const QString& Text() const { return m_strText; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The window under a screen point (the parent where the tip lies).
    [[nodiscard]] QWidget* FensterUnter(QPoint global) const;

    QWidget* m_pParent;
    QPoint m_TextOffset;
    QRect m_rcSchwebe;  // tip coordinates
    QString m_strText;
};

// A context menu whose items show a small picture and a text of the text
// table.
class QMenu;
class QPixmap;

class CFarbMenu final {
public:
    CFarbMenu();
    ~CFarbMenu();
    CFarbMenu(const CFarbMenu&) = delete;
    CFarbMenu& operator=(const CFarbMenu&) = delete;

    // One item per command id with the text (line 1 of the number) and the
    // picture of the same position.
    void Create(const std::vector<int>& ids, const std::vector<int>& textNr, const std::vector<const QPixmap*>& bilder);
    // The last position holding the id, -1 when absent.
    [[nodiscard]] int FindIndex(int id) const;
    [[nodiscard]] QMenu& Menu() const { return *m_pMenu; }

private:
    std::unique_ptr<QMenu> m_pMenu;
    std::vector<int> m_aIds;
    std::vector<int> m_aTexte;
    std::vector<const QPixmap*> m_apBilder;
};
