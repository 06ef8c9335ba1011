#pragma once
// CJahrgangKlasseDlg (dialog 4163): the planner picks a grade and a class
// of the upper school for the commands befehl::kKurswahlLoeschenBefehl (release the course
// assignments) and befehl::kKlassenstufeBefehl (the course planning's grade and class). The grade
// combo lists the grades of the course classes, the class combo the course
// classes of the chosen grade; "- Alle -" stands for none.

#include <string>

#include <QDialog>

#include "courses/kurswahl_loeschen.h"

class CBefehlsWeg;
class CElementFilterCombo;
class CKla;

class CJahrgangKlasseDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 4163;
    static constexpr int kKlasseId = 16253;
    static constexpr int kJahrgangId = 16254;

    CJahrgangKlasseDlg(const std::string& titel, const std::string& info, QWidget* parent = nullptr);

    // Set before showing, read after OK.
    int m_nJahrgang = 0;
    CKla* m_pKlasse = nullptr;

    // Fills both combos and selects grade and class (done when shown).
    void Fuellen();
    void accept() override;

    [[nodiscard]] CElementFilterCombo* Jahrgang() const { return m_pJahrgang; }
    [[nodiscard]] CElementFilterCombo* Klasse() const { return m_pKlasseCombo; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    CElementFilterCombo* m_pJahrgang = nullptr;
    CElementFilterCombo* m_pKlasseCombo = nullptr;
    bool m_bGefuellt = false;
};

// Runs the dialog over the main window for a command: the wahl is its start
// and, on OK, its result.
bool JahrgangKlasseDialog(const std::string& titel, const std::string& info, SJahrgangKlasse& wahl, QWidget* eltern);

// Registers the commands befehl::kKurswahlLoeschenBefehl and befehl::kKlassenstufeBefehl.
void KurswahlLoeschenAnmelden(CBefehlsWeg& weg);
