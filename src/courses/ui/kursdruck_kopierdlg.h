#pragma once
// CKurswahlKopierenDlg: chooses the periods into which the student
// course-choice window copies the current student's choices ("Kurswahlen
// kopieren"). Every period but the current one is offered as "name
// (first day-last day)"; after OK the caller reads the chosen periods'
// numbers in list order (empty: nothing to copy). A period the user may
// not use is left out with message 10270.4.

#include <cstdint>
#include <functional>
#include <vector>

#include <QDialog>

class CPeriode;
class QListWidget;

class CKurswahlKopierenDlg final : public QDialog {
    Q_OBJECT
public:
    // The user's right to the period (all allowed without a check).
    using RechtPruefung = std::function<bool(const CPeriode&)>;

    explicit CKurswahlKopierenDlg(QWidget* parent = nullptr);
    void SetRechtPruefung(RechtPruefung pruefung) { m_fnRecht = std::move(pruefung); }
    void accept() override;

    [[nodiscard]] const std::vector<std::int16_t>& Perioden() const { return m_aPerioden; }
    [[nodiscard]] QListWidget& Liste() const { return *m_pListe; }

private:
    QListWidget* m_pListe = nullptr;
    std::vector<CPeriode*> m_apAngebot;  // not owned; in list-box order
    std::vector<std::int16_t> m_aPerioden;
    RechtPruefung m_fnRecht;
};
