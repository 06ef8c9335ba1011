#pragma once
// CStpEinstForm: the only view of a timetable's format settings window. It
// hosts the format property sheet, made on its first initial update through
// the maker the sheet registers, and keeps the sheet filling its client
// area. Without a maker, or when the maker fails, the view stays empty.

#include <functional>

#include <QWidget>

class QResizeEvent;

class CStpEinstForm : public QWidget {
    Q_OBJECT
public:
    explicit CStpEinstForm(QWidget* parent = nullptr);
    ~CStpEinstForm() override;
    CStpEinstForm(const CStpEinstForm&) = delete;
    CStpEinstForm& operator=(const CStpEinstForm&) = delete;

    // Makes the sheet when there is none (a visible child of the view) and
    // fits it; a failed sheet is deleted again.
    void OnInitialUpdate();

    // The sheet; null when none was made.
    [[nodiscard]] QWidget* GetBlatt() const { return m_pBlatt; }

    // The maker of the sheet: returns the sheet as a child of the view, or
    // null when it cannot be made. An empty maker removes it.
    using BlattFabrik = std::function<QWidget*(CStpEinstForm& form)>;
    static void SetBlattFabrik(BlattFabrik fabrik);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void BlattEinpassen();

    QWidget* m_pBlatt = nullptr;  // child of the view
};
