#pragma once
// The two dialogs of the minute time-request window: the span dialog
// (dialog 5107: a span's begin and duration, bounded by the day's limits)
// and the settings dialog (dialog 5106: step width and cell width).

#include <optional>

#include <QDialog>

#include "input/minutsperren.h"

class QLabel;
class QLineEdit;
class QRadioButton;

class CSperrAendernDlg final : public QDialog {
    Q_OBJECT
public:
    // The span [beginn, ende) of a day from tagBeginn to tagEnde.
    CSperrAendernDlg(int beginn, int ende, int tagBeginn, int tagEnde, QWidget* parent = nullptr);

    [[nodiscard]] int Beginn() const { return m_Werte.Beginn(); }
    [[nodiscard]] int Ende() const { return m_Werte.Ende(); }
    [[nodiscard]] QLineEdit& BeginnEdit() const { return *m_pBeginn; }
    [[nodiscard]] QLineEdit& DauerEdit() const { return *m_pDauer; }
    // The typed texts are taken (each only when the span stays in the day).
    void TexteUebernehmen();
    // The spins of begin and duration.
    void SpinBeginn(int schritt);
    void SpinDauer(int schritt);

private:
    void Zeigen();

    CSperrSpanneWerte m_Werte;
    QLineEdit* m_pBeginn = nullptr;
    QLineEdit* m_pDauer = nullptr;
    QLabel* m_pEnde = nullptr;
};

class CZeitwMinutEinstellungen final : public QDialog {
    Q_OBJECT
public:
    CZeitwMinutEinstellungen(int schritt, int zellBreite, QWidget* parent = nullptr);

    // The values of the checked radios.
    [[nodiscard]] int Schritt() const;
    [[nodiscard]] int ZellBreite() const;
    [[nodiscard]] bool Geaendert() const { return Schritt() != m_nSchritt || ZellBreite() != m_nZellBreite; }
    [[nodiscard]] QRadioButton* Radio(int id) const;

private:
    int m_nSchritt;
    int m_nZellBreite;
};
