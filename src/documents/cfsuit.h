#pragma once

#include "documents/documentcontext.h"
#include "documents/setlines.h"

#include <QDialog>
#include <QString>
#include <vector>

class QComboBox;
class QPushButton;
class QTableWidget;

// The set chooser: shows one course or product set and, on acceptance,
// writes one line per item into the sales document the window shows.
// The set is written whole or not at all (setlines.h).
//
// Components: set codes `ComboBox1`, items `DBGrid1`, "กลับ / ยกเลิก"
// `Button1`, "กลับ -ใช้รายการนี้" `Button2`.
class Tfsuit : public QDialog
{
    Q_OBJECT
public:
    Tfsuit(const DocumentContext &ctx, int kind, const QString &docNo, const QString &today,
           QWidget *parent = nullptr);

    // True once the set's lines were written (the window reloads its lines
    // and totals).
    bool linesWritten() const { return mWritten; }

private:
    void showItems();
    void Button2Click();

    DocumentContext mCtx;
    int mKind;
    QString mDocNo, mToday;
    bool mWritten = false;
    std::vector<SetItem> mItems;

    QComboBox *ComboBox1;
    QTableWidget *DBGrid1;
    QPushButton *Button1, *Button2;
};
