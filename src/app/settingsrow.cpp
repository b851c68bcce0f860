#include "app/settingsrow.h"

#include "platform/sql/dataset.h"

SystemSettings readStartupSettings(SqlConnection &db)
{
    SystemSettings s;
    DataSet row(db);
    if (!row.open(SqlText(" select * from tarnsys ")) || row.isEmpty())
        return s;
    auto text = [&](const char *column) { return row.text(QString::fromLatin1(column)); };
    s.OF_TAXID = text("OF_TAXID");
    s.OF_NAME = text("OF_NAME");
    s.OF_ADD1 = text("OF_ADD1");
    s.OF_ADD2 = text("OF_ADD2");
    s.OF_ADD4 = text("OF_ADD4");
    s.OF_ZIP = text("OF_ZIP");
    s.OF_TEL = text("OF_TEL");
    s.OF_FAX = text("OF_FAX");
    s.OF_EMAIL = text("OF_EMAIL");
    s.LANGQUE = text("LANGQUE");
    s.FG_STOCK = text("FG_STOCK");
    s.PRN_C_TOP = row.value(QStringLiteral("PRN_C_TOP")).toDouble();
    s.PRN_C_LEFT = row.value(QStringLiteral("PRN_C_LEFT")).toDouble();
    s.HAVE_VAT = text("HAVE_VAT");
    s.TYPE_VAT = text("TYPE_VAT");
    s.SKIN_RENT = text("SKIN_RENT");
    return s;
}
