/*
 * Lays out two Letter lists on the column and font constants of ListColumns: address cards for
 * students or suppliers, and the teacher and staff table. The cards print a result the caller has
 * already opened, filling the address label afresh for each row because it is put together from
 * several fields. The teacher report owns its data set instead and opens it only when printing
 * starts, so constructing it runs no query. Both end with the same page number footer.
 */
#include "reports/registerlistlayouts.h"

#include "layouts/listcolumns.h"
#include "platform/messages.h"
#include "reports/reportlayout.h"

using namespace ListColumns;

std::unique_ptr<Report> makeRegisterCardReport(DataSet &result, PeopleRegister people, bool english)
{
    const bool en = english;
    const bool students = people == PeopleRegister::Students;
    // The report works on the caller's data set itself, not a copy, so the cards show the rows and
    // the order of the last search.
    auto report = ReportLayout::newLetterList(&result, RegisterListings::caption(people, english).trimmed());
    const double width = report->page().printableRect().width();

    Band *header = report->addBand(BandKind::PageHeader, 12);
    header->addLabel({0, 0, width, 10}, report->title(), titleFont, Qt::AlignHCenter);
    // Shares the band with the centred title and lies over the right 50 of it, so a very long
    // title could run into the date.
    header->addSystemData({width - 50, 2, 50, rowHeight}, SystemData::Kind::Date, {}, rowFont,
                          Qt::AlignRight);
    // The cards carry their captions in each row, so this band holds only a line to part the
    // heading from the first card.
    Band *columnHeader = report->addBand(BandKind::ColumnHeader, 2);
    columnHeader->addHorizontalLine(0, 1, width);

    QString codeCaption, nameCaption, groupCaption;
    if (students) {
        codeCaption = en ? QStringLiteral("Student Id.") : QStringLiteral("รหัสนักเรียน");
        nameCaption = en ? QStringLiteral("Student Name") : QStringLiteral("ชื่อนักเรียน");
        groupCaption = en ? QStringLiteral("Grade") : QStringLiteral("กลุ่ม");
    } else {
        codeCaption = en ? QStringLiteral("Vendor No.") : QStringLiteral("รหัสผู้ขาย");
        nameCaption = en ? QStringLiteral("Vendor Name") : QStringLiteral("ชื่อผู้ขาย");
        groupCaption = en ? QStringLiteral("Group") : QStringLiteral("กลุ่ม");
    }
    // Two text rows and 1 of space, which keeps one card apart from the next. The first row runs
    // number, code, name, group; the group field takes what is left after 178, so the printable
    // width has to be larger than that.
    Band *detail = report->addBand(BandKind::Detail, 2 * rowHeight + 1);
    detail->addSystemData({0, 0, 10, rowHeight}, SystemData::Kind::DetailNumber, {}, rowFont, Qt::AlignRight);
    detail->addLabel({12, 0, 22, rowHeight}, codeCaption, rowFont);
    detail->addField({35, 0, 25, rowHeight}, &result, QStringLiteral("CUST_NO"), rowFont);
    detail->addLabel({61, 0, 22, rowHeight}, nameCaption, rowFont);
    detail->addField({84, 0, 80, rowHeight}, &result, QStringLiteral("CUST_NAME"), rowFont);
    detail->addLabel({165, 0, 12, rowHeight}, groupCaption, rowFont);
    detail->addField({178, 0, width - 178, rowHeight}, &result, QStringLiteral("CUST_GROUP"), rowFont);
    detail->addLabel({12, rowHeight, 22, rowHeight}, en ? QStringLiteral("Address") : QStringLiteral("ที่อยู่"),
                     rowFont);
    // Starts empty and is filled before each card. The pointer is kept because the handler below
    // needs it; the band owns no other link to the address.
    Label *address = detail->addLabel({35, rowHeight, width - 35, rowHeight}, {}, rowFont);
    // Runs before each card is printed, when `result` stands on that card's row, and so picks up
    // the right address. The handler holds `result` by reference and the label by pointer, so it
    // is valid only while both exist.
    detail->onBeforePrint(
        [&result, address](Band &, bool &) { address->setText(RegisterListings::addressText(result)); });

    ReportLayout::addPageNumberFooter(*report, ReportLayout::pageNumberFormat(en), true,
                                      ListColumns::rowHeight);
    return report;
}

// Sets up the whole layout while mTeachers is still closed; the bands only need the data set's
// address and the field names. The fields exist once teacherListSql has been opened by the handler
// at the end.
TeacherListReport::TeacherListReport(SqlConnection &db, bool english, QObject *parent)
    : Report(parent), mTeachers(db)
{
    const bool en = english;
    setTitle(en ? QStringLiteral("Report Teacher/Staff") : QStringLiteral("รายงานครู / พนักงาน"));
    page().setPaper(PageSetup::Paper::Letter);
    page().setOrientation(QPageLayout::Portrait);
    setFont(rowFont);
    // The report refers to its own member, so the data set lives exactly as long as the report and
    // the caller has nothing to keep open.
    setDataSet(&mTeachers);
    setPrintIfEmpty(true);
    const double width = page().printableRect().width();

    Band *header = addBand(BandKind::PageHeader, 12);
    header->addLabel({0, 0, width, 10}, title(), titleFont, Qt::AlignHCenter);

    const Column columns[] = {
        {"SALE_NO", 12, 30, Qt::AlignLeft, {}},
        {"SALE_NAME", 43, 80, Qt::AlignLeft, {}},
        {"SALE_TEL", 124, 40, Qt::AlignLeft, {}},
        {"SALE_COM", 165, 31, Qt::AlignRight, {}}, // the general number format
    };
    // Matched to `columns` by index in the loop below, so both arrays need the same length and
    // order.
    const QString heads[] = {en ? QStringLiteral("Teacher Id.") : QStringLiteral("รหัสครู/พนักงาน"),
                             en ? QStringLiteral("Teacher Name") : QStringLiteral("ชื่อครู/พนักงานขาย"),
                             en ? QStringLiteral("Tel.") : QStringLiteral("โทรศัพท์"),
                             en ? QStringLiteral("Commision") : QStringLiteral("คอมมิสขั่น")};
    Band *columnHeader = addBand(BandKind::ColumnHeader, rowHeight + 2);
    columnHeader->addLabel({0, 0, 10, rowHeight}, en ? QStringLiteral("Item") : QStringLiteral("ที่"), rowFont,
                           Qt::AlignRight);
    // A heading reuses the cell and alignment of its column, which keeps it above the values when
    // a column is moved or resized.
    for (size_t i = 0; i < std::size(columns); ++i)
        columnHeader->addLabel(columns[i].cell(), heads[i], rowFont, columns[i].align);
    columnHeader->addHorizontalLine(0, rowHeight + 1, width);

    Band *detail = addBand(BandKind::Detail, rowHeight);
    detail->addSystemData({0, 0, 10, rowHeight}, SystemData::Kind::DetailNumber, {}, rowFont, Qt::AlignRight);
    addFields(detail, &mTeachers, columns);

    ReportLayout::addPageNumberFooter(*this, ReportLayout::pageNumberFormat(en), true,
                                      ListColumns::rowHeight);

    // Opening here means each preparation reads the register again and shows its current rows. If
    // the query fails, print becomes false, which calls the printing off, and the database's
    // message is shown. An empty register is no failure: open succeeds and the list is printed
    // without rows.
    onBeforePrint([this](bool &print) {
        print = mTeachers.open(RegisterListings::teacherListSql());
        if (!print)
            Messages::error(mTeachers.lastError());
    });
}
