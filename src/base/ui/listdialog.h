#pragma once
// CListDialog: the log window of the automatic optimisation: a title line
// and a list box to which ListDialogAddLine adds the lines.

#include <QWidget>

#include "base/listdialogzeile.h"

class QLabel;
class QListWidget;

class CListDialog final : public QWidget, public IListDialog {
    Q_OBJECT
public:
    static constexpr int kTitelId = 10251;
    static constexpr int kListeId = 10252;

    explicit CListDialog(QWidget* parent = nullptr);

    // With a number other than 0 the title becomes that line of the text.
    void SetTitle(int textNr, int zeile);

    [[nodiscard]] int GetCount() const override;
    void DeleteString(int index) override;
    void AddString(std::string_view text) override;
    [[nodiscard]] int GetTopIndex() const override;
    void SetTopIndex(int index) override;

    [[nodiscard]] QLabel* Titel() const { return m_pTitel; }
    [[nodiscard]] QListWidget* Liste() const { return m_pListe; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_pTitel = nullptr;
    QListWidget* m_pListe = nullptr;
};

// The interface's message pump for the optimisation's tick, and its end.
void ListDialogPumpeAnmelden();
void ListDialogPumpeAbmelden();
