/*
 * Maps the columns of the tarnsys row to the fields of SettingsRow and back to update statements.
 * Reading goes through two tables of column name and member pointer, so loops fill most of the
 * struct and only the columns of another shape are read by hand. Writing is narrower:
 * groupColumns() lists the columns of one group, and writeSettings() feeds them to both the update
 * and the version check. The record stored while reading links the two halves, since a later save
 * compares against it.
 */
#include "core/settingsrow.h"

#include "core/rowupdate.h"
#include "platform/sql/dataset.h"

namespace {

// Ties a column name to the QString member that holds it. The member pointer belongs to no object,
// so r.*c.field picks the field in whichever row is being filled.
struct TextColumn
{
    const char *name;
    QString SettingsRow::*field;
};

// Every text column but the prefixes, in the order of the table.
const TextColumn textColumns[] = {
    {"OF_NO", &SettingsRow::OF_NO},
    {"OF_BRANCH", &SettingsRow::OF_BRANCH},
    {"OF_NAME", &SettingsRow::OF_NAME},
    {"OF_ADD1", &SettingsRow::OF_ADD1},
    {"OF_ADD2", &SettingsRow::OF_ADD2},
    {"OF_ADD3", &SettingsRow::OF_ADD3},
    {"OF_ADD4", &SettingsRow::OF_ADD4},
    {"OF_ADD5", &SettingsRow::OF_ADD5},
    {"OF_ZIP", &SettingsRow::OF_ZIP},
    {"OF_TAXID", &SettingsRow::OF_TAXID},
    {"OF_TEL", &SettingsRow::OF_TEL},
    {"OF_FAX", &SettingsRow::OF_FAX},
    {"OF_EMAIL", &SettingsRow::OF_EMAIL},
    {"OF_PHEAD", &SettingsRow::OF_PHEAD},
    {"OF_STATE", &SettingsRow::OF_STATE},
    {"OF_DEFAULT", &SettingsRow::OF_DEFAULT},
    {"OF_LOGO", &SettingsRow::OF_LOGO},
    {"OF_MENU", &SettingsRow::OF_MENU},
    {"LINE1", &SettingsRow::LINE1},
    {"LINE2", &SettingsRow::LINE2},
    {"LINE3", &SettingsRow::LINE3},
    {"LINE4", &SettingsRow::LINE4},
    {"LINE5", &SettingsRow::LINE5},
    {"LINE6", &SettingsRow::LINE6},
    {"LINE9", &SettingsRow::LINE9},
    {"VIEW1", &SettingsRow::VIEW1},
    {"VIEW2", &SettingsRow::VIEW2},
    {"VIEW3", &SettingsRow::VIEW3},
    {"VIEW4", &SettingsRow::VIEW4},
    {"HEAD1", &SettingsRow::HEAD1},
    {"HEAD2", &SettingsRow::HEAD2},
    {"HEAD3", &SettingsRow::HEAD3},
    {"HEAD4", &SettingsRow::HEAD4},
    {"FOOT1", &SettingsRow::FOOT1},
    {"FOOT2", &SettingsRow::FOOT2},
    {"FOOT3", &SettingsRow::FOOT3},
    {"FOOT4", &SettingsRow::FOOT4},
    {"PRN_PREVIEW", &SettingsRow::PRN_PREVIEW},
    {"PRN_LOGO", &SettingsRow::PRN_LOGO},
    {"HIDE_DATE", &SettingsRow::HIDE_DATE},
    {"HIDE_POINT", &SettingsRow::HIDE_POINT},
    {"POS_PRINT", &SettingsRow::POS_PRINT},
    {"HAVE_VAT", &SettingsRow::HAVE_VAT},
    {"TYPE_VAT", &SettingsRow::TYPE_VAT},
    {"LANGQUE", &SettingsRow::LANGQUE},
    {"TOUCH", &SettingsRow::TOUCH},
    {"SKIN_BUSINESS", &SettingsRow::SKIN_BUSINESS},
    {"SKIN_RENT", &SettingsRow::SKIN_RENT},
    {"SKIN_SERVICE", &SettingsRow::SKIN_SERVICE},
    {"COM_PORT", &SettingsRow::COM_PORT},
    {"POS_CHK_STK", &SettingsRow::POS_CHK_STK},
    {"POS_PASS", &SettingsRow::POS_PASS},
    {"POS_CONFIRM", &SettingsRow::POS_CONFIRM},
    {"AUTO_MIX", &SettingsRow::AUTO_MIX},
    {"FG_STOCK", &SettingsRow::FG_STOCK},
    {"OS", &SettingsRow::OS},
    {"PACK", &SettingsRow::PACK},
    {"APP_PATH", &SettingsRow::APP_PATH},
    {"CTRL_STK", &SettingsRow::CTRL_STK},
    {"of_version", &SettingsRow::of_version},
};

struct NumberColumn
{
    const char *name;
    double SettingsRow::*field;
};

const NumberColumn numberColumns[] = {
    {"PRN_TOP", &SettingsRow::PRN_TOP},       {"PRN_LEFT", &SettingsRow::PRN_LEFT},
    {"PRN_C_TOP", &SettingsRow::PRN_C_TOP},   {"PRN_C_LEFT", &SettingsRow::PRN_C_LEFT},
    {"CHEQUE_TOP", &SettingsRow::CHEQUE_TOP}, {"CHEQUE_LEFT", &SettingsRow::CHEQUE_LEFT},
};

// The current record of a select on tarnsys. A NULL text stays a null
// QString, so a value written back as loaded stays NULL.
SettingsRow rowFromRecord(const DataSet &set)
{
    SettingsRow r;
    r.OF_ID = set.value(QStringLiteral("OF_ID")).toInt();
    for (const TextColumn &c : textColumns)
        r.*c.field = set.text(QString::fromLatin1(c.name));
    for (const NumberColumn &c : numberColumns)
        r.*c.field = set.value(QString::fromLatin1(c.name)).toDouble();
    for (int kind = 0; kind < 10; ++kind)
        r.PREFIX[kind] = set.text(QStringLiteral("PREFIX%1").arg(kind));
    r.PRINT_COPY = set.value(QStringLiteral("PRINT_COPY")).toInt();
    // The whole record is kept, not just the mapped fields, because writeSettings() later takes
    // from it the old values to compare.
    r.read = set.currentRecord();
    return r;
}

// Gives `sink(column, value)` the group's columns of `r`, in the order the
// window that writes them names them.
template <class Sink> void groupColumns(const SettingsRow &r, SettingsGroup group, Sink &&sink)
{
    // One list serves the update and the version check alike, so a column added to a group is both
    // written and compared without a second edit elsewhere.
    switch (group) {
    case SettingsGroup::System:
        sink("skin_business", r.SKIN_BUSINESS);
        sink("skin_rent", r.SKIN_RENT);
        sink("touch", r.TOUCH);
        for (int kind = 1; kind <= 8; ++kind)
            sink(QStringLiteral("prefix%1").arg(kind), r.PREFIX[std::size_t(kind)]);
        sink("com_port", r.COM_PORT);
        sink("type_vat", r.TYPE_VAT);
        sink("pos_chk_stk", r.POS_CHK_STK);
        sink("have_vat", r.HAVE_VAT);
        sink("langque", r.LANGQUE);
        sink("fg_stock", r.FG_STOCK);
        sink("auto_mix", r.AUTO_MIX);
        sink("pos_pass", r.POS_PASS);
        break;
    case SettingsGroup::Office:
        sink("of_name", r.OF_NAME);
        sink("of_no", r.OF_NO);
        sink("of_branch", r.OF_BRANCH);
        sink("of_taxid", r.OF_TAXID);
        sink("of_add1", r.OF_ADD1);
        sink("of_add2", r.OF_ADD2);
        sink("of_add4", r.OF_ADD4);
        sink("of_zip", r.OF_ZIP);
        sink("of_tel", r.OF_TEL);
        sink("of_fax", r.OF_FAX);
        sink("of_email", r.OF_EMAIL);
        break;
    case SettingsGroup::Print:
        sink("line1", r.LINE1);
        sink("line4", r.LINE4);
        sink("line5", r.LINE5);
        sink("line6", r.LINE6);
        sink("view1", r.VIEW1);
        sink("prn_top", r.PRN_TOP);
        sink("prn_left", r.PRN_LEFT);
        sink("prn_c_top", r.PRN_C_TOP);
        sink("prn_c_left", r.PRN_C_LEFT);
        sink("pos_print", r.POS_PRINT);
        sink("hide_date", r.HIDE_DATE);
        sink("hide_point", r.HIDE_POINT);
        break;
    }
}

} // namespace

QString SettingsRow::numberPrefix(int kind) const
{
    if (kind == 6)
        return PREFIX[5];
    if (kind == 8)
        return PREFIX[7];
    // The remainder keeps the index inside the array: kind 3 reads PREFIX[3], and kind 12 would
    // read PREFIX[2] instead of running past the end.
    return PREFIX[std::size_t(kind) % PREFIX.size()];
}

std::optional<SettingsRow> readSettingsRow(SqlConnection &db, QString *error, int ofId)
{
    DataSet set(db);
    SqlText sql(" select * from tarnsys ");
    sql << " where of_id = :pof_id ";
    if (!set.open(sql, {{QStringLiteral("pof_id"), ofId}})) {
        if (error)
            *error = set.lastError();
        return std::nullopt;
    }
    // The select itself succeeded here, so the message is built from the wanted key and not taken
    // from the data set.
    if (set.isEmpty()) {
        if (error)
            *error = QStringLiteral("the settings table has no row %1").arg(ofId);
        return std::nullopt;
    }
    return rowFromRecord(set);
}

bool writeSettings(SqlConnection &db, const SettingsRow &r, SettingsGroup group)
{
    RowUpdate u("tarnsys", "of_id");
    QStringList columns;
    // The column parameter is generic because names arrive as plain literals or, for the prefixes,
    // as QString; RowUpdate::set() has an overload for each. QVariant lets texts and the numeric
    // offsets share one value parameter.
    groupColumns(r, group, [&](const auto &column, const QVariant &value) {
        u.set(column, value);
        columns << QString(column);
    });
    // Just the columns of this group are compared, so a desk that saves the office data is not
    // refused because another desk has changed the print settings meanwhile.
    if (!r.read.isEmpty())
        u.onlyIf(RowVersion::of(r.read, columns));
    return u.run(db, r.OF_ID);
}

bool writeOfficeNo(SqlConnection &db, const QString &officeNo, int ofId)
{
    // No version condition is set, so the new number replaces whatever is stored at that moment.
    return RowUpdate("tarnsys", "of_id").set("of_no", officeNo).run(db, ofId);
}

SystemSettings readStartupSettings(SqlConnection &db)
{
    SystemSettings s;
    DataSet set(db);
    // A failed select and an empty table end alike: the caller gets empty texts and zero offsets,
    // with no error text.
    if (!set.open(SqlText(" select * from tarnsys ")) || set.isEmpty())
        return s;
    const SettingsRow r = rowFromRecord(set);
    s.OF_TAXID = r.OF_TAXID;
    s.OF_NAME = r.OF_NAME;
    s.OF_ADD1 = r.OF_ADD1;
    s.OF_ADD2 = r.OF_ADD2;
    s.OF_ADD4 = r.OF_ADD4;
    s.OF_ZIP = r.OF_ZIP;
    s.OF_TEL = r.OF_TEL;
    s.OF_FAX = r.OF_FAX;
    s.OF_EMAIL = r.OF_EMAIL;
    s.LANGQUE = r.LANGQUE;
    s.FG_STOCK = r.FG_STOCK;
    s.PRN_C_TOP = r.PRN_C_TOP;
    s.PRN_C_LEFT = r.PRN_C_LEFT;
    s.HAVE_VAT = r.HAVE_VAT;
    s.TYPE_VAT = r.TYPE_VAT;
    s.SKIN_RENT = r.SKIN_RENT;
    return s;
}
