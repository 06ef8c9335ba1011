#pragma once
// The three panes of the course/student window: the course list
// (CKursSuler1), the detail pane (CKursSuler2) and the student list
// (CKursSuler3). Each holds two labels over its grid; the two lists also
// hold the "Bild" button that pins them. The panes only show; the window's
// controller (CKursStudSicht) fills them and answers their grids' events.

#include <QWidget>

class CVSFlexGridEx;
class QLabel;
class QToolButton;

class CKursSulerPane : public QWidget {
    Q_OBJECT
public:
    // The pane's list: 0 courses, 1 detail, 2 students.
    explicit CKursSulerPane(int liste, QWidget* parent = nullptr);
    ~CKursSulerPane() override;
    CKursSulerPane(const CKursSulerPane&) = delete;
    CKursSulerPane& operator=(const CKursSulerPane&) = delete;

    [[nodiscard]] int GetListe() const { return m_nListe; }
    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] QLabel& Label1() const { return *m_pLabel1; }
    [[nodiscard]] QLabel& Label2() const { return *m_pLabel2; }
    // The "Bild" button (16382); null in the detail pane.
    [[nodiscard]] QToolButton* Bild() const { return m_pBild; }

signals:
    // The focus came into the pane, or left the window.
    void aktiviert(int liste);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    int m_nListe;
    CVSFlexGridEx* m_pGrid = nullptr;
    QLabel* m_pLabel1 = nullptr;
    QLabel* m_pLabel2 = nullptr;
    QToolButton* m_pBild = nullptr;
};

class CKursSuler1 final : public CKursSulerPane {
    Q_OBJECT
public:
    static constexpr int kForm = 4030;
    explicit CKursSuler1(QWidget* parent = nullptr) : CKursSulerPane(0, parent) {}
};

class CKursSuler2 final : public CKursSulerPane {
    Q_OBJECT
public:
    static constexpr int kForm = 4031;
    explicit CKursSuler2(QWidget* parent = nullptr) : CKursSulerPane(1, parent) {}
};

class CKursSuler3 final : public CKursSulerPane {
    Q_OBJECT
public:
    static constexpr int kForm = 4032;
    explicit CKursSuler3(QWidget* parent = nullptr) : CKursSulerPane(2, parent) {}
};
