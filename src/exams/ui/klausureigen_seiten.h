#pragma once
// The exam property sheet below the exam planning form: the page
// "Kurse/Studenten" (the exam's courses, its students coloured by the
// student check, the statistics code, the choices of courses, bands and
// students) and the page "Lehrer/Räume" (one supervising teacher and one
// room per period, typed with completion or chosen). Both edit the working
// copy of the exam list; `geaendert` tells the form after every change.

#include <functional>
#include <memory>

#include <QTabWidget>
#include <QWidget>

class CDragInfo;
class CElement;
class CElementPtrListe;
class CKlausur;
class CKlausurListe;
class CNachfrageObj;
class CStudent;
class CVSFlexGridEx;
class QLineEdit;
class QPushButton;

// Runs the element choice of a kind on the selection (pre-selected entries
// in it); true on OK. Tests answer without a dialog.
using KlausurAuswahlFn = std::function<bool(char art, int periode, CElementPtrListe& auswahl, QWidget* eltern)>;

class CKlausurPPKursStud : public QWidget {
    Q_OBJECT
public:
    CKlausurPPKursStud(CKlausurListe& liste, std::function<void()> geaendert, QWidget* parent = nullptr);
    ~CKlausurPPKursStud() override;

    // Both grids and the statistics code from the working copy.
    void Fuellen();
    void KurseFuellen();
    void StudentenFuellen();
    // The buttons 16560, 16674 and 16559.
    void KurseAuswaehlen();
    void BaenderAuswaehlen();
    void StudentenAuswaehlen();
    // The Delete key in the course or student grid.
    void KurseLoeschen();
    void StudentenLoeschen();
    // The statistics edit lost the focus.
    void StatistikUebernehmen();
    // Students dropped on the student grid (drag kind 'T'): each is checked
    // and added when missing; the number added.
    int StudentenAblegen(const CDragInfo& zug);
    // The student check's question for one student (ticked-off codes stay quiet).
    void Warnen(const CStudent& student);

    void SetAuswahl(KlausurAuswahlFn fn) { m_fnAuswahl = std::move(fn); }
    [[nodiscard]] CVSFlexGridEx& Kurse() const { return *m_pKurse; }
    [[nodiscard]] CVSFlexGridEx& Studenten() const { return *m_pStudenten; }
    [[nodiscard]] QLineEdit& Statistik() const { return *m_pStatistik; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    [[nodiscard]] CKlausur* Kopie() const;
    // The NRW rule: true when the command is to stop.
    [[nodiscard]] bool StatistikFehlt();

    CKlausurListe& m_Liste;
    std::function<void()> m_fnGeaendert;
    KlausurAuswahlFn m_fnAuswahl;
    std::unique_ptr<CNachfrageObj> m_pFrage;
    CVSFlexGridEx* m_pKurse = nullptr;      // owned by the widget tree
    CVSFlexGridEx* m_pStudenten = nullptr;
    QLineEdit* m_pStatistik = nullptr;
    QPushButton* m_pKurseWahl = nullptr;
    QPushButton* m_pBaenderWahl = nullptr;
    QPushButton* m_pStudentenWahl = nullptr;
};

class CKlausurPPLehrerRaum : public QWidget {
    Q_OBJECT
public:
    CKlausurPPLehrerRaum(CKlausurListe& liste, std::function<void()> geaendert, std::function<void()> stundenAusForm,
                         QWidget* parent = nullptr);

    void Fuellen();
    // The buttons 16558 and 16577.
    void LehrerWaehlen() { Waehlen('L'); }
    void RaumWaehlen() { Waehlen('R'); }
    // The Delete key: the teachers (column 1) or rooms (column 2) of the
    // selected rows go.
    void Loeschen();
    // A typed name confirmed in a cell of column 1 or 2: false (message 2.1)
    // when it names no teacher (room) of the term; an empty text changes
    // nothing. The element becomes the only one of the selected rows.
    bool ZelleBestaetigen(int zeile, int spalte, const std::string& text);
    // A teacher ('L') or room ('R') dropped on period row `zeile`: the first
    // dragged one becomes the only one of that period; false outside the
    // period rows or for another kind.
    bool AufsichtAblegen(const CDragInfo& zug, int zeile);

    void SetAuswahl(KlausurAuswahlFn fn) { m_fnAuswahl = std::move(fn); }
    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }

private:
    [[nodiscard]] CKlausur* Kopie() const;
    void Waehlen(char art);
    // The selected period rows (the current one without a selection) as
    // slot indexes; false without any period row.
    bool ZeilenBereich(int& von, int& bis) const;

    CKlausurListe& m_Liste;
    std::function<void()> m_fnGeaendert;
    std::function<void()> m_fnStundenAusForm;
    KlausurAuswahlFn m_fnAuswahl;
    CVSFlexGridEx* m_pGrid = nullptr;
    QPushButton* m_pLehrerWahl = nullptr;
    QPushButton* m_pRaumWahl = nullptr;
};

class CKlausurPropSheet : public QTabWidget {
    Q_OBJECT
public:
    CKlausurPropSheet(CKlausurListe& liste, std::function<void()> geaendert, std::function<void()> stundenAusForm,
                      QWidget* parent = nullptr);
    // Hints 0x80000001 and 0x80000002: both pages refill.
    void Fuellen();
    [[nodiscard]] CKlausurPPKursStud& KursStud() const { return *m_pKursStud; }
    [[nodiscard]] CKlausurPPLehrerRaum& LehrerRaum() const { return *m_pLehrerRaum; }
    void SetAuswahl(const KlausurAuswahlFn& fn);

private:
    CKlausurPPKursStud* m_pKursStud = nullptr;  // owned as tabs
    CKlausurPPLehrerRaum* m_pLehrerRaum = nullptr;
};

// The element choice dialog for the kind and term with the selection.
bool KlausurElementeWaehlen(char art, int periode, CElementPtrListe& auswahl, QWidget* eltern);
