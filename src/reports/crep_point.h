#pragma once

#include "platform/sql/dataset.h"
#include "reports/reportwindow.h"

class RadioGroup;

// The points every customer earns by its sale documents, all dates or a
// period, listed by code, name or points; no office list. All its texts
// are Thai whatever the report language. Its scratch rows are kept under
// the window's own desk key and removed when the window closes.
class Trep_point : public ReportWindow
{
    Q_OBJECT
public:
    explicit Trep_point(QWidget *parent = nullptr);
    ~Trep_point() override;

    DataSet &rows() { return Query1; }
    const QString &desk() const { return mDesk; }
    RadioGroup *periodChoice() const { return RadioGroup1; }
    RadioGroup *conditionChoice() const { return RadioGroup2; }
    RadioGroup *orderChoice() const { return RadioGroup3; }

protected:
    bool runQuery(QString &error) override;

private:
    const QString mDesk;
    DataSet Query1;
    RadioGroup *RadioGroup1, *RadioGroup2, *RadioGroup3;
};
