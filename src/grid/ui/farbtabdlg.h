#pragma once
// CFarbTabDlg: the dialog over a colour table (CFarbTabelle): one colour
// button per category, each opening the colour dialog, and a button that
// restores the presets. OK takes the edited colours, Cancel drops them;
// destroying the dialog (shown or only constructed to read the colours)
// writes the stored colours back. CZwFarbDlg is the set of the time-request
// values, CKalFarbDlg that of the school-year calendar.

#include <array>
#include <functional>
#include <optional>

#include <QDialog>

#include "grid/farbtabelle.h"

class CFarbButton;
class QPushButton;

class CFarbTabDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kIdVoreinstellungen = 35029;

    ~CFarbTabDlg() override;

    [[nodiscard]] std::uint32_t GetFarbe(int n) const { return m_Tabelle.GetFarbe(n); }
    [[nodiscard]] CFarbTabelle& Tabelle() { return m_Tabelle; }
    [[nodiscard]] CFarbButton* Knopf(int n) const { return m_aKnoepfe.at(static_cast<std::size_t>(n)); }
    [[nodiscard]] QPushButton* Voreinstellungen() const { return m_pVoreinstellungen; }

    // The colour choice of a button (the colour dialog; tests put their own).
    std::function<std::optional<std::uint32_t>(std::uint32_t anfang)> m_Farbwahl;

    void OnVoreinstellungen();

public slots:
    void accept() override;
    void reject() override;

protected:
    CFarbTabDlg(CFarbTabelle tabelle, QWidget* parent);
    // The buttons of the colours from the count on are hidden.
    virtual void HideUnused();
    void SetKnopfText(int n, const QString& text);
    void showEvent(QShowEvent* ereignis) override;

private:
    void KnoepfeZeigen();

    CFarbTabelle m_Tabelle;
    std::array<CFarbButton*, CFarbTabelle::kMaxFarben> m_aKnoepfe{};
    QPushButton* m_pVoreinstellungen = nullptr;
};

class CZwFarbDlg final : public CFarbTabDlg {
    Q_OBJECT

public:
    explicit CZwFarbDlg(int anzahl = 7, std::string_view abschnitt = CFarbTabelle::kZeitwunschAbschnitt,
                        QWidget* parent = nullptr);

protected:
    // Colour 3 (no wish) has no button either.
    void HideUnused() override;
};

class CKalFarbDlg final : public CFarbTabDlg {
    Q_OBJECT

public:
    explicit CKalFarbDlg(int anzahl = CFarbTabelle::kMaxFarben,
                         std::string_view abschnitt = CFarbTabelle::kKalenderAbschnitt, QWidget* parent = nullptr);
};
