#pragma once
// CLektJahrWForm: the top pane of the course-year change window: the
// previous-year class (10611, a blank first entry) and the class of the new
// year (10613) as class combos of the classes with course students, and the
// buttons OK and Cancel. Choosing a class brings its previous-year class
// along ("Kurzname im Vorjahr"); either choice refills the two grids.

#include <cstdint>
#include <functional>
#include <vector>

#include <QWidget>

#include "document/hdocansicht.h"

class CElementFilterCombo;
class CHDoc;
class CJahrWFenster;
class CKla;
class QLabel;
class QPushButton;

class CLektJahrWForm final : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    static constexpr int kHilfeKontext = 132163;

    explicit CLektJahrWForm(CJahrWFenster& fenster, QWidget* parent = nullptr);
    ~CLektJahrWForm() override;
    CLektJahrWForm(const CLektJahrWForm&) = delete;
    CLektJahrWForm& operator=(const CLektJahrWForm&) = delete;

    // The document's updates go to the frame's layout handling; null lets
    // the document go.
    void SetDokument(CHDoc* doc, std::function<void(std::uint32_t)> layoutHinweis);
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    // The records are filled, then the combos: the previous-year class on
    // the blank entry, the class on its first entry (which brings its
    // previous-year class along).
    void OnInitialUpdate();
    // 10613 and 10611 chosen.
    void OnKlasseGewaehlt();
    void OnVorjahrGewaehlt();
    // Buttons 1 and 2.
    void OnOk();
    void OnAbbrechen();

    // What the frame does for the form: refill both grids, keep its window
    // open while the others close (true) and again closable (false), close
    // the window.
    void SetGridsFuellen(std::function<void()> fn) { m_fnGridsFuellen = std::move(fn); }
    void SetSchliessschutz(std::function<void(bool)> fn) { m_fnSchliessschutz = std::move(fn); }
    void SetSchliessen(std::function<void()> fn) { m_fnSchliessen = std::move(fn); }

    [[nodiscard]] CElementFilterCombo& VorjahrCombo() const { return *m_pVorjahr; }
    [[nodiscard]] CElementFilterCombo& KlasseCombo() const { return *m_pKlasse; }
    [[nodiscard]] QPushButton& OkKnopf() const { return *m_pOk; }
    [[nodiscard]] QPushButton& AbbrechenKnopf() const { return *m_pAbbrechen; }

private:
    // The classes of the previous-year combo, in its order (the blank first
    // entry left out).
    [[nodiscard]] std::vector<CKla*> VorjahrKlassen() const;
    void KlassenSetzen(CKla* neu, CKla* vorjahr);

    CJahrWFenster& m_Fenster;
    QLabel* m_pVorjahrText;          // 10610
    CElementFilterCombo* m_pVorjahr; // 10611
    QLabel* m_pKlasseText;           // 10612
    CElementFilterCombo* m_pKlasse;  // 10613
    QPushButton* m_pOk;              // 1
    QPushButton* m_pAbbrechen;       // 2
    CKla* m_pKlasseVorher = nullptr;  // the class chosen before
    bool m_bFuellt = false;
    CHDoc* m_pDoc = nullptr;
    std::function<void(std::uint32_t)> m_fnLayoutHinweis;
    std::function<void()> m_fnGridsFuellen;
    std::function<void(bool)> m_fnSchliessschutz;
    std::function<void()> m_fnSchliessen;
};
