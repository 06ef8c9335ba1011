#pragma once
// CKursOptFortschrittDlg: the progress window of the course optimisation
// (4086, modeless). It owns the run: starts it, shows the worker's reports
// (step, band hours, students per band, open course hours, text lines),
// cancels it on request and ends the database action of the run when it
// closes, which it refuses while the run goes on.

#include <QDialog>

#include <memory>

#include "courses/kursoptlauf.h"

class CDbAktionsKlammer;
class CKursPlanung;
class QLabel;
class QListWidget;
class QPushButton;

class CKursOptFortschrittDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 4086;
    static constexpr int kListeId = 16380;
    static constexpr int kStatusId = 16379;
    static constexpr int kAbbrechenId = 16375;
    static constexpr int kSchrittId = 16376;
    static constexpr int kBandStundenId = 16387;
    static constexpr int kStudentenId = 16388;
    static constexpr int kOffenId = 16389;

    // `posten` takes the two update messages of a completed run (from the
    // worker thread; it must not wait).
    CKursOptFortschrittDlg(CKursPlanung& planung, CKursOptLauf::Posten posten, QWidget* parent = nullptr);
    ~CKursOptFortschrittDlg() override;

    // The database action of the run; it ends when the window is closed.
    void SetDbAktion(std::unique_ptr<CDbAktionsKlammer> aktion);
    // Starts the run; false while a course optimisation runs already.
    bool Starten(const CKursOptEinstellungen& einstellungen);
    // The run's report on the interface thread.
    void Anzeigen(const SKursOptMeldung& meldung);
    void OnAbbrechen();

    [[nodiscard]] bool IsFertig() const { return m_bFertig; }
    [[nodiscard]] bool IsBeendet() const { return m_bBeendet; }
    [[nodiscard]] QLabel* Status() const { return m_pStatus; }
    [[nodiscard]] QLabel* Feld(int id) const;
    [[nodiscard]] QListWidget* Liste() const { return m_pListe; }
    [[nodiscard]] QPushButton* AbbrechenKnopf() const { return m_pAbbrechen; }
    [[nodiscard]] QPushButton* SchliessenKnopf() const { return m_pSchliessen; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    // Refuses (with the message of a running course optimisation) while
    // the run goes on; else ends the database action once.
    bool Schliessen();

    QListWidget* m_pListe;
    QLabel* m_pStatus;
    QPushButton* m_pAbbrechen;
    QPushButton* m_pSchliessen;
    QLabel* m_pSchritt;
    QLabel* m_pBandStunden;
    QLabel* m_pStudenten;
    QLabel* m_pOffen;
    bool m_bAbbruchVerlangt = false;
    bool m_bFertig = false;
    bool m_bBeendet = false;   // code 3 arrived
    bool m_bAbgemeldet = false;
    std::unique_ptr<CDbAktionsKlammer> m_pDbAktion;
    std::unique_ptr<CKursOptLauf> m_pLauf;
};
