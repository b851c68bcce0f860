/*
 * Writes report rows to a CSV file, puts the data set back on its first record and, through
 * writeAndConfirm(), tells the user where the file is.
 */
#include "reports/stockreportcsv.h"

#include "core/csvexport.h"
#include "platform/messages.h"
#include "platform/sql/dataset.h"
#include "platform/text/paths.h"

namespace StockReportCsv {

QString path(const QString &appPath, const QString &fileName)
{
    return Paths::join(appPath, QStringLiteral("CSV\\") + fileName);
}

bool write(DataSet &rows, const QString &path)
{
    const bool written = ExportDataSetToText(path, rows);
    // Runs after a failed export too, so the caller finds the rows repositioned either way.
    rows.first();
    return written;
}

bool writeAndConfirm(DataSet &rows, const QString &path, bool english, const QString &englishEnd)
{
    const bool written = write(rows, path);
    if (written)
        Messages::info(english
                           ? QStringLiteral("Create file ") + path + englishEnd
                           : QStringLiteral("ดำเนินการสร้างแฟ้ม ") + path + QStringLiteral(" เรียบร้อยแล้ว..."));
    return written;
}

} // namespace StockReportCsv
