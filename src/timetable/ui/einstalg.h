#pragma once
// CEinstAlg: the General page of the format sheet ("Allgemein"): the
// format's names, the format number (chosen in the basic-form dialog) and
// the base font, three font percentages, and the buttons that open the
// field editors of the column heading, the row heading, the lesson field
// and the single-timetable heading. It changes the sheet's working copy
// only; the percentages are read by the sheet's Apply from the edits.

#include <functional>
#include <optional>

#include "document/fenster.h"
#include "timetable/einstsheet.h"
#include "timetable/ui/einstpropsheet.h"

class CEinstPropSheet;
class QLabel;
class QLineEdit;
class QPushButton;

class CEinstAlg final : public CEinstSeite {
    Q_OBJECT
public:
    static constexpr int kIdKurzname = 10035;
    static constexpr int kIdLangname = 10036;
    static constexpr int kIdFormat = 10044;
    static constexpr int kIdFormatText = 10047;
    static constexpr int kIdSchrift = 10043;
    static constexpr int kIdSchriftText = 10046;
    static constexpr int kIdSpalten = 10045;
    static constexpr int kIdSpaltenText = 10048;
    static constexpr int kIdZeilen = 10076;
    static constexpr int kIdZeilenText = 10077;
    static constexpr int kIdFeld = 10079;
    static constexpr int kIdFeldText = 10078;
    static constexpr int kIdTitel = 10137;
    static constexpr int kIdTitelText = 10632;
    static constexpr int kIdProzentGruppe = 10532;
    static constexpr int kIdLupe = 10533;
    static constexpr int kIdLegende = 10531;
    static constexpr int kIdUeberschrift = 10536;
    static constexpr int kHilfeKontext = 132077;
    static constexpr int kDialog = 1005;

    // The basic-form dialog: the chosen format number, nothing on Cancel.
    using GrundformWahl = std::function<std::optional<int>(int format, QWidget* eltern)>;
    static void SetGrundformWahl(GrundformWahl wahl);

    CEinstAlg(CEinstPropSheet& sheet, QWidget* parent);

    // Captions, names and percentages; done once, when first shown.
    void OnInitDialog();
    // The font, format and heading descriptions from the working copy.
    void UpdateTexts();
    void OnSetActive() override;
    // The basic-form choice; another number commits and closes the editors.
    void OnFormat();
    // The base font through the font dialog.
    void OnFont();
    // The four editor buttons (CEinstPropSheet's editor slots).
    void OnEditor(int slot);
    void OnHilfe();
    // The three percentages as typed, limited to 50..200 (the working
    // copy's while the page was never shown).
    [[nodiscard]] SEinstProzente Prozente() const;
    [[nodiscard]] bool IsModified() const { return m_bModified; }
    [[nodiscard]] CFenster& EditorFenster() { return m_Fenster; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    CEinstPropSheet& m_Sheet;
    CFenster m_Fenster;  // handed to every editor window
    QLabel* m_pKurzname = nullptr;
    QLabel* m_pLangname = nullptr;
    QLabel* m_pFormatText = nullptr;
    QLabel* m_pSchriftText = nullptr;
    QLabel* m_pSpaltenText = nullptr;
    QLabel* m_pZeilenText = nullptr;
    QLabel* m_pFeldText = nullptr;
    QPushButton* m_pSpalten = nullptr;
    QPushButton* m_pZeilen = nullptr;
    QPushButton* m_pFeld = nullptr;
    QPushButton* m_pTitel = nullptr;
    QLineEdit* m_pLupe = nullptr;
    QLineEdit* m_pLegende = nullptr;
    QLineEdit* m_pUeberschrift = nullptr;
    bool m_bInitialisiert = false;
    bool m_bModified = false;
};
