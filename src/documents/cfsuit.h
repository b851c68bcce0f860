#pragma once

#include "documents/documentcontext.h"

#include <QDialog>
#include <QString>

// The set chooser: shows one course or product set and, on acceptance,
// writes one line per item into the sales document the window shows.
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
    DocumentContext mCtx;
    int mKind;
    QString mDocNo, mToday;
    bool mWritten = false;
};
