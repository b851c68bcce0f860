#include "core/csvexport.h"

#include "core/globals.h"
#include "platform/messages.h"
#include "platform/money/decimaltext.h"
#include "platform/report/boundedcache.h"
#include "platform/sql/dataset.h"
#include "platform/text/codepage874.h"
#include "platform/text/filewrite.h"
#include "platform/text/paths.h"

#include <QDateTime>
#include <QStringList>

namespace {

bool thai()
{
    return G.SysSettings.LANGQUE == QLatin1String("0");
}

// A value as plain text: numbers in plain decimal notation, no display
// format, nothing for a null.
QString plainText(const QVariant &value)
{
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const auto d = DecimalText::fromDouble(value.toDouble());
        return d ? d->toPlainText() : value.toString();
    }
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    default:
        return value.toString();
    }
}

} // namespace

bool ExportDataSetToText(const QString &path, DataSet &data)
{
    data.first();
    if (data.eof()) {
        Messages::info(thai() ? QStringLiteral("ไม่มีรายการ...") : QStringLiteral("No Data..."));
        return false;
    }

    // One text for the whole file, each value appended in its quotes.
    QString text;
    auto addLine = [&text](const int count, auto valueAt, QLatin1String end) {
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                text += QLatin1Char(',');
            text += QLatin1Char('\'');
            text += valueAt(i);
            text += QLatin1Char('\'');
        }
        text += end;
    };
    const QStringList names = data.fieldNames();
    auto nameAt = [&names](int i) { return names[i]; };
    addLine(int(names.size()), nameAt, QLatin1String("\r\n"));
    // The real number of columns (once shown one short), in both languages.
    Messages::info(QStringLiteral("จำนวน %1 Columns").arg(data.fieldCount()));

    const int fields = data.fieldCount();
    // An amount column repeats its values: each double is turned into text once.
    BoundedCache<quint64, QString> amounts(4096);
    auto valueAt = [&](int i) { return byDouble(amounts, data.value(i), plainText); };
    for (; !data.eof(); data.next())
        addLine(fields, valueAt, QLatin1String(";\r\r\n"));

    const QString file = Paths::native(path);
    const auto bytes = Cp874::encode(text);
    if (!bytes || !FileWrite::replace(file, *bytes)) {
        Messages::error(thai() ? QStringLiteral("ไม่สามารถดำเนิการได้...")
                               : QStringLiteral(" File not save..."));
        return false;
    }
    Messages::info(thai() ? QStringLiteral("บันทึกลงแฟ้ม  ") + file + QStringLiteral(" สำเร็จ...")
                          : QStringLiteral("Save  ") + file + QStringLiteral(" OK..."));
    return true;
}
