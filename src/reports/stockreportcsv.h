#pragma once

#include <QString>

class DataSet;

// The CSV button of the stock, cost, points and profit reports: the rows
// through ExportDataSetToText into the application's CSV folder, then (most of them) the
// report's own confirmation, and the rows back on their first record.
// (The report window framework is to offer the same; until then these
// reports share this one.)
namespace StockReportCsv {

// AppPath + "CSV\" + name, in this platform's form.
QString path(const QString &appPath, const QString &fileName);

// Writes the file; false when nothing was written (ExportDataSetToText
// told why).
bool write(DataSet &rows, const QString &path);
// write(), then on success "ดำเนินการสร้างแฟ้ม <path> เรียบร้อยแล้ว..." or, in
// English, "Create file <path>" + englishEnd.
bool writeAndConfirm(DataSet &rows, const QString &path, bool english, const QString &englishEnd = {});

} // namespace StockReportCsv
