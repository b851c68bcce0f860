/*
 * Lays out a page header, a two-line band per user and a footer rule, and runs the query only when
 * printing is about to start. The constructor ties the fields to columns by name; the before-print
 * handler then opens mUsers, so the list reflects the table at that moment.
 */
#include "admin/userlistreport.h"

#include "platform/messages.h"
#include "platform/sql/sqltext.h"

namespace {

const ReportFont titleFont{QStringLiteral("EucrosiaUPC"), 18, ReportFont::Bold};
const ReportFont rowFont{QStringLiteral("EucrosiaUPC"), 12};
constexpr double rowHeight = 6;
constexpr double rightWidth = 8;

SqlText userListSql()
{
    // These names must cover what the detail fields ask for: per_no, name, usrname and ac1 to
    // ac30. A field added to the band needs its column here too.
    QStringList columns{QStringLiteral("per_no"), QStringLiteral("name"), QStringLiteral("usrname")};
    for (int n = 1; n <= 30; ++n)
        columns << QStringLiteral("ac%1").arg(n);
    SqlText sql;
    sql << " select " + columns.join(QStringLiteral(", ")) + " from market ";
    sql << " order by per_no ";
    return sql;
}

} // namespace

UserListReport::UserListReport(SqlConnection &db, bool english, QObject *parent) : Report(parent), mUsers(db)
{
    setTitle(english ? QStringLiteral("Name Password and Primission")
                     : QStringLiteral("รายชื่อและสิทธิเข้าใช้งานเมนูต่าง ๆ"));
    page().setPaper(PageSetup::Paper::Letter);
    page().setOrientation(QPageLayout::Portrait);
    setFont(rowFont);
    setDataSet(&mUsers);

    // Taken after paper and orientation are set, since the printable width depends on both.
    const double width = page().printableRect().width();
    Band *header = addBand(BandKind::PageHeader, 12);
    header->addLabel({0, 0, width, 10}, title(), titleFont, Qt::AlignHCenter);

    // First line: code, name, user name and rights 1 to 10; second line
    // rights 11 to 30.
    Band *detail = addBand(BandKind::Detail, 2 * rowHeight + 2);
    detail->addField({0, 0, 25, rowHeight}, &mUsers, QStringLiteral("per_no"));
    detail->addField({26, 0, 60, rowHeight}, &mUsers, QStringLiteral("name"));
    detail->addField({87, 0, 25, rowHeight}, &mUsers, QStringLiteral("usrname"));
    // Right 1 starts at 113 and right 10 at 113 + 9 x 8 = 185.
    for (int n = 1; n <= 10; ++n)
        detail->addField({113 + (n - 1) * rightWidth, 0, rightWidth, rowHeight}, &mUsers,
                         QStringLiteral("ac%1").arg(n), {}, Qt::AlignHCenter);
    // Right 11 starts at 26, under the name, and right 30 at 26 + 19 x 8 = 178.
    for (int n = 11; n <= 30; ++n)
        detail->addField({26 + (n - 11) * rightWidth, rowHeight, rightWidth, rowHeight}, &mUsers,
                         QStringLiteral("ac%1").arg(n), {}, Qt::AlignHCenter);

    Band *footer = addBand(BandKind::PageFooter, 4);
    footer->addHorizontalLine(0, 2, width);

    // Setting print to false after a failed open keeps an empty list from being printed.
    onBeforePrint([this](bool &print) {
        print = mUsers.open(userListSql());
        if (!print)
            Messages::error(mUsers.lastError());
    });
}
