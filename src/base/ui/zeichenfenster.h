#pragma once
// Small drawing controls of the dialogs and start-up windows: a window
// showing a bitmap with an optional text label on it, the text label, and
// an owner-drawn colour button.

#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "base/logfont.h"

class QPainter;

// The Qt font of a font request (height in points when positive, pixels
// when negative).
QFont FontAusLogFont(const SLogFont& lf);

class CTextLabel final : public QWidget {
    Q_OBJECT
public:
    CTextLabel(QWidget* parent, bool vomElternteil);

    void Create(int wert, const QString& text, const SLogFont& lf);
    void SetText(const QString& text, Qt::Alignment ausrichtung);
    void SetAlign(Qt::Alignment ausrichtung) { m_Ausrichtung = ausrichtung; }
    void SetBkColour(std::uint32_t farbe);
    void SetTextRect(const QRect& rechteck) { m_rcText = rechteck; }
    void Draw(QPainter& dc, Qt::Alignment ausrichtung) const;

    [[nodiscard]] const QString& Text() const { return m_strText; }
    [[nodiscard]] Qt::Alignment Ausrichtung() const { return m_Ausrichtung; }
    [[nodiscard]] bool IsTransparent() const { return m_bTransparent; }
    [[nodiscard]] int GetGemalt() const { return m_nGemalt; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nWert = 0;
    QRect m_rcText;
    QString m_strText;
    QFont m_Font;
    std::uint32_t m_nTextFarbe = 0;
    std::uint32_t m_nHinterFarbe = 0xFFFFFF;
    Qt::Alignment m_Ausrichtung = Qt::AlignLeft;
    bool m_bVomElternteil;
    bool m_bTransparent = true;
    mutable int m_nGemalt = 0;
};

class CBitmapWnd final : public QWidget {
    Q_OBJECT
public:
    explicit CBitmapWnd(QWidget* parent = nullptr);

    void Create(int wert, const QPixmap& bild);
    void Draw(QPainter& dc) const;
    // A new label drawn by this window, at x, y inside it.
    void SetLabel(const QString& text, int x, int y, const SLogFont& lf, Qt::Alignment ausrichtung);
    [[nodiscard]] CTextLabel* Label() const { return m_pLabel.get(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nWert = 0;
    QPixmap m_Bild;
    std::unique_ptr<CTextLabel> m_pLabel;
};

class CFarbButton final : public QPushButton {
    Q_OBJECT
public:
    explicit CFarbButton(QWidget* parent = nullptr);

    void SetFarbe(std::uint32_t farbe, bool neuZeichnen);
    void SetTextFarbe(std::uint32_t farbe, bool neuZeichnen);
    void SetFont(const SLogFont& lf, bool neuZeichnen);
    void SetText(const QString& text, bool neuZeichnen);
    // The disabled flag becomes the opposite; returns the previous flag.
    bool EnableButton(bool an);
    void Redraw();

    [[nodiscard]] const QPixmap& Bild() const { return m_Bild; }
    [[nodiscard]] QColor GezeichneteTextFarbe() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_Bild;
    QString m_strText;
    QColor m_Hinter;
    QColor m_TextFarbe;
    QFont m_Font;
    bool m_bGesperrt = false;
};
