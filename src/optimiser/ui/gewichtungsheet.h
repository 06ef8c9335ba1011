#pragma once
// CGewichtungPropSheet: the sheet of the weighting window, a child of its
// form without a caption. It holds the pages in their order (the subject
// page only outside Light mode or for Finland) and the buttons OK, Cancel,
// Apply and Help. Apply lets every page that was shown give back its
// values, marks the document modified and turns the weight text into the
// optimiser's weights; OK applies and closes the window, Cancel closes it.
// A page that refuses its input stops the Apply; the sheet shows that page.

#include <string_view>
#include <vector>

#include <QWidget>

class CGewichtSeite;
class QPushButton;
class QTabWidget;

class CGewichtungPropSheet : public QWidget {
    Q_OBJECT
public:
    // Button numbers.
    static constexpr int kOk = 1;
    static constexpr int kAbbrechen = 2;
    static constexpr int kUebernehmen = 12321;
    static constexpr int kHilfe = 9;

    explicit CGewichtungPropSheet(QWidget* parent);

    [[nodiscard]] QTabWidget& Seiten() const { return *m_pSeiten; }
    // The slider page of the class name; null when the sheet lacks it.
    [[nodiscard]] CGewichtSeite* Seite(std::string_view klasse) const;
    [[nodiscard]] QPushButton* Knopf(int nummer) const;

    // False when a page refused its input; nothing is applied then.
    bool Apply();
    void OnOk();
    void OnCancel();
    // The help context of the active page; it becomes the program's help
    // context.
    void OnHelp();
    [[nodiscard]] int GetActiveHelpId() const;

signals:
    // OK or Cancel: the window closes.
    void schliessen();

private:
    QTabWidget* m_pSeiten = nullptr;
    std::vector<CGewichtSeite*> m_aSeiten;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
    QPushButton* m_pUebernehmen = nullptr;
    QPushButton* m_pHilfe = nullptr;
};
