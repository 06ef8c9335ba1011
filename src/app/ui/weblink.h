#pragma once
// A text label that looks like a link (italic, underlined, blue) and opens
// its address with the system's web browser or file handler when clicked
// (QDesktopServices, never a command line). Without an address it is plain
// text.

#include <QLabel>
#include <QUrl>

class CWebLink final : public QLabel {
    Q_OBJECT
public:
    // `hoehe` is the font's pixel height; `zentriert` centres the text.
    CWebLink(const QString& text, QUrl adresse, int hoehe, bool zentriert, QWidget* parent = nullptr);

    [[nodiscard]] const QUrl& Adresse() const { return m_Adresse; }
    // Opens the address; false when there is none or no program takes it.
    bool Oeffnen() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QUrl m_Adresse;
};
