#pragma once
// CPrtDetailDlg: how a printed grid shows its column captions
// (horizontal, slanted, vertical) and whether the first caption column is
// repeated on every page; the "Hintergrund" button edits the background
// picture of a mask print in progress (enabled only when the caller allows
// it). Values outside their range open as 0. After OK the caller reads
// the two results.

#include <functional>

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;

class CPrtDetailDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kIdHorizontal = 16918;
    // The background picture of the mask being printed; the views register it.
    using HintergrundFn = std::function<void(QWidget* parent)>;
    static void SetHintergrundFn(HintergrundFn fn);

    // `werte` holds the orientation and the repeat flag.
    CPrtDetailDlg(const int* werte, int hintergrundErlaubt, QWidget* parent = nullptr);

    [[nodiscard]] int GetAusrichtung() const { return m_nErgebnisAusrichtung; }
    [[nodiscard]] int GetWiederholen() const { return m_nErgebnisWiederholen; }
    [[nodiscard]] QRadioButton* Knopf(int ausrichtung) const { return m_apKnopf[ausrichtung]; }
    [[nodiscard]] QCheckBox* Wiederholen() const { return m_pWiederholen; }
    [[nodiscard]] QPushButton* Hintergrund() const { return m_pHintergrund; }

public slots:
    void accept() override;

private:
    int m_nErgebnisAusrichtung = 0;
    int m_nErgebnisWiederholen = 0;
    int m_nAusrichtung = 0;
    int m_nWiederholen = 0;
    QRadioButton* m_apKnopf[3] = {};
    QCheckBox* m_pWiederholen = nullptr;
    QPushButton* m_pHintergrund = nullptr;
};
